// The batch and consult transactions of the NFS-e: sending the RPS of the list as one batch, to the provider's
// reception or to its synchronous reception; asking after a batch that was received, for its situation or for its
// notes; and asking for the NFS-e of one RPS or of a period. Each
// is a row of one table (its settings keys, caption, status, file words and schema) and a build and a read of its
// own; what they share is in TNFSeTransacao.
//
//     nfse.WebServices.EnviarLote.NumeroLote = "15";
//     nfse.WebServices.EnviarLote.Executar();   // the receipt: Protocolo, DataRecebimento
#pragma once

#include "dfe/nfse/retornos.h"
#include "dfe/nfse/web_service.h"

namespace velvora::nfse {

/// A transaction's row: the service's name, the provider's settings it reads and the caption of its refusal.
struct LinhaDaTransacao {
    LinhaNFSe Linha;
    const char* Servico;
    QString TConfigSoapAction::*Acao;
    TEnvelopeDoServico TConfigEnvelope::*Envelope;
    QString TConfigSchemas::*Esquema;
    QString TConfigGrupoMsgRet::*Grupo;
    bool TConfigAssinar::*Assinar; ///< whether the request is signed as a whole
    const char* Funcionalidade;    ///< "Enviar Lote", in the refusal of a provider that lacks it
};

/// The base of the batch transactions: the row's settings, and the common steps of a request and of its log.
class TNFSeTransacao : public TNFSeWebService {
public:
    QString NumeroLote; ///< set before a run; a receipt that names another batch replaces it

protected:
    TNFSeTransacao(TVEVaNFSe& dono, const LinhaDaTransacao& linha);

    void DefinirServicoEAction() override;
    QString GerarMsgLog() override { return aMsg; }

    const TEnvelopeDoServico& Envelope() const;
    QString EnvelopeDoPedido() const override { return Envelope().Envelope; }
    /// CabecalhoStr, DadosStr, the schema, then PrepararDadosMsg.
    void PrepararPedido();
    /// DadosEnvelope from the row; a request or envelope that is empty is refused.
    void ExigirEnvelope();
    /// The declarations out of DadosMsg, one in front when the provider asks for it, and the size checked.
    void TerminarPedido();
    /// DadosMsg as the generator's `corpo` between TagI and TagF; empty when the provider gave no body.
    void Envolver(const QByteArray& corpo);
    /// The declarations out of DadosMsg, one in front when the provider asks for it and there is a request, then the
    /// row's envelope, required.
    void FecharPedido();
    /// A failure always says why: where Msg holds no message yet, the SOAP fault of the answer, or `semMotivo`.
    void ExplicarFalha(const QString& semMotivo);
    const QString& Grupo() const;

    const LinhaDaTransacao& Transacao;
};

/// Sends the batch; the receipt's protocol goes to every note, and the notes are fetched afterwards.
class TNFSeEnviarLoteRPS : public TNFSeTransacao {
public:
    TNFSeEnviarLoteRPS(TVEVaNFSe& dono, TNotasFiscais& notas);

    TretEnvLote RetEnvLote; ///< the last receipt

protected:
    TNFSeEnviarLoteRPS(TVEVaNFSe& dono, TNotasFiscais& notas, const LinhaDaTransacao& linha);

    void Clear() override;
    void DefinirDadosMsg() override;
    bool LerResposta() override;
    QString GerarPrefixoArquivo() override { return NumeroLote; }

    /// Reads the receipt, hands its protocol to the notes and its messages to Msg. True when a protocol came.
    bool LerRecibo();
    /// The batch's count of RPS; a batch that is empty or above the limit is refused.
    qsizetype ContarRps();
    /// The batch's signed group, as the provider's profile names it.
    QString InfoDoLote() const;

