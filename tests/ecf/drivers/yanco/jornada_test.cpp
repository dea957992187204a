// A whole fiscal day through the component, over a pseudo-terminal, against the printer model. The printer has no
// non-fiscal voucher, so the day has no withdrawal.
#include "ecf/drivers/yanco/yanco.h"
#include "ecf/ecf.h"
#include "support/device/pseudo_terminal.h"
#include "support/ecf/jornada.h"
#include "support/fixtures.h"
#include "support/yanco/impressora_yanco.h"

namespace velvora::test {
namespace {

using namespace ecf;

TEST(YancoNaSerial, AFiscalDayComesOutTheSameOnBothSides)
{
    ImpressoraYanco impressora;
    impressora.vendaBruta = impressora.descontos = impressora.cancelamentos = 0;
    PastaTemporaria pasta;
    ComponenteNaSerial componente(ecfYanco, [&](const QByteArray& bytes) { return impressora.Receber(bytes); });
    auto& [linha, prompts, ecf] = componente;
    dynamic_cast<TVEVaECFYanco&>(ecf.ECF()).SetArqINI(pasta.Caminho("VEVaECFYanco.ini"));
    ecf.Ativar();
    const TotalGeral inicioDoDia = ecf.GrandeTotal();

    ecf.AbreCupom();
    ecf.VendeItem({"789", "Pão francês", "18", 2.5, 8, "kg", {10}}); // 20.00, less 10%
    ecf.VendeItem({"2", "Leite", "FF", 1, 4.5, "UN"});
    ecf.VendeItem({"3", "Café", "7", 1, 12, "UN"});
    ecf.CancelaItemVendido(3);
    ecf.SubtotalizaCupom(Currency(-1.5));
    EXPECT_EQ(ecf.Subtotal(), Currency(21));
    ecf.EfetuaPagamento("04", 10, "NSU 1");
    ecf.EfetuaPagamento("01", 20);
    EXPECT_EQ(ecf.TotalPago(), Currency(30));
    ecf.FechaCupom("Obrigado\nVolte sempre");
    const QString COO = ecf.NumCupom();
    EXPECT_EQ(COO, "000101");
    ecf.CupomVinculado(COO, "04", "", 10, {"Via do cliente"});
    {
        const auto trava = linha.Travar();
        ConferirLivrosDaJornada(impressora);
        EXPECT_TRUE(impressora.impressos.contains(QByteArray("Via do cliente").leftJustified(46)));
    }
    ConferirTotaisDaJornada(ecf);
    EXPECT_EQ(ecf.GrandeTotal().Centavos() - inicioDoDia.Centavos(), 2100U);

    const QString dia = ecf.ECF().DadosReducaoZ();
    EXPECT_THAT(dia, Contem("GrandeTotal = " + ecf.GrandeTotal().Texto()));
    EXPECT_THAT(dia, Contem("NumCRZ = 000040"));

    FecharDiaDaJornada(ecf, "0041");
}

} // namespace
} // namespace velvora::test
