// Sending the note list as a batch, and learning what became of it.
#pragma once

#include "dfe/nfe/mensagens/consulta.h"
#include "dfe/nfe/servicos/servico.h"

namespace velvora::nfe {

/// The list's first note decides where these services are and in which form.
class ServicoDeLote : public TNFeWebService {
protected:
    using TNFeWebService::TNFeWebService;

    /// Adopts the one row or the other, and finds its address.
    void LocalizarPelaNota(const LinhaDeServico& recepcao, const LinhaDeServico& autorizacao);
};

/// True when the batch was received or, when it is answered at once, when the authority has ruled on its note.
class TNFeRecepcao : public ServicoDeLote {
public:
    explicit TNFeRecepcao(TVEVaNFe& dono) : ServicoDeLote(dono, catalogo::kRecepcao) {}

    QString Lote;
    bool Sincrono = false;

    QString Recibo;
    QDateTime dhRecbto;
    int TMed = 0;

    /// The batch was received, and its result is still to be asked for.
    bool AguardaRetorno() const { return cStat == kLoteRecebido && !respostaSincrona_; }

private:
    void Clear() override;
    void DefinirURL() override { LocalizarPelaNota(catalogo::kRecepcao, catalogo::kAutorizacao); }
    void DefinirDadosMsg() override;
    bool LerResposta() override;
    void SalvarResposta() override;
    QString GerarPrefixoArquivo() override;
    QString GerarMsgLog() override;

    bool ConfiguracaoAdmiteSincrono() const;
    bool AplicarRespostaSincrona(const TRetConsSitNFe& retorno);

    std::optional<TRetConsSitNFe> respostaSincrona_;
};

/// Asks once about a receipt and changes no note. True when the batch has been processed.
class TNFeRecibo : public ServicoDeLote {
public:
    explicit TNFeRecibo(TVEVaNFe& dono) : TNFeRecibo(dono, "TNFeRecibo", stNFeRecibo) {}

    QString Recibo;

    TRetConsReciNFe NFeRetorno;
    int cMsg = 0;
    QString xMsg;

protected:
    TNFeRecibo(TVEVaNFe& dono, const char* nome, TStatusVEVaNFe status);

    void Clear() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    bool LerResposta() override;
    QString GerarMsgLog() override;

private:
    LinhaDeServico Propria(LinhaDeServico linha) const;

    const char* nome_;
    TStatusVEVaNFe status_;
};

/// Asks about a receipt until the batch is processed, and gives each note its protocol.
class TNFeRetRecepcao : public TNFeRecibo {
public:
    explicit TNFeRetRecepcao(TVEVaNFe& dono) : TNFeRecibo(dono, "TNFeRetRecepcao", stNFeRetRecepcao) {}

    /// True when some note is confirmed; Msg lists those that are not.
    bool Executar() override;

    QString Protocolo, ChaveNFe; ///< Of the first protocol.

private:
    void Clear() override;
    /// The status is held over all the calls.
    void FinalizarServico() override {}
    QString GerarPrefixoArquivo() override;
    QString GerarMsgLog() override;

    bool TratarRespostaFinal();
};

} // namespace velvora::nfe
