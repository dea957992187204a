// Counters, totals and the printer's tables, read from its data blocks.
#include "support/schalter/bancada_schalter.h"

namespace velvora::test {
namespace {

using namespace ecf;

// Reads counters, totals, flags and tables through the component and compares them with the values
// held by the printer model, often counting the commands it took. Some figures are kept after the
// first read, such as the version and the X reading, and a new activation drops them; others are
// asked for again at each call. Tests that change the firmware version therefore deactivate first.
// The later tests program rates, forms and vouchers and check the command sent, with the
// operator's answers scripted in prompts.
class LeiturasSchalter : public BancadaSchalter {
protected:
    LeiturasSchalter()
    {
        ecf.Ativar();
        // Reading the version now gets its command out of the way, so that it does not turn up in
        // the counts of the tests.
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
    // One command served all eleven figures above.
    EXPECT_EQ(impressora.Recolher(), QByteArrayList{"\x12\x20"});

    // Before the first reduction, and with a reading that fails.
    ecf.Desativar();
    // Without a new activation NumCRZ would still answer from the reading kept above and not see
    // the changed counter.
    ecf.Ativar();
    impressora.CRZ = 0;
    EXPECT_EQ(ecf.NumCRZ(), "0000");
    ecf.Desativar();
    ecf.Ativar();
    impressora.CRZ = 7;
    impressora.Responder("\x12", ImpressoraSchalter::Codigo(107));
    // The counter is 7, but a refused reading gives zeros and no exception.
    EXPECT_EQ(ecf.NumCRZ(), "0000");
}

TEST_F(LeiturasSchalter, TheDocumentBlockGivesTheClockTheCouponAndTheGrandTotal)
{
    EXPECT_EQ(ecf.DataHora(), QDateTime(QDate(2024, 3, 15), QTime(10, 30, 15)));
    // This total does not fit a signed 32-bit integer, whose largest value is 2'147'483'647.
    EXPECT_EQ(ecf.GrandeTotal(), TotalGeral::DeCentavos(2'150'012'345));
    impressora.subtotal = 123456;
    EXPECT_EQ(ecf.Subtotal(), Currency::DeCentavos(123456));

    // "2" marks the coupon: out of a sale, the counter already holds the next one.
    impressora.documento = '2';
    impressora.COO = 124;
    EXPECT_EQ(ecf.NumCupom(), "000124");
    impressora.estado = 'A';
    EXPECT_EQ(ecf.NumCupom(), "000124");
    impressora.ultimoItem = 3;
    EXPECT_EQ(ecf.ECF().NumUltItem(), 3);
    impressora.estado = 'L';
    // The model still holds 3, but the number of the last item counts only during a sale; in state
    // 'L' the driver gives 0.
    EXPECT_EQ(ecf.ECF().NumUltItem(), 0);
}

TEST_F(LeiturasSchalter, TheStatusFlagsTellTheDrawerAndThePaper)
{
    EXPECT_FALSE(ecf.ECF().GavetaAberta());
    EXPECT_FALSE(ecf.ECF().PoucoPapel());
    // Both flags change while the component is active and must be seen at once, so the status is
    // not kept from the calls above.
    impressora.gavetaAberta = impressora.poucoPapel = true;
    EXPECT_TRUE(ecf.ECF().GavetaAberta());
    EXPECT_TRUE(ecf.ECF().PoucoPapel());
    EXPECT_TRUE(ecf.ECF().Arredonda());
    EXPECT_FALSE(ecf.ECF().HorarioVerao());
}

TEST_F(LeiturasSchalter, TheCouponNumberIsAskedUpToThreeTimes)
{
    // Each fault spoils one reply: after two the third attempt succeeds, and with three the error
    // reaches the caller.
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
    // All sixteen places are asked for, although just two hold a rate, since a free place is known
    // only from its entry.
    EXPECT_EQ(impressora.Recolher().size(), 16);

    // Firmware up to version 3 knows only cash.
    ecf.CarregaFormasPagamento();
    ASSERT_EQ(ecf.ECF().FormasPagamento().size(), 1u);
    EXPECT_EQ(ecf.ECF().FormasPagamento()[0].Descricao, "Dinheiro");
    // Cash comes from the driver itself, without a command.
    EXPECT_TRUE(impressora.Recolher().isEmpty());

    ecf.CarregaComprovantesNaoFiscais();
    const TVEVaECFComprovantesNaoFiscais& comprovantes = ecf.ECF().ComprovantesNaoFiscais();
    ASSERT_EQ(comprovantes.size(), 2u);
    EXPECT_EQ(comprovantes[1].Descricao, "Cartao TEF");
    EXPECT_TRUE(comprovantes[1].PermiteVinculado);
    // The voucher entry names the payment form it is linked to, and the total of 2550 is in cents.
    EXPECT_EQ(comprovantes[1].FormaPagamento, "01");
    EXPECT_EQ(comprovantes[1].Contador, 12);
    EXPECT_EQ(comprovantes[1].Total, Currency::DeCentavos(2550));
    EXPECT_FALSE(comprovantes[0].PermiteVinculado);
}

TEST_F(LeiturasSchalter, LaterFirmwareReadsItsPaymentFormsAndPlacesTheFixedTotalizersAfterSixteenRates)
{
    QString indice = "F";
    // The argument goes in as a letter and comes back as an index. The result is null because a
    // fixed totalizer is not a programmed rate, so callers must look at the index as well.
    EXPECT_EQ(ecf.ECF().AchaICMSAliquota(indice), nullptr);
    EXPECT_EQ(indice, "12");

    ecf.Desativar();
    // The version is read once per activation, so it has to change while the component is
    // inactive.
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
        // Set again on each turn, because the call before replaced the letter with an index.
        // Sixteen rates take 00 to 15, so the fixed ones follow at 16, 17 and 18.
        indice = letra;
        EXPECT_EQ(ecf.ECF().AchaICMSAliquota(indice), nullptr);
        EXPECT_EQ(indice, esperado);
    }
    ecf.CarregaAliquotas();
    indice = "T1";
    ASSERT_NE(ecf.ECF().AchaICMSAliquota(indice), nullptr);
    EXPECT_EQ(indice, "01");
}

TEST_F(LeiturasSchalter, ProgramsARateAtTheFirstFreePlaceUntilAllSixteenAreTaken)
{
    ecf.ECF().ProgramaAliquota(12, Tributo::ICMS, "");
    // The command is a quote, the place, the kind of tax and the rate in hundredths: 12% is 1200.
    // Places 00 and 01 are taken, so 02 is the first free one.
    EXPECT_EQ(impressora.Recolher().last(), QByteArray("\"02T1200"));
    EXPECT_EQ(ecf.ECF().AchaICMSIndice("02")->Aliquota, 12);
    // A given place is used as it is, and 2.5% becomes 0250 with "S" for ISSQN.
    ecf.ECF().ProgramaAliquota(2.5, Tributo::ISSQN, "07");
    EXPECT_EQ(impressora.Recolher().last(), QByteArray("\"07S0250"));

    // Fills every place, so that the search for a free one must fail.
    for (int i = 0; i < 16; ++i)
        impressora.aliquotas[i] = {'T', "17,00"};
    impressora.Recolher();
    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { ecf.ECF().ProgramaAliquota(7, Tributo::ICMS, ""); }),
              QString("Não há espaço para programar novas Aliquotas"));
    EXPECT_EQ(impressora.Recolher().size(), 16); // only the entries were read
}

TEST_F(LeiturasSchalter, AVoucherLinkedToAPaymentFormNeedsTheOperatorsConsent)
{
    ecf.Desativar();
    impressora.versao = "4.10";
    ecf.Ativar();
    ecf.CarregaFormasPagamento();
    impressora.Recolher();

    QString descricao = "Cheque pre";
    prompts.confirmacoes = {true};
    ecf.ECF().ProgramaComprovanteNaoFiscal(descricao, "V01", "");
    // The caller's text is changed too: it comes back filled with spaces to the twenty characters
    // that were sent.
    EXPECT_EQ(descricao, "Cheque pre          ");
    // Two vouchers exist, so this one takes 02. The type "V01" becomes the ending S01, which
    // allows the link and names form 01.
    EXPECT_EQ(impressora.Recolher().last(), "#02Cheque pre          " + QByteArray(20, ' ') + "NNNNS01");
    ASSERT_EQ(prompts.perguntas.size(), 1);
    EXPECT_THAT(prompts.perguntas[0], Contem("Forma de Pagamento: Cartao e o \r\nComprovante não Fiscal: Cheque pre"));
    EXPECT_THAT(prompts.perguntas[0], Contem("(Consulte o manual da Schalter)"));

    descricao = "Outro";
    prompts.confirmacoes = {false};
    // The lower-case "v" is accepted as well: the call gets as far as the question and fails only
    // because the answer is no.
    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { ecf.ECF().ProgramaComprovanteNaoFiscal(descricao, "v01", ""); }),
              QString("Programaçao de Comprovante não Fiscal cancelada"));
    // Two vouchers from the start and "Cheque pre"; the refused one was not programmed.
    EXPECT_EQ(impressora.comprovantes.size(), 3u);

