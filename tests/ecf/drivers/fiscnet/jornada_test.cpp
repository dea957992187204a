// A whole fiscal day through the component, over a pseudo-terminal, against the printer model; and its last Z beside
// the one that the Epson driver reads from its own printer.
#include "ecf/ecf.h"
#include "support/device/pseudo_terminal.h"
#include "support/ecf/jornada.h"
#include "support/epson/bancada_epson.h"
#include "support/fiscnet/bancada_fiscnet.h"

namespace velvora::test {
namespace {

using namespace ecf;

TEST(FiscNETNaSerial, AFiscalDayComesOutTheSameOnBothSides)
{
    ImpressoraFiscNET impressora;
    PseudoTerminal linha([&](const QByteArray& bytes) { return impressora.Receber(bytes); });

    PromptsRoteirizados prompts;
    TVEVaECF ecf(RelogioDoSistema(), prompts);
    ecf.SetModelo(ecfFiscNET);
    ecf.Device().SetPorta(linha.Caminho());
    ecf.Device().SetTimeOut(10);
    ecf.Ajustes().IntervaloAposComando = 0;
    ecf.Ajustes().Operador = "Ana";
    ecf.Ativar();
    const TotalGeral inicioDoDia = ecf.GrandeTotal();

    const QString COO = VenderCupomDaJornada(ecf, {"T01", "0", "-2"});
    EXPECT_EQ(COO, "000101");
    {
        const auto trava = linha.Travar();
        EXPECT_EQ(impressora.itens, (std::vector<qint64>{1800, 450, 0}));
        EXPECT_EQ(impressora.Subtotal(), 2100);
        EXPECT_EQ(impressora.Troco(), 900);
        EXPECT_EQ(impressora.naoFiscais[0].total, 5000);
        EXPECT_EQ(impressora.CDC, 5);
    }
    EXPECT_EQ(ecf.VendaBruta(), Currency(21) + ecf.TotalDescontos() + ecf.TotalCancelamentos());
    EXPECT_EQ(ecf.GrandeTotal().Centavos() - inicioDoDia.Centavos(), 2100U);
    EXPECT_EQ(ecf.TotalCancelamentos(), Currency(12));
    EXPECT_EQ(ecf.TotalDescontos(), Currency(3.5));
    EXPECT_EQ(ecf.TotalTroco(), Currency(9));
    ecf.LerTotaisFormaPagamento();
    EXPECT_EQ(ecf.FormasPagamento()[1].Total, 10);

    ecf.LeituraX();
    ecf.ReducaoZ();
    ecf.LeituraX();
    EXPECT_EQ(ecf.Estado(), estLivre);
    EXPECT_EQ(ecf.NumCRZ(), "000041");
    EXPECT_GT(ecf.GrandeTotal().Centavos(), 2'150'000'000ULL);
    const TVEVaECFDadosRZ z = [&] {
        ecf.DadosUltimaReducaoZ();
        return ecf.ECF().DadosReducaoZClass;
    }();
    EXPECT_EQ(z.ValorVendaBruta, Currency(36.5));
    EXPECT_EQ(z.DescontoICMS, Currency(3.5));
    EXPECT_EQ(z.TodasAliquotas.at(0).Total, Currency(16.5));
    EXPECT_EQ(z.SubstituicaoTributariaICMS, Currency(4.5));
    EXPECT_EQ(z.TotalOperacaoNaoFiscal, Currency(50));
}

using ZDaFiscNETEDaEpson = BancadaFiscNET;

TEST_F(ZDaFiscNETEDaEpson, TheSameDayGivesTheSameFiguresAsEpsons)
{
    ecf.Ativar();
    ecf.AbreCupom();
    ecf.VendeItem({"1", "Pao", "18", 2, 5, "UN", {10}});
    ecf.VendeItem({"2", "Leite", "FF", 1, 4.5, "UN"});
    ecf.VendeItem({"3", "Cafe", "7", 1, 12, "UN"});
    ecf.CancelaItemVendido(3);
    ecf.SubtotalizaCupom();
    ecf.EfetuaPagamento("-2", 20);
    ecf.FechaCupom();
    ecf.Sangria(15, "Cofre");
    ecf.ReducaoZ();
    const QString fiscNET = ecf.DadosUltimaReducaoZ();
    const TVEVaECFDadosRZ z = ecf.ECF().DadosReducaoZClass;
    ASSERT_GT(z.ValorGrandeTotal->Centavos(), 2'150'000'000ULL);

    const std::map<QString, QString> deEpson = TotaisDaLeitura(UltimaReducaoZDaEpsonDoDia(z));

    const std::map<QString, QString> deFiscNET = TotaisDaLeitura(fiscNET);
    EXPECT_GE(TotaisIguaisAosDaEpson(deFiscNET, deEpson), 12);
    EXPECT_EQ(deFiscNET.at("GrandeTotal"), deEpson.at("GrandeTotal"));
    EXPECT_EQ(deFiscNET.at("01T1800"), deEpson.at("01T1800"));
    EXPECT_EQ(deFiscNET.at("VendaBruta"), "26,50");
}

} // namespace
} // namespace velvora::test
