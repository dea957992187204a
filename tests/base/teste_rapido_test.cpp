#include "base/documentos/teste_rapido.h"

#include "support/fixtures.h"

namespace velvora {
namespace {

TEST(TesteRapido, ChecksOnlyTheDigits)
{
    EXPECT_TRUE(ValidaCPF("123.456.789-09"));
    EXPECT_TRUE(ValidaCPF("11111111111"));
    EXPECT_FALSE(ValidaCPF("12345678908"));
    EXPECT_FALSE(ValidaCPF(""));
    EXPECT_THROW(ValidaCPF("12345x78909"), ErroDeConversao);

    EXPECT_TRUE(ValidaCNPJ("11.222.333/0001-81"));
    EXPECT_FALSE(ValidaCNPJ("11222333000182"));

    EXPECT_TRUE(ValidaEAN13("4006381333931"));
    EXPECT_FALSE(ValidaEAN13("4006381333932"));
    EXPECT_FALSE(ValidaEAN13("96385074"));
}

} // namespace
} // namespace velvora
