/*
 * Exercises the check-digit functions with literals that pass and near misses that differ by one
 * digit, a length or a stray character.
 */
#include "base/documentos/teste_rapido.h"

#include "support/fixtures.h"

namespace velvora {
namespace {

TEST(TesteRapido, ChecksOnlyTheDigits)
{
    EXPECT_TRUE(ValidaCPF("123.456.789-09"));
    // Repeated digits pass because only the two check digits are computed: the first sum is 54,
    // remainder 10, and 11 - 10 = 1.
    EXPECT_TRUE(ValidaCPF("11111111111"));
    EXPECT_FALSE(ValidaCPF("12345678908"));
    EXPECT_FALSE(ValidaCPF(""));
    // A letter among the digits throws instead of returning false.
    EXPECT_THROW(ValidaCPF("12345x78909"), ErroDeConversao);

    EXPECT_TRUE(ValidaCNPJ("11.222.333/0001-81"));
    EXPECT_FALSE(ValidaCNPJ("11222333000182"));

    EXPECT_TRUE(ValidaEAN13("4006381333931"));
    EXPECT_FALSE(ValidaEAN13("4006381333932"));
    EXPECT_FALSE(ValidaEAN13("96385074"));
}

TEST(TesteRapido, AGtinHasOneOfItsLengthsItsDigitAndNothingElse)
{
    for (const char* gtin : {"96385074", "036000291452", "4006381333931", "10012345678902"})
        EXPECT_TRUE(GtinValido(gtin)) << gtin;
    // All zeros would need the digit 0, so the final 3 fails; the others miss on length, digit or
    // a space.
    for (const char* outro : {"", "SEM GTIN", "0000000000003", "4006381333932", "400638133393", "9638507", "0096385074",
                              "400638133393 1", "100123456789020"})
        EXPECT_FALSE(GtinValido(outro)) << outro;
}

} // namespace
} // namespace velvora
