// A whole fiscal day through the component, over a pseudo-terminal, against the printer model.
#include "ecf/drivers/dataregis/dataregis.h"
#include "ecf/ecf.h"
#include "support/dataregis/impressora_dataregis.h"
#include "support/device/pseudo_terminal.h"
#include "support/ecf/jornada.h"
#include "support/fixtures.h"

namespace velvora::test {
namespace {

using namespace ecf;

TEST(DataRegisNaSerial, AFiscalDayComesOutTheSameOnBothSides)
{
    ImpressoraDataRegis impressora;
    impressora.vendaBruta = impressora.descontos = impressora.cancelamentos = 0;
    PastaTemporaria pasta;
    ComponenteNaSerial componente(ecfDataRegis, [&](const QByteArray& bytes) { return impressora.Receber(bytes); });
    auto& [linha, prompts, ecf] = componente;
    dynamic_cast<TVEVaECFDataRegis&>(ecf.ECF()).NomeArqINI = pasta.Caminho("estado.ini");
    ecf.Ativar();
    const TotalGeral inicioDoDia = ecf.GrandeTotal();

    const QString COO = VenderCupomDaJornada(ecf, {"7", "01", "00"});
    EXPECT_EQ(COO, "000101");

    {
        const auto trava = linha.Travar();
        ConferirLivrosDaJornada(impressora);
        EXPECT_EQ(impressora.sangrias, 5000);
        EXPECT_TRUE(impressora.impressos.contains(QByteArray("Via do cliente").leftJustified(40)));
        EXPECT_EQ(impressora.aliquotas[2].total, 1000 + 450); // the milk, in the substitution totalizer
    }
    ConferirTotaisDaJornada(ecf);
    EXPECT_EQ(ecf.GrandeTotal().Centavos() - inicioDoDia.Centavos(), 2100U);
    EXPECT_EQ(ecf.TotalSubstituicaoTributaria(), Currency(14.5));

    // The open day's figures, from the same readings.
    const QString dia = ecf.ECF().DadosReducaoZ();
    EXPECT_THAT(dia, Contem("GrandeTotal = " + ecf.GrandeTotal().Texto()));
    EXPECT_THAT(dia, Contem("NumCRZ = 000040"));
    EXPECT_THAT(dia, Contem("VendaLiquida = 21,00"));
    // The substitution, exempt and non-taxed totalizers are not rates.
    EXPECT_THAT(dia, Contem("TotalICMS = 153,45"));
    EXPECT_THAT(dia, Contem("TotalSubstituicaoTributaria = 14,50"));

    FecharDiaDaJornada(ecf, "0041");
}

} // namespace
} // namespace velvora::test
