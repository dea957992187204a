// A whole fiscal day through the component, over a pseudo-terminal, against the printer model.
#include "ecf/ecf.h"
#include "support/device/pseudo_terminal.h"
#include "support/ecf/jornada.h"
#include "support/fixtures.h"
#include "support/urano/impressora_urano.h"

namespace velvora::test {
namespace {

using namespace ecf;

// Sells one coupon, reads the totals and closes the day, comparing what the component reports with
// what the printer model holds. Component and model meet only through the pseudo-terminal, so real
// serial reads and writes take part. The order matters: the totals are checked before the Z, which
// sets the day's sale back to zero.
TEST(UranoNaSerial, AFiscalDayComesOutTheSameOnBothSides)
{
    ImpressoraUrano impressora;
    // Cleared so that the sums below come from this one sale.
    impressora.vendaBruta = impressora.descontos = impressora.cancelamentos = 0;
    impressora.inicioDoDia = impressora.grandeTotal;
    impressora.formas[1] = {"CARTAO"};
    PseudoTerminal linha([&](const QByteArray& bytes) { return impressora.Receber(bytes); });

    PromptsRoteirizados prompts;
    TVEVaECF ecf(RelogioDoSistema(), prompts);
    ecf.SetModelo(ecfUrano);
    ecf.Device().SetPorta(linha.Caminho());
    ecf.Device().SetTimeOut(10);
    ecf.Ajustes().IntervaloAposComando = 0;
    ecf.Ativar();
    const TotalGeral inicioDoDia = ecf.GrandeTotal();

    const QString COO = VenderCupomDaJornada(ecf, {"7", "01", "00"});
    EXPECT_EQ(COO, "000101");
    {
        // Held only within this block, while the model is read directly, and released before the
        // component talks to it again.
        const auto trava = linha.Travar();
        // A cancelled item keeps its place with zero. 1800 + 450 less 150 off the subtotal leaves
        // 2100.
        EXPECT_EQ(impressora.itens, (std::vector<qint64>{1800, 450, 0}));
        EXPECT_EQ(impressora.Subtotal(), 2100);
        EXPECT_EQ(impressora.Troco(), 900);
        EXPECT_EQ(impressora.sangrias, 5000);
        EXPECT_TRUE(impressora.impressos.contains(QByteArray("Via do cliente").leftJustified(48)));
    }
    // The grand total counts the gross sale.
    EXPECT_EQ(ecf.VendaBruta(), Currency(21) + ecf.TotalDescontos() + ecf.TotalCancelamentos());
    // 21.00 + 3.50 + 12.00 makes 36.50.
    EXPECT_EQ(ecf.GrandeTotal().Centavos() - inicioDoDia.Centavos(), 3650U);
    EXPECT_EQ(ecf.TotalCancelamentos(), Currency(12));
    EXPECT_EQ(ecf.TotalDescontos(), Currency(3.5));

    ecf.LeituraX();
    ecf.ReducaoZ();
    ecf.LeituraX();
    EXPECT_EQ(ecf.Estado(), estLivre);
    EXPECT_EQ(ecf.NumCRZ(), "0041");
    // The Z clears the day's sale but not the grand total.
    EXPECT_EQ(ecf.VendaBruta(), Currency());
    EXPECT_GT(ecf.GrandeTotal().Centavos(), 2'150'000'000ULL);
}

} // namespace
} // namespace velvora::test
