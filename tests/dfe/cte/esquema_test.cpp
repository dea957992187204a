// CT-e of layout 3.00, one of each transport mode and a CT-e OS, signed and judged by the published schemas, the
// document's and its mode's, and by xmlsec1.
#include "dfe/cte/escritor.h"

#include "dfe/seguranca/assinatura_xml.h"
#include "dfe/xml/documento_xml.h"
#include "dfe/xml/texto_xml.h"
#include "support/cte/ctes.h"
#include "support/dfe/juizes.h"
#include "support/net/certificados_de_teste.h"

namespace velvora::cte {
namespace {

using namespace test;

struct Caso {
    const char* nome;
    TCTe cte;
    const char* modal;        ///< the element of the mode
    const char* esquemaModal; ///< and its schema's stem
};

std::vector<Caso> Casos()
{
    return {{"rodoviário", CTeDeExemplo(mdRodoviario), "rodo", "cteModalRodoviario"},
            {"aéreo", CTeDeExemplo(mdAereo), "aereo", nullptr},
            {"aquaviário", CTeDeExemplo(mdAquaviario), "aquav", nullptr},
            {"ferroviário", CTeDeExemplo(mdFerroviario), "ferrov", nullptr},
            {"dutoviário", CTeDeExemplo(mdDutoviario), "duto", "cteModalDutoviario"},
            {"multimodal", CTeDeExemplo(mdMultimodal), "multimodal", "cteMultiModal"},
            {"CT-e OS", CTeOSDeExemplo(), "rodoOS", "cteModalRodoviarioOS"}};
}

QByteArray Escrever(TCTe& cte)
{
    TCTeW escritor(cte);
    escritor.Gerador.Opcoes.TimeZoneConf = {tzManual, "-03:00"};
    escritor.GerarXml();
    EXPECT_EQ(escritor.Gerador.ListaDeAlertas, QStringList());
    return escritor.Gerador.ArquivoFormatoXML;
}

/// The payer of a CT-e OS carries its registration indicator, which the published schema has only in ide (see
/// docs/cte.md); everything else must be as the schema has it.
QByteArray SemIndicadorDoTomador(QByteArray xml)
{
    const qsizetype toma = xml.indexOf("<toma>");
    const qsizetype indicador = xml.indexOf("<indIEToma>", toma);
    return toma < 0 ? xml : xml.remove(indicador, xml.indexOf("</indIEToma>", indicador) + 12 - indicador);
}

/// The mode's element on its own, in the namespace that it inherits inside the document.
QByteArray ElementoDoModal(const QByteArray& xml, const QByteArray& tag)
{
    const QByteArray interior = RetornarConteudoEntre(xml, '<' + tag + '>', "</" + tag + '>');
    return '<' + tag + " xmlns=\"" + kNameSpaceCTe + "\">" + interior + "</" + tag + '>';
}

class Esquema300 : public testing::Test {
protected:
    static QString Schema(const QString& nome) { return DadoCompartilhado("schemas/cte/" + nome + "_v3.00.xsd"); }

    const dfe::Certificado certificado =
        dfe::Certificado::Abrir(AutoridadeDeTeste::Padrao().EmitirPfx(), PedidoDeCertificado().Senha);
};

TEST_F(Esquema300, EveryTransportModeIsSignedAcceptedByTheSchemasAndVerified)
{
    if (Schema("cte").isEmpty())
        GTEST_SKIP() << "the published schemas are not beside the repository";
    for (Caso& caso : Casos()) {
        SCOPED_TRACE(caso.nome);
        const bool os = caso.cte.EhCTeOS();
        const QByteArray raiz = os ? "CTeOS" : "CTe";
        const QByteArray assinado = dfe::AssinarXml(Escrever(caso.cte), {raiz, "infCte"}, certificado);
        EXPECT_TRUE(XmllintAceita(SemIndicadorDoTomador(assinado), Schema(os ? "cteOS" : "cte")));
        if (caso.esquemaModal) {
            EXPECT_TRUE(XmllintAceita(ElementoDoModal(assinado, caso.modal), Schema(caso.esquemaModal)));
        }
        EXPECT_TRUE(XmlsecAceita(assinado, "infCte"));

        // With the signature's values in the model, the writer gives back the signed bytes.
        const dfe::DocumentoXml lido(assinado);
        caso.cte.signature = dfe::TSignature::Ler(lido.Tudo());
        EXPECT_EQ(Escrever(caso.cte), assinado);
    }
}

TEST_F(Esquema300, AProcessedCTeIsAcceptedAndItsSignatureStillHolds)
{
    if (Schema("procCTe").isEmpty())
        GTEST_SKIP() << "the published schemas are not beside the repository";
    for (TCTe cte : {CTeDeExemplo(), CTeOSDeExemplo()}) {
        const bool os = cte.EhCTeOS();
        SCOPED_TRACE(os ? "CT-e OS" : "CT-e");
        const QByteArray assinado = dfe::AssinarXml(Escrever(cte), {os ? "CTeOS" : "CTe", "infCte"}, certificado);
        TProcCTe& protocolo = cte.procCTe;
        protocolo = {.tpAmb = taHomologacao,
                     .verAplic = "SP-CTe-2024",
                     .chCTe = cte.infCTe.Chave(),
                     .dhRecbto = QDateTime(QDate(2024, 3, 15), QTime(10, 31, 5)),
                     .nProt = "135240000012345",
                     .digVal = "ZGlnZXN0IGRlIGV4ZW1wbG8gMTIzNDU2Nzg=",
                     .cStat = 100,
                     .xMotivo = "Autorizado o uso do CT-e"};
        protocolo.XML_CTe = assinado;
        // As the authority sends it, with the offset of the moment of receipt.
        protocolo.XML_prot = protocolo.Protocolo(cte.infCTe.VersaoStr()).replace("10:31:05", "10:31:05-03:00");
        const std::optional<QByteArray> processado = protocolo.GerarXML();
        ASSERT_TRUE(processado) << protocolo.ListaDeAlertas.join('\n').toStdString();
        EXPECT_TRUE(
            XmllintAceita(os ? SemIndicadorDoTomador(*processado) : *processado, Schema(os ? "procCTeOS" : "procCTe")));
        EXPECT_TRUE(XmlsecAceita(*processado, "infCte"));
    }
}

} // namespace
} // namespace velvora::cte
