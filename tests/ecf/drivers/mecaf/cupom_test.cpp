// The coupon, the documents, the readings and the peripherals, carried out by the printer model, which keeps its own
// books and refuses a command whose fields are wrong.
#include "support/mecaf/bancada_mecaf.h"

namespace velvora::test {
namespace {

using namespace ecf;

class CupomMecaf : public BancadaMecaf {
protected:
    // The version goes into register 47 before the activation, because the driver chooses its
    // command formats by it. The tables are loaded here so that their readings don't mix with a
    // test's commands.
    explicit CupomMecaf(const QByteArray& versao = "0301")
    {
        impressora.registros[47] = versao;
        ecf.Ativar();
        ecf.CarregaAliquotas();
        ecf.CarregaFormasPagamento();
        ecf.CarregaComprovantesNaoFiscais();
        impressora.Recolher();
    }

    TVEVaECFClass& Driver() { return ecf.ECF(); }

    /// The commands of the action, without the reads of registers and status.
    QByteArrayList Enviados(auto&& acao)
    {
        // The driver reads registers and status between its commands, and how often it does so is
        // not what these tests check. Filtering those readings out leaves the commands that make
        // the printer act.
        impressora.Recolher();
        acao();
        QByteArrayList comandos = impressora.Recolher();
        comandos.removeIf([](const QByteArray& comando) { return comando.startsWith("34M") || comando == "32"; });
        return comandos;
    }

    // Returns the sale command alone, or an empty array when nothing was sent.
    QByteArray Item(const ItemDeVenda& item)
    {
        return Enviados([&] { Driver().VendeItem(item); }).value(0);
    }

