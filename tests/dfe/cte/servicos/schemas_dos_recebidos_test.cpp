// What the consultation keeps of a CT-e, its text joined to the answer's protocol, is held to the published schema
// first.
#include "sefaz.h"

#include "dfe/hostis_respostas.h"

namespace velvora::cte {
namespace {

using namespace test;
using hostis::Trocar;
using testing::AllOf;
using SchemasDosRecebidos = TesteComSefazCTe;

// A protocol that the schema refuses (a reason longer than its 255 letters) would make the CT-e kept one that it
// refuses: the answer is refused at the place in the processed CT-e, and neither the entry nor the files change. The
// same answer with a reason of the schema's length is kept.
TEST_F(SchemasDosRecebidos, AConsultationWhoseProtocolTheSchemaRefusesKeepsNothing)
{
    const auto [conhecimento, chave, assinado, protocolo] = AdicionarAssinado(100);
    const QByteArray guardado = Achado(chave + "-cte.xml");
    const auto comMotivo = [&](int letras) {
        QByteArray texto = protocolo;
        const qsizetype inicio = texto.indexOf("<xMotivo>") + qsizetype(strlen("<xMotivo>"));
        return texto.replace(inicio, texto.indexOf("</xMotivo>") - inicio, QByteArray(letras, 'M'));
    };

    ResponderConsulta(chave, 100, comMotivo(256));
    EXPECT_THAT(MensagemLancada([&] { componente.Consultar(); }),
                AllOf(Contem("o elemento <xMotivo> não tem um valor do seu tipo"),
                      Contem("tem 256 caracteres, e o leiaute tem de 1 a 255.")));
    EXPECT_EQ(conhecimento.XMLOriginal(), assinado);
    EXPECT_EQ(Achado(chave + "-cte.xml"), guardado);

    ResponderConsulta(chave, 100, comMotivo(255));
    ASSERT_TRUE(componente.Consultar());
    EXPECT_TRUE(XmllintAceita(Achado(chave + "-cte.xml"), Schema("procCTe_v3.00")));
}

// The events that a consultation brings are held to their schemas, each detail by the event's type, before anything
// of the answer is kept: one that they refuse refuses the answer, and the CT-e and its files stay as they were. One of
// a layout that the folder's schemas do not describe is no event to keep as judged: the CT-e takes its protocol, but
// is not kept with its events, and the answer says so.
TEST_F(SchemasDosRecebidos, TheEventsOfAConsultationAreHeldToTheirSchemas)
{
    const auto [conhecimento, chave, assinado, protocolo] = AdicionarAssinado(100);
    const QByteArray evento = ProcEventoCTe(chave);
    const struct {
        const char* nome;
        QByteArray evento;
        std::vector<QString> dito;
    } recusados[] = {
        {"a cancellation without its protocol's number",
         Trocar(evento, "<nProt>135240000000001</nProt><xJust>", "<xJust>"),
         {"O 2º evento da resposta: ", "(evCancCTe_v3.00.xsd)", "Esperado: nProt."}},
        {"a correction's type over a cancellation's detail",
         Trocar(evento, "<tpEvento>110111", "<tpEvento>110110"),
         {"O 2º evento da resposta: ", "<detEvento> tem <evCancCTe>, e <tpEvento> 110110 (na linha 1, coluna "}},
    };
    for (const auto& caso : recusados) {
        ResponderConsulta(chave, 100, protocolo + evento + caso.evento);
        const QString recusa = MensagemLancada([&] { componente.Consultar(); });
        for (const QString& trecho : caso.dito)
            EXPECT_THAT(recusa, Contem(trecho)) << caso.nome;
        EXPECT_EQ(conhecimento.XMLOriginal(), assinado) << caso.nome;
        EXPECT_EQ(conhecimento.CTe.procCTe.cStat, 0) << caso.nome;
        EXPECT_TRUE(Achado(chave + "-CTeDFe.xml").isEmpty()) << caso.nome;
    }

    ResponderConsulta(chave, 100, protocolo + Trocar(evento, R"(versaoEvento="3.00")", R"(versaoEvento="3.01")"));
    ASSERT_TRUE(componente.Consultar());
    EXPECT_THAT(servicos.Consulta.Msg, AllOf(Contem("\r\nNão guardado: O 1º evento da resposta: "),
                                             Contem("<detEvento> é da versão 3.01 (versaoEvento)")));
    EXPECT_TRUE(conhecimento.Processado());
    EXPECT_TRUE(Achado(chave + "-CTeDFe.xml").isEmpty());

    ResponderConsulta(chave, 100, protocolo + evento);
    ASSERT_TRUE(componente.Consultar());
    EXPECT_TRUE(servicos.Consulta.SemJuizo.isEmpty());
    EXPECT_THAT(Achado(chave + "-CTeDFe.xml"), Contem("<evCancCTe>"));
}

} // namespace
} // namespace velvora::cte
