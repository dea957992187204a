// The coupon, the documents, the readings and the peripherals, carried out by the printer model, which keeps its own
// books and refuses a command that is out of place.
#include "ecf/kit/tentativas.h"
#include "support/swedastx/bancada_swedastx.h"

namespace velvora::test {
namespace {

using namespace ecf;

// The printer model holds the registers and the totals, and the tests compare both the commands
// sent and the books that result. The tables are loaded once here, so later lookups of rates,
// payments and reports find their entries without adding commands to a test.
class CupomSwedaSTX : public BancadaSwedaSTX {
protected:
    CupomSwedaSTX()
    {
        // The report names take 26 columns each, so the padding keeps GERAL at the start of the
        // second field. The registers must be filled before the tables are loaded below.
        impressora.registros["F1"] = QByteArray("TEF").leftJustified(26) + QByteArray("GERAL").leftJustified(26);
        impressora.registros["F2"] = "00090001";
        ecf.Ativar();
        ecf.CarregaAliquotas();
        ecf.CarregaFormasPagamento();
        ecf.CarregaComprovantesNaoFiscais();
        ecf.CarregaRelatoriosGerenciais();
        // Discards the commands of activation and loading, so a test that collects directly starts
        // from its own.
        impressora.Recolher();
    }

    TVEVaECFSwedaSTX& Driver() { return static_cast<TVEVaECFSwedaSTX&>(ecf.ECF()); }

    /// The commands of the action, without the information commands.
    QByteArrayList Enviados(auto&& acao)
    {
        // The first collection throws away whatever earlier steps sent; the second holds what the
        // action sent.
        impressora.Recolher();
        acao();
        QByteArrayList comandos = impressora.Recolher();
        // Information commands start with 34 and depend on what the driver chooses to ask, so they
        // would make the expected lists brittle.
        comandos.removeIf([](const QByteArray& comando) { return comando.startsWith("34"); });
        return comandos;
    }

