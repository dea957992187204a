// A whole fiscal day through the component, over a pseudo-terminal, against the printer model; and an item sold on a
// line that misbehaves in each of its ways.
#include "ecf/ecf.h"
#include "support/device/pseudo_terminal.h"
#include "support/ecf/jornada.h"
#include "support/swedastx/bancada_swedastx.h"

namespace velvora::test {
namespace {

using namespace ecf;

TEST(SwedaSTXNaSerial, AFiscalDayComesOutTheSameOnBothSides)
{
    ImpressoraSwedaSTX impressora;
    impressora.vendaBruta = impressora.descontos = impressora.cancelamentos = impressora.acrescimos = 0;
    PseudoTerminal linha([&](const QByteArray& bytes) { return impressora.Receber(bytes); });

    PromptsRoteirizados prompts;
    TVEVaECF ecf(RelogioDoSistema(), prompts);
    ecf.SetModelo(ecfSwedaSTX);
    ecf.Device().SetPorta(linha.Caminho());
    ecf.Device().SetTimeOut(10);
    ecf.Ajustes().IntervaloAposComando = 0;
    ecf.Ativar();
    const TotalGeral inicioDoDia = ecf.GrandeTotal();

    const QString COO = VenderCupomDaJornada(ecf, {"18", "02", "01"});
    EXPECT_EQ(COO, "000124");

    {
        const auto trava = linha.Travar();
        EXPECT_EQ(impressora.itens, (std::vector<qint64>{1800, 450, 0}));
        EXPECT_EQ(impressora.Subtotal(), 2100);
        EXPECT_EQ(impressora.Troco(), 900);
        EXPECT_EQ(impressora.totaisDosComprovantes[0], 3000 + 5000); // the withdrawal
        EXPECT_TRUE(impressora.linhas.contains("Via do cliente"));
    }
    EXPECT_EQ(ecf.VendaBruta(), Currency(21) + ecf.TotalDescontos() + ecf.TotalCancelamentos());
    EXPECT_EQ(ecf.GrandeTotal().Centavos() - inicioDoDia.Centavos(), 2100U);
    EXPECT_EQ(ecf.TotalCancelamentos(), Currency(12));
    EXPECT_EQ(ecf.TotalDescontos(), Currency(3.5));

    ecf.LeituraX();
    ecf.ReducaoZ();
    EXPECT_EQ(ecf.Estado(), estLivre);
    ecf.LeituraX();
    EXPECT_EQ(ecf.NumCRZ(), "0041");
    EXPECT_EQ(ecf.VendaBruta(), Currency());
    EXPECT_GT(ecf.GrandeTotal().Centavos(), 2'150'000'000ULL);
}

class LinhaSwedaSTX : public BancadaSwedaSTX {
protected:
    LinhaSwedaSTX()
    {
        ecf.Ativar();
        ecf.CarregaAliquotas();
        ecf.AbreCupom();
    }

    void VenderPao() { ecf.VendeItem({"1", "Pao", "T01", 1, 5, "UN"}); }
    void ConferirVendidos(qsizetype vendidos)
    {
        EXPECT_EQ(std::ssize(impressora.itens), vendidos);
        EXPECT_EQ(ecf.NumCupom(), "000124"); // and the next command works
    }
};

TEST_F(LinhaSwedaSTX, EachFaultOfTheLineStillSellsTheItemOnce)
{
    qsizetype vendidos = 0;
    for (const Falha falha : {Falha::NAK, Falha::Ruido, Falha::ChecksumErrado, Falha::RespostaAtrasada,
                              Falha::Trabalhando, Falha::SemACK}) {
        // A reply without the frame's acknowledgement makes the frame go again, which the printer knows for a
        // repetition by its sequence.
        impressora.falhas = {falha};
        VenderPao();
        ConferirVendidos(++vendidos);
    }
    porta.byteAByte = true;
    VenderPao();
    ConferirVendidos(++vendidos);
}

TEST_F(LinhaSwedaSTX, SilenceEndsInTheTimeOutOrInTheOperatorsQuestion)
{
    impressora.falhas = {Falha::Surda, Falha::Surda, Falha::Surda};
    EXPECT_EQ(MensagemLancada<EVEVaECFSemResposta>([&] { VenderPao(); }),
              QString("Impressora SwedaSTX não responde (ACK = 0)"));
    ConferirVendidos(0);

    // Carried out, and its reply lost: it is not sent again, so the item is sold once.
    impressora.falhas = {Falha::Muda};
    EXPECT_EQ(MensagemLancada<EVEVaECFTimeOut>([&] { VenderPao(); }),
              QString("Impressora SwedaSTX não está respondendo"));
    ConferirVendidos(1);
}

TEST_F(LinhaSwedaSTX, PaperEndGoesToItsHandlerAndTheItemIsNotSold)
{
    impressora.Responder("02", {.codigo = 125});
    EXPECT_EQ(MensagemLancada<EVEVaECFSemPapel>([&] { VenderPao(); }), QString("FIM DE PAPEL"));
    ConferirVendidos(0);
    VenderPao();
    ConferirVendidos(1);
}

} // namespace
} // namespace velvora::test
