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
    // The printer is declared first because the component's callback holds a reference to it; in
    // the reverse order it would be destroyed while the component still could call it.
    ComponenteNaSerial componente(ecfFiscNET, [&](const QByteArray& bytes) { return impressora.Receber(bytes); });
    auto& [linha, prompts, ecf] = componente;
    ecf.Ajustes().Operador = "Ana";
    ecf.Ativar();
    const TotalGeral inicioDoDia = ecf.GrandeTotal();

    const QString COO = VenderCupomDaJornada(ecf, {"T01", "0", "-2"});
    EXPECT_EQ(COO, "000101");
    {
        // The test reads the printer's books directly, so the line is held meanwhile. The block
        // releases it before the calls below, which need the printer to answer.
        const auto trava = linha.Travar();
        ConferirLivrosDaJornada(impressora);
        EXPECT_EQ(impressora.naoFiscais[0].total, 5000);
        EXPECT_EQ(impressora.CDC, 5);
    }
    ConferirTotaisDaJornada(ecf);
    EXPECT_EQ(ecf.GrandeTotal().Centavos() - inicioDoDia.Centavos(), 2100U);
    EXPECT_EQ(ecf.TotalTroco(), Currency(9));
    ecf.LerTotaisFormaPagamento();
    EXPECT_EQ(ecf.FormasPagamento()[1].Total, 10);

    FecharDiaDaJornada(ecf, "000041");
    // The reading fills the structure, so it has to run before the copy is taken.
    const TVEVaECFDadosRZ z = [&] {
        ecf.DadosUltimaReducaoZ();
        return ecf.ECF().DadosReducaoZClass;
    }();
    EXPECT_EQ(z.ValorVendaBruta, Currency(36.5));
    EXPECT_EQ(z.DescontoICMS, Currency(3.5));
    // The 16.50 at this rate and the 4.50 of substitution below add up to the 21.00 by which the
    // grand total grew above.
    EXPECT_EQ(z.TodasAliquotas.at(0).Total, Currency(16.5));
    EXPECT_EQ(z.SubstituicaoTributariaICMS, Currency(4.5));
    EXPECT_EQ(z.TotalOperacaoNaoFiscal, Currency(50));
}

using ZDaFiscNETEDaEpson = BancadaFiscNET;

TEST_F(ZDaFiscNETEDaEpson, TheSameDayGivesTheSameFiguresAsEpsons)
{
    ecf.Ativar();
    VenderCupomDaComparacao(ecf, "-2");
    ecf.Sangria(15, "Cofre");
    ecf.ReducaoZ();
    const QString fiscNET = ecf.DadosUltimaReducaoZ();
    const TVEVaECFDadosRZ z = ecf.ECF().DadosReducaoZClass;
    // This is more than 2,147,483,647, so a total held in a signed 32-bit number would show in the
    // comparison.
    ASSERT_GT(z.ValorGrandeTotal->Centavos(), 2'150'000'000ULL);

    const std::map<QString, QString> deEpson = TotaisDaLeitura(UltimaReducaoZDaEpsonDoDia(z));

    const std::map<QString, QString> deFiscNET = TotaisDaLeitura(fiscNET);
    // A minimum of equal totals keeps the comparison from passing on two nearly empty readings.
    EXPECT_GE(TotaisIguaisAosDaEpson(deFiscNET, deEpson), 12);
    EXPECT_EQ(deFiscNET.at("GrandeTotal"), deEpson.at("GrandeTotal"));
    EXPECT_EQ(deFiscNET.at("01T1800"), deEpson.at("01T1800"));
    EXPECT_EQ(deFiscNET.at("VendaBruta"), "26,50");
}

} // namespace
} // namespace velvora::test
