// Activation, the two generations, and a line on which things go wrong.
#include "support/bematech/bancada_bematech.h"

namespace velvora::test {
namespace {

using namespace ecf;
using namespace std::chrono_literals;

using AtivacaoBematech = BancadaBematech;

TEST_F(AtivacaoBematech, FindsTheGenerationAndTheIdentity)
{
    ecf.Ativar();
    EXPECT_EQ(Bematech().Geracao(), GeracaoBematech::MFD);
    EXPECT_TRUE(ecf.ECF().MFD());
    EXPECT_TRUE(ecf.ECF().Termica());
    EXPECT_EQ(ecf.NumVersao(), "010200");
    EXPECT_EQ(ecf.NumSerie(), "BE091010100011200001");
    EXPECT_EQ(ecf.ECF().LerDado(Dado::SubModeloECF), "MP-4000 TH FI");
    EXPECT_EQ(Bematech().Prop(), "1");
    EXPECT_EQ(ecf.Colunas(), 48);
    // Identity is read once for each activation.
    impressora.Recolher();
    ecf.NumSerie();
    EXPECT_EQ(impressora.Recolher(), QByteArrayList());
}

TEST_F(AtivacaoBematech, DrivesAnOlderPrinterWithESC)
{
    // A second printer model takes the place of the fixture's: from here on, what the port
    // receives is answered by antiga.
    ImpressoraBematech antiga(false);
    antiga.registros[0] = "5708OLD00000001";
    porta.aparelho = [&](const QByteArray& bytes) { return antiga.Receber(bytes); };
    ecf.Device().SetTimeOut(1);
    ecf.Ativar();
    EXPECT_EQ(Bematech().Geracao(), GeracaoBematech::Antiga);
    EXPECT_FALSE(ecf.ECF().MFD());
    // The generations differ in form as well as in values: the version has four digits and not
    // six, and a line has 40 columns and not 48.
    EXPECT_EQ(ecf.NumVersao(), "0310");
    EXPECT_EQ(ecf.NumSerie(), "5708OLD00000001");
    EXPECT_EQ(ecf.Colunas(), 40);
    EXPECT_EQ(ecf.ECF().LerDado(Dado::SubModeloECF), "");
    EXPECT_EQ(ecf.CNPJ(), "11.222.333/0001-81");
    EXPECT_EQ(ecf.IE(), "110.042.490.11");
}

TEST_F(AtivacaoBematech, RefusesAPortThatIsNotSerialAndASilentPrinter)
{
    // This name is deduced to be a file, and the driver accepts a serial port only, so activation
    // is refused because of the kind of port.
    ecf.Device().SetPorta("impressora.txt");
    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { ecf.Ativar(); }),
              "A impressora: Bematech requer\r\nPorta Serial:  (COM1, COM2, COM3, ...)");

    ecf.Device().SetPorta("COM1");
    // The port was given another name in between, so the scripted port is joined to the device
    // again before the silent printer is tried.
    porta.Ligar(ecf.Device());
    porta.aparelho = [](const QByteArray&) { return QByteArray(); };
    ecf.Device().SetTimeOut(1);
    EXPECT_THROW(ecf.Ativar(), EVEVaECFSemResposta);
    // A failed activation must undo itself: neither the driver nor the device may stay active, or
    // the port would remain taken.
    EXPECT_FALSE(ecf.ECF().Ativo());
    EXPECT_FALSE(ecf.Device().Ativo());
}

using EnlaceBematech = BancadaBematech;

TEST_F(EnlaceBematech, FramesTheStatusRequestByteForByte)
{
    ecf.Ativar();
    // Activation has already sent frames of its own, which would otherwise stand in front of the
    // one examined.
    porta.escritas.clear();
    ecf.ECF().EnviaComando("\x13");
    // STX comes first, then the length with its low byte first, the content and the sum. The
    // content is 1C 13; its sum is 2F, sent as 2F 00; the length of 4 counts two bytes of content
    // and two of sum.
    EXPECT_EQ(porta.escritas.join(), QByteArray::fromHex("02 0400 1C13 2F00"));
}

TEST_F(EnlaceBematech, AsksTheOperatorOnlyFromTheThirdRefusal)
{
    ecf.Ativar();
    // Two refusals are made good by sending the frame again; the third attempt is accepted and the
    // operator hears nothing.
    impressora.falhas = {Falha::NAK, Falha::NAK};
    impressora.Recolher();
    EXPECT_EQ(ecf.NumCupom(), "000100");
    EXPECT_TRUE(perguntas.isEmpty());

    impressora.falhas = {Falha::NAK, Falha::NAK, Falha::NAK, Falha::NAK};
    // The third refusal brings the first question, and true sends the frame once more. That is
    // refused as well, and false to the second question ends in the exception. All four faults are
    // used up by then.
    respostas = {true, false};
    EXPECT_THAT(MensagemLancada<EVEVaECFSemResposta>([&] { ecf.NumCupom(); }), Contem("não reconheceu o Comando"));
    ASSERT_EQ(perguntas.size(), 2);
    EXPECT_THAT(perguntas[0], Contem("LerACK: Impressora Bematech não reconheceu o Comando\r\n (ACK = 21)"));
    EXPECT_THAT(perguntas[0], Contem("experimente desligar a impressora"));

    // The refused frames were never carried out, and the next command works.
    impressora.Recolher();
    EXPECT_EQ(ecf.NumCupom(), "000100");
    EXPECT_EQ(impressora.Recolher().size(), 1);
}