    // Without a type it is a plain voucher, and nobody is asked.
    prompts.perguntas.clear();
    descricao = "Fundo";
    ecf.ECF().ProgramaComprovanteNaoFiscal(descricao, "", "");
    // The ending has N where a link would be allowed and -1 in place of a form.
    EXPECT_EQ(impressora.Recolher().last(), "#03Fundo               " + QByteArray(20, ' ') + "SSSNN-1");
    EXPECT_TRUE(prompts.perguntas.isEmpty());

    EXPECT_THAT(MensagemLancada<EVEVaECFErro>([&] { ecf.ECF().ProgramaComprovanteNaoFiscal(descricao, "VXX", ""); }),
                Contem("o valor \"V01\" onde 01 é o indice"));
    // The type is well formed here, but no form 07 exists, which is a different error from the
    // malformed "VXX" above.
    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { ecf.ECF().ProgramaComprovanteNaoFiscal(descricao, "V07", ""); }),
              QString("Forma de Pagamento: 07 não encontrada."));
}

TEST_F(LeiturasSchalter, AFormThatAllowsALinkedVoucherProgramsOneOfTheSameName)
{
    ecf.Desativar();
    impressora.versao = "4.10";
    ecf.Ativar();
    QString descricao = "Debito";
    prompts.confirmacoes = {true};
    ecf.ECF().ProgramaFormaPagamento(descricao, true, "");
    // Two commands matter here: "$" programs the form, and the "#" after it programs the voucher.
    // Both tables held two entries, so form and voucher each get 02.
    const QByteArrayList comandos = impressora.Recolher();
    EXPECT_TRUE(comandos.contains("$02Debito              "));
    EXPECT_EQ(comandos.last(), "#02Debito              " + QByteArray(20, ' ') + "NNNNS02");
    EXPECT_TRUE(ecf.ECF().AchaFPGIndice("02")->PermiteVinculado);
    EXPECT_EQ(impressora.comprovantes[2].forma, "02");
}

} // namespace
} // namespace velvora::test
