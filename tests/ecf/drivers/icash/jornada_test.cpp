// A whole fiscal day through the component, over a pseudo-terminal, against the printer model.
#include "support/ecf/jornada.h"
#include "support/icash/impressora_icash.h"

namespace velvora::test {
namespace {

using namespace ecf;

TEST(ICashNaSerial, AFiscalDayComesOutTheSameOnBothSides)
{
    ImpressoraICash impressora;
    // The model's discounts and cancellations are cleared so that the checks below see only what
    // this day adds.
    impressora.descontos = impressora.cancelamentos = 0;
    ComponenteNaSerial componente(ecfICash, [&](const QByteArray& bytes) { return impressora.Receber(bytes); });
    auto& [linha, prompts, ecf] = componente;
    ecf.Ativar();
    const TotalGeral inicioDoDia = ecf.GrandeTotal();

    const QString COO = VenderCupomDaJornada(ecf, {"18", "02", "01"});
    EXPECT_EQ(COO, "000101");

    {
        // The model answers from the serial line's side, so the test holds the line's lock while
        // it reads the books directly. The block ends before the driver is used again, because the
        // printer has to be able to answer.
        const auto trava = linha.Travar();
        ConferirLivrosDaJornada(impressora);
        EXPECT_EQ(impressora.sangrias, 5000);
        EXPECT_EQ(impressora.linhas.size(), 1);
    }
    ConferirTotaisDaJornada(ecf);
    EXPECT_EQ(ecf.GrandeTotal().Centavos() - inicioDoDia.Centavos(), 3650U);

    ecf.LeituraX();
    ecf.ReducaoZ();
    EXPECT_EQ(ecf.Estado(), estBloqueada);
    // The ReducaoZ leaves the printer blocked, and it takes this reading to open the next day.
    ecf.LeituraX(); // the next day's
    EXPECT_EQ(ecf.Estado(), estLivre);
    EXPECT_EQ(ecf.NumCRZ(), "0041");
    EXPECT_EQ(ecf.VendaBruta(), Currency());
    // This is more cents than a signed 32-bit integer can hold (2,147,483,647).
    EXPECT_GT(ecf.GrandeTotal().Centavos(), 2'150'000'000ULL);
}

} // namespace
} // namespace velvora::test
