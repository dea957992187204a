// The base of the NFS-e services. Each provider's file says where a service is, what its envelope looks like and
// which namespaces and prefixes its request takes; the base prepares all of that for the service's own
// DefinirDadosMsg, which strings the shared steps together:
//
//     PrepararDadosMsg(envelope.IncluiEncodingCab);
//     TNFSeG gerador;
//     TagGrupo = Prefixo3 + "GerarNfseEnvio";
//     IncluirNotas(notas, geral.ConfigAssinar.RpsGerar);
//     DefinirTagsDadosMsg();
//     ConfigurarGeradorDadosMsg(gerador);
//     DadosMsg = TagI + gerador.Gera_DadosMsgGerarNFSe() + TagF;
//     AssinarRpsNoPedido(notas);  // then the request as a whole, when the provider signs it
#pragma once

#include "dfe/nfse/configuracoes.h"
#include "dfe/nfse/retornos.h"
#include "dfe/nfse/servicos.h"
#include "dfe/servico_da_familia.h"

#include <optional>

namespace velvora::nfse {

class TVEVaNFSe;
class TNotasFiscais;
class TNFSeG;

using LinhaNFSe = dfe::LinhaDeServico<TStatusVEVaNFSe, TLayOutNFSe>;

/// The document with its root undeclaring the default namespace, where it declares none: so it means the same
/// inside an element that has one.
QByteArray SemNameSpaceHerdado(const QByteArray& documento);

/// The element that a signature of `dados` as a whole closes: `grupo`, the group that the service names, where the
/// data have it; else the root that they have (a family that writes its own, or opens none).
QByteArray RaizAssinada(const QByteArray& dados, const QByteArray& grupo);

class TNFSeWebService : public dfe::TServicoDaFamilia<TVEVaNFSe, LinhaNFSe> {
public:
    QString Protocolo;
    QDateTime DataRecebimento;
    QString aMsg; ///< The answer's summary, for the log.
    QString HashIdent;
    /// The list answer of the last run of a service that brings NFS-e; empty before the first.
    std::optional<TRetornoNFSe> RetornoNFSe;
    /// Why the last list answer could not be taken as the provider's word on its notes: a SOAP fault, or an answer
    /// refused unread or holding a note that confirms nothing. Empty when the answer was read, the provider's
    /// refusal included, whose messages are in Msg.
    QString RespostaRecusada;

    /// Builds and sends the request only when AssinaturaCabeNoLeiaute.
    bool Executar() override;
    /// Whether the [Assinar] keys sign this request as the provider's published layout takes it: the signature that
    /// the layout requires is asked for, none is asked for where it has no place, and each RPS is signed where the
    /// layout signs them. Otherwise Msg names the key to change and why, and nothing may be built or sent.
    bool AssinaturaCabeNoLeiaute();

protected:
    TNFSeWebService(TVEVaNFSe& dono, const Linha& linha);

    void InicializarServico() override;
    /// The service's address for the configured environment, from the provider's file.
    void DefinirURL() override;
    /// The provider's template of the service, filled.
    void DefinirEnvelopeSoap() override;
    /// Refuses an envelope, or a document that it carries as text, that is no well-formed XML or uses a prefix that
    /// nothing declares, saying which setting of the provider's file to change.
    void ExigirPedidoLegivel();
    QByteArray GerarCabecalhoSoap() override { return CabMsg; }
    QByteArray GerarVersaoDadosSoap() override;
    /// The copies never keep the issuer's web password, secret phrase or access key.
    void GravarCopia(const QString& nome, const QByteArray& conteudo) override;

    /// Namespaces, prefixes, the header and the credentials of this call.
    void PrepararDadosMsg(bool IncluiEncodingCab);
    /// Whether RetWS can be read as this provider's answer: XML, in the namespace that the provider's schemas give
    /// its answers, and, when `oQue` names what was expected, not an answer of some other kind. Otherwise Msg says
    /// why. A SOAP fault passes, for its reason says why.
    bool RespostaLegivel(QStringView oQue);
    /// Whether the list of NFS-e that RetWS holds, if any, is in the namespace of the answer's root, as every
    /// provider's schema puts it: one of another namespace is no list of this provider's. Otherwise Msg says why.
    bool ListaNoNameSpaceDaResposta();
    /// The namespace that the provider's answer to this request must be in; none where no schema here fixes one.
    std::optional<QString> NameSpaceDaResposta() const;
    /// Adds a note's RPS to vNotas in the provider's wrapping; one without a signature as IncluirRps does.
    void IncluirRpsAssinado(const QByteArray& XMLAssinado);
    void IncluirRps(const QByteArray& XMLOriginal);
    /// The RPS of the notes into vNotas, as signed as the notes are when `assinados`. A provider whose RPS go into
    /// the request as they were written takes them unsigned: AssinarRpsNoPedido signs them where they travel, since
    /// a signature made apart does not verify under the namespaces of the request.
    void IncluirNotas(TNotasFiscais& notas, bool assinados);
    /// Signs each RPS of DadosMsg in place, when IncluirNotas left them to it; before the request's own signature.
    void AssinarRpsNoPedido(TNotasFiscais& notas);
    /// Runs a signing of DadosMsg that the key `chave` of [Assinar] asked for, under the prefixed namespaces that the
    /// envelope has in scope where DadosMsg travels as markup, as its receiver verifies it; a failure names the key.
    void AssinarOndeViaja(const char* chave, const std::function<void()>& assinatura);
    /// Refuses a signing that turned `antes` into `assinado` with a signature over the whole document where that
    /// document is not the one that its receiver reads: where the data travel as elements of the envelope (the whole
    /// document is then the envelope), or where `envolto`, what was signed goes inside another element of the data.
    void ExigirReferenciaQueViaja(const QByteArray& antes, const QByteArray& assinado, bool envolto = false) const;
    /// The envelope with its settings in, no header, and the empty element velvora-dados where the data go.
    QByteArray EnvelopeMarcado() const;
    /// The envelope that this run's request will go in, before DadosEnvelope is set to it.
    virtual QString EnvelopeDoPedido() const { return DadosEnvelope; }
    /// DadosMsg signed as a whole, as the key `chave` of [Assinar] asks; a failure names that key.
    bool AssinarPedido(const char* chave, dfe::AlvoDaAssinatura alvo, const QString& msgErro);
    /// The key of [Assinar] that signs this service's request as a whole, where it is named after the service.
    const char* ChaveDaAssinatura() const;
    /// TagI and TagF around the generator's output, by the service and the provider.
    void DefinirTagsDadosMsg();
    /// The settings into the generator. The issuer's CNPJ, municipal registration and name must be set.
    void ConfigurarGeradorDadosMsg(TNFSeG& gerador);
    /// The identifier of the signature of a whole request, when the request has one and the provider names it.
    void DefinirAssinaturaLote();

