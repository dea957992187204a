// A whole fiscal day through the component, over a pseudo-terminal, against the printer model.
#include "support/ecf/jornada.h"
#include "support/ncr/impressora_ncr.h"

namespace velvora::test {
namespace {

using namespace ecf;

TEST(NCRNaSerial, AFiscalDayComesOutTheSameOnBothSides)
{
    ImpressoraNCR impressora;
    impressora.descontos = impressora.cancelamentos = 0;
    ComponenteNaSerial componente(ecfNCR, [&](const QByteArray& bytes) { return impressora.Receber(bytes); });
    auto& [linha, prompts, ecf] = componente;
    ecf.Ativar();
    const TotalGeral inicioDoDia = ecf.GrandeTotal();

    const QString COO = VenderCupomDaJornada(ecf, {"18", "02", "01"});
    EXPECT_EQ(COO, "000101");

    {
        const auto trava = linha.Travar();
        ConferirLivrosDaJornada(impressora);
        EXPECT_EQ(impressora.sangrias, 5000);
        EXPECT_EQ(impressora.linhas, QByteArrayList{"Via do cliente"});
    }
    ConferirTotaisDaJornada(ecf);
    EXPECT_EQ(ecf.GrandeTotal().Centavos() - inicioDoDia.Centavos(), 3650U);

    ecf.LeituraX();
    ecf.ReducaoZ();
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
    EXPECT_GT(ecf.GrandeTotal().Centavos(), 2'150'000'000ULL);
}

} // namespace
} // namespace velvora::test
