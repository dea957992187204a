// The coupon's commands, the arguments refused before anything is sent, the state while paying, the programming of
// the tables, and cheques.
#include "support/quattro/bancada_quattro.h"

namespace velvora::test {
namespace {

using namespace ecf;

using CupomQuattro = BancadaQuattro;

TEST_F(CupomQuattro, AnItemLeavesItsTotalToThePrinter)
{
    ecf.Ativar();
    ecf.ECF().AbreCupom();
    // With this on, a description longer than its 23-character field continues in a 40-column one
    // after the rate, as "daco" does below.
    ecf.ECF().DescricaoGrande = true;
    impressora.Recolher();
    ecf.ECF().VendeItem({.Codigo = "7",
                         .Descricao = "Queijo minas frescal pedaco",
                         .Aliquota = "T01",
                         .Qtd = 1,
                         .ValorUnitario = 12.5,
                         .Ajuste = {10}});
    const QByteArrayList enviados = impressora.Recolher();
    ASSERT_EQ(enviados.size(), 3); // the rounding flag, the item and its discount
    EXPECT_EQ(enviados[0], "5610");
    // The code fills 13 columns, the quantity 7 digits and the price 9, both in thousandths: 1 is
    // 0001000 and 12.50 is 000012500. The 12 blanks stand where a total would go.
    EXPECT_EQ(enviados[1], "01" + QByteArray("7").leftJustified(13) + "0001000" + "000012500" + QByteArray(12, ' ') +
                               "~" + QByteArray("Queijo minas frescal pe") + "T01" +
                               QByteArray("daco").leftJustified(40));
    // The 10 is a percentage, but it goes out as an amount: 10% of 12.50 is 1.25, sent as 125
    // centavos. The item is left at 1125.
    EXPECT_EQ(enviados[2], "02" + QByteArray(10, ' ') + "000000000125");
    EXPECT_EQ(impressora.itens, std::vector<qint64>{1125});

    // In thousandths this price needs ten digits and the field has nine; the quantity of 10000
    // below needs eight and has seven. Both are refused before the rounding flag or anything else
    // is sent.
    EXPECT_THROW(ecf.ECF().VendeItem({.Codigo = "1", .Descricao = "X", .Aliquota = "T01", .ValorUnitario = 1e6}),
                 EVEVaECFCMDInvalido);
    EXPECT_THROW(ecf.ECF().VendeItem({.Codigo = "1", .Descricao = "X", .Aliquota = "T01", .Qtd = 10000}),
                 EVEVaECFCMDInvalido);
    EXPECT_TRUE(impressora.Recolher().isEmpty());
}

TEST_F(CupomQuattro, ThePaymentIsUnderWayFromTheSubtotalToTheClosing)
{
    ecf.Ativar();
    ecf.ECF().AbreCupom();
    ecf.ECF().VendeItem({.Codigo = "1", .Descricao = "Pao", .Aliquota = "T01", .ValorUnitario = 5});
    EXPECT_EQ(ecf.Estado(), estVenda);
    // Subtotalling alone moves the state on, before any money is entered.
    ecf.ECF().SubtotalizaCupom({}, {});
    EXPECT_EQ(ecf.Estado(), estPagamento);
    ecf.ECF().EfetuaPagamento("01", 2, {}, false, 0);
    // 2.00 of the 5.00 is paid, so the coupon stays open for the second payment, and closing comes
    // only after the full amount.
    EXPECT_EQ(ecf.TotalPago(), 2);
    ecf.ECF().EfetuaPagamento("01", 3, {}, false, 0);
    ecf.ECF().FechaCupom("Obrigado", 0);
    EXPECT_EQ(ecf.Estado(), estLivre);
    EXPECT_EQ(impressora.rodape, QByteArrayList{QByteArray("Obrigado").leftJustified(40)});

    // A cash movement leaves no payment under way.
    ecf.Sangria(1, "Cofre");
    EXPECT_EQ(ecf.Estado(), estLivre);
    EXPECT_EQ(impressora.sangrias, 100);
}

TEST_F(CupomQuattro, StateFlags)
{
    ecf.Ativar();
    // Builds an answer to command 28 with the two flags at offsets 17 and 123, counted from the
    // leading dot. The padding between them matters, since the flags are found by position.
    const auto situacao = [](char reducao, char leituraX) {
        QByteArray r = ".+0000";
        r = r.leftJustified(17, ' ') + reducao;
        r = r.leftJustified(59, ' ') + "!1503241030";
        return r.leftJustified(123, ' ') + leituraX;
    };
    // F asks for the Z whatever the date. S tells of a Z already made, and then the N at the end
    // decides between an X reading being due and a blocked day.
    const std::tuple<char, char, TVEVaECFEstado> casos[] = {
        {'F', 'N', estRequerZ}, {'S', 'N', estRequerX}, {'S', ' ', estBloqueada}, {' ', ' ', estLivre}};
    for (const auto& [reducao, leituraX, estado] : casos) {
        impressora.tabela["28"] = situacao(reducao, leituraX);
        EXPECT_EQ(ecf.Estado(), estado) << reducao << leituraX;
    }
}

TEST_F(CupomQuattro, ProgrammingReadsTheListAgain)
{
    ecf.Ativar();
    QString cheque = "Cheque";
    ecf.ECF().ProgramaFormaPagamento(cheque, true, {});
    // The new form is found without the test loading the list again, and its position, 03, is the
    // one it was given.
    const TVEVaECFFormaPagamento* forma = ecf.ECF().AchaFPGDescricao("$Cheque", true);
    ASSERT_TRUE(forma);
    EXPECT_EQ(forma->Indice, "03");
    EXPECT_TRUE(forma->PermiteVinculado);

    QString troco = "TROCO";
    ecf.ECF().ProgramaComprovanteNaoFiscal(troco, {}, {});
    const TVEVaECFComprovanteNaoFiscal* comprovante = ecf.ECF().AchaCNFDescricao("TROCO", true);
    ASSERT_TRUE(comprovante);
    EXPECT_EQ(comprovante->Indice, "13");
    // The type must be valid when given; the empty one above was accepted.
    for (const char* tipo : {"+-", " +", "*"})
        EXPECT_THROW(ecf.ECF().ProgramaComprovanteNaoFiscal(troco, tipo, {}), EVEVaECFErro) << tipo;

    ecf.ECF().ProgramaAliquota(12, Tributo::ICMS, {});
    EXPECT_TRUE(ecf.ECF().AchaICMSIndice("T04"));
    // The index is completed to two digits in the caller's own variable.
    QString aliquota = "S3";
    ecf.ECF().AchaICMSAliquota(aliquota);
    EXPECT_EQ(aliquota, "S03");
}

TEST_F(CupomQuattro, AChequeTakesItsBanksModel)
{
    ecf.Ativar();
    impressora.Recolher();
    Quattro().ImprimeCheque(
        {.Banco = "1", .Valor = Currency(12.5), .Favorecido = "Fulano", .Cidade = "Curitiba", .Data = {2024, 3, 15}});
    // The date goes as day, month and two-digit year, and the value as 12 digits of centavos. The
    // last command joins the bank padded to 001, an S and that bank's 14-digit model.
    EXPECT_EQ(impressora.cheque, (QByteArrayList{"5901Fulano", "5902Curitiba", "5903150324", "5904000000001250", "5905",
                                                 "5906", "5907Real", "5908Reais", "5909001S08080607071005"}));
    EXPECT_EQ(Quattro().AchaModeloBanco("356"), "08110506061005");
    // A bank without a model gives an empty string, not an exception.
    EXPECT_EQ(Quattro().AchaModeloBanco("999"), "");
    EXPECT_THROW(Quattro().SetArqFormato_ChequeTXT("/nao/existe.txt"), EVEVaECFErro);
    EXPECT_EQ(Quattro().ModelosCheque().size(), 63); // the built-in rows serve
    EXPECT_THROW(ecf.ECF().CancelaImpressaoCheque(), EVEVaECFErro);
}

} // namespace
} // namespace velvora::test
