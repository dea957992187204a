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
    EXPECT_EQ(Daruma().Modelo(), TVEVaModelosDaruma::fs700H);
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
    EXPECT_EQ(Daruma().Modelo(), TVEVaModelosDaruma::fs345);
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

class LinhaDaruma : public BancadaDaruma {
protected:
    LinhaDaruma()
    {
        Ativar();
        ecf.AbreCupom();
        impressora.Recolher();
    }

    /// The books agree on both sides, which also shows that the next command works.
    void ConferirVendidos(int quantos)
    {
        EXPECT_EQ(std::ssize(impressora.itens), quantos);
        EXPECT_EQ(ecf.Subtotal(), 2 * quantos);
    }
};

TEST_F(LinhaDaruma, ABusyPrinterIsAskedAgainTenTimesAndTheTenthRefusalIsRaised)
{
    impressora.falhas = {Falha::Trabalhando, Falha::Trabalhando, Falha::Trabalhando};
    const auto antes = relogio.dormido;
    VenderPao();
    EXPECT_EQ(relogio.dormido - antes, 300ms);
    ConferirVendidos(1);

    impressora.falhas.assign(10, Falha::Trabalhando);
    EXPECT_EQ(MensagemLancada<EVEVaECFSemResposta>([&] { VenderPao(); }),
              QString("Erro retornado pela Impressora: Daruma\r\n\r\nErro retornado pelo ECF: 35"));
    EXPECT_TRUE(impressora.falhas.empty());
    ConferirVendidos(1);
}

TEST_F(LinhaDaruma, AFrameThatArrivesDamagedIsRefusedAndNothingIsSold)
{
    impressora.falhas = {Falha::ChecksumErrado};
    const QString erro = MensagemLancada<EVEVaECFSemResposta>([&] { VenderPao(); });
    EXPECT_THAT(erro, Contem("Erro estendido (024 -> Erro no verificador da comunicação)"));
    ConferirVendidos(0);
    VenderPao();
    ConferirVendidos(1);
}

TEST_F(LinhaDaruma, AReplyInSingleBytesOrAfterNoiseIsReadWhole)
{
    porta.byteAByte = true;
    VenderPao();
    porta.byteAByte = false;
    impressora.falhas = {Falha::Ruido};
    VenderPao();
    ConferirVendidos(2);
}

TEST_F(LinhaDaruma, SilenceEndsInTheTimeOutOrInTheOperatorsQuestion)
{
    impressora.falhas = {Falha::Surda};
    EXPECT_EQ(MensagemLancada<EVEVaECFTimeOut>([&] { VenderPao(); }),
              QString("Impressora Daruma não está respondendo"));
    ConferirVendidos(0);

    // Carried out, and its reply lost: it is not sent again, so the item is sold once.
    QStringList perguntas;
    ecf.Ajustes().Retentar = true;
    ecf.Ajustes().OnMsgRetentar = [&](const QString& mensagem, const QString&) {
        perguntas << mensagem;
        return false;
    };
    impressora.falhas = {Falha::Muda};
    EXPECT_THROW(VenderPao(), EVEVaECFTimeOut);
    EXPECT_EQ(perguntas, QStringList{"A impressora Daruma não está repondendo."});
    ConferirVendidos(1);
}

TEST_F(LinhaDaruma, PaperEndGoesToItsHandlerAndLowPaperOnlyWarns)
{
    impressora.semPapel = true;
    EXPECT_EQ(MensagemLancada<EVEVaECFSemPapel>([&] { VenderPao(); }), QString("FIM DE PAPEL"));
    int semPapel = 0;
    ecf.Ajustes().OnErrorSemPapel = [&] { ++semPapel; };
    VenderPao();
    EXPECT_EQ(semPapel, 1);
    impressora.semPapel = false;
    ConferirVendidos(0);

    int avisos = 0;
    ecf.Ajustes().OnMsgPoucoPapel = [&] { ++avisos; };
    impressora.Responder("\x1C\x46\xCF", {.dados = "001 00000000200", .aviso = 1});
    VenderPao();
    EXPECT_EQ(avisos, 1);
}

TEST_F(LinhaDaruma, AnErrorOfItsOwnKeepsItsCodeOnAnFSCommand)
{
    porta.Responder(":E12\r");
    try {
        ecf.ECF().EnviaComando("\x1C\x46\xD3");
        ADD_FAILURE() << "the refusal was taken for success";
    } catch (const EVEVaECFSemResposta& erro) {
        EXPECT_EQ(erro.Codigo(), "12");
        EXPECT_THAT(erro.Mensagem(), Contem("Não existe documento a cancelar"));
    }
}

TEST_F(LinhaDaruma, ACallersTextNeverClosesAFieldOfTheFrame)
{
    ecf.VendeItem({.Codigo = "1\xFF", .Descricao = QString("P\u00FFo"), .Aliquota = "18", .ValorUnitario = 2});
    const QByteArrayList comandos = impressora.Recolher();
    ASSERT_EQ(comandos.size(), 1);
    EXPECT_TRUE(comandos[0].endsWith("UN TPo\xFF") || comandos[0].endsWith("   TPo\xFF"))
        << comandos[0].toHex().constData();
    ConferirVendidos(1);
}
} // namespace
} // namespace velvora::test
