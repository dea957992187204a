/*
 * Checks the number code: rounding of doubles, the fixed-point Currency, and numbers written to
 * and read from text. One rule runs through the rounding tests: a double counts as the decimal it
 * stands for, not as its exact binary value, and Currency must agree with Escalar on it. Text that
 * cannot be read gives an empty optional from some functions and an exception from others.
 */
#include "base/numeros.h"

#include "support/fixtures.h"

namespace velvora {
namespace {

TEST(Arredondamento, WorksOnTheDecimalValue)
{
    // Shows where the rules part. The tie 1.005 goes to the even 1.00 or away to 1.01, and ABNT
    // heeds a 1 in the fifth decimal but not in the eighth. 4.35 * 100 is a little under 435 in
    // binary, yet must truncate to 435.
    const struct {
        double valor, meioPar, meioFora, abnt, truncado;
    } casos[] = {
        {1.15, 1.15, 1.15, 1.15, 1.15},
        {2.675, 2.68, 2.68, 2.68, 2.67},
        {1.005, 1.00, 1.01, 1.00, 1.00},
        {-1.005, -1.00, -1.01, -1.00, -1.00},
        {1.00501, 1.01, 1.01, 1.01, 1.00},
        {1.00500001, 1.01, 1.01, 1.00, 1.00},
        {4.35 * 100, 435, 435, 435, 435},
        {1.234E-5, 0, 0, 0, 0},
        {1e-300, 0, 0, 0, 0},
        {0.999, 1, 1, 1, 0.99},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.valor);
        EXPECT_EQ(ArredondarMeioPar(caso.valor), caso.meioPar);
        EXPECT_EQ(ArredondarMeioFora(caso.valor), caso.meioFora);
        EXPECT_EQ(ArredondarABNT(caso.valor), caso.abnt);
        EXPECT_EQ(Truncar(caso.valor), caso.truncado);
        EXPECT_EQ(TruncaDecimais(2, caso.valor), Currency(caso.truncado));
    }
    EXPECT_EQ(ArredondarMeioPar(Currency(-2.345)), Currency(-2.34));
    // 19.99 * 100 falls just short of 1999 in binary, so a plain cast would give 1998.
    EXPECT_EQ(Escalar(19.99, 2), 1999);
}

// A double stands for its fifteen significant digits whether it is whole or not, and however many its whole part has.
TEST(Arredondamento, ADoubleKeepsFifteenSignificantDigits)
{
    // Digits of the whole part use up the fifteen, so 1200 leaves eleven decimals. 1e15 has
    // sixteen, so it gets no decimals but keeps its whole part.
    const std::pair<double, const char*> casos[] = {
        {0.0, "0.00000000000000"},  {1.0, "1.00000000000000"},    {-18.0, "-18.0000000000000"},
        {18.5, "18.5000000000000"}, {1200.0, "1200.00000000000"}, {999999999999999.0, "999999999999999"},
        {1e15, "1000000000000000"},
    };
    for (const auto& [valor, esperado] : casos) {
        const Decimal decimal(valor);
        EXPECT_EQ(FormatarDecimal(decimal, decimal.Casas(), '.'), esperado) << valor;
    }
}

TEST(Currency, IsExactAndRefusesWhatItCannotHold)
{
    EXPECT_EQ(Currency(0.1) + Currency(0.2), Currency(0.3));
    EXPECT_EQ(Currency(100) / 3, Currency(33.3333));
    EXPECT_EQ(Currency(-19.99) * Currency(2.5), Currency(-49.975));
    EXPECT_EQ(Currency(19.99) * 0.5, Currency(9.995));
    EXPECT_EQ(Currency(0.125).Centavos(), 12);
    EXPECT_THROW(Currency(1) / 0, Erro);
    EXPECT_THROW(Currency(1) / 0.0, Erro);
    // Amounts are counted in ten-thousandths: each operand is 9e18 of them, which a signed 64-bit
    // integer can hold, but the sum of 1.8e19 is beyond it.
    EXPECT_THROW(Currency(9e14) + Currency(9e14), ErroDeConversao);
    EXPECT_THROW(Currency(1e300), ErroDeConversao);
}

// A double becomes the amount that its fifteen-digit decimal rounds to, half even, however it is reached.
TEST(Currency, RoundsADoubleAsItsDecimalDoes)
{
    for (const double valor :
         {1.00005, 1.00015, -1.00015, 2.00025 * 3, 9999999.99995, 10000000.00005, 0.00005, -0.00005, 1234567.12345})
        EXPECT_EQ(Currency(valor).Bruto(), Escalar(valor, Currency::casas)) << valor;
    EXPECT_EQ(Currency(1.00005), Currency(1));
    EXPECT_EQ(Currency(1.00015), Currency::DeBruto(10002));

    // Quantities of three decimals times prices of up to four, as items are valued.
    for (int quantidade = -2000; quantidade <= 2000; quantidade += 7) {
        for (int preco = 1; preco < 2'000'000; preco = preco * 3 + 1) {
            const double valor = quantidade / 1000.0 * (preco / 10000.0);
            ASSERT_EQ(Currency(valor).Bruto(), Escalar(valor, Currency::casas)) << valor;
        }
    }
}

TEST(Numeros, AreFormattedForBrazil)
{
    EXPECT_EQ(FormatarDecimal(1234.5), "1234,50");
    EXPECT_EQ(FormatarDecimal(-0.004), "0,00");
    EXPECT_EQ(FormatarDecimal(12345678901.5, 10, '.'), "12345678901.5000000000");
    // The tie at 78.5 cents goes away from zero here, to 79, not to the even 78.
    EXPECT_EQ(FormatarMilhar(Currency(-123456.785)), "-123.456,79");
    EXPECT_EQ(FormatarMilhar(1000, 0), "1.000");
    EXPECT_EQ(FormataValorDireita(10, 2, 3.5), "      3,50");
    EXPECT_EQ(FormataEncerrante(1234.5), "01.234,500");
    EXPECT_EQ(FormataEncerrante(123456.789), "123.456,789");

    // In a mask the comma groups thousands and the dot marks the decimals; the output swaps them.
    // Sections split by semicolons serve positive, negative and zero values, and the negative
    // section gets no minus sign added. The percent sign does not scale the value: 12.34 stays
    // 12,3.
    const struct {
        const char16_t* mascara;
        double valor;
        const char* texto;
    } casos[] = {
        {u"#,##0.00", -1234.567, "-1.234,57"},
        {u"0.00##", 1.5, "1,50"},
        {u"0.00##", 1.2345, "1,2345"},
        {u"#.##", 0.5, ",5"},
        {u"000000", 42, "000042"},
        {u"R$ ,0.00", 1e6, "R$ 1.000.000,00"},
        {u"0.00;(0.00);-", -2, "(2,00)"},
        {u"0.00;(0.00);-", 0, "-"},
        {u"0.0%", 12.34, "12,3%"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(FormatarNumero(caso.mascara, caso.valor), caso.texto);
}

TEST(Numeros, IntegersReadAsTheGeneralParserReadsThem)
{
    const struct {
        const char16_t* texto;
        std::optional<qint64> valor;
    } casos[] = {
        {u"0042", 42},
        {u"999999999999999999", 999'999'999'999'999'999},    // the most digits read without the parser
        {u"9223372036854775807", 9'223'372'036'854'775'807}, // one more, through it
        {u"9223372036854775808", std::nullopt},
        {u"99999999999999999x", std::nullopt},
        {u" 42 ", 42},
        {u"+7", 7},
        {u"-7", -7},
        {u"", std::nullopt},
        {u"4\u0660", std::nullopt}, // a digit of another script
    };
    for (const auto& caso : casos)
        EXPECT_EQ(LerInteiro(caso.texto), caso.valor) << QString::fromUtf16(caso.texto).toStdString();
}

TEST(Numeros, AreReadWithEitherSeparator)
{
    // With both separators present, the last one marks the decimals.
    for (const char16_t* texto : {u"1234,5", u" 1234.50 ", u"1.234,50", u"1,234.50"})
        EXPECT_EQ(LerCurrency(texto), Currency(1234.5));
    for (const char16_t* texto : {u"", u"abc", u"1,2,3", u"nan", u"inf", u"1e30"})
        EXPECT_EQ(LerCurrency(texto), std::nullopt);
    // Nineteen digits are more than a double can hold, so the text must be read without passing
    // through one.
    EXPECT_EQ(ParaCurrency(u"-123456789012345,6789").Bruto(), -1234567890123456789);
    EXPECT_THROW(ParaInteiro(u"1,5"), ErroDeConversao);
    EXPECT_TRUE(EhNumero(u"-2147483648"));
    EXPECT_FALSE(EhNumero(u"2147483648"));

    // Instalments count from 1, and a number past the end takes the last term. An empty term is
    // refused, not read as zero.
    EXPECT_EQ(RetornaPrazoParcela(2, "30/60/90"), 60);
    EXPECT_EQ(RetornaPrazoParcela(5, "30/60/90"), 90);
    EXPECT_THROW(RetornaPrazoParcela(2, "30//90"), ErroDeConversao);
}

TEST(Numeros, ADecimalKeepsEveryDigitAsWritten)
{
    const std::pair<const char16_t*, const char*> lidos[] = {
        {u"98765432.7283950474", "98765432.7283950474"},
        {u"99999999999.9999999999", "99999999999.9999999999"},
        {u" -0,5 ", "-0.5"},
        {u"1.234,50", "1234.50"},
        {u"1200", "1200"},
    };
    for (const auto& [texto, esperado] : lidos) {
        const std::optional<Decimal> valor = LerDecimal(texto);
        ASSERT_TRUE(valor) << esperado;
        // The number of decimals comes from the text: 1.234,50 keeps its final zero and 1200 has
        // none, unlike a Decimal made from a double.
        EXPECT_EQ(FormatarDecimal(*valor, valor->Casas(), '.'), esperado);
    }
    for (const char16_t* texto :
         {u"", u".", u"-", u"1e3", u"1,2,3", u"12a", u"1234567890123456789012345678901234567.8"})
        EXPECT_EQ(LerDecimal(texto).has_value(), false) << QString::fromUtf16(texto).toStdString();
}

} // namespace
} // namespace velvora
