// A whole fiscal day through the component, over a pseudo-terminal, against the printer model. The printer has no
// non-fiscal voucher, so the day has no withdrawal.
#include "ecf/drivers/yanco/yanco.h"
#include "ecf/ecf.h"
#include "support/device/pseudo_terminal.h"
#include "support/fixtures.h"
#include "support/yanco/impressora_yanco.h"

namespace velvora::test {
namespace {

using namespace ecf;

// Sells a coupon step by step, issues its linked voucher and closes the day, comparing the
// component's figures with the printer model's. The two sides share just the serial line, so sums
// are checked on both. The steps follow the order of a fiscal coupon: items, subtotal, payments,
// closing, and then the voucher that refers to the closed coupon.
TEST(YancoNaSerial, AFiscalDayComesOutTheSameOnBothSides)
{
    ImpressoraYanco impressora;
    impressora.vendaBruta = impressora.descontos = impressora.cancelamentos = 0;
    PseudoTerminal linha([&](const QByteArray& bytes) { return impressora.Receber(bytes); });
    // Declared before the component, so it outlives it: the driver's state file lies in this
    // folder.
    PastaTemporaria pasta;

    PromptsRoteirizados prompts;
    TVEVaECF ecf(RelogioDoSistema(), prompts);
    ecf.SetModelo(ecfYanco);
    // Has to follow SetModelo, which makes the driver. A file of its own keeps totals stored by
    // other runs out of the day.
    dynamic_cast<TVEVaECFYanco&>(ecf.ECF()).SetArqINI(pasta.Caminho("VEVaECFYanco.ini"));
    ecf.Device().SetPorta(linha.Caminho());
    ecf.Device().SetTimeOut(10);
    ecf.Ajustes().IntervaloAposComando = 0;
    ecf.Ativar();
    const TotalGeral inicioDoDia = ecf.GrandeTotal();

    ecf.AbreCupom();
    ecf.VendeItem({"789", "Pão francês", "18", 2.5, 8, "kg", {10}}); // 20.00, less 10%
    ecf.VendeItem({"2", "Leite", "FF", 1, 4.5, "UN"});
    ecf.VendeItem({"3", "Café", "7", 1, 12, "UN"});
    ecf.CancelaItemVendido(3);
    // A negative value is a discount: 18.00 + 4.50 - 1.50 is 21.00.
    ecf.SubtotalizaCupom(Currency(-1.5));
    EXPECT_EQ(ecf.Subtotal(), Currency(21));
    ecf.EfetuaPagamento("04", 10, "NSU 1");
    ecf.EfetuaPagamento("01", 20);
    EXPECT_EQ(ecf.TotalPago(), Currency(30));
    ecf.FechaCupom("Obrigado\nVolte sempre");
    // Read before the voucher is issued, which needs the number of the coupon it belongs to.
    const QString COO = ecf.NumCupom();
    EXPECT_EQ(COO, "000101");
    ecf.CupomVinculado(COO, "04", "", 10, {"Via do cliente"});
    {
        const auto trava = linha.Travar();
        EXPECT_EQ(impressora.itens, (std::vector<qint64>{1800, 450, 0}));
        EXPECT_EQ(impressora.Subtotal(), 2100);
        EXPECT_EQ(impressora.Troco(), 900);
        EXPECT_TRUE(impressora.impressos.contains(QByteArray("Via do cliente").leftJustified(46)));
    }
    EXPECT_EQ(ecf.VendaBruta(), Currency(21) + ecf.TotalDescontos() + ecf.TotalCancelamentos());
    // This grand total grows by the net sale, 21.00, although the gross is 36.50.
    EXPECT_EQ(ecf.GrandeTotal().Centavos() - inicioDoDia.Centavos(), 2100U);
    EXPECT_EQ(ecf.TotalCancelamentos(), Currency(12));
    EXPECT_EQ(ecf.TotalDescontos(), Currency(3.5));

    ecf.LeituraX();
    ecf.ReducaoZ();
    ecf.LeituraX();
    EXPECT_EQ(ecf.Estado(), estLivre);
    EXPECT_EQ(ecf.NumCRZ(), "0041");
    EXPECT_GT(ecf.GrandeTotal().Centavos(), 2'150'000'000ULL);
}

} // namespace
} // namespace velvora::test
