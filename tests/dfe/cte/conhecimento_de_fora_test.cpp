// A CT-e OS changed by hand where a change of one value does not reach: its mode's group inside infModal, the markup
// around a value. Read by the CT-e reader, as the distribution and the consultation read one, each is taken with its
// value right or refused at its element.
#include "dfe/cte/componente.h"
#include "dfe/cte/leitor.h"
#include "dfe/hostis_respostas.h"
#include "support/cte/corpus.h"
#include "support/cte/ctes.h"
#include "support/dfe/juizes.h"
#include "support/mutacoes/mutacoes.h"

#include <QRegularExpression>

namespace velvora::cte {
namespace {

using namespace test;

using test::hostis::Trocar;

class ConhecimentoDeFora : public testing::Test {
protected:
    ConhecimentoDeFora()
    {
        // The certificate is needed because the test signs its CT-e OS before changing it.
        InstalarCertificado(componente);
        componente.Configuracoes.WebServices.TimeZoneConf = {dfe::tzManual, "-03:00"};
        componente.Configuracoes.Geral.RetirarAcentos = false;
        componente.Configuracoes.Arquivos.Salvar = false;
    }

    PastaTemporaria pasta;
    RelogioFixo relogio;
    TVEVaCTe componente{{pasta.Caminho(), relogio}};
};

// One CT-e OS is signed, and each case changes its bytes. The published schemas judge the changed
// text first, then the reader must agree with them.
TEST_F(ConhecimentoDeFora, ACTeOSModesGroupIsReadAsXMLSaysAndRefusedAtItsElementOutOfItsType)
{
    const QString pastaDeSchemas = DadoCompartilhado("schemas/cte");
    if (pastaDeSchemas.isEmpty())
        GTEST_SKIP() << "the published schemas are not beside the repository";
    Conhecimento& assinado = componente.Conhecimentos.Add();
    assinado.CTe = CTeOSDeExemplo();
    assinado.Assinar();
    // This copy outlives the entry: Clear ends the reference assinado, which must not be used
    // after it.
    const QByteArray xml = assinado.XMLAssinado();
    componente.Conhecimentos.Clear();
    const JuizDeSchema doDocumento(pastaDeSchemas + "/cteOS_v3.00.xsd");
    const JuizDeSchema doModo(pastaDeSchemas + "/cteModalRodoviarioOS_v3.00.xsd");
    const QByteArray taf = "<TAF>123456789012</TAF>", placa = "<placa>ABC1D23</placa>";
    // The registration is 12 digits. One that ends in &#32; has 11 digits and a blank, so it is
    // refused, while &#49; is simply the digit 1 and is taken.
    const struct {
        const char* caso;
        QByteArray xml;
        const char* elemento; ///< of the refusal; none where it is taken
        bool validoPeloModo;  ///< the mode's schema's verdict on its group
    } casos[] = {
        {"the CT-e OS as it was signed", xml, nullptr, true},
        {"a byte order mark first", "\xEF\xBB\xBF" + xml, nullptr, true},
        {"the mode's registration of references", Trocar(xml, taf, "<TAF>&#49;23456789012</TAF>"), nullptr, true},
        {"the vehicle's plate in CDATA", Trocar(xml, placa, "<placa><![CDATA[ABC1D23]]></placa>"), nullptr, true},
        {"the mode's registration with a comment inside", Trocar(xml, taf, "<TAF>123456<!-- x -->789012</TAF>"),
         nullptr, true},
        {"the mode's group in another default namespace",
         Trocar(xml, "<rodoOS>", "<rodoOS xmlns=\"http://example.com/outra\">"), "rodoOS", false},
        {"the mode's registration of a referenced blank", Trocar(xml, taf, "<TAF>12345678901&#32;</TAF>"), "TAF",
         false},
        {"the mode's registration of 13 digits", Trocar(xml, taf, "<TAF>1234567890123</TAF>"), "TAF", false},
        {"the vehicle's plate with a sign", Trocar(xml, placa, "<placa>-ABC1D23</placa>"), "placa", false},
        {"the vehicle's plate of a tab", Trocar(xml, placa, "<placa>ABC&#9;1D23</placa>"), "placa", false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Ties the table to the schemas: a case may have no refusing element only if both the
        // document's and the mode's schema take it.
        EXPECT_EQ(doDocumento.Aceita(caso.xml) && caso.validoPeloModo, caso.elemento == nullptr)
            << doDocumento.Queixa().toStdString();
        // The group under another namespace has an attribute in its tag, so it is not found here,
        // and its verdict rests on the table alone.
        if (caso.xml.count("<rodoOS>") == 1) {
            EXPECT_EQ(doModo.Aceita(test::ElementoDoModal(caso.xml, "rodoOS")), caso.validoPeloModo)
                << doModo.Queixa().toStdString();
        }
        // A new structure for each case, so that no value from the case before can pass for one
        // just read.
        TCTe lido;
        TCTeR leitor(lido);
        QString recusa;
        try {
            leitor.Leitor.DefinirArquivo(caso.xml);
            leitor.LerXml();
        } catch (const Erro& erro) {
            recusa = erro.Mensagem();
        }
        // A reference, a CDATA section and a comment inside the value must all give the same plain
        // text as the signed original.
        if (!caso.elemento) {
            EXPECT_EQ(recusa, "");
            EXPECT_EQ(lido.infCTeNorm.rodoOS.TAF, "123456789012");
            EXPECT_EQ(lido.infCTeNorm.rodoOS.veic.placa, "ABC1D23");
            continue;
        }
        // The refusal must name the element and also a line and column, in either case of letters,
        // so that a user can find the place.
        EXPECT_TRUE(recusa.contains(caso.elemento)) << recusa.toStdString();
        EXPECT_TRUE(recusa.contains(QRegularExpression("(?i)linha [0-9]+, coluna [0-9]+"))) << recusa.toStdString();
    }
}

} // namespace
} // namespace velvora::cte
