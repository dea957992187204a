// A whole fiscal day through the component, over a pseudo-terminal, against the printer model; the line when it
// misbehaves; and the day's figures beside those that the Epson driver reads of the same day.
#include "ecf/ecf.h"
#include "support/device/pseudo_terminal.h"
#include "support/ecf/jornada.h"
#include "support/epson/bancada_epson.h"
#include "support/mecaf/bancada_mecaf.h"

namespace velvora::test {
namespace {

using namespace ecf;

TEST(MecafNaSerial, AFiscalDayComesOutTheSameOnBothSides)
{
    ImpressoraMecaf impressora;
    impressora.vendaBruta = impressora.descontos = impressora.cancelamentos = 0;
    // The day closes yesterday's movement, so that the printer is free again for the next day's reading.
    impressora.hoje = QDate::currentDate().addDays(-1);
    ComponenteNaSerial componente(ecfMecaf, [&](const QByteArray& bytes) { return impressora.Receber(bytes); });
    auto& [linha, prompts, ecf] = componente;
    ecf.Ativar();
    const TotalGeral inicioDoDia = ecf.GrandeTotal();

    const QString COO = VenderCupomDaJornada(ecf, {"18", "01", "00"});
    EXPECT_EQ(COO, "000124");

    {
        const auto trava = linha.Travar();
        ConferirLivrosDaJornada(impressora);
        EXPECT_EQ(impressora.registros[66].mid(16).toLongLong(), 3000 + 5000); // the withdrawal
        EXPECT_TRUE(impressora.linhas.contains(QByteArray("Via do cliente").leftJustified(48)));
    }
    ConferirTotaisDaJornada(ecf);
    EXPECT_EQ(ecf.GrandeTotal().Centavos() - inicioDoDia.Centavos(), 2100U);

    ecf.LeituraX();
    ecf.ReducaoZ();
    EXPECT_EQ(ecf.Estado(), estLivre);
    ecf.LeituraX();
    EXPECT_EQ(ecf.NumCRZ(), "0041");
    EXPECT_EQ(ecf.VendaBruta(), Currency());
    EXPECT_GT(ecf.GrandeTotal().Centavos(), 2'150'000'000ULL);
}

class LinhaMecaf : public BancadaMecaf {
protected:
    LinhaMecaf()
    {
        ecf.Ativar();
        ecf.CarregaAliquotas();
        ecf.AbreCupom();
    }

    void VenderPao() { ecf.VendeItem({"1", "Pao", "T00", 1, 5, "UN"}); }
    void ConferirVendidos(qsizetype vendidos)
    {
        EXPECT_EQ(std::ssize(impressora.itens), vendidos);
        EXPECT_EQ(ecf.NumCupom(), "000124"); // and the next command works
    }
};

TEST_F(LinhaMecaf, AReplyInSingleBytesIsReadWhole)
{
    porta.byteAByte = true;
    VenderPao();
    VenderPao();
    ConferirVendidos(2);
}

TEST_F(LinhaMecaf, SilenceEndsInTheTimeOutOrInTheOperatorsQuestion)
{
    impressora.falhas = {Falha::Surda};
    const auto antes = relogio.dormido;
    EXPECT_EQ(MensagemLancada<EVEVaECFTimeOut>([&] { VenderPao(); }), QString("Impressora Mecaf não está respondendo"));
    EXPECT_GT(relogio.dormido - antes, std::chrono::seconds(0)); // the clock's time, not the test's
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
    EXPECT_EQ(perguntas, QStringList{"A impressora Mecaf não está repondendo."});
    ConferirVendidos(1);
}

TEST_F(LinhaMecaf, PaperEndGoesToItsHandlerAndTheItemIsNotSold)
{
    impressora.Responder("11", ImpressoraMecaf::Recusa(33));
    EXPECT_EQ(MensagemLancada<EVEVaECFSemPapel>([&] { VenderPao(); }), QString("FIM DE PAPEL"));
    ConferirVendidos(0);
    VenderPao();
    ConferirVendidos(1);
}

TEST_F(LinhaMecaf, APrinterOffLineGetsNothingUntilItIsBack)
{
    porta.emLinha = false;
    EXPECT_THROW(VenderPao(), EVEVaECFErro);
    porta.emLinha = true;
    ConferirVendidos(0);
    VenderPao();
    ConferirVendidos(1);
}

/// The same day as the Epson printer tells it: CRZ 7, COO 250, CRO 2, a grand total above 21.5 million, 20.00 at 18%,
/// and a different figure in every other total, so that no two positions can be taken for each other.
TEST_F(BancadaMecaf, TheDaysFiguresAreTheSameAsEpsons)
{
    const auto Centavos = [](qint64 valor, int largura) {
        return QByteArray::number(valor).rightJustified(largura, '0');
    };
    impressora.registros[42] = "0007";
    impressora.registros[41] = "000250";
    impressora.registros[43] = "0002";
    impressora.registros[39] = Centavos(2'150'002'000, 19);
    impressora.registros[40] = Centavos(3580, 19);
    impressora.registros[34] = Centavos(250, 15);
    impressora.registros[32] = Centavos(300, 15);
    impressora.registros[33] = Centavos(100, 15);
    impressora.registros[38] = Centavos(450, 15);
    impressora.registros[36] = Centavos(200, 15);
    impressora.registros[37] = Centavos(50, 15);
    impressora.registros[87] = Centavos(10, 15) + Centavos(20, 15) + Centavos(30, 15);
    impressora.registros[0] = Centavos(2000, 15);
    impressora.registros[86] = "000000";
    impressora.tabela["30"] = {"1800" + QByteArray(60, '0')};
    impressora.tabela["33"] = {"15/03/24 23:59:00"};
    ecf.Ativar();
    const QString deMecaf = ecf.DadosReducaoZ();

    ImpressoraEpson epson;
    epson.tabela["0907"] = {"250|7|2"};
    epson.tabela["0542"] = {"T01|1800|0"};
    epson.tabela["090D"] = {
        "7|250|2|3580|250|300|100|0|0|0|450|30|0|200|10|0|50|20|0|0|0|3000|15032024|235900|2150002000|1800|2000"};
    const QString deEpson = UltimaReducaoZDaEpson(epson);

    EXPECT_GE(ChavesIguaisAsDaEpson(deMecaf, deEpson), 26);
    EXPECT_THAT(deMecaf, Contem("GrandeTotal = 21500020,00"));
    EXPECT_THAT(deMecaf, Contem("01T1800 = 20,00"));
}

} // namespace
} // namespace velvora::test