    // Leaves a coupon open with 2 x 5,00, that is 1000 cents, an amount the cancellation test
    // counts on.
    void AbrirComUmItem()
    {
        Driver().AbreCupom();
        Driver().VendeItem({.Codigo = "1", .Descricao = "Pao", .Aliquota = "T01", .Qtd = 2, .ValorUnitario = 5});
    }
};

TEST_F(CupomSwedaSTX, ACouponSellsDiscountsCancelsAndPaysOnBothSidesAlike)
{
    // Taken beforehand so that the check at the end measures this coupon alone.
    const TotalGeral antes = ecf.GrandeTotal();
    // The component takes the rate as "18" and the driver sends it as T18,00%. A discount given
    // with the item goes as a command of its own right after it.
    EXPECT_EQ(Enviados([&] {
                  ecf.AbreCupom();
                  ecf.VendeItem({"1", "Pao", "18", 2, 5, "UN", {10}});
                  ecf.VendeItem({"2", "Leite", "FF", 1.5, 4, "LT"});
                  ecf.VendeItem({"3", "Cafe", "18", 1, 7, "UN"});
                  ecf.CancelaItemVendido(3);
              }),
              (QByteArrayList{"01", "02|2,000|1|5,00|UN|T18,00%|Pao|T", "03|10,00%", "02|1,500|2|4,00|LT|F1|Leite|T",
                              "02|1,000|3|7,00|UN|T18,00%|Cafe|T", "05|3"}));
    // In cents: 2 x 5,00 less 10% is 900, and 1,5 x 4,00 is 600. The cancelled third item keeps
    // its place with zero, so the numbering of the items does not shift.
    EXPECT_EQ(impressora.itens, (std::vector<qint64>{900, 600, 0}));
    EXPECT_EQ(ecf.Estado(), estVenda);
    // A negative adjustment is a discount and goes as 55 without its sign, before the 64 that
    // closes the subtotal. 15,00 less 1,00 leaves the 14,00 checked below.
    EXPECT_EQ(Enviados([&] { ecf.SubtotalizaCupom(Currency(-1)); }), (QByteArrayList{"55|1,00", "64"}));
    EXPECT_EQ(ecf.Estado(), estPagamento);
    EXPECT_EQ(ecf.Subtotal(), Currency(14));
    // Two payments of 10,00 against 14,00 make 20,00 paid and 6,00 of change.
    ecf.EfetuaPagamento("01", 10, "NSU 123");
    ecf.EfetuaPagamento("02", 10);
    EXPECT_EQ(ecf.ECF().LerTotal(Totalizador::TotalPago), Currency(20));
    ecf.FechaCupom("Obrigado");
    EXPECT_EQ(ecf.Estado(), estLivre);
    // The grand total grows by the net 14,00; the cancelled item and the discounts do not enter
    // this difference.
    EXPECT_EQ(ecf.GrandeTotal().Centavos() - antes.Centavos(), 1400U);
    EXPECT_EQ(ecf.ECF().LerTotal(Totalizador::TotalTroco), Currency(6));
    EXPECT_EQ(ecf.NumCupom(), "000124");
}

TEST_F(CupomSwedaSTX, AnItemGoesFieldByFieldAndIsRefusedBeforeSendingWhenItsRateIsMissing)
{
    Driver().AbreCupom();
    const ItemDeVenda item{.Codigo = "7891234567890123",
                           .Descricao = QString(40, 'x'),
                           .Aliquota = "T01",
                           .Qtd = 1.5,
                           .ValorUnitario = 2.99,
                           .Unidade = "UN"};
    // The code is cut to 14 characters and the description to 33, while the rate's index T01 is
    // turned into its percentage.
    EXPECT_EQ(Enviados([&] { Driver().VendeItem(item); }),
              QByteArrayList{"02|1,500|78912345678901|2,99|UN|T18,00%|" + QByteArray(33, 'x') + "|T"});
    // The flag changes the last field from T to A, and stays on for the sales that follow.
    Driver().ArredondaItemMFD = true;
    EXPECT_TRUE(Enviados([&] { Driver().VendeItem(item); }).value(0).endsWith("|A"));
    EXPECT_EQ(Enviados([&] { Driver().VendeItem({.Codigo = "2", .Descricao = "Leite", .Aliquota = "F1", .Qtd = 1}); }),
              QByteArrayList{"02|1,000|2|0,00||F1|Leite|A"});
    // A caller's bars and frame bytes never divide a command's fields.
    EXPECT_EQ(Enviados([&] {
                  // Each such character turns into one space, so the two side by side leave two
                  // spaces in the description; the unit, with nothing else in it, goes empty.
                  Driver().VendeItem({.Codigo = "1|2", .Descricao = "Pao\x03|x", .Aliquota = "F1", .Unidade = "\x02"});
              }),
              QByteArrayList{"02|1,000|1 2|0,00||F1|Pao  x|A"});

    // Both refusals happen in the driver. The count of four below covers the four sales already
    // sent and proves that neither of these reached the printer.
    EXPECT_EQ(MensagemLancada<EVEVaECFCMDInvalido>([&] { Driver().VendeItem({.Aliquota = "T09"}); }),
              QString("Aliquota não encontrada: T09"));
    EXPECT_EQ(MensagemLancada<EVEVaECFCMDInvalido>([&] { Driver().VendeItem({.Aliquota = "F1", .Qtd = 10000}); }),
              QString("Quantidade deve ser inferior a 9999."));
    EXPECT_EQ(impressora.itens.size(), 4u);

    // Activation reads this byte of I1, so the change takes effect after the component is closed
    // and opened again. With D there the item goes without its last field.
    impressora.registros["I1"].replace(81, 1, "D");
    ecf.Desativar();
    ecf.Ativar();
    // Set after the reactivation on purpose: the sale itself must turn it off, as the last check
    // shows.
    Driver().ArredondaItemMFD = true;
    EXPECT_EQ(Enviados([&] { Driver().VendeItem({.Codigo = "3", .Descricao = "Cafe", .Aliquota = "F1"}); }),
              QByteArrayList{"02|1,000|3|0,00||F1|Cafe"});
    EXPECT_FALSE(Driver().ArredondaItemMFD);
}

TEST_F(CupomSwedaSTX, AdjustmentsOfTheItemsAndOfTheSubtotal)
{
    AbrirComUmItem();
    Driver().VendeItem({.Codigo = "2", .Descricao = "Leite", .Aliquota = "F1", .ValorUnitario = 4});
    Driver().VendeItem({.Codigo = "3", .Descricao = "Cafe", .Aliquota = "F1", .ValorUnitario = 7});
    // Without an item number the adjustment goes as 03 and falls on the last item; with a number
    // it goes as 04 and names the item.
    EXPECT_EQ(Enviados([&] { Driver().DescontoAcrescimoItemAnterior({10}); }), QByteArrayList{"03|10,00%"});
    EXPECT_EQ(Enviados([&] {
                  Driver().DescontoAcrescimoItemAnterior({Currency(1.5), TipoDeAjuste::Valor, Variacao::Acrescimo}, 3);
              }),
              QByteArrayList{"04|1,50|3"});
    // 7,00 less 10% is 6,30, and the surcharge of 1,50 makes 7,80. Both adjustments fell on the
    // third item.
    EXPECT_EQ(impressora.itens.back(), 700 - 70 + 150);
    EXPECT_EQ(Enviados([&] { Driver().CancelaDescontoAcrescimoItem(3, Variacao::Desconto); }),
              QByteArrayList{"69|3|1"});
    // An empty adjustment sends the 64 alone. A positive one is a surcharge and goes first as 54,
    // where a discount would go as 55.
    EXPECT_EQ(Enviados([&] { Driver().SubtotalizaCupom({}, {}); }), QByteArrayList{"64"});
    EXPECT_EQ(Enviados([&] { Driver().SubtotalizaCupom(Currency(2), {}); }), (QByteArrayList{"54|2,00", "64"}));
}

TEST_F(CupomSwedaSTX, TheConsumerIsIdentifiedOnceAtTheOpeningOrAtTheClosing)
{
    // Known before the opening, the consumer goes ahead of 01 with a last field of 0, and the
    // closing further down does not send it again.
    ecf.Consumidor().AtribuiConsumidor("123.456.789-09", "Ana");
    EXPECT_EQ(Enviados([&] { Driver().AbreCupom(); }), (QByteArrayList{"12|123.456.789-09|Ana||0", "01"}));
    Driver().VendeItem({.Codigo = "1", .Descricao = "Pao", .Aliquota = "F1", .ValorUnitario = 1});
    Driver().EfetuaPagamento("01", 1, {}, false, 0);
    EXPECT_EQ(Enviados([&] { Driver().FechaCupom("Volte|sempre", 0); }), QByteArrayList{"07|Volte sempre"});

    Driver().AbreCupom();
    // Assigned with the coupon already open, the consumer has to wait for the closing, where it
    // goes before 07 with a last field of 1.
    ecf.Consumidor().AtribuiConsumidor("123.456.789-09");
    Driver().VendeItem({.Codigo = "1", .Descricao = "Pao", .Aliquota = "F1", .ValorUnitario = 1});
    Driver().EfetuaPagamento("01", 1, {}, false, 0);
    // An empty message still sends the bar after 07.
    EXPECT_EQ(Enviados([&] { Driver().FechaCupom({}, 0); }), (QByteArrayList{"12|123.456.789-09|||1", "07|"}));
    EXPECT_EQ(impressora.consumidor, "123.456.789-09||");
}

TEST_F(CupomSwedaSTX, ACancellationClosesThePendingLinkedVouchersFirst)
{
    AbrirComUmItem();
    Driver().EfetuaPagamento("02", 10, {}, true, 0);
    Driver().FechaCupom({}, 0);
    // Set by hand after the closing, so that the cancellation finds vouchers to deal with before
    // its 08.
    impressora.registros["L8"] = "  01";
    // With nothing open the first closing is refused, and let be.
    EXPECT_EQ(Enviados([&] { Driver().CancelaCupom(0); }), (QByteArrayList{"07|", "52", "07|", "08"}));
    // In cents: 150 were on the model's books beforehand, and the whole coupon of 10,00 adds 1000.
    EXPECT_EQ(impressora.cancelamentos, 150 + 1000);
    EXPECT_EQ(ecf.Estado(), estLivre);
}

TEST_F(CupomSwedaSTX, ACashMovementIsCancelledWhenAStepAfterItsOpeningFails)
{
    // The withdrawal of 50,00 adds 5000 cents to the 3000 the model already had for this voucher.
    ecf.Sangria(50, "Cofre", "Sangria", "Dinheiro");
    EXPECT_EQ(impressora.totaisDosComprovantes[0], 3000 + 5000);
    EXPECT_EQ(impressora.contadoresDosComprovantes[0], 5);

    // Refuses one 07, so the movement opens but fails at a later step. The driver has to cancel it
    // and still let the error out.
    impressora.Responder("07", ImpressoraSwedaSTX::Recusa(62));
    EXPECT_THROW(ecf.Sangria(50, "Cofre", "Sangria", "Dinheiro"), EVEVaECFSemResposta);
    // The list reaches back to the constructor, so the single 08 also shows that the first
    // withdrawal was not cancelled.
    EXPECT_EQ(impressora.Recolher().count("08"), 1);
    EXPECT_EQ(ecf.Estado(), estLivre);
    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { Driver().RegistraItemNaoFiscal("09", 1, {}); }),
              QString("Indice não encontrado!"));
}

