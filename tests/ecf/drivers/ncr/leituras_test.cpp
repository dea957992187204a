// Counters, totals, identity, the clock and the tables, read from the printer model.
#include "support/epson/bancada_epson.h"
#include "support/ncr/bancada_ncr.h"

namespace velvora::test {
namespace {

using namespace ecf;

// Activation sends commands of its own. They are thrown away here, so that each test's first
// Recolher lists only what the test itself caused.
class LeiturasNCR : public BancadaNCR {
protected:
    LeiturasNCR()
    {
        ecf.Ativar();
        impressora.Recolher();
    }
};

TEST_F(LeiturasNCR, CountersAndIdentityComeFromTheirRegisters)
{
    impressora.COO = 123;
    EXPECT_EQ(ecf.NumCupom(), "000123");
    EXPECT_EQ(ecf.NumCRO(), "000002");
    EXPECT_EQ(ecf.NumCRZ(), "000040");
    EXPECT_EQ(ecf.NumCCF(), "000080");
    EXPECT_EQ(ecf.NumCOOInicial(), "000090");
    // Each counter costs one reading, told apart by the register in the parameter. The list is in
    // the order of the calls above, so a counter that asked for its neighbour's register would
    // show here even if the values happened to agree.
    EXPECT_EQ(impressora.Recolher(), (Comandos{"220|02", "220|01", "220|03", "220|05", "221|02"}));

    EXPECT_EQ(ecf.NumECF(), "007");
    EXPECT_EQ(ecf.NumSerie(), "NC0123456789");
    EXPECT_EQ(ecf.NumVersao(), "01.05.00");
    EXPECT_EQ(impressora.Recolher(), (Comandos{"7", "1", "189|0"}));

    // The store, CNPJ and state registration come in one reading, kept until the next activation.
    EXPECT_EQ(ecf.IE(), "110.042.490.114");
    // IE has already sent 3|0, so this call and NumLoja send nothing. NumVersao sends nothing
    // either, as its 189|0 was answered in the block before.
    EXPECT_EQ(ecf.CNPJ(), "11.222.333/0001-81");
    EXPECT_EQ(ecf.NumLoja(), "001");
    EXPECT_EQ(ecf.NumVersao(), "01.05.00");
    EXPECT_EQ(impressora.Recolher(), Comandos{"3|0"});
    ecf.Desativar();
    ecf.Ativar();
    // Drops what the second activation sent, so that the 3|0 below can only come from CNPJ.
    impressora.Recolher();
    EXPECT_EQ(ecf.CNPJ(), "11.222.333/0001-81");
    EXPECT_EQ(impressora.Recolher(), Comandos{"3|0"});
}

TEST_F(LeiturasNCR, TotalsAreExactAndTheGrossSaleIsNeverNegative)
{
    EXPECT_EQ(ecf.GrandeTotal().Texto(), "21500123,45");
    EXPECT_EQ(ecf.TotalIsencao(), Currency(20));
    EXPECT_EQ(ecf.TotalSubstituicaoTributaria(), Currency(10));
    EXPECT_EQ(ecf.TotalNaoTributado(), Currency(30));
    // The model holds centavos: 12345 is read as 123.45 and 1 as 0.01.
    impressora.descontos = 12345;
    impressora.cancelamentos = 1;
    EXPECT_EQ(ecf.TotalDescontos(), Currency(123.45));
    EXPECT_EQ(ecf.TotalCancelamentos(), Currency(0.01));
    EXPECT_EQ(ecf.TotalAcrescimos(), Currency(0));

    impressora.vendaBruta = 4550;
    EXPECT_EQ(ecf.VendaBruta(), Currency(45.5));
    // A start of the day above the grand total.
    impressora.Responder("69|10", {"000000000000001000"});
    impressora.Responder("71", {"000000000000003000"});
    EXPECT_EQ(ecf.VendaBruta(), Currency(20));
}

TEST_F(LeiturasNCR, SubtotalAndPaymentAreZeroWhileNoDocumentIsOpen)
{
    EXPECT_EQ(ecf.Subtotal(), Currency());
    EXPECT_EQ(ecf.TotalPago(), Currency());
    // Zero stands for the lack of an open document only. This other refusal of the same reading
    // must reach the caller as an exception, not pass for an empty coupon.
    impressora.Responder("70", ImpressoraNCR::Recusa(12, 4));
    EXPECT_THROW(ecf.Subtotal(), EVEVaECFSemResposta);
}

TEST_F(LeiturasNCR, TheClockTheDayAndTheFlags)
{
    impressora.horarioVerao = true;
    EXPECT_EQ(ecf.DataHora(), QDateTime(QDate(2024, 3, 15), QTime(10, 30, 15)));
    // The answer that gave DataHora its date and time also carries the daylight saving flag, which
    // is kept, so nothing is sent. After a new activation the flag is unknown again and costs a
    // reading of its own, the 12 expected further down.
    EXPECT_EQ(Enviados([&] { EXPECT_TRUE(ecf.ECF().HorarioVerao()); }), Comandos{});
    ecf.Desativar();
    ecf.Ativar();
    EXPECT_EQ(Enviados([&] { EXPECT_TRUE(ecf.ECF().HorarioVerao()); }), Comandos{"12"});
    // The flag was just read as on, so the change sends 0, without reading the clock again.
    EXPECT_EQ(Enviados([&] { ecf.ECF().MudaHorarioVerao(); }), (Comandos{"11|0"}));

    EXPECT_EQ(ecf.DataMovimento().date(), QDate(2024, 3, 15));
    impressora.diaFechado = true;
    // A closed day has no movement date. It is told by an invalid date, not by an exception, so
    // callers have to test isValid.
    EXPECT_FALSE(ecf.DataMovimento().isValid());

    impressora.gavetaAberta = impressora.chequePronto = true;
    EXPECT_TRUE(ecf.ECF().GavetaAberta());
    EXPECT_FALSE(ecf.ECF().PoucoPapel());
    EXPECT_TRUE(ecf.ECF().ChequePronto());
}

TEST_F(LeiturasNCR, RatesComeWithTheirTotals)
{
    // After a single 160, each rate takes two commands: 161 reads it by position and 72 asks for
    // its total by the rate itself, 18 and not 01. The total can therefore only be asked for once
    // the rate is known.
    EXPECT_EQ(Enviados([&] { ecf.CarregaAliquotas(); }),
              (Comandos{"160|1", "161|1|01", "72|1|18", "161|1|02", "72|1|7"}));
    const TVEVaECFAliquotas& aliquotas = ecf.Aliquotas();
    ASSERT_EQ(aliquotas.size(), 2U);
    EXPECT_EQ(aliquotas[0].Indice, "01");
    EXPECT_EQ(aliquotas[0].Aliquota, 18);
    EXPECT_EQ(aliquotas[0].Total, Currency(150));
    EXPECT_EQ(aliquotas[1].Aliquota, 7);

    // The rate goes out with a decimal comma. The list has the new rate afterwards without the
    // test loading it again.
    EXPECT_EQ(Enviados([&] { ecf.ECF().ProgramaAliquota(12.5); }).first(), "100|1|12,5");
    EXPECT_EQ(ecf.Aliquotas().size(), 3U);
    EXPECT_EQ(ecf.Aliquotas()[2].Aliquota, 12.5);
}

TEST_F(LeiturasNCR, PaymentFormsAndVoucherTypesAreListedOneByOne)
{
    // 167 and 168 come once; then each entry takes a 169 and a 166 with its position. The totals
    // are not part of this, and LerTotaisFormaPagamento has to be called for them.
    EXPECT_EQ(Enviados([&] { ecf.CarregaFormasPagamento(); }),
              (Comandos{"167", "168", "169", "166|01", "169", "166|02"}));
    const TVEVaECFFormasPagamento& formas = ecf.FormasPagamento();
    ASSERT_EQ(formas.size(), 2U);
    EXPECT_EQ(formas[1].Indice, "02");
    EXPECT_EQ(formas[1].Descricao, "CARTAO");
    EXPECT_TRUE(formas[1].PermiteVinculado);
    EXPECT_FALSE(formas[0].PermiteVinculado);
    ecf.LerTotaisFormaPagamento();
    EXPECT_EQ(ecf.FormasPagamento()[1].Total, Currency(25.5));

    EXPECT_EQ(Enviados([&] { ecf.CarregaComprovantesNaoFiscais(); }),
              (Comandos{"163", "164", "165", "162|01", "165", "162|02"}));
    ecf.LerTotaisComprovanteNaoFiscal();
    const TVEVaECFComprovantesNaoFiscais& comprovantes = ecf.ComprovantesNaoFiscais();
    ASSERT_EQ(comprovantes.size(), 2U);
    EXPECT_EQ(comprovantes[0].Descricao, "SANGRIA");
    EXPECT_EQ(comprovantes[0].Contador, 4);
    EXPECT_EQ(comprovantes[1].Total, Currency(100));

    // A list that fails halfway is not left half loaded.
    impressora.Responder("166|02", ImpressoraNCR::Recusa(17, 3));
    EXPECT_THROW(ecf.CarregaFormasPagamento(), EVEVaECFSemResposta);
    EXPECT_EQ(Enviados([&] { EXPECT_EQ(ecf.FormasPagamento().size(), 2U); }).first(), "167");
}

TEST_F(LeiturasNCR, ProgrammingTakesTheFirstFreePositionComparedAsANumber)
{
    ecf.CarregaFormasPagamento();
    impressora.formas[3] = {"CHEQUE"};
    ecf.CarregaFormasPagamento();
    QString descricao = "VALE ALIMENTACAO REFEICAO";
    // Positions 1 to 3 are taken, so 4 is programmed. The description is cut to 15 characters, and
    // the cut text is written back into the caller's variable, which then matches what the printer
    // holds.
    EXPECT_EQ(Enviados([&] { ecf.ECF().ProgramaFormaPagamento(descricao); }), Comandos{"109|4|1|VALE ALIMENTACA"});
    EXPECT_EQ(descricao, "VALE ALIMENTACA");
    EXPECT_EQ(ecf.FormasPagamento().back().Indice, "04");
    descricao = "PIX";
    // Position 25 is not used: the form goes to 5, the first free one. The 9 asked for below is
    // free and is taken as it stands, leaving 6 to 8 empty.
    EXPECT_EQ(Enviados([&] { ecf.ECF().ProgramaFormaPagamento(descricao, false, "25"); }), Comandos{"109|5|0|PIX"});
    descricao = "TICKET";
    EXPECT_EQ(Enviados([&] { ecf.ECF().ProgramaFormaPagamento(descricao, false, "9"); }), Comandos{"109|9|0|TICKET"});

    // With position 1 already in use, this fills all of 1 to 20. The next programming must fail
    // without sending anything.
    for (int posicao = 2; posicao <= 20; ++posicao)
        impressora.formas[posicao] = {"F" + QByteArray::number(posicao)};
    ecf.CarregaFormasPagamento();
    EXPECT_EQ(Enviados([&] {
                  EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { ecf.ECF().ProgramaFormaPagamento(descricao); }),
                            QString("Não há espaço para programar novas Formas de Pagamento"));
              }),
              Comandos{});

