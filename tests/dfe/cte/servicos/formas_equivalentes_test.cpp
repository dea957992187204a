// The CT-e services' answers in the forms that XML makes equal to a valid plain answer: other envelopes, the
// namespace declared above the root or under other prefixes, comments, white space, references and CDATA. Each form
// reads exactly what the plain answer reads, through the component and the loopback authority.
#include "dfe/formas_equivalentes.h"
#include "respostas.h"

namespace velvora::cte {
namespace {

using namespace test;
using namespace test::formas;

// Adds nothing to RespostasDoCTe; it only gives these tests a suite name of their own.
struct FormasEquivalentes : RespostasDoCTe {};

TEST_F(FormasEquivalentes, TheStatusOfTheService)
{
    const QByteArray resposta =
        Raiz("retConsStatServCte", 107, {}, "<cUF>35</cUF>" + Tag("dhRecbto", kMomento) + "<tMed>3</tMed>");
    // The plain answer is checked against the schema first, so that a form which fails to read
    // cannot be blamed on its source.
    Valido(resposta, "retConsStatServCTe_v3.00");
    // The text read is the status, the application's version, the reason and tMed: 107|SP_1|Motivo
    // 107|3.
    JulgarLido(Formas("cteStatusServicoCTResult", resposta, "107|SP_1|Motivo 107|3"), [&] { return Status(); });
}

TEST_F(FormasEquivalentes, TheConsultationOfACTe)
{
    const QByteArray resposta = Raiz("retConsSitCTe", 100, {}, "<cUF>35</cUF>" + kProtocolos.Prot(chave, 100, digest));
    Valido(resposta, "retConsSitCTe_v3.00");
    JulgarLido(
        Formas("cteConsultaCTResult", resposta, QString("100|%1|100|%2").arg(kProtocoloCTe, chave)),
        [&](const QByteArray& corpo) {
            // Novo runs before each answer is queued, so that a protocol kept from one form cannot
            // supply the text expected of the next.
            Novo();
            sefaz.Responder(corpo);
        },
        [&] { return Consulta(); });
}

TEST_F(FormasEquivalentes, TheReceiptOfABatch)
{
    const QByteArray resposta = Raiz("retConsReciCTe", 104, Tag("nRec", kReciboCTe),
                                     "<cUF>35</cUF>" + kProtocolos.Prot(chave, 100, "RElHRVNU"));
    // The forms keep RElHRVNU in the digest's place. It is replaced only here, in a copy, so that
    // the schema judges the answer with the fixture's digest.
    Valido(QByteArray(resposta).replace("RElHRVNU", digest), "retConsReciCTe_v3.00");
    // This judge takes one callback more than JulgarLido gets in the other tests: it lists the
    // files under the test's folder that hold a protocol, so the judgement covers what is stored
    // as well as what is read.
    hostis::Julgar(
        Formas("cteRetRecepcaoResult", resposta, QString("100|%1|1").arg(kProtocoloCTe)),
        [&](const QByteArray& corpo) { ResponderAoLote(corpo); }, [&] { return Autorizacao(); },
        [&] { return hostis::OsQueTem(pasta.Caminho(), "<prot"); });
}

TEST_F(FormasEquivalentes, TheAnswerToAnEvent)
{
    const QByteArray resposta =
        "<retEventoCTe xmlns=\"" + QByteArray(kNs) +
        R"(" versao="3.00"><infEvento Id="ID135240000000777"><tpAmb>2</tpAmb><verAplic>SP_1</verAplic>)"
        "<cOrgao>35</cOrgao><cStat>135</cStat><xMotivo>Evento registrado</xMotivo>" +
        Tag("chCTe", chave) + "<tpEvento>110110</tpEvento><xEvento>Carta de Correcao</xEvento>" +
        "<nSeqEvento>1</nSeqEvento>" + Tag("dhRegEvento", kMomento) + Tag("nProt", kProtocoloDoEventoCTe) +
        "</infEvento></retEventoCTe>";
    Valido(resposta, "retEventoCTe_v3.00");
    // The expected text is the status, the protocol number, the event's type and its sequence.
    JulgarLido(
        Formas("cteRecepcaoEventoResult", resposta, QString("135|%1|110110|1").arg(kProtocoloDoEventoCTe)),
        [&](const QByteArray& corpo) { ResponderACorrecao(corpo); }, [&] { return Evento(); });
}

TEST_F(FormasEquivalentes, TheDistributionOfDocuments)
{
    const QByteArray cteProc = "<cteProc xmlns=\"" + QByteArray(kNs) + "\" versao=\"3.00\">" + ElementoCTe() +
                               kProtocolos.Prot(chave, 100, digest) + "</cteProc>";
    const QByteArray resposta = QByteArray("<retDistDFeInt xmlns=\"") + kNs +
                                "\" versao=\"1.00\"><tpAmb>2</tpAmb><verAplic>AN_1</verAplic><cStat>138</cStat>"
                                "<xMotivo>Documento localizado</xMotivo><dhResp>2024-03-15T10:31:00</dhResp><ultNSU>" +
                                kUltNSU + "</ultNSU><maxNSU>" + kUltNSU + "</maxNSU><loteDistDFeInt>" +
                                DocZip(kUltNSU, "procCTe_v3.00.xsd", cteProc) + "</loteDistDFeInt></retDistDFeInt>";
    Valido(resposta, "retDistDFeInt_v1.00");
    const QString lido = QString("%1|1|%2|%3").arg(kUltNSU, chave, conhecimento->CTe.emit.xNome);
    // Two layers are varied: first the answer around the document, then the document inside
    // docZip.
    std::vector<Linha> linhas = Formas("cteDistDFeInteresseResult", resposta, lido);
    for (auto& [caso, forma] : FormasDoDocumento(cteProc, kNs)) {
        // The answer's schema cannot see into the packed docZip, so each form of the document is
        // checked against its own schema.
        EXPECT_TRUE(XmllintAceita(forma, DadoCompartilhado("schemas/cte/procCTe_v3.00.xsd"))) << caso;
        linhas.push_back(
            {"the processed CT-e: " + caso,
             RespostaSoap("cteDistDFeInteresseResult",
                          hostis::Trocar(resposta, hostis::Entre(resposta, "<loteDistDFeInt>", "</loteDistDFeInt>"),
                                         DocZip(kUltNSU, "procCTe_v3.00.xsd", forma))),
             Lido(lido)});
    }
    JulgarLido(
        linhas, [&](const QByteArray& corpo) { ResponderADistribuicao(corpo); },
        [&] {
            // A full processed CT-e was sent, yet resCTe is what is read: the summary has to be
            // filled from the full document, with its key and the issuer's name.
            return Distribuir([](const TdocZip& d) { return QString("%1|%2").arg(d.resCTe.chCTe, d.resCTe.xNome); });
        });
}

} // namespace
} // namespace velvora::cte
