// Frames, reply blocks and the error table, which need no driver.
#include "ecf/drivers/dataregis/protocolo.h"
#include "ecf/erros.h"
#include "support/fixtures.h"

namespace velvora::ecf {
namespace {

// Builds frames from literal commands, takes replies apart and looks up error texts. A frame is
// FE, the number, the command's letter, the count of the bytes after it, those bytes and a
// one-byte sum from the letter on: 41 + 01 + 42 is 84. Reading a reply goes the other way and
// keeps only the data.
TEST(ProtocoloDataRegis, FramesACommandWithItsLengthAndSum)
{
    EXPECT_EQ(MontaFrameDataRegis(7, "AB"), QByteArray::fromHex("FE0741014284"));
    // 0x52 + 0x00: a one-byte command has no bytes after its length.
    EXPECT_EQ(MontaFrameDataRegis(250, "R"), QByteArray::fromHex("FEFA520052"));
    EXPECT_TRUE(MontaFrameDataRegis(1, {}).isEmpty());
    // The letter is not counted, so 255 bytes after it are the most that the length byte can hold.
    EXPECT_EQ(MontaFrameDataRegis(1, QByteArray(256, 'S')).size(), 4 + 255 + 1);
    EXPECT_THROW(MontaFrameDataRegis(1, QByteArray(257, 'S')), EVEVaECFCMDInvalido);
}

TEST(ProtocoloDataRegis, JoinsTheDataOfEveryBlockWithoutHeadersAndTrailingBytes)
{
    // Each block has FE and three header bytes before its data, and a sum byte, here *, after it.
    const QByteArray resposta = QByteArray::fromHex("080D") +
                                "\xFE"
                                "0d0"
                                "Primeiro*\r" +
                                "\xFE"
                                "0d0"
                                "Segundo*\x1A\r";
    EXPECT_EQ(ExtraiRespostaDataRegis(resposta), "PrimeiroSegundo");
    EXPECT_EQ(ExtraiRespostaDataRegis(QByteArray::fromHex("040D")), "");
    // A block cut short keeps what came, less its last byte.
    EXPECT_EQ(ExtraiRespostaDataRegis("\xFE"
                                      "0R0"
                                      "LSSNSK0*"),
              "LSSNSK0");
}

TEST(ProtocoloDataRegis, SaysWhatEachCodeMeans)
{
    // K gives an empty text. The numbers 1 and 2 are codes beside the letters, and a code without
    // an entry is named in a general message.
    const struct {
        char codigo;
        const char* texto;
    } casos[] = {
        {'K', ""},
        {1, "Resposta do ECF inválida"},
        {2, "Não foi possivel detectar o Erro"},
        {'H', "Quantidade ou´Número de Relatórios Gerenciais Inválido"},
        {'I', "COMANDO INVÁLIDO"},
        {'z', "Esgotamento da Capacidade de Gravação de dados na MF"},
        {'P', "FIM DE PAPEL"},
        {'Q', "Erro Código (Q)"},
        {'#', "Erro Código (#)"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(TextoDoErroDataRegis(caso.codigo), QString::fromUtf8(caso.texto)) << caso.codigo;
}

} // namespace
} // namespace velvora::ecf
