// A whole fiscal day through the component, over a pseudo-terminal, against the printer model.
#include "ecf/ecf.h"
#include "support/device/pseudo_terminal.h"
#include "support/ecf/jornada.h"
#include "support/fixtures.h"
#include "support/quattro/impressora_quattro.h"

namespace velvora::test {
namespace {

using namespace ecf;

// Sells one coupon through the component, compares the printer model's books with the component's
// totals, then closes the day. Bytes written to the line reach impressora.Receber, and what the
// lambda returns is the answer. Setup must precede Ativar, and later figures build on the coupon
// sold first.
TEST(QuattroNaSerial, AFiscalDayComesOutTheSameOnBothSides)
{
    ImpressoraQuattro impressora;
    PseudoTerminal linha([&](const QByteArray& bytes) { return impressora.Receber(bytes); });

    PromptsRoteirizados prompts;
    TVEVaECF ecf(RelogioDoSistema(), prompts);
    ecf.SetModelo(ecfQuattro);
    ecf.Device().SetPorta(linha.Caminho());
    ecf.Device().SetTimeOut(10);
    ecf.Ajustes().IntervaloAposComando = 0;
    ecf.Ativar();
    const TotalGeral inicioDoDia = ecf.GrandeTotal();

    const QString COO = VenderCupomDaJornada(ecf, {"7", "02", "01"});
    EXPECT_EQ(COO, "000101");
    {
        // The line's callback works on the same impressora, so its books are read under this lock,
        // which the closing brace releases before ecf sends again.
        const auto trava = linha.Travar();
        EXPECT_EQ(impressora.itens, (std::vector<qint64>{1800, 450, 0}));
        // The items add up to 2250 and 150 more comes off the coupon, which leaves 2100.
        EXPECT_EQ(impressora.Subtotal(), 2100);
        EXPECT_EQ(impressora.Troco(), 900);
        EXPECT_EQ(impressora.sangrias, 5000);
        EXPECT_EQ(impressora.linhas.value(0).trimmed(), "Via do cliente");
        EXPECT_EQ(impressora.rodape.value(1).trimmed(), "Volte sempre");
    }
    // With the values checked below this is 21.00 + 3.50 + 12.00 = 36.50.
    EXPECT_EQ(ecf.VendaBruta(), Currency(21) + ecf.TotalDescontos() + ecf.TotalCancelamentos());
    EXPECT_EQ(ecf.GrandeTotal().Centavos() - inicioDoDia.Centavos(), 2100U);
    EXPECT_EQ(ecf.TotalCancelamentos(), Currency(12));
    EXPECT_EQ(ecf.TotalDescontos(), Currency(3.5));

    ecf.LeituraX();
    ecf.ReducaoZ();
    ecf.LeituraX();
    EXPECT_EQ(ecf.Estado(), estLivre);
    EXPECT_EQ(ecf.NumCRZ(), "0041");
    // The bound lies above 2'147'483'647, the largest signed 32-bit number, so a total narrowed on
    // its way would fail here.
    EXPECT_GT(ecf.GrandeTotal().Centavos(), 2'150'000'000ULL);
    EXPECT_EQ(ecf.VendaBruta(), Currency());
    ecf.Desativar();
    linha.PuxarCabo();
    EXPECT_TRUE(prompts.perguntas.isEmpty());
}

} // namespace
} // namespace velvora::test