TEST_F(CupomSwedaSTX, AReportGoesInPiecesThatEndAtALineBreakWithItsBarCodesOnTheirOwn)
{
    // The report is opened by its name, padded to 15 characters, and not by its number.
    EXPECT_EQ(Enviados([&] { ecf.AbreRelatorioGerencial(1); }),
              QByteArrayList{"43|" + QByteArray("GERAL").leftJustified(15)});
    // 2000 characters exceed the 1190 a piece may hold, so at least two pieces are needed. The
    // size is measured without the three characters of "25|".
    const QByteArrayList pedacos = Enviados([&] { ecf.LinhaRelatorioGerencial(QString(2000, 'x')); });
    ASSERT_GE(pedacos.size(), 2);
    for (const QByteArray& pedaco : pedacos) {
        EXPECT_TRUE(pedaco.startsWith("25|"));
        EXPECT_TRUE(pedaco.endsWith('\n'));
        EXPECT_LE(pedaco.size() - 3, 1190);
    }
    ecf.ConfigBarras.MostrarCodigo = true;
    ecf.ConfigBarras.Altura = 40;
    // The line is split around the code, and the line break goes with the last piece alone. The
    // number is filled with zeros to the 12 digits an EAN-13 has before its check digit.
    EXPECT_EQ(Enviados([&] { ecf.LinhaRelatorioGerencial("antes<ean13>789</ean13>depois"); }),
              (QByteArrayList{"25|antes", "10|C|000000000789|1|32|2|2|A|0", "25|depois\n"}));
    EXPECT_EQ(Enviados([&] { ecf.FechaRelatorio(); }), QByteArrayList{"07|"});
    // A number outside the loaded table is an error of the driver's own.
    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { Driver().AbreRelatorioGerencial(5); }),
              QString("Relatório Gerencial: 5 não foi cadastrado."));
}

