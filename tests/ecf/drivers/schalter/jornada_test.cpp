// A whole fiscal day through the component, over a pseudo-terminal, against the printer model.
#include "ecf/ecf.h"
#include "support/ecf/jornada.h"
#include "support/schalter/impressora_schalter.h"

namespace velvora::test {
namespace {

using namespace ecf;

// Takes the component through one day of sales on a pseudo-terminal whose other end is the printer
// model, then compares the books of both and closes the day. The shared day helpers do the
// selling, the checking and the closing, in that order.
TEST(SchalterNaSerial, AFiscalDayComesOutTheSameOnBothSides)
{
    ImpressoraSchalter impressora;
    impressora.versao = "4.10";
    // The model does not start with empty totals, and the figures checked later are those of this
    // one coupon.
    impressora.vendaBruta = impressora.descontos = impressora.cancelamentos = 0;
    ComponenteNaSerial componente(ecfSchalter, [&](const QByteArray& bytes) { return impressora.Receber(bytes); });
    auto& [linha, prompts, ecf] = componente;
    ecf.Ajustes().Operador = "Ana";
    ecf.Ativar();
    const TotalGeral inicioDoDia = ecf.GrandeTotal();

    const QString COO = VenderCupomDaJornada(ecf, {"18", "01", "00"});
    EXPECT_EQ(COO, "000101");

    {
        // Held while the model's books are read, as the line's callback uses the same object.
        const auto trava = linha.Travar();
        ConferirLivrosDaJornada(impressora);
        EXPECT_EQ(impressora.sangrias, 5000);
    }
    ConferirTotaisDaJornada(ecf);
    EXPECT_EQ(ecf.GrandeTotal().Centavos() - inicioDoDia.Centavos(), 2100U);

    FecharDiaDaJornada(ecf, "0041");
}

} // namespace
} // namespace velvora::test
