// An RPS read back, written by its family's writer and then given one hostile value: every family whose layout has
// published types refuses it at the element, with its line and column, and takes the valid edges with their values.
#include "dfe/erro.h"
#include "leitura_de_teste.h"
#include "support/nfse/provedor.h"

#include <QRegularExpression>

namespace velvora::nfse {
namespace {

using test::Ler;
using testing::HasSubstr;
using testing::Not;

// Writes an RPS with a provider's own writer, swaps the text of one element and reads the result
// back, so that what the reader does can be put down to that one value. Escrever makes the
// document, ComValor plants the value, and Recusa turns the reader's exception into a text the
// tests can match. A table of refusals comes first, then the edges that must be accepted and a
// check of the untouched documents. The last test goes through the component's list, where one
// refused RPS keeps out its neighbours from the same text.
QByteArray Escrever(TnfseProvedor provedor)
{
    TNFSe nota = test::RpsDaFamilia(ProvedorToLayoutXML(provedor));
    nota.Assinatura = "c2lnbmVk";
    // Both items are reached by index, so the base RPS must already hold at least two. Their
    // totals add up to 250.
    nota.Servico.ItemServico[0].ValorTotal = Currency(200);
    nota.Servico.ItemServico[1].ValorTotal = Currency(50);
    return test::Escrever(nota, ProvedorToLayoutXML(provedor), provedor,
                          [&](TNFSeWClass& escritor) {
                              escritor.VersaoNFSe = ProvedorToVersaoNFSe(provedor);
                              escritor.Identificador = "Id";
                          })
        .xml;
}

/// The RPS with the first element `elemento`, under any prefix, holding `valor` instead.
QByteArray ComValor(QByteArray xml, const char* elemento, const QByteArray& valor)
{
    // The first alternative takes an element that holds only text, the second an empty one such as
    // <Cnpj/>. The back reference makes the closing tag repeat the prefix of the opening one, and
    // [^<]* passes over a container of the same name. An opening tag with attributes does not
    // match.
    const QRegularExpression aberta(QString(R"(<((?:\w+:)?%1)>[^<]*</\1>|<((?:\w+:)?%1)/>)").arg(elemento));
    const QString texto = QString::fromUtf8(xml);
    const QRegularExpressionMatch achado = aberta.match(texto);
    // A function that returns a value cannot use ASSERT, so a missing element is recorded as a
    // failure and the lines below still run, with an empty name.
    EXPECT_TRUE(achado.hasMatch()) << elemento << "\n" << xml.toStdString();
    const QString nome = achado.captured(1).isEmpty() ? achado.captured(2) : achado.captured(1);
    // The value goes in unescaped, which lets a caller pass references and CDATA as markup. The
    // offsets count UTF-16 units of texto, so the cutting is done on that string and not on the
    // UTF-8 bytes.
    return (texto.left(achado.capturedStart()) + '<' + nome + '>' + QString::fromUtf8(valor) + "</" + nome + '>' +
            texto.mid(achado.capturedEnd()))
        .toUtf8();
}

// Gives the message of the refusal, or "nenhuma" when the RPS is read, a word that holds none of
// the phrases the tests look for. An exception of another type passes through and fails the test.
std::string Recusa(const QByteArray& xml, TnfseProvedor provedor)
{
    try {
        Ler(xml, provedor);
    } catch (const dfe::EVEVaDFeErro& erro) {
        return erro.Mensagem().toStdString();
    }
    return "nenhuma";
}

// The element is named without a prefix, because the same name serves both to find it in the XML
// and to match it in the message.
struct Caso {
    TnfseProvedor provedor;
    const char* elemento;
    QByteArray valor;
};

TEST(RpsHostis, EachFamilysRpsWithAValueOutsideItsTypeIsRefusedAtTheElement)
{
    // One character more than the 2000 that the next test expects to be accepted.
    const QByteArray longo(2001, 'x');
    // Limits differ by family, so a value refused in one may be valid in another: "+250.00" is
    // refused for SP and taken for ABRASF v1, and EL takes four decimals but not five. The
    // fourteen-digit CNPJs and the eleven-digit CPF are wrong only in their last check digit (the
    // valid CNPJ ends in 81), and 2026 has no 29 February.
    const Caso casos[] = {
        {proABRASFv1, "ValorServicos", "-250.00"},
        {proABRASFv1, "ValorServicos", "250.001"},
        {proABRASFv1, "ValorServicos", "1234567890123456"},
        {proABRASFv1, "Discriminacao", longo},
        {proABRASFv1, "Discriminacao", "   "},
        {proABRASFv1, "IssRetido", "4"},
        {proABRASFv1, "Cnpj", "11222333000182"},
        {proABRASFv1, "DataEmissao", "2026-02-29T14:30:05"},
        {proABRASFv2, "ValorServicos", "-250.00"},
        {proABRASFv2, "Discriminacao", ""},
        {proABRASFv2, "IssRetido", "0"},
        {proABRASFv2, "Cnpj", "11222333000180"},
        {proABRASFv2, "Cpf", "11144477736"},
        {proABRASFv2, "DataEmissao", "2026-02-29"},
        {proABRASFv2, "CodigoMunicipio", "3550309"},
        {proEL, "ValorServicos", "-250.00"},
        {proEL, "ValorServicos", "250.00001"},
        {proEL, "IssRetido", "3"},
        {proEL, "DataEmissao", "2026-02-29T14:30:05"},
        {proIssDSF, "ValorPIS", "-1.63"},
        {proIssDSF, "ValorPIS", "1.635"},
        {proIssDSF, "SituacaoRPS", "X"},
        {proIssDSF, "SerieRPS", "A"},
        {proIssDSF, "DataEmissaoRPS", "2026-02-29T09:15:30"},
        {proIssDSF, "RazaoSocialTomador", ""},
        {proIssDSF, "InscricaoMunicipalPrestador", "12345"},
        {proSP, "ValorServicos", "-250.00"},
        {proSP, "ValorServicos", "+250.00"},
        {proSP, "ValorServicos", ".50"},
        {proSP, "StatusRPS", "X"},
        {proSP, "DataEmissao", "2026-02-29"},
        {proSP, "CPF", "1114447773"},
        {proSP, "Discriminacao", longo},
        {proSP, "InscricaoPrestador", "12345"},
    };
    for (const Caso& caso : casos) {
        // Twenty characters are enough to tell the cases apart and keep the 2001-character
        // description out of the trace.
        SCOPED_TRACE(std::string(test::NomeDe(caso.provedor)) + " " + caso.elemento + " " +
                     caso.valor.left(20).toStdString());
        const QByteArray xml = ComValor(Escrever(caso.provedor), caso.elemento, caso.valor);
        const std::string recusa = Recusa(xml, caso.provedor);
        EXPECT_THAT(recusa, HasSubstr(std::string("o elemento <") + caso.elemento + "> não tem um valor do seu tipo"));
        EXPECT_THAT(recusa, HasSubstr("na linha 1, coluna "));
    }
}

TEST(RpsHostis, TheValidEdgesOfEachFamilysTypesAreTakenWithTheirValues)
{
    const QByteArray maximo(2000, 'x');
    // The longest description, 29 February of a leap year, the widest money, and values of references.
    for (const TnfseProvedor provedor : {proABRASFv1, proABRASFv2, proSP}) {
        SCOPED_TRACE(test::NomeDe(provedor));
        const TNFSe lida = Ler(ComValor(Escrever(provedor), "Discriminacao", maximo), provedor).nota;
        // SP's reader puts the description in OutrasInformacoes, the others in the service.
        EXPECT_EQ(provedor == proSP ? lida.OutrasInformacoes : lida.Servico.Discriminacao, QString(maximo));
    }
    EXPECT_EQ(Ler(ComValor(Escrever(proABRASFv2), "DataEmissao", "2028-02-29"), proABRASFv2).nota.DataEmissaoRps.date(),
              QDate(2028, 2, 29));
    // The last second of the day shows any shift forward in the reading, which would give 1 March.
    EXPECT_EQ(Ler(ComValor(Escrever(proABRASFv1), "DataEmissao", "2028-02-29T23:59:59"), proABRASFv1)
                  .nota.DataEmissaoRps.date(),
              QDate(2028, 2, 29));
    EXPECT_EQ(Ler(ComValor(Escrever(proSP), "DataEmissao", "2028-02-29"), proSP).nota.DataEmissaoRps.date(),
              QDate(2028, 2, 29));
    // Thirteen digits before the point and two after it; the table above has sixteen before it
    // refused.
    EXPECT_EQ(Ler(ComValor(Escrever(proABRASFv1), "ValorServicos", "9999999999999.99"), proABRASFv1)
                  .nota.Servico.Valores.ValorServicos,
              Currency(9999999999999.99));
    EXPECT_EQ(Ler(ComValor(Escrever(proEL), "ValorServicos", "250.0001"), proEL).nota.Servico.Valores.ValorServicos,
              Currency(250.0001));
    EXPECT_EQ(Ler(ComValor(Escrever(proIssDSF), "ValorPIS", "0"), proIssDSF).nota.Servico.Valores.ValorPis, Currency());
    // The forms of XML's decimal that the types take besides digits and a point, SP's "250." among them.
    for (const auto& [provedor, valor, lido] : {std::tuple{proABRASFv1, "+250.00", Currency(250)},
                                                {proABRASFv2, ".50", Currency(0.5)},
                                                {proEL, "250.", Currency(250)},
                                                {proSP, "250.", Currency(250)}}) {
        SCOPED_TRACE(std::string(test::NomeDe(provedor)) + " " + valor);
        EXPECT_EQ(
            Ler(ComValor(Escrever(provedor), "ValorServicos", valor), provedor).nota.Servico.Valores.ValorServicos,
            lido);
    }
    // The text arrives as a character reference, an entity and a CDATA section, and the reader has
    // to join the three: keeping just one piece would lose part of "A&B".
    EXPECT_EQ(Ler(ComValor(Escrever(proABRASFv2), "Discriminacao", "&#65;&amp;<![CDATA[B]]>"), proABRASFv2)
                  .nota.Servico.Discriminacao,
              "A&B");
}

// The counterpart of the refusals: if an untouched RPS already brought the type message, a case in
// the table could be refused for a value it did not plant.
TEST(RpsHostis, EveryProvidersWriterWritesAnRpsThatItsFamilysTypesTake)
{
    for (const ProvedorNFSe& provedor : Provedores()) {
        // CONAM's reader reads the notes of its answers, whose values are written with a point, not its RPS.
        if (provedor.valor == proNenhum || provedor.leiaute == loNone || provedor.leiaute == loCONAM)
            continue;
        SCOPED_TRACE(provedor.texto);
        const QByteArray xml = Escrever(provedor.valor);
        EXPECT_THAT(Recusa(xml, provedor.valor), Not(HasSubstr("não tem um valor do seu tipo"))) << xml.toStdString();
    }
}

class RpsHostisNaLista : public velvora::test::TesteComProvedor {};

TEST_F(RpsHostisNaLista, ATextWithOneRefusedRpsAddsNoneOfItsRpsToTheList)
{
    UsarProvedor("Fiorilli", velvora::test::ProvedorABRASF("RpsGerar=1\n", "2.00", "[Schemas]\nValidar=0\n"));
    TNotasFiscais& notas = componente.NotasFiscais;
    // A note already in the list lets the test tell "nothing was added" from "the list was
    // emptied".
    notas.Add().NFSe = test::RpsCompleto();
    const QByteArray rps = Escrever(proFiorilli);
    const QByteArray hostil = ComValor(rps, "ValorServicos", "-250.00");
    // The good RPS stands before the hostile one, so a loader that added each RPS as it read it
    // would leave two notes here.
    EXPECT_THROW(notas.LoadFromString("<Lista>" + rps + hostil + "</Lista>"), dfe::EVEVaDFeErro);
    // ASSERT, because the next line indexes the list.
    ASSERT_EQ(notas.size(), 1u);
    EXPECT_EQ(notas[0].NFSe.IdentificacaoRps.Numero, "123");
    // The same RPS twice counts twice, 1 + 2 = 3, and the earlier refusal has not spoilt the list
    // for a new load.
    EXPECT_TRUE(notas.LoadFromString("<Lista>" + rps + rps + "</Lista>"));
    EXPECT_EQ(notas.size(), 3u);
}

} // namespace
} // namespace velvora::nfse