    TNotasFiscais& Notas;
};

/// Builds and signs the batch request as the sending does, and keeps it without sending it: the first note's
/// NomeArq names the batch file, written when the settings keep the requests.
class TNFSeGerarLoteRPS : public TNFSeEnviarLoteRPS {
public:
    TNFSeGerarLoteRPS(TVEVaNFSe& dono, TNotasFiscais& notas);

    /// Nothing is posted. False only for a batch that cannot be signed as the provider's layout takes it, with the
    /// reason in Msg; any other refusal of the batch reaches the caller.
    bool Executar() override;

private:
    bool LerResposta() override;
};

/// Sends the batch to the provider that answers it at once.
class TNFSeEnviarSincrono : public TNFSeEnviarLoteRPS {
public:
    TNFSeEnviarSincrono(TVEVaNFSe& dono, TNotasFiscais& notas);

private:
    void DefinirDadosMsg() override;
    bool LerResposta() override;
};

/// A request of one root, filled by the generator from what the caller set, and signed when the provider says so:
/// the consults and the sessions.
class TNFSePedido : public TNFSeTransacao {
protected:
    TNFSePedido(TVEVaNFSe& dono, TNotasFiscais& notas, const LinhaDaTransacao& linha);

    void DefinirDadosMsg() override;
    /// The request's root, with its prefix.
    virtual QString Raiz() const = 0;
    /// The caller's values into the generator, and its message.
    virtual QByteArray Corpo(TNFSeG& gerador) = 0;
    /// What the provider takes in place of the whole request, when it takes a bare value.
    virtual QByteArray CorpoSimples() const { return {}; }
    virtual QString FalhaAoAssinar() const = 0;
    /// The NFS-e of the answer into their notes; the provider's messages into Msg.
    bool LerListaNFSe();

    TNotasFiscais& Notas;
};

/// The consults of a received batch, by the Protocolo and NumeroLote set before a run.
class TNFSeConsultaDeLote : public TNFSePedido {
protected:
    using TNFSePedido::TNFSePedido;

    QString GerarPrefixoArquivo() override { return Protocolo; }
    QByteArray Corpo(TNFSeG& gerador) override;
    virtual QByteArray Mensagem(TNFSeG& gerador) const = 0;
};

/// Asks again, as the settings' tries and waits say, while the batch waits to be processed; then the situation
/// reached goes to every note.
class TNFSeConsultarSituacaoLoteRPS : public TNFSeConsultaDeLote {
public:
    TNFSeConsultarSituacaoLoteRPS(TVEVaNFSe& dono, TNotasFiscais& notas);

    /// True when the batch was processed without messages.
    bool Executar() override;

    QString Situacao;
    TretSitLote RetSitLote; ///< the last answer

private:
    void Clear() override;
    bool LerResposta() override;
    QString Raiz() const override;
    QByteArray Mensagem(TNFSeG& gerador) const override;
    QString FalhaAoAssinar() const override { return "Falha ao Assinar - Consultar Situação do Lote: "; }
    bool ProcessarSituacaoLote();

    QString Recusa; ///< why the last answer was refused: another namespace, cut, or no situation
};

/// The NFS-e of a processed batch, brought into their notes.
class TNFSeConsultarLoteRPS : public TNFSeConsultaDeLote {
public:
    TNFSeConsultarLoteRPS(TVEVaNFSe& dono, TNotasFiscais& notas);

private:
    bool LerResposta() override { return LerListaNFSe(); }
    QString Raiz() const override;
    QByteArray Mensagem(TNFSeG& gerador) const override;
    QByteArray CorpoSimples() const override;
    QString FalhaAoAssinar() const override { return "Falha ao Assinar - Consultar Lote de RPS: "; }
};

/// The NFS-e issued from one RPS.
class TNFSeConsultarNFSeRPS : public TNFSePedido {
public:
    TNFSeConsultarNFSeRPS(TVEVaNFSe& dono, TNotasFiscais& notas);

