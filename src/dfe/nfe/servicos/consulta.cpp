/*
 * Asks the authority for the situation of one note and brings the listed copy of that note into
 * line with the answer. SetNFeChave has to come first, because the address, the request and the
 * reading of the answer all work from chave_. LerResposta checks that the answer is for the right
 * note, has its events judged, picks the protocol that counts and only then touches the list. A
 * refusal at any of those checks leaves the listed note as it was.
 */
#include "dfe/nfe/servicos/consulta.h"

#include "base/datas.h"
#include "base/texto.h"
#include "base/uf.h"
#include "dfe/chave.h"
#include "dfe/nfe/componente.h"
#include "dfe/nfe/servicos/protocolo.h"
#include "dfe/nfe/texto_de_notas.h"
#include "dfe/schema_dos_recebidos.h"
#include "dfe/texto_de_documentos.h"

namespace velvora::nfe {
namespace {

/// What the published schemas say of a signed note joined to the answer's protocol, which is what is kept; empty when
/// they take it, or when the installation has none.
QString RecusaDaProcessada(NotaFiscal nota, const QByteArray& protocolo, const QString& versao, const QString& pasta)
{
    // An empty result therefore means no objection, not that a check took place.
    if (!nota.Assinada() || !TemSchemas(pasta))
        return {};
    // The note was taken by value, so this trial join is made on the copy. AtualizarNota repeats
    // it on the listed note once the result is accepted.
    nota.JuntarProtocolo(protocolo, versao);
    return RecusaDoSchema({{"A NF-e " + nota.NumID() + " com o protocolo da resposta", nota.XMLOriginal()}},
                          kFamiliaNFe, pasta);
}

} // namespace

void TNFeConsulta::SetNFeChave(const QString& chave)
{
    if (!ValidarChave(chave))
        throw EVEVaNFeException(QString(R"(Chave "%1" inválida.)").arg(chave));
    // The key is later compared character by character with those of the answer, so any
    // punctuation has to go now.
    chave_ = SomenteNumeros(chave);
}

void TNFeConsulta::Clear()
{
    // chave_ is not reset below: it is the input of the query, not a result of the last one.
    TNFeWebService::Clear();
    Protocolo.clear();
    DhRecbto = {};
    protNFe = {};
    retCancNFe = {};
    procEventoNFe.clear();
    recusaDoProcessado_.clear();
    RetNFeDFe.clear();
    SemJuizo.clear();
}

void TNFeConsulta::DefinirURL()
{
    // State and model come from the key, not from the configuration. A key that begins with 35 and
    // has 55 as its 21st and 22nd digits goes to the server for São Paulo, for model 55.
    cUF = ExtrairUFChaveAcesso(chave_);
    Destino destino = DestinoConfigurado(Componente.ServidorDe(SiglaUF(cUF)));
    destino.modelo = DoCodigo<TdfeModeloDF>(ExtrairModeloChaveAcesso(chave_));
    // The first note of the list sets environment and version, whichever key is asked about. With
    // an empty list the configured ones stand.
    if (!Componente.NotasFiscais.empty()) {
        const TNFe& nota = Componente.NotasFiscais[0].NFe;
        destino.ambiente = nota.Ide.tpAmb;
        destino.versao = nota.infNFe.Versao;
    }
    Localizar(destino);
}

void TNFeConsulta::DefinirDadosMsg()
{
    TConsSitNFe pedido;
    Preparar(pedido);
    pedido.chNFe = chave_;
    pedido.GerarXML();
    DadosMsg = pedido.Xml();
}

QByteArray TNFeConsulta::GerarUFSoap()
{
    return ElementoUF(cUF);
}

bool TNFeConsulta::LerResposta()
{
    TRetConsSitNFe retorno;
    retorno.chaveConsultada = chave_;
    const bool lido = retorno.LerXml(Resposta());
    const bool encontrada = CstatProcessado(retorno.cStat) || CstatCancelada(retorno.cStat);
    // A blank or malformed key does not count as another note's; only a full key of digits that
    // differs from the one asked does.
    const auto deOutraNota = [&](const QString& chave) {
        return chave.size() == kTamanhoDaChave && SoDigitos(chave) && chave != chave_;
    };
    if (encontrada && (deOutraNota(retorno.chNfe) || deOutraNota(retorno.protNFe.chNFe)))
        RecusarResposta("A resposta do servidor é de outra nota: " + retorno.OutraChave + '.');

    // Comes after the check above, so that an answer for another note is refused before its status
    // is taken over.
    Anotar(lido, retorno);
    // Reached with another key only when the note was not found. The answer's key then replaces
    // the one asked, and the search of the list below uses it.
    if (deOutraNota(retorno.chNfe))
        chave_ = retorno.chNfe;
    protNFe = retorno.protNFe;
    recusaDoProcessado_ = retorno.RecusaDoProcessado;
    retCancNFe = retorno.retCancNFe;
    procEventoNFe = retorno.procEventoNFe;
    JulgarEventos();
    EscolherProtocolo();
    if (!SemJuizo.isEmpty())
        Msg += NaoGuardado(SemJuizo);

    if (NotaFiscal* nota = Componente.NotasFiscais.Procurar(chave_))
        AtualizarNota(*nota, encontrada);
    return encontrada;
}

/// One that the schemas refuse refuses the answer, which then changes nothing. One that they cannot judge is no event
/// to keep as judged: the note is still brought up to date, but not kept with its events.
void TNFeConsulta::JulgarEventos()
{
    if (procEventoNFe.empty())
        return;
    try {
        SemJuizo = JulgarEventosDaResposta(Resposta(), kFamiliaNFe, "procEventoNFe", Componente.PathSchemas());
    } catch (const EVEVaDFeErro& erro) {
        RecusarResposta(erro.Mensagem());
    }
}

/// Each step overrides the one before.
void TNFeConsulta::EscolherProtocolo()
{
    // For a note authorised under protocol 111 and cancelled by an event under 222, the first step
    // sets 111 and the loop replaces it with 222. If several cancellation events came, the last
    // one stands.
    const auto escolher = [&](const QString& numero, const QDateTime& momento, const QString& motivo) {
        Protocolo = numero;
        DhRecbto = momento;
        Msg = motivo;
    };
    if (!protNFe.nProt.isEmpty())
        escolher(protNFe.nProt, protNFe.dhRecbto, protNFe.xMotivo);
    // The reason is the answer's own xMotivo, while the other two steps take it from the record
    // they read.
    if (retCancNFe.cStat > 0)
        escolher(retCancNFe.nProt, retCancNFe.dhRecbto, xMotivo);
    for (const TRetEventoNFe& evento : procEventoNFe) {
        for (const TRetInfEvento& registro : evento.retEvento) {
            if (registro.tpEvento == teCancelamento)
                escolher(registro.nProt, registro.dhRegEvento, registro.xMotivo);
        }
    }
}

void TNFeConsulta::AtualizarNota(NotaFiscal& nota, bool encontrada)
{
    const bool cancelada = CstatCancelada(cStat);
    // A cancelled note has its XML rewritten only if the configuration asks for it; otherwise just
    // its status changes.
    const bool reescrever = !protNFe.XML_prot.isEmpty() && (!cancelada || ConfiguracoesNFe.Geral.AtualizarXMLCancelado);
    // An answer that would make the note one that its layout or the schemas refuse changes nothing.
    if (reescrever && !cancelada) {
        if (!recusaDoProcessado_.isEmpty())
            RecusarResposta(recusaDoProcessado_);
        if (const QString recusa = RecusaDaProcessada(nota, protNFe.XML_prot, VersaoServico, Componente.PathSchemas());
            !recusa.isEmpty())
            RecusarResposta(recusa);
    }
    if (!nota.NFe.signature.DigestValue.isEmpty())
        ConferirDigest(Componente, nota, protNFe.digVal, Qt::CaseInsensitive);

    // Set even when the XML is not rewritten, so the status in memory always follows an accepted
    // answer.
    nota.NFe.procNFe.cStat = cStat;
    if (reescrever) {
        AnotarProtocolo(nota, {tpAmb, verAplic, chave_, DhRecbto, Protocolo, protNFe.digVal, cStat, xMotivo});
        // A cancelled note is generated anew from its fields, which hold the values noted just
        // above. Any other gets the server's protocol element joined as it came.
        if (cancelada)
            nota.GerarXML();
        else
            nota.JuntarProtocolo(protNFe.XML_prot, VersaoServico);
    }
    // Built after the rewrite, so that it carries the new protocol, and before the return below,
    // so that the caller has it even when nothing is saved.
    RetNFeDFe = NotaComEventos(nota);

    if (!encontrada || !DeveSerGravada(Componente, nota))
        return;
    // Unjudged events hold back only this file; the note itself is still saved below.
    if (!RetNFeDFe.isEmpty() && SemJuizo.isEmpty())
        Componente.Gravar(nota.CalcularNomeArquivoCompleto(chave_ + "-NFeDFe.xml"), RetNFeDFe);
    if (reescrever)
        nota.GravarComProtocolo();
}

QByteArray TNFeConsulta::NotaComEventos(const NotaFiscal& nota) const
{
    QByteArray eventos;
    for (const TRetEventoNFe& evento : procEventoNFe)
        eventos += evento.XML;
    // Without events there is no joint document, and the empty result also keeps the file from
    // being written.
    if (eventos.isEmpty())
        return {};

    // Both parts declare the namespace that the signed elements inside them may have inherited.
    // The note's own protocol, as the gate finds it: the element of its wrapper, whatever its prefix.
    const QByteArray& original = nota.XMLOriginal();
    const std::vector<DocumentoRecebido> protocolos = ElementosDoNameSpace(original, kFamiliaNFe, "protNFe");
    // A note without a protocol goes in alone.
    const QByteArray comProtocolo =
        ElementoNFe(original) + (protocolos.empty() ? QByteArray() : protocolos.front().Elemento());
    return kDeclaracaoUtf8 + ("<NFeDFe>" + ElementoComVersao("procNFe", versao, comProtocolo, kNameSpaceNFe) +
                              ElementoComVersao("procEventoNFe", versao, eventos, kNameSpaceNFe) + "</NFeDFe>");
}

QString TNFeConsulta::GerarMsgLog()
{
    return Preencher("Versão Layout: %s \r\nIdentificador: %s \r\nAmbiente: %s \r\nVersão Aplicativo: %s \r\n"
                     "Status Código: %s \r\nStatus Descrição: %s \r\nUF: %s \r\nChave Acesso: %s \r\n"
                     "Recebimento: %s \r\nProtocolo: %s \r\nDigest Value: %s \r\n",
                     {versao, chave_, tpAmb, verAplic, cStat, xMotivo, CodigoParaUF(cUF), chave_,
                      FormatarDataHora(DhRecbto), Protocolo, protNFe.digVal});
}

} // namespace velvora::nfe
