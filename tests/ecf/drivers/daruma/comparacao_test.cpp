// The last Z of the same day, as the Daruma driver and the Epson driver read it from their printers.
#include "support/daruma/bancada_daruma.h"
#include "support/epson/bancada_epson.h"

namespace velvora::test {
namespace {

using namespace ecf;

using ZDaDarumaEDaEpson = BancadaDaruma;

TEST_F(ZDaDarumaEDaEpson, TheSameDayGivesTheSameFiguresAsEpsons)
{
    ecf.Ativar();
    ecf.ECF().CarregaRelatoriosGerenciais();
    VenderCupomDaComparacao(ecf, "01");
    ecf.ReducaoZ();
    const QString daruma = ecf.DadosUltimaReducaoZ();
    const TVEVaECFDadosRZ z = ecf.ECF().DadosReducaoZClass;
    ASSERT_GT(z.ValorGrandeTotal->Centavos(), 2'150'000'000ULL);

    const std::map<QString, QString> deEpson = TotaisDaLeitura(UltimaReducaoZDaEpsonDoDia(z));

    const std::map<QString, QString> deDaruma = TotaisDaLeitura(daruma);
    EXPECT_GE(TotaisIguaisAosDaEpson(deDaruma, deEpson), 15);
    ASSERT_TRUE(deDaruma.contains("GrandeTotal") && deEpson.contains("GrandeTotal"));
    EXPECT_EQ(deDaruma.at("GrandeTotal"), deEpson.at("GrandeTotal"));
    EXPECT_EQ(deDaruma.at("01T1800"), deEpson.at("01T1800"));
}

} // namespace
} // namespace velvora::test