    QString NumeroRps, Serie, Tipo;

private:
    void DefinirDadosMsg() override;
    bool LerResposta() override { return LerListaNFSe(); }
    QString GerarPrefixoArquivo() override { return NumeroRps + Serie; }
    QString Raiz() const override;
    QByteArray Corpo(TNFSeG& gerador) override;
    QByteArray CorpoSimples() const override;
    QString FalhaAoAssinar() const override { return "Falha ao Assinar - Consultar NFSe por RPS: "; }
    /// ISSDSF's list of the RPS, or of the notes, of the component.
    QByteArray ListaISSDSF() const;
};

/// The NFS-e of a period, narrowed by what else the caller set.
class TNFSeConsultarNFSe : public TNFSePedido {
public:
    TNFSeConsultarNFSe(TVEVaNFSe& dono, TNotasFiscais& notas);

    QDateTime DataInicial, DataFinal;
    QString NumeroNFSe;
    int Pagina = 1;
    QString CNPJTomador, IMTomador, NomeInter, CNPJInter, IMInter, Serie;

private:
    bool LerResposta() override { return LerListaNFSe(); }
    QString GerarPrefixoArquivo() override;
    QString Raiz() const override;
    QByteArray Corpo(TNFSeG& gerador) override;
    QString FalhaAoAssinar() const override { return "Falha ao Assinar - Consultar NFSe: "; }
};

/// Opens the session that a batch of EL's goes in, and keeps its identifier.
class TNFSeAbrirSessao : public TNFSePedido {
public:
    TNFSeAbrirSessao(TVEVaNFSe& dono, TNotasFiscais& notas);

private:
    void Clear() override;
    bool LerResposta() override;
    QString GerarPrefixoArquivo() override { return NumeroLote; }
    QString Raiz() const override { return Prefixo3; }
    QByteArray Corpo(TNFSeG& gerador) override;
    QString FalhaAoAssinar() const override { return "Falha ao Assinar - Abrir Sessão: "; }
};

/// Closes the session of HashIdent, set before the run.
class TNFSeFecharSessao : public TNFSePedido {
public:
    TNFSeFecharSessao(TVEVaNFSe& dono, TNotasFiscais& notas);

private:
    bool LerResposta() override;
    QString GerarPrefixoArquivo() override { return NumeroLote; }
    QString Raiz() const override { return Prefixo3; }
    QByteArray Corpo(TNFSeG& gerador) override;
    QString FalhaAoAssinar() const override { return "Falha ao Assinar - Fechar Sessão: "; }
};

/// Cancels the NFS-e of the list's first note. DataHora tells when the provider cancelled it.
class TNFSeCancelarNFSe : public TNFSeTransacao {
public:
    TNFSeCancelarNFSe(TVEVaNFSe& dono, TNotasFiscais& notas);

    /// The note's number when empty; another number is refused, since the request names the note's.
    QString NumeroNFSe;
    QString CodigoCancelamento, MotivoCancelamento;
    QDateTime DataHora;
    TretCancNFSe RetCancNFSe; ///< the last answer

private:
    void Clear() override;
    void DefinirDadosMsg() override;
    bool LerResposta() override;
    void SalvarResposta() override;
    QString GerarPrefixoArquivo() override { return NumeroNFSe; }
    QByteArray NotasACancelar() const;

    TNotasFiscais& Notas;
};

/// Cancels an NFS-e and issues one from the list's RPS in its place. True only when the provider answered the
/// substitution without a message.
class TNFSeSubstituirNFSe : public TNFSeTransacao {
public:
    TNFSeSubstituirNFSe(TVEVaNFSe& dono, TNotasFiscais& notas);

    QString NumeroNFSe, CodigoCancelamento, MotivoCancelamento;
    QString NumeroRps; ///< of the RPS that replaces the note; the container sets it

private:
    void DefinirDadosMsg() override;
    bool LerResposta() override;
    QString GerarPrefixoArquivo() override { return NumeroNFSe; }

    TNotasFiscais& Notas;
};

} // namespace velvora::nfse
