// A whole fiscal day through the component, over a pseudo-terminal, against the printer model.
#include "ecf/ecf.h"
#include "support/device/pseudo_terminal.h"
#include "support/ecf/jornada.h"
#include "support/fixtures.h"
#include "support/ncr/impressora_ncr.h"

namespace velvora::test {
namespace {

using namespace ecf;

TEST(NCRNaSerial, AFiscalDayComesOutTheSameOnBothSides)
{
    ImpressoraNCR impressora;
    // Both start at zero, so the 3.50 and 12.00 read after the coupon are this day's alone.
    impressora.descontos = impressora.cancelamentos = 0;
    PseudoTerminal linha([&](const QByteArray& bytes) { return impressora.Receber(bytes); });

    PromptsRoteirizados prompts;
    TVEVaECF ecf(RelogioDoSistema(), prompts);
    ecf.SetModelo(ecfNCR);
    ecf.Device().SetPorta(linha.Caminho());
    ecf.Device().SetTimeOut(10);
    ecf.Ajustes().IntervaloAposComando = 0;
    ecf.Ativar();
    // The grand total does not start at zero, so the sale is measured as a difference from this
    // reading.
    const TotalGeral inicioDoDia = ecf.GrandeTotal();

    const QString COO = VenderCupomDaJornada(ecf, {"18", "02", "01"});
    EXPECT_EQ(COO, "000101");

    {
        // The lock lasts only for this block and is released before the component uses the line
        // again.
        const auto trava = linha.Travar();
        EXPECT_EQ(impressora.itens, (std::vector<qint64>{1800, 450, 0}));
        EXPECT_EQ(impressora.Subtotal(), 2100);
        EXPECT_EQ(impressora.Troco(), 900);
        EXPECT_EQ(impressora.sangrias, 5000);
        EXPECT_EQ(impressora.linhas, QByteArrayList{"Via do cliente"});
    }
    EXPECT_EQ(ecf.TotalCancelamentos(), Currency(12));
    EXPECT_EQ(ecf.TotalDescontos(), Currency(3.5));
    EXPECT_EQ(ecf.VendaBruta(), Currency(21) + ecf.TotalDescontos() + ecf.TotalCancelamentos());
    // 21.00 sold, 3.50 of discounts and 12.00 of cancellations make 36.50, or 3650 centavos: the
    // grand total grows by the gross sale, not the net one.
    EXPECT_EQ(ecf.GrandeTotal().Centavos() - inicioDoDia.Centavos(), 3650U);

    ecf.LeituraX();
    ecf.ReducaoZ();
    // The day stays blocked until the printer's date changes; then an X reading is asked for
    // before sales.
    EXPECT_EQ(ecf.Estado(), estBloqueada);
    EXPECT_EQ(ecf.VendaBruta(), Currency());

    // The next morning.
    {
        const auto trava = linha.Travar();
        impressora.agora = QDateTime(QDate(2024, 3, 16), QTime(8, 0));
    }
    EXPECT_EQ(ecf.Estado(), estRequerX);
    ecf.LeituraX();
    EXPECT_EQ(ecf.Estado(), estLivre);
    EXPECT_EQ(ecf.NumCRZ(), "000041");
    // The Z clears the day's gross sale but not the grand total, which here exceeds a signed
    // 32-bit integer.
    EXPECT_GT(ecf.GrandeTotal().Centavos(), 2'150'000'000ULL);
}

} // namespace
} // namespace velvora::test
