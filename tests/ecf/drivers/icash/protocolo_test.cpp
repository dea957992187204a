/*
 * Checks the ICash protocol functions on their own, without a port or a printer model. A command
 * is framed between 0x02 and 0x03 and followed by a 16-bit sum; an answer goes the other way and
 * is stripped down to its data. The two status bytes are then turned into a driver state and into
 * texts, which take the model's name for codes they don't know.
 */
#include "ecf/drivers/icash/protocolo.h"
#include "support/fixtures.h"

namespace velvora::ecf {
namespace {

TEST(ProtocoloICash, FramesACommandWithItsSixteenBitSum)
{
    EXPECT_EQ(MontaFrameICash("10"), QByteArray::fromHex("02 3130 03 0066"));
    // 0x02 + 300 "z" + 0x03 = 0x8EFD
    EXPECT_EQ(MontaFrameICash(QByteArray(300, 'z')).right(2), QByteArray::fromHex("8EFD"));
    // An empty command yields no frame at all, not an empty one with a valid sum.
    EXPECT_EQ(MontaFrameICash({}), QByteArray());
}

TEST(ProtocoloICash, TheDataLeaveOutTheStatusTheirFirstTwoBytesAndTheClose)
{
    const QByteArray quadro = MontaFrameICash("00ABC");
    EXPECT_EQ(DadosDaRespostaICash("0 " + quadro), "ABC");
    EXPECT_EQ(DadosDaRespostaICash("0 "), "");
    // A printed text can end in a form feed and another status instead of 0x03 and a sum; that
    // tail is cut off as well.
    EXPECT_EQ(DadosDaRespostaICash("0 \x02"
                                   "00LINHA\x0C"
                                   "0 "),
              "LINHA");
    EXPECT_EQ(RemoveNulosICash(QByteArray("A\0B", 3)), "A B");
}

TEST(ProtocoloICash, StatusBytesSayWhatThePrinterIsDoingAndWhatWentWrong)
{
    EXPECT_EQ(TextoDoStatusICash('3', "ICash"), QString("Cupom Fiscal Totalizando Venda"));
    EXPECT_EQ(EstadoDoStatusICash('3'), estPagamento);
    EXPECT_EQ(EstadoDoStatusICash('D'), estBloqueada);
    EXPECT_EQ(EstadoDoStatusICash('H'), estLivre);
    EXPECT_EQ(EstadoDoStatusICash('Z'), estDesconhecido);
    EXPECT_EQ(TextoDoStatusICash('Z', "ICash"), QString("Status retornado pelo ECF ICash: 90"));
    EXPECT_EQ(TextoDoStatusICash(0, "ICash"), QString());

    EXPECT_EQ(TextoDoErroICash(' ', "ICash"), QString());
    EXPECT_EQ(TextoDoErroICash('$', "ICash"), QString("Comando Inválido"));
    EXPECT_EQ(TextoDoErroICash('@', "ICash"), QString("Jumper de Intervenção na Posição Errada"));
    // Zero means different things in the two bytes: as a status it has no text, as an error it has
    // one. It is the blank that stands for no error.
    EXPECT_EQ(TextoDoErroICash(0, "ICash"), QString("Erro retornado pelo ECF ICash: 0"));
}

} // namespace
} // namespace velvora::ecf
