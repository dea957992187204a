// The coupon, the documents and the readings, carried out by the printer model, which keeps its own books.
#include "support/schalter/bancada_schalter.h"

namespace velvora::test {
namespace {

using namespace ecf;

// Runs sales, payments, cancellations, readings and vouchers on an active component and checks
// both what the printer model booked and the exact bytes it received. Calls on ecf pass through
// the component, while calls on ecf.ECF() go straight to the driver. The constructor leaves a
// printer with its tables loaded and an empty command record. Enviados then isolates the commands
// of one action, so a test can compare whole command lists. Coupon state lives in the model, so a
// test that opens a second coupon must first end the one before.
class CupomSchalter : public BancadaSchalter {
protected:
    explicit CupomSchalter(const QByteArray& versao = "4.10")
    {
        // The version has to be in place before Ativar. With 4.10 the driver reads the payment
        // forms from the printer, and the tests need form "01" from there; older firmware would
        // leave only cash.
        impressora.versao = versao;
        ecf.Ajustes().Operador = "Ana";
        ecf.Ativar();
        ecf.CarregaAliquotas();
        ecf.CarregaFormasPagamento();
        ecf.CarregaComprovantesNaoFiscais();
        // Recolher hands over the recorded commands and empties the record, so the traffic of
        // activation and loading does not count in a test.
        impressora.Recolher();
    }

    /// With an item, so that the printer holds a coupon in sale.
    void CancelarEmVenda()
    {
        // A plain item at 1.00 is enough. Both calls go to the driver itself, as the coupons
        // cancelled this way were opened there too.
        ecf.ECF().VendeItem({.Codigo = "1", .Descricao = "Pao", .Aliquota = "00", .ValorUnitario = 1});
        ecf.ECF().CancelaCupom();
    }