    /// The provider's answer document out of its SOAP wrapping, read once through the gate of answers, as a document
    /// of its own where an element carries it as text (escaped, or in a CDATA section), and kept indexed for the
    /// readers (EntregarResposta). Empty for an answer that the gate refuses, whose reason RespostaLegivel then gives.
    QByteArray ExtrairRetornoWS(const QString& GrupoMsg);
    /// Where the last answer may stand besides the namespaces of the provider's layouts: the settings' and the
    /// service's (RespostaNFSe).
    QByteArrayList NameSpacesDaResposta() const;
    /// The content of the first element `Grupo` of the answer, found by its structure, or RetWS itself; the readers
    /// are then given that element.
    QByteArray ExtrairGrupoResposta(const QString& Grupo);
    /// Gives a reader the answer that ExtrairRetornoWS read, indexed, so that it is not parsed again; RetWS as text
    /// where there is none.
    void EntregarResposta(dfe::TLeitor& leitor) const;
    /// The reason of the SOAP fault that the answer is, from the answer's one parse; empty when it is none.
    QString MotivoDaFalha() const;
    /// Reads RetWS into RetornoNFSe and brings each NFS-e into its note, or into a new one, confirms it and keeps its
    /// file; gathers the provider's messages into Msg and the summary into aMsg. True when the answer gave a
    /// reception date.
    bool ProcessarListaNFSe(TNotasFiscais& notas);
    /// The provider's messages, all but "L000" and "A0000" unless `todas`, into Msg and aMsg. The count added.
    int AnotarMensagens(const std::vector<TMsgRetorno>& mensagens, bool todas = false);
    /// The service's name in the summaries of aMsg.
    QString Legenda() const { return Layout() == LayNfseGerar ? QString("Gerar") : LayOutNFSeToDescricao(Layout()); }
    /// The NFS-e as the provider's template stores it.
    QByteArray MontarXMLNFSe(const QByteArray& DadosNFSe) const;

    /// "%NomeURL_HP%" as the configured environment's word.
    QString ComNomeURL(QString texto) const;
    /// The refusal of a service that the provider does not offer.
    [[noreturn]] void RecusarServicoAusente(const QString& servico);

    TVEVaNFSe& Componente;
    TConfiguracoesNFSe& ConfiguracoesNFSe;

    TnfseProvedor Provedor = proNenhum;
    QByteArray NameSpaceDad, NameSpaceCab;
    QString URI, URISig, URIRef;
    QByteArray TagI, TagF;
    QByteArray DadosSenha;
    QString DadosEnvelope;
    QByteArray CabMsg;
    QString Separador;
    QString Prefixo2, Prefixo3, Prefixo4;
    QString NameSpace;
    QString DefTipos, Cabecalho, xsdServico;
    QString VersaoXML;
    TVersaoNFSe VersaoNFSe = ve100;
    QByteArray xIdSignature;
    QString TagGrupo;
    bool CabecalhoStr = false, DadosStr = false;
    QByteArray vNotas;

private:
    bool rpsAAssinar_ = false;                              ///< IncluirNotas left signed notes' RPS unsigned in vNotas
    bool rpsAssinadosAParte_ = false;                       ///< IncluirNotas put RPS signed apart into vNotas
    QString recusaDaResposta_;                              ///< why the gate of answers refused the last answer
    std::shared_ptr<const dfe::DocumentoXml> respostaLida_; ///< the last answer, as ExtrairRetornoWS read it
    dfe::Trecho grupoDaResposta_;                           ///< the element of it that ExtrairGrupoResposta gave
    QString falhaDaResposta_;                               ///< the reason of its SOAP fault

    /// The answer's root: its namespace and local name; none when the answer has no element.
    struct RaizLida {
        QString nameSpace, nome;
    };
    std::optional<RaizLida> RaizDaResposta() const;
};

} // namespace velvora::nfse
