// The NF-e services' answers in the forms that XML makes equal to a valid plain answer: other envelopes, the
// namespace declared above the root or under other prefixes, comments, white space, references and CDATA. Each form
// reads exactly what the plain answer reads, through the component and the loopback authority.
#include "dfe/formas_equivalentes.h"
#include "dfe/nfe/texto_de_notas.h"
#include "respostas.h"

namespace velvora::nfe {
namespace {

using namespace test;
using namespace test::formas;

// Adds nothing to its base and only names the suite.
struct FormasEquivalentes : RespostasDaNFe {};

TEST_F(FormasEquivalentes, TheStatusOfTheService)
{
    // Most tests here follow these steps: a plain answer is built and checked against its schema,
    // its equivalent forms are derived, and each form must read as the same text.
    const QByteArray resposta =
        Raiz("retConsStatServ", 107, {}, "<cUF>35</cUF>" + Tag("dhRecbto", kMomento) + "<tMed>3</tMed>");
    Valido(resposta, "retConsStatServ_v4.00");
    // The expected text joins the status, the application version, the reason and the average
    // time. The 3 comes from tMed, the rest from the root that Raiz builds.
    JulgarLido(Formas("nfeStatusServicoNF2Result", resposta, "107|SP_1|Motivo 107|3"), [&] { return Status(); });
}

TEST_F(FormasEquivalentes, TheConsultationOfANote)
{
    const QByteArray resposta =
        Raiz("retConsSitNFe", 100, {},
             "<cUF>35</cUF>" + Tag("dhRecbto", kMomento) + Tag("chNFe", chave) + kProtocolos.Prot(chave, 100, digest));
    Valido(resposta, "retConsSitNFe_v4.00");
    JulgarLido(
        Formas("nfeConsultaNF2Result", resposta, QString("100|%1|100|%2").arg(kProtocolo, chave)),
        [&](const QByteArray& corpo) {
            // Each form gets a fresh note, so that a protocol left by the form before it cannot
            // pass for one that was read.
            NovaNota();
            sefaz.Responder(corpo);
        },
        [&] { return Consulta(); });
}

TEST_F(FormasEquivalentes, TheReceiptOfABatch)
{
    const QByteArray recebido = Raiz("retEnviNFe", 103, {},
                                     "<cUF>35</cUF>" + Tag("dhRecbto", kMomento) + "<infRec>" + Tag("nRec", kRecibo) +
                                         "<tMed>1</tMed></infRec>");
    // The protocol carries a fixed mark where the digest goes. The schema check puts the note's
    // digest there in a copy, while the forms are made from the text with the mark.
    const QByteArray resposta =
        Raiz("retConsReciNFe", 104, Tag("nRec", kRecibo),
             "<cUF>35</cUF>" + Tag("dhRecbto", kMomento) + kProtocolos.Prot(chave, 100, "RElHRVNU"));
    Valido(QByteArray(resposta).replace("RElHRVNU", digest), "retConsReciNFe_v4.00");
    // A batch takes two answers, the receipt and then its result, so both are given for each form.
    // The last function lists the files that hold a protocol, so what was stored is judged along
    // with what was read.
    hostis::Julgar(
        Formas("nfeRetAutorizacaoResult", resposta, QString("100|%1|1").arg(kProtocolo)),
        [&](const QByteArray& corpo) { ResponderAoLote(recebido, corpo); }, [&] { return Autorizacao(); },
        [&] { return hostis::OsQueTem(pasta.Caminho(), "<prot"); });
}

TEST_F(FormasEquivalentes, TheAnswerToAnEvent)
{
    const QByteArray registro =
        R"(<retEvento versao="1.00"><infEvento><tpAmb>2</tpAmb><verAplic>SP_1</verAplic><cOrgao>35</cOrgao>)"
        "<cStat>135</cStat><xMotivo>Evento registrado</xMotivo>" +
        Tag("chNFe", chave) +
        "<tpEvento>110110</tpEvento><xEvento>Carta de Correcao</xEvento><nSeqEvento>1</nSeqEvento>" +
        Tag("dhRegEvento", kMomento) + Tag("nProt", kProtocoloDoEvento) + "</infEvento></retEvento>";
    const QByteArray resposta = QByteArray("<retEnvEvento xmlns=\"") + kNs +
                                "\" versao=\"1.00\"><idLote>1</idLote><tpAmb>2</tpAmb><verAplic>SP_1</verAplic>"
                                "<cOrgao>35</cOrgao><cStat>128</cStat><xMotivo>Lote de evento processado</xMotivo>" +
                                registro + "</retEnvEvento>";
    Valido(resposta, "retEnvEvento_v1.00");
    // The batch has a cStat of 128 and the event one of 135. The expected text starts with 135, so
    // a reading that took the outer status would fail.
    JulgarLido(
        Formas("nfeRecepcaoEventoResult", resposta, QString("135|%1|110110|1").arg(kProtocoloDoEvento)),
        [&](const QByteArray& corpo) { ResponderACorrecao(corpo); }, [&] { return Evento(); });
}

TEST_F(FormasEquivalentes, TheDistributionOfDocuments)
{
    // The summary's amount and name, 7.50 and Fornecedor A, differ from those of the processed
    // note, 10 and Comercial Exemplo Ltda, so neither document can pass for the other although
    // both have the same key.
    const QByteArray resumo = "<resNFe xmlns=\"" + QByteArray(kNs) + "\" versao=\"1.01\">" + Tag("chNFe", chave) +
                              "<CNPJ>11444777000161</CNPJ><xNome>Fornecedor A</xNome><IE>110042490114</IE>" +
                              Tag("dhEmi", kMomento) + "<tpNF>1</tpNF><vNF>7.50</vNF>" + Tag("dhRecbto", kMomento) +
                              Tag("nProt", kProtocolo) + "<cSitNFe>1</cSitNFe></resNFe>";
    Valido(resumo, "resNFe_v1.01");
    const QByteArray processada = "<nfeProc xmlns=\"" + QByteArray(kNs) + "\" versao=\"4.00\">" +
                                  ElementoNFe(nota->XMLAssinado()) + kProtocolos.Prot(chave, 100, digest) +
                                  "</nfeProc>";
    // ultNSU and maxNSU are equal, which tells the client that no documents are left to fetch.
    const auto resposta = [](const QByteArray& documentos) {
        return QByteArray("<retDistDFeInt xmlns=\"") + kNs +
               "\" versao=\"1.01\"><tpAmb>2</tpAmb><verAplic>AN_1</verAplic><cStat>138</cStat>"
               "<xMotivo>Documento localizado</xMotivo>" +
               Tag("dhResp", kMomento) + "<ultNSU>" + kUltNSU + "</ultNSU><maxNSU>" + kUltNSU +
               "</maxNSU><loteDistDFeInt>" + documentos + "</loteDistDFeInt></retDistDFeInt>";
    };
    const QByteArray comResumo = resposta(DocZip(kUltNSU, "resNFe_v1.01.xsd", resumo));
    Valido(comResumo, "retDistDFeInt_v1.01");
    std::vector<Linha> linhas =
        Formas("nfeDistDFeInteresseResult", comResumo, QString("%1|1|%2|7.5|Fornecedor A").arg(kUltNSU, chave));
    for (Linha& linha : Formas("nfeDistDFeInteresseResult", resposta(DocZip(kUltNSU, "procNFe_v4.00.xsd", processada)),
                               QString("%1|1|%2|10|Comercial Exemplo Ltda").arg(kUltNSU, chave))) {
        // The suffix tells these rows from the summary's when one of them fails.
        linha.caso += ", with a processed note";
        linhas.push_back(std::move(linha));
    }
    // Here the envelope stays plain and the packed document itself takes each form, while the
    // expected text stays the same.
    const auto formasDe = [&](const QByteArray& documento, const QByteArray& schema, const QByteArray& campo,
                              const QString& lido) {
        // The example note is of an earlier layout than the published processed note's schema, which then does
        // not cover it; where the schema covers the plain document, it covers each form.
        const QString arquivo = Schema(schema.first(schema.indexOf(".xsd")));
        const bool coberto = XmllintAceita(documento, arquivo);
        for (auto& [caso, forma] : FormasDoDocumento(documento, kNs, campo)) {
            if (coberto) {
                EXPECT_TRUE(XmllintAceita(forma, arquivo)) << caso;
            }
            linhas.push_back({"the document: " + caso,
                              RespostaSoap("nfeDistDFeInteresseResult", resposta(DocZip(kUltNSU, schema, forma))),
                              Lido(lido)});
        }
    };
    formasDe(resumo, "resNFe_v1.01.xsd", "xNome", QString("%1|1|%2|7.5|Fornecedor A").arg(kUltNSU, chave));
    formasDe(processada, "procNFe_v4.00.xsd", {}, QString("%1|1|%2|10|Comercial Exemplo Ltda").arg(kUltNSU, chave));
    JulgarLido(
        linhas, [&](const QByteArray& corpo) { ResponderADistribuicao(corpo); },
        [&] {
            // A processed note is read through resNFe as well, so these fields have to be filled
            // from the note itself.
            return Distribuir([](const TdocZip& d) {
                return QString("%1|%2|%3").arg(d.resNFe.chNFe).arg(d.resNFe.vNF.ToDouble()).arg(d.resNFe.xNome);
            });
        });
}

// A download carries the processed note packed; what is stored from each form is what the plain answer stores.
TEST_F(FormasEquivalentes, TheDownloadOfANote)
{
    PedirODownload();
    const QByteArray processada = Processada();
    const QByteArray resposta = Raiz("retDownloadNFe", 139, {},
                                     Tag("dhResp", kMomento) + "<retNFe>" + Tag("chNFe", chave) + "<cStat>140</cStat>" +
                                         Tag("procNFeZip", Compactado(processada)) + "</retNFe>",
                                     "1.00");
    // The folder is emptied first, so that Guardado describes only what this download stored.
    const auto baixar = [&] {
        hostis::ApagarTudo(pasta.Caminho());
        const bool baixou = componente.Download();
        return QString("%1|%2").arg(baixou).arg(Guardado());
    };
    sefaz.Responder(RespostaSoap("nfeDownloadNFResult", resposta));
    // The plain answer's own result becomes the expected text for each form.
    const QString lido = baixar();
    // If the plain answer stored no note, forms that store nothing would agree with it and the
    // comparison would prove nothing.
    ASSERT_TRUE(lido.contains("-nfe.xml")) << lido.toStdString();
    hostis::Julgar(Formas("nfeDownloadNFResult", resposta, lido), Resposta(), baixar, [] { return QString(); });
}

} // namespace
} // namespace velvora::nfe
