// Activation, the retries, and a line on which things go wrong.
#include "support/daruma/bancada_daruma.h"
#include "support/device/pseudo_terminal.h"

namespace velvora::test {
namespace {

using namespace ecf;
using namespace std::chrono_literals;

using EnlaceDaruma = BancadaDaruma;

TEST_F(EnlaceDaruma, ActivationTellsTheModelAndItsDecimals)
{
    ecf.Ativar();
    EXPECT_TRUE(Daruma().MFD());
    EXPECT_EQ(Daruma().Modelo(), ModeloDaruma::fs700H);
    EXPECT_EQ(ecf.SubModeloECF(), "FS-700H");
    EXPECT_EQ(ecf.NumVersao(), "010500");
    EXPECT_EQ(Daruma().DecimaisQtd(), 3);
    EXPECT_EQ(Daruma().DecimaisPreco(), 2);
    // The state comes first, asked as of an older printer, for the model is not known yet.
    EXPECT_EQ(impressora.Recolher(), (QByteArrayList{"\x1B\xEF", "\x1D\xFF",
                                                     "\x1C\x52\xC8"
                                                     "082",
                                                     "\x1C\x52\xC8"
                                                     "083",
                                                     "\x1C\x52\xC8"
                                                     "139",
                                                     "\x1D\x08"}));
    EXPECT_EQ(porta.escritas.at(2), QByteArray("\x1C\x52\xC8"
                                               "082") +
                                        char(0x1C ^ 0x52 ^ 0xC8 ^ '0' ^ '8' ^ '2'));
    EXPECT_EQ(ecf.Estado(), estLivre);
}

TEST_F(EnlaceDaruma, AnOlderPrinterIsKnownByItsVersionAnswer)
{
    porta.aparelho = {};
    porta.Responder(":\x1B\xEF"
                    "0001230000000\r"); // the state, asked as of an older printer
    porta.Responder(":00000000\r");
    porta.Responder("");         // no registers
    porta.Responder(":10043\r"); // ESC 0xC3
    ecf.Ativar();
    EXPECT_FALSE(Daruma().MFD());
    EXPECT_EQ(Daruma().Modelo(), ModeloDaruma::fs345);
    EXPECT_EQ(ecf.NumVersao(), "345");
    EXPECT_EQ(porta.escritas.at(2), QByteArray("\x1C\x52\xC8"
                                               "082") +
                                        char(0x1C ^ 0x52 ^ 0xC8 ^ '0' ^ '8' ^ '2'));
    EXPECT_EQ(porta.escritas.at(3), QByteArray("\x1B\xC3\r"));
}

TEST_F(EnlaceDaruma, OnlyASerialPortWillDo)
{
    ecf.Device().SetPorta("cupom.txt");
    EXPECT_EQ(MensagemLancada([this] { ecf.Ativar(); }),
              QString("A impressora: Daruma requer\nPorta Serial:  (COM1, COM2, COM3, ...)"));
}

} // namespace
} // namespace velvora::test
