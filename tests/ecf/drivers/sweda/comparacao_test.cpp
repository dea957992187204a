// The figures of a day, as the Sweda driver reads them from its printer just before the Z, and as the Epson driver
// reads the same day from its printer's last Z.
#include "support/epson/bancada_epson.h"
#include "support/sweda/bancada_sweda.h"

namespace velvora::test {
namespace {

using namespace ecf;

using DiaDaSwedaEZDaEpson = BancadaSweda;

TEST_F(DiaDaSwedaEZDaEpson, TheSameDayGivesTheSameFiguresAsEpsons)
{
    ecf.Ativar();
    VenderCupomDaComparacao(ecf, "01");
    // The printer tells no figures of its last Z: those of the open day are read before it.
    const QString sweda = ecf.DadosReducaoZ();
    const TVEVaECFDadosRZ z = ecf.ECF().DadosReducaoZClass;
    ecf.ReducaoZ();
    ASSERT_GT(z.ValorGrandeTotal->Centavos(), 2'150'000'000ULL);

    const std::map<QString, QString> deEpson = TotaisDaLeitura(UltimaReducaoZDaEpsonDoDia(z));

    const std::map<QString, QString> deSweda = TotaisDaLeitura(sweda);
    EXPECT_GE(TotaisIguaisAosDaEpson(deSweda, deEpson), 15);
    ASSERT_TRUE(deSweda.contains("GrandeTotal") && deEpson.contains("GrandeTotal"));
    EXPECT_EQ(deSweda.at("GrandeTotal"), deEpson.at("GrandeTotal"));
    EXPECT_EQ(deSweda.at("01T1800"), deEpson.at("01T1800"));
}

} // namespace
} // namespace velvora::test