    descricao = "TROCO";
    // The list had not been loaded yet, so it is read first to find that 3 is free, and read again
    // after the 104, now with three entries.
    EXPECT_EQ(Enviados([&] { ecf.ECF().ProgramaComprovanteNaoFiscal(descricao); }),
              (Comandos{"163", "164", "165", "162|01", "165", "162|02", "104|3|TROCO", "163", "164", "165", "162|01",
                        "165", "162|02", "165", "162|03"}));
    EXPECT_EQ(ecf.ComprovantesNaoFiscais().back().Descricao, "TROCO");
}

/// The same day as the Epson printer tells it in its last Z, with a different figure in every total, so that no two
/// can be taken for each other.
TEST_F(LeiturasNCR, TheDaysFiguresAreTheSameAsEpsons)
{
    PorODiaDaEpsonSemISSQN(impressora);
    // Rates are kept in hundredths of a percent and totals in centavos, so 1800 and 2000 come out
    // below as 01T1800 = 20,00.
    impressora.aliquotas = {{1800, true, 2000}};
    impressora.comprovantes = {{1, {"SANGRIA", 1, 3000}}};
    const QString deNCR = ecf.DadosReducaoZ();

    // The minimum number of matching keys keeps an empty or shortened report from passing for an
    // equal one.
    EXPECT_GE(ChavesIguaisAsDaEpson(deNCR, UltimaReducaoZDaEpsonSemISSQN()), 26);
    EXPECT_THAT(deNCR, Contem("GrandeTotal = 21500020,00"));
    EXPECT_THAT(deNCR, Contem("01T1800 = 20,00"));
}

} // namespace
} // namespace velvora::test
