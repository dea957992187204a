// Frames, answer codes and their texts, which need no driver.
#include "ecf/drivers/schalter/protocolo.h"
#include "support/fixtures.h"

namespace velvora::ecf {
namespace {

// Checks the pure functions that build frames, validate blocks, extract answer codes and turn
// codes into text. Hex spells out the bytes, and a block for the validity test is built with
// MontaFrameSchalter itself, so both directions must agree on the sum.
QByteArray Hex(const char* digitos)
{
    return QByteArray::fromHex(digitos);
}

TEST(ProtocoloSchalter, SumsACommandToAMultipleOf256AndEndsATextLineWithCR)
{
    // 1B + 66 + DF + 20 + 20 is 416, and 60 (96) brings it to 512.
    EXPECT_EQ(MontaFrameSchalter(Hex("DF2020")), Hex("1B66DF202060"));
    // A command that starts with "n" is a text line: ESC goes in front and CR at the end, without
    // "f" or a sum.
    EXPECT_EQ(MontaFrameSchalter("nABC"), Hex("1B6E4142430D"));
    // 0x1B + 0x66 + 0x7F = 0x100: nothing is missing from the sum.
    EXPECT_EQ(MontaFrameSchalter(Hex("7F")), Hex("1B667F00"));
    EXPECT_TRUE(MontaFrameSchalter({}).isEmpty());
}

TEST(ProtocoloSchalter, ABlockMustBeginAsACommandAndEndWithItsSum)
{
    const QByteArray bloco = MontaFrameSchalter(Hex("DF0120410A"));
    EXPECT_TRUE(BlocoSchalterValido(bloco));
    QByteArray semF = bloco;
    // "g" is one more than "f" and the last byte gives one back, so only the check of the second
    // byte can refuse this block.
    semF[1] = 'g';
    semF.back() = char(bloco.back() - 1); // the sum still closes
    EXPECT_FALSE(BlocoSchalterValido(semF));
    QByteArray somaErrada = bloco;
    somaErrada.back() = char(bloco.back() + 1);
    EXPECT_FALSE(BlocoSchalterValido(somaErrada));
    EXPECT_FALSE(BlocoSchalterValido(Hex("1B")));
}

TEST(ProtocoloSchalter, TheAnswerCodeIsTheFirstByteUnlessALongReplyEndsWithEOT)
{
    // With true the first byte is the code whatever the length; 27 is then the ESC that opens a
    // block. With false, EOT after other bytes means no code, so 4104 gives 0 while 04 alone gives
    // 4.
    EXPECT_EQ(CodigoDaRespostaSchalter(Hex("44"), true), 68);
    EXPECT_EQ(CodigoDaRespostaSchalter(Hex("1B66E4"), true), 27);
    EXPECT_EQ(CodigoDaRespostaSchalter(Hex("04"), false), 4);
    EXPECT_EQ(CodigoDaRespostaSchalter(Hex("4104"), false), 0);
    EXPECT_EQ(CodigoDaRespostaSchalter({}, true), 0);
}

TEST(ProtocoloSchalter, SaysWhatEachCodeMeans)
{
    const struct {
        int codigo;
        const char* texto;
    } casos[] = {
        {2, "Impressora não responde."},
        {68, "Cabeçalho de Venda já impresso"},
        {73, "Valor Total de Pagamentos‚ inferior ao Total da Venda  Erro:(73)"},
        {118, "Valor Total de Pagamentos‚ inferior ao Total da Venda  Erro:(118)"},
        {80, "A palavra \"TOTAL\" não pode ser enviada para a Impressora"},
        {112, "Aliquota nao programada  Erro:(112)"},
        {133, "Data/Hora Inválida (133)"},
        {147, "Somente é permitida a alteração da hora para mais ou menos uma hora, uma vez por dia e após a "
              "Redução Z. (Horario de verão) Erro: (147)"},
        {148, "Relógio fora de operação (148). Será necessária uma Intervenção Técnica."},
        {149, "Nenhuma forma de pagamento foi programada"},
        {4, "Erro na impressora Schalter (4)"},
        {255, "Erro na impressora Schalter (255)"},
    };
    // Codes without a text of their own, such as 4 and 255, get the general message with the
    // model's name and the number.
    for (const auto& caso : casos)
        EXPECT_EQ(TextoDoErroSchalter(caso.codigo, "Schalter"), QString::fromUtf8(caso.texto)) << caso.codigo;
}

} // namespace
} // namespace velvora::ecf
