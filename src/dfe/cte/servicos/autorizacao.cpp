/*
 * Sends the listed CT-e as one batch, then asks about its receipt and hands the protocols out to
 * the list. ServicoDeLote picks the address for both steps. The query needs Recibo set beforehand,
 * and its answer stays in CTeRetorno, from which TCTeRetRecepcao updates each CT-e it can find by
 * key.
 */
#include "dfe/cte/servicos/autorizacao.h"

#include "base/datas.h"
#include "base/texto.h"
#include "dfe/cte/componente.h"
#include "dfe/cte/servicos/protocolo.h"
#include "dfe/texto_de_documentos.h"
#include "dfe/validadores.h"
#include "dfe/xml/texto_xml.h"

namespace velvora::cte {
namespace {

constexpr qsizetype kKbyte = 1024;
// 500 × 1024 = 512000 bytes, measured on the whole UTF-8 message with its envelope.
constexpr qsizetype kMaiorLote = 500 * kKbyte;

} // namespace

void ServicoDeLote::DefinirURL()
{
    const TWebServicesConf& webServices = ConfiguracoesCTe.WebServices;
    TModeloCTe modelo = ConfiguracoesCTe.Geral.ModeloDF;
    // The settings' model, state and version hold only for an empty list, as when a receipt is
    // asked about with no CT-e loaded.
    double versao = VersaoConfigurada();
    cUF = webServices.UFCodigo();
    if (!Componente.Conhecimentos.empty()) {
        const TCTe& cte = Componente.Conhecimentos[0].CTe;
        // Only the first CT-e is compared, so the others must share its environment, model, state
        // and layout.
        if (cte.ide.tpAmb != webServices.Ambiente)
            throw EVEVaCTeException(
                "Ambiente do XML (tpAmb) é diferente do configurado no Componente (Configuracoes.WebServices.Ambiente)");
        modelo = cte.EhCTeOS() ? moCTeOS : moCTe;
        cUF = cte.ide.cUF;
        versao = cte.infCTe.versao;
    }
    Localizar(modelo, ServidorDe(cUF), webServices.Ambiente, versao);
}

// Lote is left alone, because it is input that DefinirDadosMsg still has to write.
void TCTeRecepcao::Clear()
{
    TCTeWebService::Clear();
    Recibo.clear();
    dhRecbto = {};
    TMed = 0;
}

void TCTeRecepcao::DefinirDadosMsg()
{
    DadosMsg = QString(R"(<enviCTe xmlns="%1" versao="%2"><idLote>%3</idLote>)")
                   .arg(kNameSpaceCTe, VersaoServico, EscaparXml(Lote))
                   .toUtf8();
    // Each document goes whole, as signed: a CT-e OS has its own element.
    for (Conhecimento& conhecimento : Componente.Conhecimentos)
        DadosMsg +=
            ElementoDoDocumento(conhecimento.XMLAssinado(), conhecimento.CTe.EhCTeOS() ? kFamiliaCTeOS : kFamiliaCTe);
    DadosMsg += "</enviCTe>";

    // A message of exactly the limit passes. The size reported is cut to whole Kbytes: 600000
    // bytes appear as 585.
    if (DadosMsg.size() > kMaiorLote)
        Componente.GerarException(QString("Tamanho do XML de Dados superior a 500 Kbytes. Tamanho atual: %1 Kbytes")
                                      .arg(DadosMsg.size() / kKbyte));
}

bool TCTeRecepcao::LerResposta()
{
    TretEnvCTe retorno;
    Anotar(retorno.LerXml(Resposta()), retorno);
    Recibo = retorno.infRec.nRec.trimmed();
    dhRecbto = retorno.infRec.dhRecbto;
    TMed = retorno.infRec.tMed;
    return cStat == kLoteRecebido;
}

QString TCTeRecepcao::GerarMsgLog()
{
    return LogDaSituacao() + Preencher("UF: %s \r\nRecibo: %s \r\nRecebimento: %s \r\nTempo Médio: %s \r\n",
                                       {CodigoParaUF(cUF), Recibo, FormatarDataHora(dhRecbto), TMed});
}

// Recibo survives, since the request is built from it; only what the answer filled is reset.
void TCTeRecibo::Clear()
{
    TCTeWebService::Clear();
    CTeRetorno = {};
    cMsg = 0;
    xMsg.clear();
}

void TCTeRecibo::DefinirDadosMsg()
{
    TConsReciCTe pedido;
    Preparar(pedido);
    pedido.nRec = Recibo.trimmed();
    pedido.GerarXML();
    DadosMsg = pedido.Xml();
}

bool TCTeRecibo::LerResposta()
{
    // The number asked for must be in CTeRetorno before the reading, and an answer about another
    // receipt is refused before its status is noted.
    CTeRetorno.reciboConsultado = Recibo.trimmed();
    const bool lido = CTeRetorno.LerXML(Resposta());
    if (!CTeRetorno.OutroRecibo.isEmpty())
        RecusarResposta("A resposta do servidor é de outro recibo: " + CTeRetorno.OutroRecibo + '.');
    Anotar(lido, CTeRetorno);
    cMsg = CTeRetorno.cMsg;
    xMsg = CTeRetorno.xMsg;
    return cStat == kLoteProcessado;
}

QString TCTeRecibo::GerarMsgLog()
{
    return Preencher("Versão Layout: %s \r\nAmbiente: %s \r\nVersão Aplicativo: %s \r\nRecibo: %s \r\n"
                     "Status Código: %s \r\nStatus Descrição: %s \r\nUF: %s \r\n",
                     {versao, tpAmb, verAplic, CTeRetorno.nRec, cStat, xMotivo, CodigoParaUF(cUF)});
}

bool TCTeRetRecepcao::Executar()
{
    Componente.SetStatus(stCTeRetRecepcao);
    // The guard returns the component to idle on every way out, an exception included.
    const auto repouso = qScopeGuard([this] { Componente.SetStatus(stCTeIdle); });
    bool processado = false;
    // The query is repeated while the lambda returns true, that is, while the batch is still in
    // processing. processado keeps the result of the last query.
    AguardarOLote(ConfiguracoesCTe.WebServices, Componente.Externo.relogio, [&] {
        processado = TCTeRecibo::Executar();
        return cStat == kLoteEmProcessamento;
    });
    // Protocols are handed out only when the last query found the batch processed; otherwise the
    // list is not touched here.
    return processado && AplicarProtocolos();
}

/// What the last answer said of a CT-e must not pass for the result of this batch.
void TCTeRetRecepcao::Clear()
{
    // This loop has to run before TCTeRibo::Clear, which empties the CTeRetorno that it walks
    // through.
    for (const TProcCTe& anterior : CTeRetorno.ProtCTe) {
        if (Conhecimento* conhecimento = Componente.Conhecimentos.Procurar(anterior.chCTe)) {
            TProcCTe& procCTe = conhecimento->CTe.procCTe;
            // Only the environment and the version are carried over; key, number, status,
            // signature and both XML halves go back to their defaults.
            procCTe = {.tpAmb = procCTe.tpAmb, .Versao = procCTe.Versao};
        }
    }
    TCTeRecibo::Clear();
    Protocolo.clear();
    ChaveCTe.clear();
}

bool TCTeRetRecepcao::AplicarProtocolos()
{
    for (const TProcCTe& protocolo : CTeRetorno.ProtCTe) {
        const QString chave = SomenteNumeros(protocolo.chCTe);
        Conhecimento* conhecimento = chave.isEmpty() ? nullptr : Componente.Conhecimentos.Procurar(chave);
        // A protocol with no key, or whose key is not in the list, is passed over without stopping
        // the rest.
        if (!conhecimento)
            continue;
        // The digest is Base64 text, in which upper and lower case differ, so case must count in
        // the comparison.
        ConferirDigest(Componente, *conhecimento, protocolo.digVal, Qt::CaseSensitive);
        const bool processado = cStatProcessado(protocolo.cStat);
        // The protocol's XML is handed on only for a status that counts as processed; any other
        // status passes an empty one. The file is written only if AnotarProtocolo returns true.
        if (AnotarProtocolo(*conhecimento, protocolo, processado ? protocolo.XML_prot : QByteArray(), VersaoServico))
            GravarProcessado(Componente, *conhecimento);
    }

    if (!CTeRetorno.ProtCTe.empty()) {
        const TProcCTe& primeiro = CTeRetorno.ProtCTe.front();
        // From here cStat and xMotivo speak of the first CT-e and no longer of the batch, so the
        // batch's status must be tested before this point.
        Msg = xMotivo = primeiro.xMotivo;
        ChaveCTe = primeiro.chCTe;
        Protocolo = primeiro.nProt;
        cStat = primeiro.cStat;
    }

    QString pendentes;
    // The whole list is checked, so a CT-e that the answer did not mention is reported too if it
    // is unconfirmed. The list of them replaces the Msg set above.
    for (const Conhecimento& conhecimento : Componente.Conhecimentos) {
        if (!conhecimento.Confirmado())
            pendentes += QString::number(conhecimento.CTe.ide.nCT) + "->" + conhecimento.Msg() + "\r\n";
    }
    if (!pendentes.isEmpty())
        Msg = "Conhecimento(s) não confirmados:\r\n" + pendentes;
    // One confirmed CT-e is enough: with one of three confirmed the result is true, and Msg names
    // the other two.
    return std::ranges::any_of(Componente.Conhecimentos, &Conhecimento::Confirmado);
}

QString TCTeRetRecepcao::GerarPrefixoArquivo()
{
    return SomenteNumeros(Recibo);
}

QString TCTeRetRecepcao::GerarMsgLog()
{
    return TCTeRecibo::GerarMsgLog() + Preencher("cMsg: %s \r\nxMsg: %s \r\n", {cMsg, xMsg});
}

} // namespace velvora::cte