TEST_F(EnlaceBematech, AReplyInSingleBytesOrNoiseBeforeTheACK)
{
    ecf.Ativar();
    // The driver must put the reply together from single bytes, and further down skip noise in
    // front of the ACK. Neither counts as a refusal, so no question is asked.
    porta.byteAByte = true;
    EXPECT_EQ(ecf.NumLoja(), "0002");
    porta.byteAByte = false;
    impressora.falhas = {Falha::Ruido};
    EXPECT_EQ(ecf.ECF().LerDado(Dado::NumCRO), "0003");
    EXPECT_TRUE(perguntas.isEmpty());
}

TEST_F(EnlaceBematech, SilenceAfterTheACKIsATimeOut)
{
    ecf.Ativar();
    ecf.Device().SetTimeOut(2);
    // The ACK proves that the printer took the command, so the silence after it has an exception
    // type of its own, unlike a printer that does not answer at all. The next command must find
    // the line in order.
    impressora.falhas = {Falha::SoACK};
    EXPECT_THROW(ecf.NumCupom(), EVEVaECFTimeOut);
    EXPECT_EQ(ecf.NumCupom(), "000100");
}

TEST_F(EnlaceBematech, StatusBitsBecomeErrorsWarningsOrThePapersEnd)
{
    ecf.Ativar();
    impressora.Responder("\x1E", impressora.Recusa(115, 3));
    // Returns code and message together, or an empty text when nothing was thrown, so that an
    // error gone missing shows up as a difference and does not pass unnoticed.
    const auto recusa = [&] {
        try {
            ecf.NumCupom();
        } catch (const EVEVaECFSemResposta& erro) {
            return erro.Codigo() + " " + erro.Mensagem();
        }
        return QString();
    };
    EXPECT_EQ(recusa(), "115 Erro retornado pela Impressora: Bematech\r\n\r\nItem não existe ou já cancelado\r\n");

    // A code past the table is no success.
    impressora.Responder("\x1E", impressora.Recusa(230, 3));
    EXPECT_EQ(recusa(), "230 Erro retornado pela Impressora: Bematech\r\n\r\nErro desconhecido\r\n");

    // Without an error in ST1 or ST2 the extended code says nothing.
    impressora.Responder("\x1E", {.dados = ImpressoraBematech::Bcd(100, 3), .st3 = 11});
    EXPECT_EQ(ecf.NumCupom(), "000100");

    // The same reply with bit 0x80 in ST1 is no longer harmless: the end of the paper has its own
    // exception, so a caller can tell it from other errors.
    impressora.Responder("\x1E", {.dados = ImpressoraBematech::Bcd(100, 3), .st1 = 0x80, .st3 = 11});
    EXPECT_THROW(ecf.NumCupom(), EVEVaECFSemPapel);

    int avisos = 0;
    ecf.Ajustes().OnMsgPoucoPapel = [&] { ++avisos; };
    // Bit 0x40 is only a warning. The callback runs once for the command and the number read is
    // still returned.
    impressora.st1 = 0x40;
    EXPECT_EQ(ecf.NumCupom(), "000100");
    EXPECT_EQ(avisos, 1);
    EXPECT_TRUE(ecf.ECF().PoucoPapel());
}

TEST_F(EnlaceBematech, TheOlderGenerationReadsEachStatusBit)
{
    ImpressoraBematech antiga(false);
    porta.aparelho = [&](const QByteArray& bytes) { return antiga.Receber(bytes); };
    ecf.Device().SetTimeOut(1);
    ecf.Ativar();
    // "Cupom aberto" is no error in the reply to the status request.
    antiga.Responder("\x13", {.st1 = 0x02});
    ecf.ECF().EnviaComando("\x13");
    // The same bit 0x02 in the reply to an ordinary command is an error, and its meaning becomes
    // the message.
    antiga.Responder("\x1E", {.dados = ImpressoraBematech::Bcd(100, 3), .st1 = 0x02});
    EXPECT_EQ(MensagemLancada<EVEVaECFSemResposta>([&] { ecf.NumCupom(); }),
              "Erro retornado pela Impressora: Bematech\r\n\r\nCupom aberto\r\n");
}

} // namespace
} // namespace velvora::test