    /// The commands of the action, without the status requests of the wait for printing.
    QByteArrayList Enviados(auto&& acao)
    {
        // Discards whatever earlier steps left in the record, so that the list holds the commands
        // of acao alone.
        impressora.Recolher();
        acao();
        QByteArrayList comandos = impressora.Recolher();
        // How often the status is polled depends on the wait, so these requests would make exact
        // comparisons of the list unstable.
        comandos.removeAll("\xDF\x20\x20");
        return comandos;
    }
};

// The discount of 10 is a percentage: 2 x 5.00 less 10% is 9.00. With 1.5 x 4.00 = 6.00 and the
// third item cancelled, the subtotal is 15.00. One real off leaves 14.00, and 20.00 paid gives
// 6.00 of change.
TEST_F(CupomSchalter, ACouponSellsDiscountsCancelsAndPaysOnBothSidesAlike)
{
    const TotalGeral antes = ecf.GrandeTotal();
    ecf.AbreCupom();
    ecf.VendeItem({.Codigo = "1",
                   .Descricao = "Pao",
                   .Aliquota = "T00",
                   .Qtd = 2,
                   .ValorUnitario = 5,
                   .Ajuste = {.ValorDescontoAcrescimo = 10}});
    ecf.VendeItem({.Codigo = "2", .Descricao = "Leite", .Aliquota = "T00", .Qtd = 1.5, .ValorUnitario = 4});
    ecf.VendeItem({.Codigo = "3", .Descricao = "Cafe", .Aliquota = "T00", .Qtd = 1, .ValorUnitario = 7});
    ecf.CancelaItemVendido(3);
    EXPECT_EQ(impressora.Subtotal(), 900 + 600);
    ecf.SubtotalizaCupom(Currency(-1));
    EXPECT_EQ(ecf.Estado(), estPagamento);
    ecf.EfetuaPagamento("00", Currency(10));
    ecf.EfetuaPagamento("01", Currency(10), "NSU 123");
    EXPECT_EQ(ecf.ECF().LerTotal(Totalizador::TotalPago), Currency(20));
    ecf.FechaCupom("Obrigado");

    EXPECT_EQ(impressora.itens, (std::vector<qint64>{900, 600, 0}));
    EXPECT_EQ(impressora.Troco(), 600);
    // The grand total grows by the net 1400, without the cancelled item or the discounts.
    EXPECT_EQ(ecf.GrandeTotal().Centavos(), antes.Centavos() + 1400);
    EXPECT_EQ(ecf.Estado(), estLivre);
    // A text line is "n" and 48 columns: 7 characters and 41 spaces here, 8 and 40 in the next
    // one.
    EXPECT_TRUE(impressora.linhas.contains("nNSU 123" + QByteArray(41, ' ')));
    EXPECT_TRUE(impressora.linhas.contains("nObrigado" + QByteArray(40, ' ')));
}

TEST_F(CupomSchalter, ItemFieldsFollowThePrintersLayout)
{
    ecf.AbreCupom();
    // Past the component, which would round the quantity to its own decimals first.
    const QByteArrayList comandos = Enviados([&] {
        ecf.ECF().VendeItem({.Codigo = "7",
                             .Descricao = "Cha",
                             .Aliquota = "01",
                             .Qtd = 1.23456789,
                             .ValorUnitario = 0.125,
                             .Unidade = "KG"});
    });
    ASSERT_EQ(comandos.size(), 1);
    const QByteArray& item = comandos[0];
    // The quantity has seven characters, so 1.23456789 is rounded to five decimals and written
    // with a comma.
    EXPECT_EQ(item.mid(81, 7), "1,23457");
    EXPECT_EQ(item.mid(88, 3), "xKG");
    // The first digit tells how many decimals the price has, and nine digits follow: 3 and
    // 000000125 stand for 0.125. Below, 2 and 000000150 stand for 1.50.
    EXPECT_EQ(item.mid(100, 10), "3000000125");
    EXPECT_EQ(item.mid(110), "01");

    const QByteArray inteiro = Enviados([&] {
        ecf.VendeItem({.Codigo = "8", .Descricao = "Pao", .Aliquota = "T00", .Qtd = 2, .ValorUnitario = 1.5});
    })[0];
    // A whole quantity has no comma and is filled with zeros on the left.
    EXPECT_EQ(inteiro.mid(81, 7), "0000002");
    EXPECT_EQ(inteiro.mid(100, 10), "2000000150");

    EXPECT_EQ(MensagemLancada<EVEVaECFCMDInvalido>([&] {
                  ecf.VendeItem({.Codigo = "9",
                                 .Descricao = "X",
                                 .Aliquota = "T00",
                                 .Qtd = 1,
                                 .ValorUnitario = 1,
                                 .Ajuste = {.ValorDescontoAcrescimo = 1, .DescontoAcrescimo = Variacao::Acrescimo}});
              }),
              QString("ECF Schalter não permite Acréscimo por Item"));
}

TEST_F(CupomSchalter, ABadLineSellsTheItemOnceAndTheNextCommandWorks)
{
    ecf.AbreCupom();
    const auto vender = [&](const QString& descricao) {
        ecf.VendeItem({.Codigo = "1", .Descricao = descricao, .Aliquota = "T00", .ValorUnitario = 2});
    };
    // With this fault the command is not carried out at all, which is why the model has no item
    // after the time-out.
    impressora.falhas = {Falha::Surda};
    EXPECT_EQ(MensagemLancada<EVEVaECFTimeOut>([&] { vender("Pao"); }),
              QString("Impressora Schalter não está respondendo"));
    EXPECT_TRUE(impressora.itens.empty());

    porta.byteAByte = true;
    // The description carries ESC and "f", the two bytes that open a command frame, and a CR,
    // which ends a text line. The literal is split because "f" is a hex digit and would otherwise
    // be taken into the \x1B escape.
    vender("Pao\x1B"
           "f\r");
    porta.byteAByte = false;
    impressora.falhas = {Falha::Muda};
    EXPECT_THROW(vender("Pao"), EVEVaECFTimeOut); // carried out, and the answer is lost
    vender("Leite");
    // Four sales were tried after the coupon opened and three were booked: the one with control
    // bytes, the one whose answer was lost, and "Leite". The first never reached the books, and
    // nothing was sold twice.
    EXPECT_EQ(impressora.itens, (std::vector<qint64>{200, 200, 200}));
}

TEST_F(CupomSchalter, TheConsumerGoesInTheFieldOfItsDocument)
{
    ecf.Consumidor().AtribuiConsumidor("12345678901");
    const QByteArrayList cpf = Enviados([&] { ecf.ECF().AbreCupom(); });
    // The document area is 18 columns for a CNPJ and then 11 for a CPF. A CPF leaves the first
    // part blank; below, the 14 digits of a CNPJ get 4 spaces and the second part stays blank.
    EXPECT_TRUE(cpf.contains("\x05\x20\x20" + QByteArray(18, ' ') + "12345678901"));
    EXPECT_TRUE(ecf.Consumidor().Enviado());
    // The coupon must be ended here, since the next AbreCupom needs a printer without one in sale.
    CancelarEmVenda();

    ecf.Consumidor().AtribuiConsumidor("11222333000181", "Padaria");
    const QByteArrayList cnpj = Enviados([&] { ecf.ECF().AbreCupom(); });
    EXPECT_TRUE(cnpj.contains("\x05\x20\x20"
                              "11222333000181    " +
                              QByteArray(11, ' ')));
    EXPECT_FALSE(ecf.Consumidor().Enviado()); // the name is still to be printed
}

TEST_F(CupomSchalter, AFailedIdentificationWaitsForThePrinterOnlyUntilTheTimeOut)
{
    ecf.Consumidor().AtribuiConsumidor("12345678901");
    // Code 2 refuses the identification, yet AbreCupom still succeeds because the model goes on to
    // answer the status requests.
    impressora.Responder("\x05", ImpressoraSchalter::Codigo(2));
    ecf.ECF().AbreCupom();
    EXPECT_EQ(ecf.Device().TimeOut(), 3);

    CancelarEmVenda();
    ecf.Consumidor().AtribuiConsumidor("12345678901");
    impressora.Responder("\x05", ImpressoraSchalter::Codigo(2));
    // A fixed status block replaces the model's own answer, so this time the wait does not see the
    // printer become ready.
    impressora.tabela["\xDF\x20\x20"] = {QByteArray(1, '\x01') + " c" + '\0'};
    const auto antes = relogio.dormido;
    EXPECT_EQ(MensagemLancada<EVEVaECFTimeOut>([&] { ecf.ECF().AbreCupom(); }),
              QString("Impressora Schalter não está respondendo"));
    // The clock adds up the time slept, so the wait is measured by the difference: at least the 3
    // seconds of the time-out.
    EXPECT_GE(relogio.dormido - antes, std::chrono::seconds(ecf.Device().TimeOut()));
    // The time-out has to read 3 again even when AbreCupom ends by an exception.
    EXPECT_EQ(ecf.Device().TimeOut(), 3);
}

TEST_F(CupomSchalter, CancellingWhilePayingPaysTheRestInCashClosesAndCancelsTheLastCoupon)
{
    ecf.AbreCupom();
    ecf.VendeItem({.Codigo = "1", .Descricao = "Pao", .Aliquota = "T00", .Qtd = 1, .ValorUnitario = 50});
    ecf.SubtotalizaCupom();
    ecf.EfetuaPagamento("00", Currency(20));
    const QByteArrayList comandos = Enviados([&] { ecf.CancelaCupom(); });
    // Of 50.00 only 20.00 was paid, so the remaining 30.00 goes to form "00" as 0000003000. The
    // explicit length 4 is needed because the command contains NUL bytes, where a plain literal
    // would be cut.
    EXPECT_TRUE(comandos.contains(QByteArray("\xD5\x00\x01\x00", 4) + QByteArray(10, ' ') + "00" + "0000003000"));
    // The operator's name is filled with spaces to eight characters, here and in the cancellation
    // that follows.
    EXPECT_TRUE(comandos.contains(QByteArray("\x06\x20\x20") + "Ana     "));
    EXPECT_TRUE(comandos.contains(QByteArray("\xC7\x20\x20") + "Ana     "));
    // The model starts with 150 in cancellations, and the whole coupon of 5000 is added.
    EXPECT_EQ(impressora.cancelamentos, 150 + 5000);
}

TEST_F(CupomSchalter, ReadingsReportsAndTheDrawer)
{
    // The literals are split after the escapes because "A" and the digits are hex digits and would
    // be read as part of them.
    EXPECT_EQ(Enviados([&] { ecf.LeituraX(); }), (QByteArrayList{"\x14"
                                                                 "Ana     ",
                                                                 "\xEC\x31"
                                                                 "07"}));
    EXPECT_EQ(Enviados([&] {
                  // The second byte selects the kind of range: 2 for reduction numbers, with the
                  // twelve date digits left at zero, and 1 for dates as ddMMyy, with the eight
                  // number digits at zero.
                  ecf.LeituraMemoriaFiscal(Faixa{10, 25});
              }),
              QByteArrayList{QByteArray("\x15\x02") + "000000000000" + "00100025"});
    EXPECT_EQ(Enviados([&] {
                  ecf.LeituraMemoriaFiscal(Periodo{QDate(2024, 3, 1), QDate(2024, 3, 15)});
              }),
              QByteArrayList{QByteArray("\x15\x01") + "010324150324" + "00000000"});
    EXPECT_EQ(Enviados([&] { ecf.ECF().AbreGaveta(); }), QByteArrayList{"\xFA\x20\x20"});
    // The clock is fixed so that the command can be foreseen. The time goes out with the seconds
    // first, 10:30:15 as 153010, and the date follows as 150324.
    relogio.agora = QDateTime(QDate(2024, 3, 15), QTime(10, 30, 15));
    EXPECT_EQ(Enviados([&] { ecf.ECF().MudaHorarioVerao(); }), QByteArrayList{"\x16"
                                                                              "153010 150324"});

    ecf.AbreRelatorioGerencial();
    ecf.LinhaRelatorioGerencial("Linha 1");
    ecf.FechaRelatorio();
    EXPECT_TRUE(impressora.linhas.contains("nLinha 1" + QByteArray(41, ' ')));
    EXPECT_EQ(ecf.Estado(), estLivre);

    const int CRZ = impressora.CRZ;
    const QByteArrayList z = Enviados([&] { ecf.ReducaoZ(); });
    EXPECT_EQ(impressora.CRZ, CRZ + 1);
    EXPECT_EQ(z.mid(0, 2), (QByteArrayList{"\x13"
                                           "Ana     ",
                                           "\xEC\x31"
                                           "07"}));
    // QByteArrayList::count looks for equal elements, so this says that no E7 command goes out
    // without a parameter, while the next check counts the 30 that have one.
    EXPECT_EQ(z.count(QByteArray("\xE7")), 0);
    EXPECT_EQ(std::ranges::count_if(z, [](const QByteArray& c) { return c.startsWith('\xE7'); }), 30);
}

TEST_F(CupomSchalter, ALinkedVoucherNeedsAFormAndAVoucherTypeThatAllowsIt)
{
    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { ecf.ECF().AbreCupomVinculado("100", "09", "", Currency(1)); }),
              QString("Forma de Pagamento: 09 não foi cadastrada."));
    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { ecf.ECF().AbreCupomVinculado("100", "01", "00", Currency(1)); }),
              QString("O Comprovante não Fiscal: Sangria não permite Cupom NÃO Fiscal Vinculado"));
    // With an empty voucher index the driver finds one that accepts form "01". The coupon number
    // is filled to six digits and 25.50 becomes nine digits of cents, 000002550.
    const QByteArrayList comandos = Enviados([&] { ecf.ECF().AbreCupomVinculado("99", "01", "", Currency(25.5)); });
    EXPECT_EQ(comandos, (QByteArrayList{"\x01\x92", "\xDE"
                                                    "000099"
                                                    "01"
                                                    "000002550"}));
    ecf.ECF().FechaRelatorio();
    EXPECT_EQ(ecf.Estado(), estLivre);
}

} // namespace
} // namespace velvora::test
