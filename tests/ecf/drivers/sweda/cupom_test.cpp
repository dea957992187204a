// The coupon's commands in the layout of each generation, the arguments refused before anything is sent, and the
// programming of the tables.
#include "support/sweda/bancada_sweda.h"

namespace velvora::test {
namespace {

using namespace ecf;

// The tests compare whole lists of commands, so the log has to be emptied just before the step
// under test: Recolher hands over what was sent since its last call and clears it.
class CupomSweda : public BancadaSweda {
protected:
    /// The commands sent, without the readings of the state that the driver waits on.
    QByteArrayList Enviados()
    {
        QByteArrayList comandos = impressora.Recolher();
        // The match is on the whole command, so a longer one that merely begins with 28 stays in
        // the list.
        comandos.removeIf([](const QByteArray& comando) { return comando == "28"; });
        return comandos;
    }
    // For a printer put in place by Trocar, whose log is separate from that of the fixture's own
    // printer.
    QByteArrayList Enviados(ImpressoraSweda& outra)
    {
        QByteArrayList comandos = outra.Recolher();
        comandos.removeIf([](const QByteArray& comando) { return comando == "28"; });
        return comandos;
    }
};

const ItemDeVenda queijo{.Codigo = "7", .Descricao = "Queijo", .Aliquota = "T01", .Qtd = 1.5, .ValorUnitario = 2.999};

TEST_F(CupomSweda, AnItemIsCutOrRoundedAsItsGenerationDoes)
{
    // The code is padded to 13 columns; the quantity and the unit price go in thousandths, 1.5 as
    // 0001500 in seven digits and 2.999 as 000002999 in nine. The total that follows them is in
    // cents, in twelve digits.
    const QByteArray campos = "01" + QByteArray("7").leftJustified(13) + "0001500" + "000002999";
    const QByteArray resto = "~" + QByteArray("Queijo").leftJustified(23) + "T01";
    ImpressoraSweda cortando('C', "1.2");
    Trocar(cortando);
    ecf.ECF().AbreCupom();
    cortando.Recolher();
    ecf.ECF().VendeItem(queijo);
    EXPECT_EQ(Enviados(cortando), QByteArrayList{campos + "000000000449" + resto});

    ImpressoraSweda arredondando('B', "1.0");
    // The model has to be told to round as well, to agree with what the driver takes from letter B
    // at version 1.0.
    arredondando.arredonda = true;
    Trocar(arredondando);
    ecf.ECF().AbreCupom();
    arredondando.Recolher();
    ecf.ECF().VendeItem(queijo);
    EXPECT_EQ(Enviados(arredondando), QByteArrayList{campos + "000000000450" + resto});
}

TEST_F(CupomSweda, ArgumentsThatDoNotFitAreRefusedBeforeSending)
{
    ecf.Ativar();
    ecf.ECF().AbreCupom();
    impressora.Recolher();
    // In thousandths, a quantity of 10000 needs eight digits where the field has seven, and a
    // price of 1,000,000 needs ten where it has nine. The third item fits its fields, but asks for
    // a surcharge on the item.
    const ItemDeVenda casos[] = {
        {.Codigo = "1", .Descricao = "X", .Aliquota = "T01", .Qtd = 10000, .ValorUnitario = 1},
        {.Codigo = "1", .Descricao = "X", .Aliquota = "T01", .Qtd = 1, .ValorUnitario = 1'000'000},
        {.Codigo = "1",
         .Descricao = "X",
         .Aliquota = "T01",
         .ValorUnitario = 1,
         .Ajuste = {1, TipoDeAjuste::Valor, Variacao::Acrescimo}},
    };
    for (const ItemDeVenda& item : casos)
        EXPECT_THROW(ecf.ECF().VendeItem(item), EVEVaECFCMDInvalido);
    // In cents this amount is a 1 and twelve zeros, one digit more than the payment's twelve.
    EXPECT_THROW(ecf.ECF().EfetuaPagamento("01", Currency(10'000'000'000LL), {}, false, 0), EVEVaECFCMDInvalido);
    EXPECT_THROW(ecf.ECF().CancelaItemVendido(1000), EVEVaECFCMDInvalido);
    // Read without the filter, so not even a status reading may have gone out.
    EXPECT_EQ(impressora.Recolher(), QByteArrayList());
}

TEST_F(CupomSweda, APercentageOnTheLastItemIsSentAsItsAmount)
{
    ecf.Ativar();
    ecf.ECF().AbreCupom();
    // With no item sold yet there is nothing to take the percentage of, so it is refused.
    EXPECT_THROW(ecf.ECF().DescontoAcrescimoItemAnterior({10}, 0), EVEVaECFCMDInvalido);
    ecf.ECF().VendeItem({.Codigo = "1", .Descricao = "Pao", .Aliquota = "T01", .Qtd = 2.5, .ValorUnitario = 8});
    impressora.Recolher();
    // The driver works the percentage out from the item it sold last: 10% of 2.5 x 8.00 is 2.00,
    // sent as 200 cents. The next discount is already an amount and goes as it is.
    ecf.ECF().DescontoAcrescimoItemAnterior({10}, 0);
    ecf.ECF().DescontoAcrescimoItemAnterior({Currency(1.5), TipoDeAjuste::Valor}, 0);
    EXPECT_EQ(Enviados(), (QByteArrayList{"020000000000000200", "020000000000000150"}));
    // Both discounts fall on the same item: 2000 - 200 - 150 = 1650 cents.
    EXPECT_EQ(impressora.itens, std::vector<qint64>{1650});
}

TEST_F(CupomSweda, TheSubtotalDiscountHasTheLayoutOfItsGeneration)
{
    // The discount of 1.00, in cents and twelve digits.
    const QByteArray v = "000000000100";
    const struct {
        char letra;
        const char* versao;
        // The letter alone does not settle the layout: B changes from "R$" to zeros between 1.0
        // and 1.1. The discount alone is sent on A, while the others follow it with a bare 10, and
        // the closing S is absent on A and I.
        QByteArrayList comandos;
    } casos[] = {
        {'A', "0.9", {"03        R$" + v}},
        {'B', "1.1", {"030000" + v + "S", "10"}},
        {'B', "1.0", {"03        R$" + v + "S", "10"}},
        {'C', "1.2", {"03        R$" + v + "S", "10"}},
        {'F', "2.0", {"030000" + v + "S", "10"}},
        {'I', "1.0", {"030000" + v, "10"}},
    };
    for (const auto& caso : casos) {
        ImpressoraSweda outra(caso.letra, caso.versao);
        // The printer is changed before the coupon opens, so the driver builds the whole sale for
        // the generation in the row.
        Trocar(outra);
        ecf.ECF().AbreCupom();
        ecf.ECF().VendeItem({.Codigo = "1", .Descricao = "Pao", .Aliquota = "T01", .ValorUnitario = 5});
        outra.Recolher();
        // The sign picks the direction: a negative amount is a discount, sent under 03.
        ecf.ECF().SubtotalizaCupom(Currency(-1), {});
        EXPECT_EQ(Enviados(outra), caso.comandos) << caso.letra << caso.versao;
    }
    Trocar(impressora);
    ecf.ECF().AbreCupom();
    ecf.ECF().VendeItem({.Codigo = "1", .Descricao = "Pao", .Aliquota = "T01", .ValorUnitario = 5});
    impressora.Recolher();
    // A positive amount is a surcharge and goes under a command that begins with 11, not 03.
    ecf.ECF().SubtotalizaCupom(Currency(1), {});
    EXPECT_EQ(Enviados(), (QByteArrayList{"11510000" + QByteArray("00000000100") + "S", "10"}));
}

TEST_F(CupomSweda, OlderGenerationsLinkOneVoucherToACoupon)
{
    ImpressoraSweda antiga('C', "1.2");
    Trocar(antiga);
    ecf.ECF().AbreCupom();
    ecf.ECF().VendeItem({.Codigo = "1", .Descricao = "Pao", .Aliquota = "T01", .ValorUnitario = 5});
    ecf.ECF().SubtotalizaCupom({}, {});
    // The fourth argument marks the payment as linked to a voucher. This older printer takes one
    // of these in a coupon, and the second is turned down with a message of its own.
    ecf.ECF().EfetuaPagamento("02", 2, {}, true, 0);
    EXPECT_TRUE(MensagemLancada<EVEVaECFErro>([&] {
                    ecf.ECF().EfetuaPagamento("02", 3, {}, true, 0);
                }).contains("aceita apenas 1 Compr.NAO Fiscal Viculado por Cupom."));
    // The refused payment left 3.00 still owing. The note follows an opening brace, and its own
    // closing brace becomes a space, or it would end the frame early.
    ecf.ECF().EfetuaPagamento("01", 3, "Troco}", false, 0);
    EXPECT_EQ(Enviados(antiga).constLast(), "1001000000000300{Troco ");
    ecf.ECF().FechaCupom("Obrigado", 0);
    // The footer is padded to the 40 columns of a printed line, which is also how the printer
    // keeps it.
    EXPECT_EQ(Enviados(antiga).constLast(), "12SN0" + QByteArray("Obrigado").leftJustified(40));
    EXPECT_EQ(antiga.rodape, QByteArrayList{QByteArray("Obrigado").leftJustified(40)});

    ImpressoraSweda nova('F', "2.0");
    Trocar(nova);
    ecf.ECF().AbreCupom();
    ecf.ECF().VendeItem({.Codigo = "1", .Descricao = "Pao", .Aliquota = "T01", .ValorUnitario = 5});
    ecf.ECF().SubtotalizaCupom({}, {});
    ecf.ECF().EfetuaPagamento("02", 2, {}, true, 0);
    ecf.ECF().EfetuaPagamento("02", 3, {}, true, 0);
    // Both linked payments were taken here: 200 + 300 cents.
    EXPECT_EQ(nova.pago, 500);
}

TEST_F(CupomSweda, ACouponThatWillNotCancelIsPaidClosedAndCancelled)
{
    ImpressoraSweda antiga('C', "1.2");
    Trocar(antiga);
    ecf.ECF().AbreCupom();
    ecf.ECF().VendeItem({.Codigo = "1", .Descricao = "Pao", .Aliquota = "T01", .ValorUnitario = 5});
    // A scripted reply is used up by one command, so this 05 is refused and the next one reaches
    // the model.
    antiga.Responder("05", ImpressoraSweda::Recusa("0041", "CUPOM EM PAGAMENTO"));
    antiga.Recolher();
    ecf.ECF().CancelaCupom(0);
    // After the refusal the driver pays the 5.00 owed with form 01, closes the coupon and cancels
    // it once closed.
    EXPECT_EQ(Enviados(antiga), (QByteArrayList{"05", "1001000000000500", "12NN", "05"}));
    EXPECT_EQ(antiga.cancelamentos, 500);

    // When the way out fails as well, its own error is the one told.
    ecf.ECF().AbreCupom();
    antiga.Responder("05", ImpressoraSweda::Recusa("0041", "CUPOM EM PAGAMENTO"));
    antiga.Responder("10", ImpressoraSweda::Recusa("0023", "SEM PAGAMENTO"));
    EXPECT_TRUE(MensagemLancada<EVEVaECFErro>([&] { ecf.ECF().CancelaCupom(0); }).contains("SEM PAGAMENTO"));
}

TEST_F(CupomSweda, ARefusedReversalIsAskedForOnlySoManyTimes)
{
    ecf.Ativar();
    ecf.ECF().AbreCupom();
    // Replies set in the table stay, unlike scripted ones, so cancelling and closing are refused
    // every time. Nothing but the driver's own limit can then end the requests for a reversal,
    // which stop at 20.
    impressora.tabela["05"] = ImpressoraSweda::Recusa("0070", "ESTORNAR CCD");
    impressora.tabela["12"] = impressora.tabela["05"];
    EXPECT_THROW(ecf.ECF().CancelaCupom(0), EVEVaECFErro);
    EXPECT_EQ(impressora.Recolher().count("53"), 20);
}

TEST_F(CupomSweda, FeedsAndCuts)
{
    ecf.Ativar();
    impressora.Recolher();
    // Zero lines still feed the paper, sent with a final 7, and twelve are held to the single
    // digit 9.
    ecf.ECF().PulaLinhas(0);
    ecf.ECF().PulaLinhas(12);
    ecf.ECF().CortaPapel(false);
    EXPECT_EQ(impressora.Recolher(), (QByteArrayList{"0897", "0899", "087"}));
}

TEST_F(CupomSweda, ProgrammingReadsTheTablesAgain)
{
    ecf.Ativar();
    QString cheque = "Cheque";
    ecf.ECF().ProgramaFormaPagamento(cheque, false, {});
    // Found with no reload by the test, so programming has to refresh the driver's table. The
    // printer starts with two forms, which makes the new one 03.
    const TVEVaECFFormaPagamento* forma = ecf.ECF().AchaFPGDescricao("Cheque", true);
    ASSERT_TRUE(forma);
    EXPECT_EQ(forma->Indice, "03");
    EXPECT_FALSE(forma->PermiteVinculado);

    QString troco = "TROCO";
    ecf.ECF().ProgramaComprovanteNaoFiscal(troco, "+", {});
    const TVEVaECFComprovanteNaoFiscal* comprovante = ecf.ECF().AchaCNFDescricao("TROCO", true, true);
    ASSERT_TRUE(comprovante);
    EXPECT_EQ(comprovante->Indice, "03");
    // A type that is neither of the accepted signs is an error, even with a description already in
    // use.
    EXPECT_THROW(ecf.ECF().ProgramaComprovanteNaoFiscal(troco, "*", {}), EVEVaECFErro);

    impressora.Recolher();
    ecf.ECF().ProgramaAliquota(12, Tributo::ICMS, {});
    // The rates share one numbering whether T or S: T01, T02 and S03 are taken, so the new one is
    // T04, with 12% written as 1200.
    EXPECT_EQ(impressora.Recolher().constLast(), "33T041200");
    EXPECT_TRUE(ecf.ECF().AchaICMSIndice("T04"));

    QString fechamento = "Fechamento";
    ecf.ECF().ProgramaRelatorioGerencial(fechamento, {});
    EXPECT_TRUE(ecf.ECF().AchaRGDescricao("Fechamento", true));
    // A second report of the same name is refused, not added again.
    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { ecf.ECF().ProgramaRelatorioGerencial(fechamento, {}); }),
              "Relatório Gerencial (Fechamento) já existe.");
}

TEST_F(CupomSweda, OlderGenerationsProgramTheirFormsAsTheyAre)
{
    ImpressoraSweda c('C', "1.2");
    Trocar(c);
    QString cheque = "Cheque";
    // Given position 1, the new form goes first and the two existing ones are sent again behind
    // it, as this generation takes the forms in one command. Each name fills 15 columns.
    ecf.ECF().ProgramaFormaPagamento(cheque, false, "1");
    EXPECT_EQ(c.Recolher().constLast(), "39S" + QByteArray("Cheque").leftJustified(15) + "N" +
                                            QByteArray("Dinheiro").leftJustified(15) + "S" +
                                            QByteArray("Cartao").leftJustified(15));

    ImpressoraSweda b('B', "1.1");
    Trocar(b);
    ecf.ECF().ProgramaFormaPagamento(cheque, false, {});
    // Letter B takes the new form by itself, with no flag before the name.
    EXPECT_EQ(b.Recolher().constLast(), "39" + QByteArray("Cheque").leftJustified(15));
}

} // namespace
} // namespace velvora::test
