/*
 * Checks the text, code page, date and amount-in-words helpers by comparing their results with
 * literals. The code page test is the exception: it takes its expected text from the iconv
 * program, so that program must be present where the tests run. The tests share no state and can
 * run in any order.
 */
#include "base/texto.h"

#include "base/datas.h"
#include "base/extenso.h"
#include "base/pagina_de_codigo.h"
#include "support/fixtures.h"

namespace velvora {
namespace {

TEST(Texto, OnePaddingFamilyCutsAndTheOtherNever)
{
    // The blanks around the 7 are trimmed before padding, otherwise the text would already be
    // three long.
    EXPECT_EQ(ZerosEsquerda(" 7 ", 3), "007");
    EXPECT_EQ(ZerosEsquerda("12345", 3), "12345");
    EXPECT_EQ(CompletaEspacos("abcd", Lado::Direita, 2), "abcd");
    // Cutting keeps the leading digits, so 98765 in three places is 987 and not 765.
    EXPECT_EQ(AjustarZeros(98765, 3), "987");
    // Three fill characters cannot be split evenly; the odd one goes to the right.
    EXPECT_EQ(AjustarCentro("ab", 5, '*'), "*ab**");
    EXPECT_EQ(PreencheInterrogacao("AB", 4), "AB??");
    EXPECT_EQ(PreencheInterrogacao("ABCDEF", 4), "ABCD");
    // Three letters in eight columns leave five blanks for two gaps, shared as 2 and 3, with the
    // larger gap last.
    EXPECT_EQ(Espalhar({"a", "b", "c"}, 8), "a  b   c");
}

TEST(Texto, IsCleanedAndWrapped)
{
    // Only ASCII digits count: the Arabic-Indic three is dropped although Unicode classes it as a
    // digit.
    EXPECT_EQ(SomenteNumeros(u"-1.2a٣3"), "123");
    EXPECT_EQ(TirarAcentos(u"Ação nº1 ÜÊ"), "Acao nº1 UE");
    EXPECT_EQ(EscaparXml(u"<a b='c'>&\""), "&lt;a b=&#39;c&#39;&gt;&amp;&quot;");
    // The separator, the carriage return and the line feed each become one blank, so CR LF leaves
    // two.
    EXPECT_EQ(CampoDeLista("a|b\r\nc"), "a b  c");
    // Applying the same key twice must give the text back, since one function both scrambles and
    // restores.
    EXPECT_EQ(Embaralha(Embaralha(u"senha ç", 0x5A), 0x5A), "senha ç");
    // "um dois" fills the width of 7 exactly. A word of 16 letters is cut into 7, 7 and 2, the
    // empty line survives and the final break adds no line.
    EXPECT_EQ(QuebrarLinhas(u"um dois tres\r\n\ninconstitucional\n", 7),
              QStringList({"um dois", "tres", "", "inconst", "itucion", "al"}));
}

TEST(SepararLinhas, SplitsAtEveryKindOfBreakAndDropsOnlyAFinalOne)
{
    // CR LF counts as one break but LF CR as two, which is why "\n\r" gives two empty lines.
    for (const auto& [texto, linhas] : {std::pair<QString, QStringList>{"", {}},
                                        {"\n", {""}},
                                        {"a", {"a"}},
                                        {"a\r\n", {"a"}},
                                        {"a\r\r\nb\rc\n\n", {"a", "", "b", "c", ""}},
                                        {"\n\r", {"", ""}},
                                        {"\r\n\r\nd", {"", "", "d"}}})
        EXPECT_EQ(SepararLinhas(texto), linhas) << texto.toStdString();
}

TEST(RetornaParteTexto, FallsBackOnTheLastField)
{
    // Positions count from 1; both 5, past the end, and 0 give the last field.
    for (const auto& [posicao, parte] : {std::pair{1, "A"}, {2, "B"}, {5, "C"}, {0, "C"}})
        EXPECT_EQ(RetornaParteTexto("A|B|C", '|', posicao), parte);
}

TEST(PaginaDeCodigo, AgreesWithIconvAndMarksWhatIsMissing)
{
    QByteArray altos;
    for (int byte = 0xA0; byte <= 0xFF; ++byte)
        altos += char(byte);

    using enum PaginaDeCodigo;
    for (const auto& [pagina, nome] : {std::pair{Cp437, "CP437"},
                                       {Cp850, "CP850"},
                                       {Cp852, "CP852"},
                                       {Cp860, "CP860"},
                                       {Windows1252, "CP1252"},
                                       {Latin1, "LATIN1"}}) {
        // Windows-1252 assigns no character to some bytes below 0xA0, such as 0x81. The three used
        // here are assigned, so each page can make the round trip.
        const QByteArray bytes = "\x80\x87\x93" + altos;
        const QString texto = test::Executar("iconv", {"-f", nome, "-t", "UTF-8"}, bytes).saida;
        EXPECT_EQ(Decodificar(bytes, pagina), texto) << nome;
        EXPECT_EQ(Codificar(texto, pagina), bytes) << nome;
    }
    // The emoji is two UTF-16 units yet yields a single question mark, and the omega yields the
    // other.
    EXPECT_EQ(Codificar(u"a😀Ωb"), "a??b");
    // UTF-8 goes after what the bytes held, its ASCII start in place and the rest, a surrogate pair included,
    // converted.
    for (const char16_t* texto : {u"", u"cProd", u"Ação", u"x😀y", u"😀", u"abcdefgh ijklmnop é"}) {
        QByteArray bytes = "<a>";
        AcrescentarCodificado(bytes, texto, Utf8);
        EXPECT_EQ(bytes, "<a>" + QStringView(texto).toUtf8()) << QStringView(texto).toString().toStdString();
    }
    EXPECT_EQ(DecodificarDetectando("\xEF\xBB\xBFpé"), "pé");
    // A lone 0xE9 at the end is not valid UTF-8, so the bytes are read as a single-byte page.
    EXPECT_EQ(DecodificarDetectando("p\xE9"), "pé");
}

TEST(Datas, AreWrittenAndReadByMask)
{
    const QDateTime momento({2017, 3, 5}, {9, 7, 2});
    // Upper-case MM is the month here and lower-case mm after the hour is the minutes; the reading
    // masks below use mm for the month and nn for minutes.
    EXPECT_EQ(FormatarDataHora(momento, u"DD/MM/YY hh:mm:ss"), "05/03/17 09:07:02");
    EXPECT_EQ(FormatarData(momento.date(), u"d 'de' mmmm 'de' yyyy"), "5 de março de 2017");
    EXPECT_EQ(FormatarData({}), "");

    EXPECT_EQ(LerData(u"5/3/17"), momento.date());
    EXPECT_EQ(LerData(u"20170305", u"yyyymmdd"), momento.date());
    EXPECT_EQ(LerDataHora(u"2017-03-05T09:07:02", u"yyyy-mm-ddThh:nn:ss"), momento);
    EXPECT_EQ(LerHora(u"9:07"), QTime(9, 7));
    // An impossible day, a missing year, trailing text and an empty edit mask must all give an
    // invalid date, not a partial one.
    for (const char16_t* texto : {u"", u"31/02/2017", u"05/03", u"05/03/2017x", u"00/00/0000", u"  /  /    "})
        EXPECT_FALSE(LerData(texto).isValid());
}

TEST(Datas, MonthsCrossYears)
{
    // The result is the first day of the target month, so the 31st never lands in a month too
    // short for it.
    EXPECT_EQ(DeslocaMes({2017, 1, 31}, -1), QDate(2016, 12, 1));
    EXPECT_EQ(UltimoDiaMes({2016, 2, 10}), QDate(2016, 2, 29));
    EXPECT_FALSE(MesesIguais({2016, 3, 5}, {2017, 3, 9}));
    EXPECT_EQ(DiaSemana({2017, 3, 5}), "DOMINGO");
}

TEST(Extenso, WritesAmountsOut)
{
    // "e" joins the thousands to a last group that is below 100 or a round hundred (1001, 1200)
    // but not to 234. "de" comes before "reais" only when the amount ends at the millions.
    const std::pair<double, const char*> casos[] = {
        {0, "zero reais"},
        {0.01, "um centavo"},
        {1, "um real"},
        {100, "cem reais"},
        {115.2, "cento e quinze reais e vinte centavos"},
        {1001, "mil e um reais"},
        {1200, "mil e duzentos reais"},
        {21234.56, "vinte e um mil duzentos e trinta e quatro reais e cinquenta e seis centavos"},
        {2e6, "dois milhões de reais"},
        {1.5e6, "um milhão e quinhentos mil reais"},
    };
    for (const auto& [valor, texto] : casos)
        EXPECT_EQ(ValorPorExtenso(Currency(valor)), texto);
}

} // namespace
} // namespace velvora
