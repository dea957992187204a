/*
 * Drives TVEVaDevice through a scripted port and a fixed clock, so a wait is measured by the time
 * the clock says was slept and not by real seconds. The fixture joins port and device first; a
 * test then sets parameters, activates the device, feeds or limits the port, and compares the
 * bytes that went out, the value read or the message thrown. The hook test builds a device of its
 * own, whose bytes pass through two callbacks in place of the port.
 */
#include "ecf/device/log.h"
#include "support/device/porta_roteirizada.h"

namespace velvora::ecf {
namespace {

using namespace test;
using namespace std::chrono_literals;

// Declaration order matters: relogio comes first because porta and device are both built with it.
// The constructor body runs after all three exist, so device can be handed to porta there.
class Device : public testing::Test {
protected:
    Device() { porta.Ligar(device); }

    RelogioFixo relogio;
    PortaRoteirizada porta{relogio};
    TVEVaDevice device{relogio};
};

TEST_F(Device, KindFollowsFromTheName)
{
    // The table sets near misses side by side: compras.txt starts with "com" and is still a file,
    // the FILE: prefix outweighs lpt1, and /dev/usb/lp0 is a file while /dev/ttyUSB0 is serial. A
    // name that fits no other rule, such as Caixa, counts as a raw printer.
    const std::pair<const char*, TVEVaDeviceType> casos[] = {
        {"com1", dtSerial},
        {R"(\\.\COM12)", dtSerial},
        {"/dev/ttyUSB0", dtSerial},
        {"/dev/pts/3", dtSerial},
        {"tcp:host", dtTCP},
        {"LPT1", dtParallel},
        {"FILE:lpt1", dtFile},
        {"compras.txt", dtFile},
        {"/dev/usb/lp0", dtFile},
        {R"(c:\saida)", dtFile},
        {"usb", dtHook},
        {"*", dtRawPrinter},
        {"RAW:a.txt", dtRawPrinter},
        {"Caixa", dtRawPrinter},
    };
    for (const auto& [nome, tipo] : casos)
        EXPECT_EQ(TVEVaDevice::DeduzirTipoPorta(nome), tipo) << nome;

    // The port name is fixed from activation on, so the change to COM2 must throw. A device that
    // was given no port cannot be activated at all.
    device.Ativar();
    EXPECT_EQ(MensagemLancada([&] { device.SetPorta("COM2"); }),
              "Não é possível mudar a Porta com o Dispositivo Ativo");
    EXPECT_EQ(MensagemLancada([] { TVEVaDevice().Ativar(); }), "Porta não definida");
}

TEST_F(Device, ParameterTextIsReadLooselyAndReachesAnOpenPort)
{
    device.Ativar();
    // The rows run in order on one device. A row that leaves out BAUD, DATA, PARITY or STOP puts
    // them back to their defaults, but SENDBYTESCOUNT=8 from the fourth row is still there after
    // the empty text. Values that cannot be read are dropped, and HANDSHAKE=XON/XOFF wins over
    // HARDFLOW.
    const std::pair<const char*, const char*> casos[] = {
        {"baud = 19200 parity=E stop=2", "BAUD=19200 PARITY=E STOP=2"},
        {"HARDFLOW HANDSHAKE=XON/XOFF", "HANDSHAKE=XON/XOFF SOFTFLOW"},
        {"PARITY=X BAUD=abc", ""},
        {"DATA=7 STOP=1,5 HARDFLOW SENDBYTESCOUNT=8", "DATA=7 STOP=1,5 HANDSHAKE=RTS/CTS HARDFLOW SENDBYTESCOUNT=8"},
        {"", "SENDBYTESCOUNT=8"},
    };
    for (const auto& [texto, esperado] : casos) {
        device.SetParamsString(texto);
        EXPECT_EQ(device.ParamsString(), esperado);
        // The port is already open here, so each change has to reach it at once and not only at
        // the next activation.
        EXPECT_EQ(porta.parametros, device.Parametros());
    }
    // 49 and 9 lie one step outside their ranges. The text checked afterwards still has BAUD=9600
    // and DATA=8, so a refused value changes nothing.
    EXPECT_THAT(MensagemLancada([&] { device.SetBaud(49); }), Contem("de 50 a 4000000"));
    EXPECT_THAT(MensagemLancada([&] { device.SetParamsString("DATA=9"); }), Contem("de 5 a 8"));
    EXPECT_EQ(device.DeviceToString(false),
              "BAUD=9600 DATA=8 PARITY=N STOP=1 HANDSHAKE= MAXBANDWIDTH=0 SENDBYTESCOUNT=8 SENDBYTESINTERVAL=0");
}

TEST_F(Device, SendsInPacedChunksAndGivesUpOnAPortThatTakesNothing)
{
    device.SetParamsString("SENDBYTESCOUNT=4 SENDBYTESINTERVAL=50");
    device.Ativar();
    // The device offers at most 4 bytes and the port takes 3, so what was left over leads the next
    // chunk: "abcd" goes as "abc", "defg" as "def", then "g". Three writes with a pause of 50 ms
    // after each, the last included, make 150 ms.
    porta.aceitaPorEscrita = 3;
    device.EnviaString("abcdefg");
    EXPECT_EQ(porta.escritas, (QByteArrayList{"abc", "def", "g"}));
    EXPECT_EQ(relogio.dormido, 150ms);

    // With nothing accepted the remainder would never shrink, so the send has to end in an error.
    porta.aceitaPorEscrita = 0;
    EXPECT_EQ(MensagemLancada([&] { device.EnviaString("x"); }), "Erro ao enviar dados para a porta: COM1");
}

TEST_F(Device, ReadsByCountOrTerminatorAndKeepsWhatATimeOutLeaves)
{
    device.Ativar();
    porta.byteAByte = true;
    porta.Chegar("abcd\r\nef");
    EXPECT_EQ(device.LeString(100, 2), "ab");
    // A count of 0 reads up to the terminator, which is taken from the buffer but not returned: of
    // the 8 bytes, 2 and then 4 are gone, which leaves "ef".
    EXPECT_EQ(device.LeString(100, 0, "\r\n"), "cd");
    const auto antes = relogio.dormido;
    // Two bytes are there and three are asked. The first argument of 0 does not mean "no wait": 3
    // s pass on the clock before the exception, and both bytes stay for the next read.
    EXPECT_THROW(device.LeString(0, 3), TempoEsgotadoNaPorta);
    EXPECT_EQ(relogio.dormido - antes, 3s);
    EXPECT_EQ(device.BytesParaLer(), 2);
    EXPECT_EQ(device.LeByte(), 'e');
    // One byte, the "f", is still waiting. Were it not dropped, the next read would return it and
    // not time out.
    device.Limpar();
    EXPECT_THROW(device.LeString(10), TempoEsgotadoNaPorta);
}

TEST_F(Device, WaitsForTheHandshakeLineOnlyWhenThereIsOne)
{
    EXPECT_FALSE(device.EmLinha());
    device.Ativar();
    // Without a handshake there is no line to look at, so an active device counts as on line even
    // though the port says otherwise. With DTR/DSR the port's answer counts, and the argument is
    // the number of seconds to go on asking.
    porta.emLinha = false;
    EXPECT_TRUE(device.EmLinha());
    device.SetHandShake(hsDTR_DSR);
    EXPECT_FALSE(device.EmLinha(2));
    EXPECT_EQ(relogio.dormido, 2s);
}

TEST_F(Device, PositionsThePrintHead)
{
    device.Ativar();
    // The head starts at row 0, column 0: two line feeds and five blanks come before X, which
    // leaves it at column 6. Column 7 then needs one blank. Row 1 lies above row 2, so a form feed
    // starts again at the top, and a carriage return undoes the column.
    device.ImprimePos(2, 5, "X");
    device.ImprimePos(2, 7, "Y");
    device.ImprimePos(1, 1, "Z");
    EXPECT_EQ(porta.Enviado(), "\n\n     X Y\f\n\r Z");
}

TEST_F(Device, HookPortCollectsUntilTheCount)
{
    TVEVaDevice usb(relogio);
    QByteArray eco;
    usb.SetPorta("USB");
    usb.HookEnviaString = [&](const QByteArray& bytes) { eco = bytes; };
    // The hook gives the same bytes on every call. Without a count an empty answer ends the read;
    // with a count of 4, "ab" has to be collected twice.
    usb.HookLeString = [&](int, int) { return eco; };
    usb.Ativar();
    EXPECT_EQ(usb.LeString(100), "");
    usb.EnviaString("ab");
    EXPECT_EQ(usb.LeString(100, 4), "abab");
}

TEST(LogDaPorta, NamesControlBytes)
{
    // The escapes are octal on purpose: \2 ends before the A, while a hexadecimal escape would
    // take the A as one more digit.
    EXPECT_EQ(TraduzirControles("\2A\3\4\xFF"), "[STX]A[ETX][4][255]");
}

} // namespace
} // namespace velvora::ecf
