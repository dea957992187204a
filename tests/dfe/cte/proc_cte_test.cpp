/*
 * Checks how TProcCTe joins a CT-e and its protocol into one cteProc, from texts in memory or from
 * files, and how the layout description reads back what it wrote. The CT-e comes from Escrito; the
 * protocol from Protocolo, from a batch receipt or from a status query. GerarXML gives nothing
 * when a half is absent or does not belong to the document, and ListaDeAlertas holds the reasons.
 * The receipt tests need kChave to be the key of the sample document, since the protocol is chosen
 * by that key.
 */
#include "dfe/cte/escritor.h"

#include "base/arquivos.h"
#include "dfe/cte/leiaute/leiaute_cte.h"
#include "dfe/seguranca/assinatura_xml.h"
#include "dfe/xml/leitor.h"
#include "dfe/xml/texto_xml.h"
#include "support/cte/ctes.h"
#include "support/dfe/juizes.h"
#include "support/fixtures.h"

#include <QRegularExpression>

namespace velvora::cte {
namespace {

using test::Contem;
using testing::Not;

constexpr const char* kChave = "35240311222333000181570010000001231123456785";
// Only the opening tag: each test adds the protocols it wants and closes the element itself.
const QByteArray kRecibo = R"(<retConsReciCTe xmlns="http://www.portalfiscal.inf.br/cte">)";

// The call to arg with two values fills both places in one pass, so the inserted text is not
// searched for further places. The protocol's Id is made from its number, not from the key. No
// namespace is declared here, so the element takes that of whatever encloses it.
QByteArray Protocolo(const QString& chave, const QString& nProt)
{
    return QString("<protCTe versao=\"3.00\"><infProt Id=\"CTe%2\"><tpAmb>2</tpAmb><verAplic>SP</verAplic>"
                   "<chCTe>%1</chCTe><dhRecbto>2024-03-15T10:31:05-03:00</dhRecbto><nProt>%2</nProt>"
                   "<digVal>ZGln</digVal><cStat>100</cStat><xMotivo>Autorizado o uso do CT-e</xMotivo></infProt>"
                   "</protCTe>")
        .arg(chave, nProt)
        .toUtf8();
}

// The writer works on the caller's own document, so anything it sets there remains after the call.
QByteArray Escrito(TCTe& cte)
{
    TCTeW escritor(cte);
    escritor.Gerador.Opcoes.TimeZoneConf = {tzManual, "-03:00"};
    escritor.GerarXml();
    return escritor.Gerador.ArquivoFormatoXML;
}

TEST(ProcessadoDoCTe, FileNamesFollowTheKeyOrTheProtocol)
{
    TProcCTe protocolo{.chCTe = kChave, .nProt = "135240000012345"};
    // The private name rests on the document's key, the public one on the protocol number and the
    // version.
    EXPECT_EQ(protocolo.ObterNomeArquivo(tpnPrivado), QString(kChave) + "-procCTe.xml");
    EXPECT_EQ(protocolo.ObterNomeArquivo(tpnPublico), "135240000012345_v3.00-procCTe.xml");
}

TEST(ProcessadoDoCTe, BothHalvesAreNeeded)
{
    TCTe cte = test::CTeDeExemplo();
    const QByteArray documento = Escrito(cte);
    // Each pair lacks one half, so neither the document alone nor the protocol alone is enough.
    for (const auto& [xml, protocolo] :
         {std::pair(documento, QByteArray()), std::pair(QByteArray(), Protocolo(kChave, "1"))}) {
        TProcCTe processado{.XML_CTe = xml, .XML_prot = protocolo};
        EXPECT_EQ(processado.GerarXML(), std::nullopt);
        EXPECT_THAT(processado.ListaDeAlertas.join('\n'), Contem("Nenhum valor informado"));
    }

    TProcCTe processado{.XML_CTe = documento, .XML_prot = Protocolo(kChave, "135240000012345")};
    const std::optional<QByteArray> xml = processado.GerarXML();
    ASSERT_TRUE(xml);
    // Both halves go in byte for byte between the wrapper's tags. Nothing is written anew, so a
    // signature inside the document is left as it was.
    EXPECT_EQ(
        *xml,
        R"(<?xml version="1.0" encoding="UTF-8"?><cteProc versao="3.00" xmlns="http://www.portalfiscal.inf.br/cte">)" +
            documento + Protocolo(kChave, "135240000012345") + "</cteProc>");
}

TEST(ProcessadoDoCTe, AReceiptGivesOnlyTheProtocolOfTheDocumentsKey)
{
    test::PastaTemporaria pasta;
    TCTe cte = test::CTeDeExemplo();
    const QString documento = pasta.Caminho() + "/cte.xml", recibo = pasta.Caminho() + "/recibo.xml";
    GravarArquivo(documento, Escrito(cte));
    const QByteArray outro = Protocolo("35240311222333000181570010000009991123456780", "999");
    // The other document's protocol comes first, so taking the first one in the receipt would give
    // the wrong answer.
    GravarArquivo(recibo, kRecibo + outro + Protocolo(kChave, "135240000012345") + "</retConsReciCTe>");

    // A protocol number already known must not take the other document's protocol.
    TProcCTe processado{.nProt = "135240000012345", .PathCTe = documento, .PathRetConsReciCTe = recibo};
    const std::optional<QByteArray> xml = processado.GerarXML();
    ASSERT_TRUE(xml) << processado.ListaDeAlertas.join('\n').toStdString();
    EXPECT_THAT(*xml, Contem("<chCTe>" + QByteArray(kChave) + "</chCTe>"));
    EXPECT_THAT(*xml, Contem("<nProt>135240000012345</nProt>"));
    EXPECT_THAT(*xml, Not(Contem("<nProt>999</nProt>")));

    // With only the other document's protocol left, the result must be nothing at all rather than
    // a CT-e joined to a protocol that is not its own.
    GravarArquivo(recibo, kRecibo + outro + "</retConsReciCTe>");
    TProcCTe semProtocolo{.PathCTe = documento, .PathRetConsReciCTe = recibo};
    EXPECT_EQ(semProtocolo.GerarXML(), std::nullopt);

    // Without a key in the document no protocol can be matched to it, and the alert names the key
    // as what is lacking.
    GravarArquivo(documento, "<CTe xmlns=\"http://www.portalfiscal.inf.br/cte\"></CTe>");
    TProcCTe semChave{.PathCTe = documento, .PathRetConsReciCTe = recibo};
    EXPECT_EQ(semChave.GerarXML(), std::nullopt);
    EXPECT_THAT(semChave.ListaDeAlertas.join('\n'), Contem("Numero da chave do CTe"));
}

TEST(ProcessadoDoCTe, ACancelledDocumentTakesItsCancellation)
{
    test::PastaTemporaria pasta;
    TCTe cte = test::CTeDeExemplo();
    const QString documento = pasta.Caminho() + "/cte.xml", consulta = pasta.Caminho() + "/sit.xml";
    GravarArquivo(documento, Escrito(cte));
    // The answer carries no protCTe: the status and the key stand at the top, and the
    // cancellation's date and number inside infCanc. The protocol that is joined has to be put
    // together from these pieces.
    GravarArquivo(
        consulta,
        QString(
            "<retConsSitCTe xmlns=\"http://www.portalfiscal.inf.br/cte\"><tpAmb>2</tpAmb><verAplic>SP</verAplic><cStat>101</cStat>"
            "<xMotivo>Cancelamento homologado</xMotivo><chCTe>%1</chCTe>"
            "<retCancCTe versao=\"1.04\"><infCanc><dhRecbto>2024-03-16T08:00:00-03:00</dhRecbto><nProt>335</nProt>"
            "</infCanc></retCancCTe></retConsSitCTe>")
            .arg(kChave)
            .toUtf8());
    TProcCTe processado{.PathCTe = documento, .PathRetConsSitCTe = consulta};
    const std::optional<QByteArray> xml = processado.GerarXML();
    ASSERT_TRUE(xml) << processado.ListaDeAlertas.join('\n').toStdString();
    // Date and number have to be those of the cancellation, side by side, together with its status
    // 101 and not the 100 of an authorisation.
    EXPECT_THAT(*xml, Contem("<dhRecbto>2024-03-16T08:00:00-03:00</dhRecbto><nProt>335</nProt>"));
    EXPECT_THAT(*xml, Contem("<cStat>101</cStat>"));
}

/// A processed CT-e whose elements are all under a prefix declared only on its wrapper, joined anew to its protocol.
TEST(ProcessadoDoCTe, APrefixedDocumentJoinedToItsProtocolIsValidAndItsSignatureHolds)
{
    const QString schema = test::DadoCompartilhado("schemas/cte/procCTe_v3.00.xsd");
    if (schema.isEmpty())
        GTEST_SKIP() << "the published schemas are not beside the repository";
    TCTe cte = test::CTeDeExemplo();
    // The declaration goes because this text is placed inside a wrapper, and XML allows a
    // declaration only at the very start.
    QString prefixado = QString::fromUtf8(RetirarDeclaracao(Escrito(cte)));
    // Puts the prefix after "<" or "</", so `<CTe>` becomes `<cte:CTe>` and `</CTe>` becomes
    // `</cte:CTe>`, while attributes keep their names. The default namespace is then removed,
    // which leaves the prefix as the only tie to the CT-e's namespace.
    prefixado.replace(QRegularExpression("<(/?)(\\w+)"), "<\\1cte:\\2")
        .remove(QString(R"( xmlns="%1")").arg(kNameSpaceCTe));
    // Skips the 7 characters of `Id="CTe` and takes the 44 digits of the key. The position is
    // found in the string and used on its UTF-8 bytes; the two agree only while the text before it
    // is plain ASCII.
    const QByteArray chave = prefixado.toUtf8().mid(prefixado.indexOf("Id=\"CTe") + 7, 44);
    // The prefix is declared on this wrapper alone, so the declaration must travel with the CT-e
    // when it moves into the new one, or its names would be unbound. The protCTe inside the
    // comment is bait for a plain text search, which would take it for a protocol.
    const QByteArray assinado = AssinarXml(
        "<cte:cteProc versao=\"3.00\" xmlns:cte=\"" + QByteArray(kNameSpaceCTe) + "\">" + prefixado.toUtf8() +
            "<!-- <protCTe/> --></cte:cteProc>",
        {"cte:CTe", "infCte"},
        Certificado::Abrir(test::AutoridadeDeTeste::Padrao().EmitirPfx(), test::PedidoDeCertificado().Senha));
    // Establishes that the signature holds before the joining, so that a failure afterwards can be
    // laid to the joining.
    ASSERT_TRUE(test::XmlsecAceita(assinado, "infCte"));

    TProcCTe processado{.XML_CTe = assinado, .XML_prot = Protocolo(chave, "135240000012345")};
    const std::optional<QByteArray> xml = processado.GerarXML();
    ASSERT_TRUE(xml) << processado.ListaDeAlertas.join('\n').toStdString();
    EXPECT_TRUE(test::XmllintAceita(*xml, schema));
    EXPECT_TRUE(test::XmlsecAceita(*xml, "infCte"));
}

/// The description that writes a document also reads it back, so that a document read and written anew is the same.
TEST(DescricaoDoCTe, ADocumentReadBackIsWrittenTheSame)
{
    std::vector<TCTe> documentos;
    for (TcteModal modal : {mdRodoviario, mdAereo, mdAquaviario, mdFerroviario, mdDutoviario, mdMultimodal})
        documentos.push_back(test::CTeDeExemplo(modal));
    documentos.push_back(test::CTeOSDeExemplo());
    // Fills groups that are set only here, the substitution and the delivery with a period and a
    // fixed hour, so that those parts of the description are read back too.
    TCTe substituto = test::CTeDeExemplo();
    substituto.ide.tpCTe = tcSubstituto;
    substituto.infCTeNorm.infCteSub = {.chCte = test::ChaveDeNFe(7), .refCteAnu = test::ChaveDeNFe(6)};
    substituto.Compl.Entrega = {.TipoData = tdNoPeriodo, .TipoHora = thNoHorario};
    substituto.Compl.Entrega.noPeriodo = {.dIni = QDate(2024, 3, 18), .dFim = QDate(2024, 3, 19)};
    substituto.Compl.Entrega.comHora.hProg = QTime(14, 0);
    documentos.push_back(substituto);

    for (TCTe& cte : documentos) {
        const QByteArray xml = Escrito(cte);
        SCOPED_TRACE(xml.toStdString());
        TCTe lido;
        // The description is called directly for the infCte group, without TCTeR around it, so the
        // version is put in place before it runs and the Id after it, both copied from the source
        // document.
        lido.infCTe.versao = cte.infCTe.versao;
        TLeitor leitor(xml);
        const OpcoesDoEscritor opcoes;
        // The same DescreverInfCte serves both directions; the Leiaute built on a TLeitor makes it
        // fill the model from the text. An element it handled differently in reading and in
        // writing would show in the comparison below.
        DescreverInfCte(LeiauteCTe(Leiaute(leitor), lido, opcoes), lido);
        lido.infCTe.Id = cte.infCTe.Id;
        EXPECT_EQ(Escrito(lido), xml);
    }
}

} // namespace
} // namespace velvora::cte