    // Opens a coupon worth 10.00 (2 x 5.00), the amount that the tests of subtotals and payments
    // reckon with.
    void AbrirComUmItem()
    {
        Driver().AbreCupom();
        Driver().VendeItem({.Codigo = "1", .Descricao = "Pao", .Aliquota = "T00", .Qtd = 2, .ValorUnitario = 5});
    }
};

class CupomMecafAntiga : public CupomMecaf {
protected:
    // Version 0100 makes the driver use the older formats; everything else is as in the base
    // fixture.
    CupomMecafAntiga() : CupomMecaf("0100") {}
};

TEST_F(CupomMecaf, ACouponSellsDiscountsCancelsAndPaysOnBothSidesAlike)
{
    const TotalGeral antes = ecf.GrandeTotal();
    ecf.AbreCupom();
    EXPECT_EQ(ecf.Estado(), estVenda);
    ecf.VendeItem({"1", "Pao", "18", 2, 5, "UN", {10}});
    ecf.VendeItem({"2", "Leite", "FF", 1.5, 4, "LT", {Currency(0.5), TipoDeAjuste::Valor}});
    ecf.VendeItem({"3", "Cafe", "18", 1, 7, "UN"});
    ecf.CancelaItemVendido(3);
    // Item by item in cents: 10.00 less ten percent is 900, 1.5 x 4.00 less 0.50 is 550, and the
    // cancelled third item stays in the list as zero.
    EXPECT_EQ(impressora.itens, (std::vector<qint64>{900, 550, 0}));
    ecf.SubtotalizaCupom(Currency(-1));
    EXPECT_EQ(ecf.Estado(), estPagamento);
    // 14.50 less the discount of 1.00 leaves 13.50. The two payments of 10.00 exceed that by 6.50,
    // the change checked at the end.
    EXPECT_EQ(ecf.Subtotal(), Currency(13.5));
    ecf.EfetuaPagamento("01", 10, "NSU 123");
    ecf.EfetuaPagamento("00", 10);
    const QByteArrayList fechamento = Enviados([&] { ecf.FechaCupom("Obrigado"); });
    ASSERT_EQ(fechamento.size(), 1);
    EXPECT_TRUE(fechamento[0].startsWith("08S"));
    EXPECT_EQ(impressora.linhas.value(0), QByteArray("Obrigado").leftJustified(48));
    EXPECT_EQ(ecf.Estado(), estLivre);
    EXPECT_EQ(ecf.GrandeTotal().Centavos() - antes.Centavos(), 1350U);
    EXPECT_EQ(ecf.NumCupom(), "000124");
    EXPECT_EQ(impressora.Troco(), 650);
}

TEST_F(CupomMecaf, AnItemGoesFieldByField)
{
    Driver().AbreCupom();
    // Recent firmware: no mark with long descriptions, six digits of quantity, the price in cents.
    ecf.Ajustes().DescricaoGrande = true;
    // In order: six digits of quantity with three decimals, eleven of price in cents, the rate,
    // the discount, the unit, the code in 13 columns, a line digit and the description. A
    // percentage is "%" and four digits; a value is "&" and fifteen. Accents become plain letters.
    EXPECT_EQ(Item({"789", "Pão francês", "T00", 2.5, 8, "kg", {10}}),
              "11" + QByteArray("002500") + "00000000800" + "T00" + "%1000" + "kg" + "789          " + "0" +
                  QByteArray("Pao frances").leftJustified(20));
    EXPECT_EQ(Item({"2", "Leite", "F00", 1, 4.5, "UN", {Currency(1.5), TipoDeAjuste::Valor}}),
              "11" + QByteArray("001000") + "00000000450" + "F00" + "&000000000000150" + "UN" + "2            " + "0" +
                  QByteArray("Leite").leftJustified(20));

    // A long description goes in lines of 38 columns, with their number in the digit before it: 45
    // characters need two lines, so 76 bytes are sent, and 200 are cut to five lines, 190 bytes.
    // With up to 20 characters, or with the setting off, the digit is 0 and the field has 20
    // columns.
    const struct {
        int tamanho;
        bool grande;
        int linhas;
        qsizetype enviados;
    } descricoes[] = {{45, true, 2, 76}, {200, true, 5, 190}, {45, false, 0, 20}, {20, true, 0, 20}};
    for (const auto& caso : descricoes) {
        ecf.Ajustes().DescricaoGrande = caso.grande;
        const QByteArray comando =
            Item({.Codigo = "1", .Descricao = QString(caso.tamanho, 'x'), .Aliquota = "T00", .ValorUnitario = 1});
        const qsizetype inicio = comando.size() - caso.enviados;
        EXPECT_EQ(comando.mid(inicio - 1, 1), QByteArray::number(caso.linhas)) << caso.tamanho;
        EXPECT_EQ(comando.mid(inicio).trimmed(), QByteArray(std::min<int>(caso.tamanho, caso.grande ? 190 : 20), 'x'))
            << caso.tamanho;
        // With DescricaoGrande off, a "-" stands before the quantity. With it on, the quantity
        // comes at once, and its first digit here is 0.
        EXPECT_EQ(comando.mid(2, 1), caso.grande ? "0" : "-") << caso.tamanho;
    }
    EXPECT_EQ(impressora.itens.size(), 6u); // each one taken by the printer
}

TEST_F(CupomMecafAntiga, OlderFirmwareMarksThePriceDecimalsAndSendsSevenDigitsOfQuantity)
{
    Driver().AbreCupom();
    // "H" announces a price in thousandths and "G" one in cents; the seven digits of quantity have
    // three decimals in both. 1.999 goes as 1999 after an "H", and the model rounds the item to
    // 200 cents.
    const struct {
        double qtd, preco;
        const char* campos;
        qint64 total;
    } casos[] = {
        {1, 1.999, "H000100000000001999", 200},
        {1, 2.5, "G000100000000000250", 250},
        {1.5, 2, "G000150000000000200", 300},
    };
    for (const auto& caso : casos) {
        const QByteArray comando =
            Item({.Codigo = "1", .Descricao = "Pao", .Aliquota = "T00", .Qtd = caso.qtd, .ValorUnitario = caso.preco});
        EXPECT_EQ(comando.mid(2, 19), caso.campos);
        EXPECT_EQ(impressora.itens.back(), caso.total) << caso.campos;
    }
}

TEST_F(CupomMecaf, ANumberThatDoesNotFitItsDigitsIsRefusedBeforeAnythingIsSent)
{
    Driver().AbreCupom();
    impressora.Recolher();
    const ItemDeVenda casos[] = {
        {.Codigo = "1", .Aliquota = "T00", .Qtd = 1000, .ValorUnitario = 1}, // six digits with three decimals
        {.Codigo = "1", .Aliquota = "T00", .Qtd = 1, .ValorUnitario = 1e9},  // eleven digits of cents
        {.Codigo = "1",
         .Aliquota = "T00",
         .ValorUnitario = 1,
         .Ajuste = {Currency(100.5)}}, // a percentage of four digits
    };
    for (const ItemDeVenda& item : casos)
        EXPECT_THROW(Driver().VendeItem(item), EVEVaECFCMDInvalido);
    // This quantity is refused by a check of its own with a readable message; 1000 above passes
    // that check and fails only because its digits don't fit.
    EXPECT_EQ(MensagemLancada<EVEVaECFCMDInvalido>([&] { Driver().VendeItem({.Qtd = 10000}); }),
              QString("Quantidade deve ser inferior a 9999."));
    EXPECT_EQ(MensagemLancada<EVEVaECFCMDInvalido>([&] {
                  Driver().VendeItem({.ValorUnitario = 1, .Ajuste = {1, TipoDeAjuste::Valor, Variacao::Acrescimo}});
              }),
              QString("ECF Mecaf não permite Acréscimo por Item"));
    // The value of a payment has fifteen digits and this amount in cents has sixteen.
    EXPECT_THROW(Driver().EfetuaPagamento("00", Currency::DeCentavos(1'000'000'000'000'000), {}, false, 0),
                 EVEVaECFCMDInvalido);
    // The refusals come from the driver before anything is sent, so the coupon stays open and
    // unchanged and can go on with a corrected item.
    EXPECT_TRUE(impressora.Recolher().isEmpty());
    EXPECT_TRUE(impressora.itens.empty());
}

TEST_F(CupomMecaf, ACallersControlBytesNeverChangeTheFrame)
{
    Driver().AbreCupom();
    // Each control byte becomes one blank, so the fields keep their places: the code still begins
    // at byte 30 and the description fills the last 20. The "$" is printable and stays.
    const QByteArray comando = Item({.Codigo = "1\x03", .Descricao = "Pao\x02\x1B$", .Aliquota = "T00", .Qtd = 1});
    EXPECT_EQ(comando.right(20), QByteArray("Pao  $").leftJustified(20));
    EXPECT_EQ(comando.mid(30, 13), "1            ");
    EXPECT_EQ(impressora.itens.size(), 1u);
    // Accented letters lose their accent. The next four bytes, which have no plain equivalent in
    // the conversion or aren't printable, become blanks, while \b, \n and \r pass through.
    EXPECT_EQ(ImprimivelMecaf("\xC1\xC7\xC9\xD5\xDC\xE0\xE7\xEA\xF1\xF5\xFC\xC5\xD7\x7F\x01\b\n\r~"),
              QByteArray("ACEOUacenou    \b\n\r~"));
}

TEST_F(CupomMecaf, TheSubtotalMarksOnlyASurchargeAndTheCashFormClosesAnOverpayment)
{
    AbrirComUmItem();
    // The value itself carries no sign: "@" marks a surcharge and its absence means a discount.
    // From 10.00, adding 1.50 and taking off 2.00 leaves the 950 cents checked below.
    EXPECT_EQ(Enviados([&] { Driver().SubtotalizaCupom(Currency(1.5), {}); }), QByteArrayList{"06@&000000000000150"});
    EXPECT_EQ(Enviados([&] { Driver().SubtotalizaCupom(Currency(-2), {}); }), QByteArrayList{"06&000000000000200"});
    EXPECT_EQ(impressora.Subtotal(), 950);
    // Recent firmware drops the observation; paying more than the subtotal ends the payments with a zero in cash.
    EXPECT_EQ(Enviados([&] { Driver().EfetuaPagamento("01", 5, "NSU 1", false, 0); }),
              QByteArrayList{"0701000000000000500"});
    // The payments now add up to 10.00 against 9.50. The extra command in form 00 with a value of
    // zero ends the payments, and the model then has 50 cents of change.
    EXPECT_EQ(Enviados([&] { Driver().EfetuaPagamento("00", 5, {}, false, 0); }),
              (QByteArrayList{"0700000000000000500", "0700000000000000000"}));
    EXPECT_EQ(impressora.Troco(), 50);
}

TEST_F(CupomMecafAntiga, OlderFirmwarePrintsThePaymentsObservationInTwoOrFourLines)
{
    AbrirComUmItem();
    // A single character goes as it is. A longer text gets a "2" and is padded to 40 columns, or,
    // past 40, a "4" and 80 columns, where the rest is cut off. Four payments of 1.00 stay below
    // the coupon's 10.00, so no closing payment gets in among the commands.
    const struct {
        QByteArray observacao, enviado;
    } casos[] = {
        {"A", "A"},
        {"NSU 1", "2" + QByteArray("NSU 1").leftJustified(40)},
        {QByteArray(42, 'x'), "4" + QByteArray(42, 'x').leftJustified(80)},
        {QByteArray(90, 'x'), "4" + QByteArray(80, 'x')},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(Enviados([&] { Driver().EfetuaPagamento("01", 1, caso.observacao, false, 0); }),
                  QByteArrayList{"0701000000000000100" + caso.enviado});
}

TEST_F(CupomMecaf, OnePaymentOfACouponHoldsItsLinkedVoucherOnceThePrinterTookIt)
{
    AbrirComUmItem();
    // The printer refuses the first payment. The driver may note the linked voucher only after the
    // printer has accepted the payment; otherwise the repetition below would be refused as a
    // second voucher.
    impressora.Responder("07", ImpressoraMecaf::Recusa(58));
    EXPECT_THROW(Driver().EfetuaPagamento("01", 2, {}, true, 0), EVEVaECFSemResposta);
    Driver().EfetuaPagamento("01", 2, {}, true, 0); // the refused payment again, with its voucher
    impressora.Recolher();
    EXPECT_THAT(MensagemLancada<EVEVaECFErro>([&] { Driver().EfetuaPagamento("00", 2, {}, true, 0); }),
                Contem("Comprovante não Fiscal Viculado por Cupom."));
    EXPECT_TRUE(impressora.Recolher().isEmpty());
    // The new subtotal clears that note, so a payment with a voucher is accepted again.
    Driver().SubtotalizaCupom({}, {});
    Driver().EfetuaPagamento("00", 2, {}, true, 0);
}

TEST_F(CupomMecafAntiga, TheClosingObservationGoesInPaddedLinesWithItsLength)
{
    AbrirComUmItem();
    Driver().EfetuaPagamento("00", 10, {}, false, 0);
    // The three digits give the length of what follows: 40 padded columns and a line feed make
    // 041.
    EXPECT_EQ(Enviados([&] { Driver().FechaCupom("Obrigado", 0); }),
              QByteArrayList{"08S041" + QByteArray("Obrigado").leftJustified(40) + '\n'});
    AbrirComUmItem();
    Driver().EfetuaPagamento("00", 10, {}, false, 0);
    // Ten lines are given but eight are sent, 8 x 41 = 328 bytes; the last two are dropped.
    const QByteArray longa = QByteArrayList(10, "linha").join('\n');
    const QByteArray enviado = Enviados([&] { Driver().FechaCupom(longa, 0); }).value(0);
    EXPECT_EQ(enviado.left(6), "08S328"); // eight lines of 41
    EXPECT_EQ(enviado.count('\n'), 8);
}

TEST_F(CupomMecaf, ACancellationThatFindsNoItemSellsOneCentFirst)
{
    Driver().AbreCupom();
    // The printer refuses to cancel a coupon that has no items. The driver then sells one item for
    // a cent and repeats the cancellation, which shows in the model's total as 150 + 1.
    EXPECT_EQ(Enviados([&] { Driver().CancelaCupom(0); }),
              (QByteArrayList{"14",
                              "11-" + QByteArray("001000") + "00000000001" + "N00" + "%0000" + "  " + "00000        " +
                                  "0" + "CUPOM SERA CANCELADO",
                              "14"}));
    EXPECT_EQ(impressora.cancelamentos, 150 + 1);
    EXPECT_EQ(ecf.Estado(), estLivre);

    // A refusal with another code doesn't set off that sale: it is raised as an exception with the
    // printer's own text.
    impressora.Responder("14", ImpressoraMecaf::Recusa(32));
    EXPECT_EQ(MensagemLancada<EVEVaECFSemResposta>([&] { Driver().CancelaCupom(0); }),
              "Erro retornado pela Impressora: Mecaf\r\n\r\nCupom anterior não pode ser cancelado");
}

TEST_F(CupomMecaf, TheCashMovementsReportsAndLinkedVoucherOpenPrintAndClose)
{
    ecf.Sangria(50, "Cofre");
    // The voucher's register holds its total in cents from byte 16 on. It stood at 3000, and the
    // 50.00 adds 5000.
    EXPECT_EQ(impressora.registros[66].mid(16).toLongLong(), 3000 + 5000);

    EXPECT_EQ(Enviados([&] {
                  ecf.RelatorioGerencial({"Linha 1", "Linha 2"});
              }),
              (QByteArrayList{"151", "260" + QByteArray("Linha 1").leftJustified(48),
                              "260" + QByteArray("Linha 2").leftJustified(48), "21"}));
    // Closing with nothing open sends nothing.
    EXPECT_TRUE(Enviados([&] { ecf.FechaRelatorio(); }).isEmpty());

    ecf.AbreCupom();
    ecf.VendeItem({"1", "Pao", "18", 1, 10, "UN"});
    ecf.SubtotalizaCupom();
    // The last argument marks this payment as the one with a linked voucher. The voucher can only
    // be opened with 20 after the coupon has been closed.
    ecf.EfetuaPagamento("01", 10, "", true);
    ecf.FechaCupom();
    EXPECT_EQ(Enviados([&] { ecf.CupomVinculado(ecf.NumCupom(), "01", "", 10, {"Via do cliente"}); }),
              (QByteArrayList{"20", "260" + QByteArray("Via do cliente").leftJustified(48), "21"}));

    ecf.AbreNaoFiscal();
    // The observation is printed with the item, so it stays in the printed lines even though the
    // voucher is cancelled afterwards.
    ecf.RegistraItemNaoFiscal("16", 5, "Troco inicial");
    ecf.CancelaNaoFiscal();
    EXPECT_EQ(ecf.Estado(), estLivre);
    EXPECT_EQ(impressora.linhas.last(), QByteArray("Troco inicial").leftJustified(48));
}

TEST_F(CupomMecaf, TheDayClosesWithXAndZAndTheMemoryIsReadByDatesOrReductions)
{
    EXPECT_EQ(Enviados([&] { ecf.LeituraX(); }), QByteArrayList{"150"});
    // The model gets the date of the test's clock before the ReducaoZ, so that the movement date
    // read afterwards can be compared with it.
    impressora.hoje = relogio.agora.date();
    Driver().ReducaoZ({});
    EXPECT_EQ(ecf.Estado(), estBloqueada);
    EXPECT_EQ(ecf.NumCRZ(), "0041");
    EXPECT_EQ(ecf.VendaBruta(), Currency());
    EXPECT_EQ(ecf.DataMovimento().date(), relogio.agora.date());

    const Periodo marco{QDate(2024, 3, 1), QDate(2024, 3, 15)};
    // Dates go as day, month and two digits of the year, reductions as four digits each: 1 to 40
    // is 0001 and 0040. The serial readings below send the same limits, which the model repeats in
    // its second line.
    EXPECT_EQ(Enviados([&] { Driver().LeituraMemoriaFiscal(marco, false); }), QByteArrayList{"17010324150324"});
    EXPECT_EQ(Enviados([&] { Driver().LeituraMemoriaFiscal(Faixa{1, 40}, false); }), QByteArrayList{"1800010040"});
    EXPECT_EQ(Driver().LeituraMemoriaFiscalSerial(Faixa{1, 40}, false),
              (QStringList{"LEITURA DA MEMORIA FISCAL", "CRZ 0040  00010040", "FIM"}));
    EXPECT_EQ(Driver().LeituraMemoriaFiscalSerial(marco, false).value(1), "CRZ 0040  010324150324");
}

TEST_F(CupomMecaf, TheDrawerTheClockTheRoundingAndTheCheque)
{
    const auto antes = relogio.dormido;
    EXPECT_EQ(Enviados([&] { Driver().AbreGaveta(); }), QByteArrayList{"240\x14P"});
    // The driver waits at least 300 ms after opening the drawer. The wait is measured on the
    // test's clock, which adds up the time slept.
    EXPECT_GE(relogio.dormido - antes, std::chrono::milliseconds(300));
    EXPECT_TRUE(Driver().GavetaAberta());

    // Without an argument the call reverses the current setting, so the first one sends "27+" and
    // the second "27-".
    EXPECT_EQ(Enviados([&] { Driver().MudaHorarioVerao(); }), QByteArrayList{"27+"});
    EXPECT_TRUE(ecf.ECF().HorarioVerao());
    EXPECT_EQ(Enviados([&] { Driver().MudaHorarioVerao(); }), QByteArrayList{"27-"});

    EXPECT_FALSE(Driver().Arredonda());
    EXPECT_EQ(Enviados([&] { Driver().MudaArredondamento(true); }), QByteArrayList{"501"});
    EXPECT_TRUE(Driver().Arredonda()); // read again after the change

    // The amount goes in fifteen digits of cents, the payee in 80 columns and the city in 20, then
    // the date and the free text. The texts are converted as in a sale: accents are dropped and
    // the control byte becomes a blank.
    EXPECT_EQ(Enviados([&] {
                  Driver().ImprimeCheque({"001", Currency(123.45), "José da Silva", "Goiânia", QDate(2024, 3, 15),
                                          "Pagamento\x03 de março"});
              }),
              (QByteArrayList{"011", QByteArray("02$KH\n$\n$$($$K") + "000000000012345" +
                                         QByteArray("Jose da Silva").leftJustified(80) +
                                         QByteArray("Goiania").leftJustified(20) + "1150324" + "Pagamento  de marco"}));
    EXPECT_EQ(Enviados([&] { Driver().CancelaImpressaoCheque(); }), QByteArrayList{"04"});
}

TEST_F(CupomMecafAntiga, OlderFirmwareSendsTheConsumersDocumentWithTheOpening)
{
    // The document is set before the coupon is opened, as this firmware takes it in the opening
    // command itself, padded to 28 columns. The consumer is then marked as sent.
    ecf.Consumidor().AtribuiConsumidor("123.456.789-09");
    EXPECT_EQ(Enviados([&] { Driver().AbreCupom(); }),
              QByteArrayList{"10" + QByteArray("123.456.789-09").leftJustified(28)});
    EXPECT_TRUE(Driver().Consumidor.Enviado());
}

} // namespace
} // namespace velvora::test