TEST_F(CupomSwedaSTX, TheZCancelsAnOpenCouponOnceAndKeepsToThePrintersClock)
{
    AbrirComUmItem();
    // One refusal is queued: the first 16 fails, the coupon is cancelled with 08, and the second
    // 16 finds the printer free.
    impressora.Responder("16", ImpressoraSwedaSTX::Recusa(58));
    const QDateTime adiantado(QDate(2024, 3, 15), QTime(10, 50, 15)); // the printer's clock says 10:30:15
    // The time asked for is twenty minutes ahead of the printer's; what goes is the printer's time
    // plus five minutes, 10:35:15, in both attempts.
    EXPECT_EQ(Enviados([&] { Driver().ReducaoZ(adiantado); }),
              (QByteArrayList{"16|15/03/2024|10:35:15", "08", "16|15/03/2024|10:35:15"}));
    // Two commands went, but a single reduction was carried out.
    EXPECT_EQ(ecf.NumCRZ(), "0041");

    AbrirComUmItem();
    // With two refusals the repetition fails as well, and the error reaches the caller instead of
    // starting another round.
    impressora.Responder("16", ImpressoraSwedaSTX::Recusa(58));
    impressora.Responder("16", ImpressoraSwedaSTX::Recusa(58));
    EXPECT_THROW(Driver().ReducaoZ({}), EVEVaECFSemResposta);
}

TEST_F(CupomSwedaSTX, ReadingsAsTextComeFromTheDataBlocks)
{
    // The answer is keyed by the whole command. Its blocks are joined and then cut at the line
    // breaks, and the break at the end of the first block adds no empty line.
    impressora.tabela["15|TXT|CPWIN"] = {.blocosDeDados = {"LEITURA X\r\n", "CRZ 0040"}};
    EXPECT_EQ(Driver().LeituraXSerial(), (QStringList{"LEITURA X", "CRZ 0040"}));
    const Periodo marco{QDate(2024, 3, 1), QDate(2024, 3, 15)};
    // A range goes as 17 and a period as 18, with S or C taken from the flag; the MFD readings use
    // 44 and 45. The serial forms add the fields that ask for text, and empty fields count, since
    // the commands are compared whole.
    EXPECT_EQ(Enviados([&] {
                  Driver().LeituraMemoriaFiscal(Faixa{1, 40}, true);
                  Driver().LeituraMemoriaFiscal(marco, false);
                  Driver().LeituraMemoriaFiscalSerial(Faixa{1, 40}, false);
                  Driver().LeituraMemoriaFiscalSerial(marco, true);
                  Driver().LeituraMFDSerial(Faixa{10, 20}, {});
                  Driver().LeituraMFDSerial(marco, {});
              }),
              (QByteArrayList{"17|1|40|S", "18|01/03/2024|15/03/2024|C", "17|1|40|C|TXT|CPWIN",
                              "18|01/03/2024|15/03/2024|S|TXT||CPWIN", "44|10|20||TXT|CPWIN",
                              "45|01/03/2024|15/03/2024|TXT|CPWIN"}));
}

