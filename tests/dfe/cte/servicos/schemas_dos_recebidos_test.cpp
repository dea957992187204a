// What the consultation keeps of a CT-e, its text joined to the answer's protocol, is held to the published schema
// first.
#include "sefaz.h"

namespace velvora::cte {
namespace {

using namespace test;
using testing::AllOf;
using SchemasDosRecebidos = TesteComSefazCTe;

// A protocol that the schema refuses (a reason longer than its 255 letters) would make the CT-e kept one that it
// refuses: the answer is refused at the place in the processed CT-e, and neither the entry nor the files change. The
// same answer with a reason of the schema's length is kept.
TEST_F(SchemasDosRecebidos, AConsultationWhoseProtocolTheSchemaRefusesKeepsNothing)
{
    Conhecimento& conhecimento = Adicionar();
    conhecimento.Assinar();
    const QByteArray assinado = conhecimento.XMLOriginal();
    const QByteArray guardado = Achado(conhecimento.NumID() + "-cte.xml");
    const QString chave = conhecimento.NumID();
    const QByteArray protocolo = ProtCTe(chave, 100, conhecimento.CTe.signature.DigestValue);
    const auto comMotivo = [&](int letras) {
        QByteArray texto = protocolo;
        const qsizetype inicio = texto.indexOf("<xMotivo>") + qsizetype(strlen("<xMotivo>"));
        return texto.replace(inicio, texto.indexOf("</xMotivo>") - inicio, QByteArray(letras, 'M'));
    };

    ResponderConsulta(chave, 100, comMotivo(256));
    EXPECT_THAT(MensagemLancada([&] { componente.Consultar(); }),
                AllOf(Contem("O CT-e " + chave + " com o protocolo da resposta: "), Contem("Schema publicado"),
                      Contem(", elemento xMotivo: o valor tem 256 caracteres, e o máximo é 255.")));
    EXPECT_EQ(conhecimento.XMLOriginal(), assinado);
    EXPECT_EQ(Achado(chave + "-cte.xml"), guardado);

    ResponderConsulta(chave, 100, comMotivo(255));
    ASSERT_TRUE(componente.Consultar());
    EXPECT_TRUE(XmllintAceita(Achado(chave + "-cte.xml"), Schema("procCTe_v3.00")));
}

} // namespace
} // namespace velvora::cte
