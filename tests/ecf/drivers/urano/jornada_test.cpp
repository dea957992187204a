// A whole fiscal day through the component, over a pseudo-terminal, against the printer model.
#include "ecf/ecf.h"
#include "support/device/pseudo_terminal.h"
#include "support/ecf/jornada.h"
#include "support/fixtures.h"
#include "support/urano/impressora_urano.h"

namespace velvora::test {
namespace {

using namespace ecf;

TEST(UranoNaSerial, AFiscalDayComesOutTheSameOnBothSides)
{
    ImpressoraUrano impressora;
    impressora.vendaBruta = impressora.descontos = impressora.cancelamentos = 0;
    impressora.inicioDoDia = impressora.grandeTotal;
    impressora.formas[1] = {"CARTAO"};
    ComponenteNaSerial componente(ecfUrano, [&](const QByteArray& bytes) { return impressora.Receber(bytes); });
    auto& [linha, prompts, ecf] = componente;
    ecf.Ativar();
    const TotalGeral inicioDoDia = ecf.GrandeTotal();

    const QString COO = VenderCupomDaJornada(ecf, {"7", "01", "00"});
    EXPECT_EQ(COO, "000101");
    {
        const auto trava = linha.Travar();
        ConferirLivrosDaJornada(impressora);
        EXPECT_EQ(impressora.sangrias, 5000);
        EXPECT_TRUE(impressora.impressos.contains(QByteArray("Via do cliente").leftJustified(48)));
    }
    // The grand total counts the gross sale.
    ConferirTotaisDaJornada(ecf);
    EXPECT_EQ(ecf.GrandeTotal().Centavos() - inicioDoDia.Centavos(), 3650U);

    const QString dia = ecf.ECF().DadosReducaoZ();
    EXPECT_THAT(dia, Contem("GrandeTotal = " + ecf.GrandeTotal().Texto()));
    EXPECT_THAT(dia, Contem("NumCRZ = 000040"));

    FecharDiaDaJornada(ecf, "0041");
    EXPECT_EQ(ecf.VendaBruta(), Currency());
}

} // namespace
} // namespace velvora::test