TEST_F(CupomSwedaSTX, TheDrawerTheClockTheChequeTheTablesAndTheTags)
{
    EXPECT_EQ(Enviados([&] { Driver().AbreGaveta(); }), QByteArrayList{"11"});
    EXPECT_TRUE(Driver().GavetaAberta());
    EXPECT_EQ(Enviados([&] { Driver().MudaHorarioVerao(); }), QByteArrayList{"35|S"});
    EXPECT_TRUE(Driver().HorarioVerao());
    EXPECT_EQ(Enviados([&] {
                  Driver().CortaPapel(true);
                  Driver().IdentificaOperador("Ana|Maria");
                  Driver().CancelaImpressaoCheque();
              }),
              (QByteArrayList{"62|1", "56|Ana Maria", "47"}));
    EXPECT_EQ(Enviados([&] {
                  // Texts are padded to fixed widths: 20 for each currency name, 80 for the payee
                  // and 30 for the city. Accented letters take one byte each, so the padding must
                  // be counted after the conversion.
                  Driver().ImprimeCheque({"x", Currency(123.45), "José", "Goiânia", QDate(2024, 3, 15), "Obs|"});
              }),
              QByteArrayList{"14|001|123,45|" + QByteArray("Real").leftJustified(20) + "|" +
                             QByteArray("Reais").leftJustified(20) + "|" + QByteArray("Jos\xE9").leftJustified(80) +
                             "|" + QByteArray("Goi\xE2nia").leftJustified(30) + "|15/03/2024|N|N|Obs "});

    QString descricao = "Vale";
    EXPECT_EQ(Enviados([&] {
                  Driver().ProgramaAliquota(7, Tributo::ICMS, {});
                  Driver().ProgramaFormaPagamento(descricao, true, {});
                  Driver().ProgramaRelatorioGerencial(descricao, {});
                  Driver().ProgramaComprovanteNaoFiscal(descricao, "+", {});
              }),
              (QByteArrayList{"32|T07,00", "36|2|Vale", "42|Vale", "37|+Vale"}));

    // A tag the printer supports becomes a two-byte sequence; one it lacks becomes nothing, so the
    // tag itself is never printed.
    EXPECT_EQ(Driver().TraduzirTag("<n>"), QByteArray("\x16\xA7"));
    EXPECT_EQ(Driver().TraduzirTag("</e>"), QByteArray("\x16\xAF"));
    EXPECT_TRUE(Driver().TraduzirTag("<i>").isEmpty());
    // The eighth digit is dropped, 12345678 going as 1234567. The expected literal is split after
    // \x02 because the digits 10 would otherwise be read as part of the hexadecimal escape.
    EXPECT_EQ(Driver().TraduzirTagBloco("<ean8>", "12345678"), QByteArray("\x02"
                                                                          "10|D|1234567|1|16|2|0|A|0\x03"));
    EXPECT_TRUE(Driver().TraduzirTagBloco("<code128>", "ABC").isEmpty()); // protocol E has none
    // A block with an unknown tag keeps its content, unlike the bar code above, which is dropped
    // whole.
    EXPECT_EQ(Driver().TraduzirTagBloco("<outra>", "ABC"), "ABC");
}

TEST_F(CupomSwedaSTX, TheRecoverySetsTheClockWhenThePrinterFindsItTooFarAhead)
{
    impressora.estado = 'X';
    // The refusal meets the command the recovery tries; the driver answers code 216 by setting the
    // clock with 23. The check asks that this command be among those sent, not that it be the only
    // one.
    impressora.Responder("15", ImpressoraSwedaSTX::Recusa(216));
    const QByteArrayList enviados = Enviados([&] { Driver().CorrigeEstadoErro(false); });
    EXPECT_TRUE(enviados.contains("23|15/03/2024|10:30:00")) << enviados.join(", ").toStdString();
}

} // namespace
} // namespace velvora::test
