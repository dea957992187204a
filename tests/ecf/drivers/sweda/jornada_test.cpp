// A whole fiscal day through the component, over a pseudo-terminal, against the printer model.
#include "ecf/ecf.h"
#include "support/device/pseudo_terminal.h"
#include "support/ecf/jornada.h"
#include "support/fixtures.h"
#include "support/sweda/impressora_sweda.h"

namespace velvora::test {
namespace {

using namespace ecf;

TEST(SwedaNaSerial, AFiscalDayComesOutTheSameOnBothSides)
{
    ImpressoraSweda impressora;
    ComponenteNaSerial componente(ecfSweda, [&](const QByteArray& bytes) { return impressora.Receber(bytes); });
    auto& [linha, prompts, ecf] = componente;
    ecf.Ativar();
    // Kept because the printer's grand total does not start at zero; the sales of the day are
    // checked as a difference from it, 21.00.
    const TotalGeral inicioDoDia = ecf.GrandeTotal();

    const QString COO = VenderCupomDaJornada(ecf, {"7", "02", "01"});
    EXPECT_EQ(COO, "000101");
    {
        // The model also answers from the line's side, so its books are read under the lock. The
        // block ends before the component asks again, as the printer must be free to reply.
        const auto trava = linha.Travar();
        ConferirLivrosDaJornada(impressora);
        EXPECT_EQ(impressora.sangrias, 5000);
        EXPECT_EQ(impressora.linhas.value(0).trimmed(), "Via do cliente");
        EXPECT_EQ(impressora.rodape.value(1).trimmed(), "Volte sempre");
    }
    ConferirTotaisDaJornada(ecf);
    EXPECT_EQ(ecf.GrandeTotal().Centavos() - inicioDoDia.Centavos(), 2100U);
    EXPECT_EQ(ecf.TotalTroco(), Currency(9));

    FecharDiaDaJornada(ecf, "0041");
    // The reduction starts the gross sale again from zero.
    EXPECT_EQ(ecf.VendaBruta(), Currency());
    ecf.Desativar();
    // Pulled after deactivation, the cable must go unnoticed: no question reaches the operator.
    linha.PuxarCabo();
    EXPECT_TRUE(prompts.perguntas.isEmpty());
}

} // namespace
} // namespace velvora::test
