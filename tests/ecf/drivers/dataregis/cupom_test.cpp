// The coupon's commands byte for byte, the amounts that do not fit, the state file, the tables and the cheque.
#include "base/ini.h"
#include "support/dataregis/bancada_dataregis.h"

namespace velvora::test {
namespace {

using namespace ecf;

// Sells, pays and cancels through the driver, then compares the bytes the printer model received
// with literal commands. The constructor activates the component and empties the model's record,
// so a test starts without the traffic of activation. Comandos() takes away what was recorded
// since the last call, which is why some tests call it bare to discard their setup. The model also
// keeps books of its own (itens, estado, cancelamentos), so the effect of a command can be checked
// besides its bytes.
class CupomDataRegis : public BancadaDataRegis {
protected:
    CupomDataRegis()
    {
        ecf.Ativar();
        impressora.Recolher();
    }
    /// The commands sent, without the queries of the state, the subtotal and the serial number.
    QByteArrayList Comandos()
    {
        QByteArrayList comandos = impressora.Recolher();
        // removeAll compares whole commands, so only the bare one-letter queries go; a longer
        // command that starts with one of these letters stays.
        for (const char* consulta : {"R", "C", "l"})
            comandos.removeAll(consulta);
        return comandos;
    }
    static ItemDeVenda Item(double qtd, double preco, AjusteDeItem ajuste = {})
    {
        return {"1", "Arroz", "00", qtd, preco, "UN", ajuste};
    }
};

TEST_F(CupomDataRegis, AnItemCarriesItsQuantityPriceAndAdjustmentAsPercent)
{
    // 999.999 goes out in thousandths as 999999, 1.50 in cents over nine digits, and 10 % in
    // hundredths of a percent as 1000. The text field holds the code in six digits, the item's
    // number and the description, padded to 36.
    Driver().VendeItem(Item(999.999, 1.5, {Currency(10)}));
    const QByteArray descricao = QByteArray("000001 001 Arroz").leftJustified(36);
    EXPECT_EQ(Comandos(), QByteArrayList{"A" + descricao + "00" + "999999" + "000000150" + "1000"});

    // A third decimal in the price changes the form: a lower-case letter in front, 1.255 sent in
    // thousandths as 1255, and a letter after the adjustment.
    Driver().VendeItem(Item(1, 1.255));
    EXPECT_EQ(Comandos().value(0),
              "a" + QByteArray("000001 002 Arroz").leftJustified(36) + "00" + "001000" + "000001255" + "0000" + "A");
    // 2.00 off 4 x 5.00 is 10 %.
    Driver().VendeItem(Item(4, 5, {Currency(2), TipoDeAjuste::Valor}));
    EXPECT_EQ(Comandos().value(0).right(4), "1000");
    // A surcharge shows in the command's first letter, not in the sign of the percentage.
    Driver().VendeItem(Item(1, 2, {Currency(1), TipoDeAjuste::Percentual, Variacao::Acrescimo}));
    EXPECT_EQ(Comandos().value(0).left(1), "v");
    EXPECT_EQ(Driver().NumUltItem(), 4);
    EXPECT_EQ(impressora.itens.size(), 4u);
}

TEST_F(CupomDataRegis, WhatDoesNotFitItsFieldIsRefusedBeforeAnythingIsSent)
{
    // The field widths set these limits: 1000 units are 1000000 thousandths, one digit too many,
    // and 100 % would be 10000 in a field of four.
    const ItemDeVenda recusados[] = {
        Item(1000, 1),                                  // six digits of thousandths
        Item(1, 1, {Currency(100)}),                    // 100 % would go out as 10 %
        Item(0, 1, {Currency(1), TipoDeAjuste::Valor}), // a value off an item of nothing
        Item(1, 100'000'000),                           // nine digits of cents
    };
    for (const ItemDeVenda& item : recusados) {
        EXPECT_THROW(Driver().VendeItem(item), EVEVaECFCMDInvalido) << item.Qtd;
        // Queries may still have gone out, since Comandos() filters them; what must not appear is
        // a sale.
        EXPECT_TRUE(Comandos().isEmpty());
    }
    EXPECT_EQ(MensagemLancada([&] { Driver().VendeItem(Item(1000, 1)); }),
              QString("Quantidade deve ser inferior a 9999."));
    // A quantity of zero is accepted by itself. Only an adjustment given as a value needs a total
    // to be turned into a percentage.
    Driver().VendeItem(Item(0, 1));
    EXPECT_EQ(Comandos().value(0).right(4), "0000");
}

TEST_F(CupomDataRegis, AnItemWhoseAnswerIsLostIsSoldOnceAndTheProtocolsBytesInItsTextChangeNoFrame)
{
    // The model books the item but its answer never arrives. A blind repetition by the driver
    // would show as a second 300 in the list.
    impressora.falhas = {FalhaDaLinha::Muda};
    EXPECT_THROW(Driver().VendeItem(Item(1, 3)), EVEVaECFTimeOut);
    EXPECT_EQ(impressora.itens, std::vector<qint64>{300});

    ItemDeVenda item = Item(1, 2);
    // These are the bytes that start and end frames, so the model can only book the 200 if the
    // text does not break the frame. The literal is split because B would otherwise be read as a
    // further hex digit of \x1A.
    item.Descricao = "A\r\xFE\x1A"
                     "B";
    Driver().VendeItem(item);
    EXPECT_EQ(impressora.itens, (std::vector<qint64>{300, 200}));
    EXPECT_EQ(ecf.Estado(), estVenda);
}

TEST_F(CupomDataRegis, AnItemIsCancelledBySendingItsRecordAgain)
{
    Driver().VendeItem(Item(1, 3));
    // Dropping the first letter leaves the record that the cancellation must repeat unchanged
    // after its b.
    const QByteArray registro = Comandos().value(0).mid(1);
    Driver().CancelaItemVendido(1);
    EXPECT_EQ(Comandos(), QByteArrayList{"b" + registro});
    // The cancelled item keeps its place with the value 0, so the numbers of later items do not
    // shift.
    EXPECT_EQ(impressora.itens, std::vector<qint64>{0});
    EXPECT_EQ(MensagemLancada([&] { Driver().CancelaItemVendido(0); }), QString("Item (000) não encontrado"));
    EXPECT_EQ(MensagemLancada([&] { Driver().CancelaItemVendido(2); }), QString("Item (002) não encontrado"));
}

TEST_F(CupomDataRegis, TheSubtotalDiscountGoesWithTheFirstPaymentAndTheFooterHasSixLines)
{
    Driver().VendeItem(Item(2, 5));
    Comandos();
    Driver().SubtotalizaCupom(Currency(-1), "1\n2\n3\n4\n5\n6\n7");
    // One command only: the footer goes at once, while the discount is held back until a payment
    // carries it.
    const QByteArrayList rodape = Comandos();
    ASSERT_EQ(rodape.size(), 1);
    // One letter and six lines of 41 bytes, an S and 40 columns each, make 247. The seventh line
    // is dropped.
    EXPECT_EQ(rodape[0].size(), 1 + 6 * 41);
    EXPECT_EQ(rodape[0].mid(1, 2), "S1");
    EXPECT_FALSE(rodape[0].contains('7'));
    // 2 x 5 less 1 is 9 already, although the printer has not been told of the discount.
    EXPECT_EQ(Driver().Subtotal(), Currency(9));

    Driver().EfetuaPagamento("00", 4, {}, false, 0);
    // The first payment carries 400 cents and then the 100 of the discount; the second one uses
    // the shorter form without it.
    EXPECT_EQ(Comandos(), QByteArrayList{"c00" + QByteArray("00000000000400") + "00000000000100" + "D"});
    EXPECT_EQ(MensagemLancada([&] { Driver().SubtotalizaCupom({}, {}); }), QString("SubTotalizaCupom já efetuado"));
    Driver().EfetuaPagamento("00", 5, {}, false, 0);
    EXPECT_EQ(Comandos(), QByteArrayList{"D00" + QByteArray("00000000000500")});
    // 4 + 5 settles the 9, and the model leaves the sale by itself before FechaCupom is called.
    EXPECT_EQ(impressora.estado, 'L');

    Driver().FechaCupom({}, 0);
    // Closing has cleared the mark that made the earlier call fail, and a footer of blanks sends
    // nothing.
    Driver().SubtotalizaCupom({}, " ");
    EXPECT_TRUE(Comandos().isEmpty());
}

TEST_F(CupomDataRegis, CancellingACouponOfNothingPaysNothingAndSendsNoCancel)
{
    Driver().VendeItem(Item(0, 1));
    Comandos();
    Driver().CancelaCupom();
    // The cancellation pays the coupon off first. With a total of zero that payment is enough and
    // no F follows.
    EXPECT_EQ(Comandos(), QByteArrayList{"D00" + QByteArray("00000000000000")});

    Driver().VendeItem(Item(1, 3));
    Comandos();
    Driver().CancelaCupom();
    EXPECT_EQ(Comandos(), (QByteArrayList{"D00" + QByteArray("00000000000300"), "F"}));
    // Only the 300 of the second coupon join the 150 already in the model's books.
    EXPECT_EQ(impressora.cancelamentos, 150 + 300);
}

TEST_F(CupomDataRegis, TheStateFileKeepsTheOpenCouponForThisPrinterOnly)
{
    Driver().VendeItem(Item(1, 3));
    Driver().VendeItem(Item(2, 1.5));
    // The file is written as items are sold, not on closing. Its keys count from 000, while
    // CancelaItemVendido counts from 1.
    EXPECT_EQ(Ini::Carregar(Driver().ArqINI()).Chaves("Itens"), (QStringList{"000", "001"}));
    Driver().SubtotalizaCupom({}, {});
    const Ini ini = Ini::Carregar(Driver().ArqINI());
    EXPECT_EQ(ini.Ler("ECF", "NumSerie"), "DR12345");
    // 3 + 2 x 1.5.
    EXPECT_EQ(ini.Ler("Variaveis", "TotalAcumulado"), "6");
    EXPECT_EQ(ini.Chaves("Itens"), (QStringList{"000", "001"}));

    ecf.Desativar();
    ecf.Ativar();
    EXPECT_EQ(Driver().NumUltItem(), 2);
    // Cancelling sends the item's record again, so the record has to outlast the reactivation.
    Driver().CancelaItemVendido(2);
    EXPECT_EQ(impressora.itens.back(), 0);

    ecf.Desativar();
    // With another serial number the saved coupon is not taken up, and the count starts from 0.
    impressora.numeroSerie = "OUTRA01";
    ecf.Ativar();
    EXPECT_EQ(Driver().NumUltItem(), 0);
}

TEST_F(CupomDataRegis, ANonFiscalItemGoesToATotalizerFrom90To99)
{
    Driver().RegistraItemNaoFiscal("90", 50, {});
    EXPECT_EQ(Comandos(), QByteArrayList{"A" + QByteArray(36, '_') + "90" + "001000" + "000005000" + "000000"});
    EXPECT_EQ(MensagemLancada([&] { Driver().RegistraItemNaoFiscal("01", 5, {}); }),
              QString("CodCnf fora da faixa permitida de 90 a 99"));
    EXPECT_EQ(MensagemLancada([&] { Driver().CancelaNaoFiscal(); }),
              QString("Impressora Dataregis não possui esse recurso"));
}

TEST_F(CupomDataRegis, TheOldDialectsTablesAreReadInEntriesOfTheirOwnSize)
{
    // The first entry takes 19 bytes: a letter, four digits and a total of 123 cents. S05 takes
    // three, so a fixed stride would miss the T07 right behind it.
    impressora.tabela["p"] = {"T1800"
                              "00000000000123"
                              "S05T07" +
                              QByteArray(14, '9')};
    Driver().CarregaAliquotas();
    const TVEVaECFAliquotas& aliquotas = Driver().Aliquotas();
    ASSERT_EQ(aliquotas.size(), 3u);
    EXPECT_EQ(aliquotas[0].Total, Currency(1.23));
    EXPECT_EQ(aliquotas[1].Aliquota, 5);
    EXPECT_EQ(aliquotas[1].Tipo, Tributo::ISSQN);
    EXPECT_EQ(aliquotas[2].Aliquota, 7); // "T07" reads "T0700"
    EXPECT_EQ(aliquotas[2].Indice, "02");

    impressora.tabela.clear();
    const TVEVaECFComprovantesNaoFiscais& comprovantes = Driver().ComprovantesNaoFiscais();
    ASSERT_EQ(comprovantes.size(), 4u);
    // The index does not follow the position: the second entry is 02 and the third is 90.
    EXPECT_EQ(comprovantes[1].Indice, "02");
    EXPECT_EQ(comprovantes[2].Indice, "90");
    EXPECT_EQ(comprovantes[2].Total, Currency(30));
    const TVEVaECFFormaPagamento* cartao = Driver().AchaFPGIndice("01");
    ASSERT_NE(cartao, nullptr);
    EXPECT_TRUE(cartao->PermiteVinculado);
    EXPECT_EQ(cartao->Total, Currency(25.5));
}

TEST_F(CupomDataRegis, AFailedLoadLeavesTheListToBeAskedAgain)
{
    // The refusal is given once. If the failed load were remembered as an empty list, the next
    // call would return 0 entries instead of asking again.
    impressora.Responder("L", ImpressoraDataRegis::Codigo('I'));
    EXPECT_THROW(Driver().FormasPagamento(), EVEVaECFSemResposta);
    EXPECT_EQ(Driver().FormasPagamento().size(), 2u);
}

TEST_F(CupomDataRegis, TheChequeTakesItsBanksModelFromTheTable)
{
    Driver().ImprimeCheque({"1", Currency(-12.5), "Fulano", "Recife", QDate(2024, 3, 15)});
    ASSERT_EQ(impressora.impressos.size(), 1);
    // The sign of -12.5 is dropped, and the names are padded to 50 and 20 bytes.
    EXPECT_EQ(impressora.impressos[0], "UA02750412070010001325" + QByteArray("00000000001250") +
                                           QByteArray("Fulano").leftJustified(50) +
                                           QByteArray("Recife").leftJustified(20) + "150324");
    EXPECT_EQ(MensagemLancada([&] {
                  Driver().ImprimeCheque({"998", 1});
              }),
              QString("Modelo de cheque do Banco: 998 não encontrado"));

    const QString arquivo = pasta.Caminho("faltando.txt");
    EXPECT_EQ(MensagemLancada([&] { Driver().SetArqPrgBcoTXT(arquivo); }),
              "Arquivo " + arquivo + " não encontrado. Valores padrões serão utilizados.");
    // The message is raised, yet the 83 default models remain usable. A file that does exist
    // replaces them all instead of adding to them.
    EXPECT_EQ(Driver().ModelosCheque().size(), 83);
    Driver().SetArqPrgBcoTXT(pasta.Gravar("prgbco.txt", "998BANCO DO TESTE         12345678901234567890\n"));
    EXPECT_EQ(Driver().ModelosCheque(), QStringList{"998BANCO DO TESTE         12345678901234567890"});
    EXPECT_EQ(MensagemLancada([&] { Driver().CancelaImpressaoCheque(); }),
              QString("Impressora DataRegis não possui comando para cancelar a impressão de cheques. \r\n"
                      "Por favor desligue e ligue a impressora ou insira um documento."));
}

TEST_F(CupomDataRegis, TheNewDialectReadsItsCountersFromOneReply)
{
    // The dialect is settled on activation, so the version must change while the component is
    // inactive.
    ecf.Desativar();
    impressora.versao = "01.04";
    impressora.acrescimos = 77;
    ecf.Ativar();
    EXPECT_EQ(ecf.NumCRZ(), "000040");
    EXPECT_EQ(ecf.NumCRO(), "002");
    EXPECT_EQ(ecf.NumCOOInicial(), "000090");
    EXPECT_EQ(ecf.VendaBruta(), Currency(1234567.89));
    EXPECT_EQ(ecf.TotalAcrescimos(), Currency(0.77));
    // Compared in whole cents, a figure beyond the range of a signed 32-bit integer.
    EXPECT_EQ(ecf.GrandeTotal().Centavos(), 2'150'012'345ULL);
    ecf.LerTotaisAliquota();
    EXPECT_EQ(ecf.ECF().Aliquotas().front().Total, Currency(123.45));
    EXPECT_EQ(ecf.TotalIsencao(), Currency(20));
    EXPECT_TRUE(ecf.ComprovantesNaoFiscais().empty());
    EXPECT_THROW(Driver().LeituraMemoriaFiscal(Periodo{QDate(2024, 3, 1), QDate(2024, 3, 2)}, false), EVEVaECFErro);
}

} // namespace
} // namespace velvora::test
