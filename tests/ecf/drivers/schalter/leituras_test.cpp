// Counters, totals and the printer's tables, read from its data blocks.
#include "support/schalter/bancada_schalter.h"

namespace velvora::test {
namespace {

using namespace ecf;

class LeiturasSchalter : public BancadaSchalter {
protected:
    LeiturasSchalter()
    {
        ecf.Ativar();
        ecf.NumVersao();
        impressora.Recolher();
    }
};

TEST_F(LeiturasSchalter, TheXReadingIsAskedOnceForAllItsFigures)
{
    EXPECT_EQ(ecf.NumCRZ(), "0040");
    EXPECT_EQ(ecf.NumCRO(), "0002");
    EXPECT_EQ(ecf.NumCOOInicial(), "000090");
    EXPECT_EQ(ecf.VendaBruta(), Currency::DeCentavos(123'456'789));
    EXPECT_EQ(ecf.TotalCancelamentos(), Currency::DeCentavos(150));
    EXPECT_EQ(ecf.TotalDescontos(), Currency::DeCentavos(225));
    EXPECT_EQ(ecf.TotalAcrescimos(), Currency());
    EXPECT_EQ(ecf.TotalSubstituicaoTributaria(), Currency(10));
    EXPECT_EQ(ecf.TotalIsencao(), Currency(20));
    EXPECT_EQ(ecf.TotalNaoTributado(), Currency(30));
    EXPECT_EQ(ecf.DataMovimento().date(), QDate(2024, 3, 15));
    EXPECT_EQ(impressora.Recolher(), QByteArrayList{"\x12\x20"});

    // Before the first reduction, and with a reading that fails.
    ecf.Desativar();
    ecf.Ativar();
    impressora.CRZ = 0;
    EXPECT_EQ(ecf.NumCRZ(), "0000");
    ecf.Desativar();
    ecf.Ativar();
    impressora.CRZ = 7;
    impressora.Responder("\x12", ImpressoraSchalter::Codigo(107));
    EXPECT_EQ(ecf.NumCRZ(), "0000");
}

TEST_F(LeiturasSchalter, TheDocumentBlockGivesTheClockTheCouponAndTheGrandTotal)
{
    EXPECT_EQ(ecf.DataHora(), QDateTime(QDate(2024, 3, 15), QTime(10, 30, 15)));
    EXPECT_EQ(ecf.GrandeTotal(), TotalGeral::DeCentavos(2'150'012'345));
    impressora.subtotal = 123456;
    EXPECT_EQ(ecf.Subtotal(), Currency::DeCentavos(123456));

    // "2" marks the coupon: out of a sale, the last one is the one before the counter.
    impressora.documento = '2';
    impressora.COO = 124;
    EXPECT_EQ(ecf.NumCupom(), "000123");
    impressora.estado = 'A';
    EXPECT_EQ(ecf.NumCupom(), "000124");
    impressora.ultimoItem = 3;
    EXPECT_EQ(ecf.ECF().NumUltItem(), 3);
    impressora.estado = 'L';
    EXPECT_EQ(ecf.ECF().NumUltItem(), 0);
}

TEST_F(LeiturasSchalter, TheStatusFlagsTellTheDrawerAndThePaper)
{
    EXPECT_FALSE(ecf.ECF().GavetaAberta());
    EXPECT_FALSE(ecf.ECF().PoucoPapel());
    impressora.gavetaAberta = impressora.poucoPapel = true;
    EXPECT_TRUE(ecf.ECF().GavetaAberta());
    EXPECT_TRUE(ecf.ECF().PoucoPapel());
    EXPECT_TRUE(ecf.ECF().Arredonda());
    EXPECT_FALSE(ecf.ECF().HorarioVerao());
}

TEST_F(LeiturasSchalter, TheCouponNumberIsAskedUpToThreeTimes)
{
    impressora.falhas = {Falha::ChecksumErrado, Falha::ChecksumErrado};
    EXPECT_EQ(ecf.NumCupom(), "000100");
    impressora.falhas = {Falha::ChecksumErrado, Falha::ChecksumErrado, Falha::ChecksumErrado};
    EXPECT_THROW(ecf.NumCupom(), EVEVaECFSemResposta);
}

TEST_F(LeiturasSchalter, LoadsTheRatesPaymentFormsAndVouchersFromTheirEntries)
{
    ecf.CarregaAliquotas();
    const TVEVaECFAliquotas& aliquotas = ecf.ECF().Aliquotas();
    ASSERT_EQ(aliquotas.size(), 2u);
    EXPECT_EQ(aliquotas[0].Indice, "00");
    EXPECT_EQ(aliquotas[0].Aliquota, 18);
    EXPECT_EQ(aliquotas[0].Tipo, Tributo::ICMS);
    EXPECT_EQ(aliquotas[0].Total, Currency::DeCentavos(12345));
    EXPECT_EQ(aliquotas[1].Tipo, Tributo::ISSQN);
    EXPECT_EQ(impressora.Recolher().size(), 16);

    // Firmware up to version 3 knows only cash.
    ecf.CarregaFormasPagamento();
    ASSERT_EQ(ecf.ECF().FormasPagamento().size(), 1u);
    EXPECT_EQ(ecf.ECF().FormasPagamento()[0].Descricao, "Dinheiro");
    EXPECT_TRUE(impressora.Recolher().isEmpty());

    ecf.CarregaComprovantesNaoFiscais();
    const TVEVaECFComprovantesNaoFiscais& comprovantes = ecf.ECF().ComprovantesNaoFiscais();
    ASSERT_EQ(comprovantes.size(), 2u);
    EXPECT_EQ(comprovantes[1].Descricao, "Cartao TEF");
    EXPECT_TRUE(comprovantes[1].PermiteVinculado);
    EXPECT_EQ(comprovantes[1].FormaPagamento, "01");
    EXPECT_EQ(comprovantes[1].Contador, 12);
    EXPECT_EQ(comprovantes[1].Total, Currency::DeCentavos(2550));
    EXPECT_FALSE(comprovantes[0].PermiteVinculado);
}

TEST_F(LeiturasSchalter, LaterFirmwareReadsItsPaymentFormsAndPlacesTheFixedTotalizersAfterSixteenRates)
{
    QString indice = "F";
    EXPECT_EQ(ecf.ECF().AchaICMSAliquota(indice), nullptr);
    EXPECT_EQ(indice, "12");

    ecf.Desativar();
    impressora.versao = "4.10";
    ecf.Ativar();
    ecf.CarregaFormasPagamento();
    const TVEVaECFFormasPagamento& formas = ecf.ECF().FormasPagamento();
    ASSERT_EQ(formas.size(), 2u);
    EXPECT_EQ(formas[1].Indice, "01");
    EXPECT_EQ(formas[1].Descricao, "Cartao");
    EXPECT_TRUE(formas[1].PermiteVinculado);
    EXPECT_EQ(formas[1].Total, Currency::DeCentavos(2550));
    EXPECT_EQ(formas[0].Total, Currency(1000));

    for (const auto& [letra, esperado] : {std::pair{"F", "16"}, {"I", "17"}, {"N", "18"}}) {
        indice = letra;
        EXPECT_EQ(ecf.ECF().AchaICMSAliquota(indice), nullptr);
        EXPECT_EQ(indice, esperado);
    }
    ecf.CarregaAliquotas();
    indice = "T1";
    ASSERT_NE(ecf.ECF().AchaICMSAliquota(indice), nullptr);
    EXPECT_EQ(indice, "01");
}

} // namespace
} // namespace velvora::test
