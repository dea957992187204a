// The coupon, vouchers, cash movements, reports and the day's readings, command by command.
#include "support/icash/bancada_icash.h"

namespace velvora::test {
namespace {

using namespace ecf;
using Comandos = QByteArrayList;

class DocumentosICash : public BancadaICash {
protected:
    // The tables are loaded here and the commands this takes are thrown away, so a test that
    // compares commands doesn't see a load it didn't ask for.
    DocumentosICash()
    {
        ecf.Ativar();
        ecf.CarregaAliquotas();
        ecf.CarregaFormasPagamento();
        ecf.CarregaComprovantesNaoFiscais();
        impressora.Recolher();
    }
    // Recolher hands over the recorded commands and empties the record, so the first call drops
    // what came before the action and the second returns just what the action sent.
    Comandos Enviados(auto&& acao)
    {
        impressora.Recolher();
        acao();
        return impressora.Recolher();
    }
    static QByteArray Linha(const QByteArray& texto) { return texto.leftJustified(48, ' '); }
    // A message block has four lines, each a "0" followed by 48 columns. Lines not given are
    // filled with blanks, so the block is 196 bytes long whatever the text.
    static QByteArray Bloco(const QByteArrayList& linhas)
    {
        QByteArray bloco;
        for (int linha = 0; linha < 4; ++linha)
            bloco += '0' + linhas.value(linha).leftJustified(48, ' ');
        return bloco;
    }
};

TEST_F(DocumentosICash, ItemsGoInFixedFieldsWithTheirAdjustment)
{
    ecf.AbreCupom();
    EXPECT_EQ(Enviados([&] {
                  // The quantity has seven digits with three decimals, so 2 goes as 0002000. The
                  // price has eight digits followed by the number of decimals they hold: 3.5 is
                  // 00000350 and 2, and 1.234 below is 00001234 and 3.
                  ecf.VendeItem({"789", "Queijo", "18", 2, 3.5, "KG"});
              }),
              Comandos{"21789           Queijo                      0002000KG 000003502T18,00%"});
    // An adjustment is a second command after the sale, and it names the item by its number, here
    // 002. Ten percent goes as 1000 and the value field stays zero; an adjustment by value fills
    // the other field instead.
    EXPECT_EQ(Enviados([&] {
                  ecf.VendeItem({"1", "Parafuso", "FF", 1, 1.234, "UN", {10}});
              }),
              (Comandos{"211             Parafuso                    0001000UN 000012343F1     ",
                        "261" + QByteArray("1000") + QByteArray(12, '0') + "002"}));
    EXPECT_EQ(
        Enviados([&] {
            ecf.VendeItem({"2", "Frete", "18", 1, 5, "UN", {Currency(0.5), TipoDeAjuste::Valor, Variacao::Acrescimo}});
        }).last(),
        "264" + QByteArray("0000") + "000000000050" + "003");
    // The model's books in cents: 2 x 3.50 is 700; 1.234 is cut to 123 and loses 12 for the ten
    // percent; 5.00 plus 0.50 is 550.
    EXPECT_EQ(impressora.itens, (std::vector<qint64>{700, 123 - 12, 550}));
    EXPECT_EQ(Enviados([&] { ecf.CancelaItemVendido(3); }), Comandos{"25003"});
}

TEST_F(DocumentosICash, WhatDoesNotFitItsFieldIsRefusedBeforeAnythingIsSent)
{
    ecf.AbreCupom();
    // Each case is one step past its field: 10000 passes the limit on quantities, 1,000,000.00
    // needs nine digits where the price has eight, and 100.00% needs five where the percentage has
    // four.
    const ItemDeVenda casos[] = {
        {"1", "X", "18", 10000, 1, "UN"},
        {"1", "X", "18", 1, 1'000'000, "UN"},
        {"1", "X", "18", 1, 5, "UN", {100}},
    };
    for (const ItemDeVenda& item : casos)
        EXPECT_EQ(Enviados([&] { EXPECT_THROW(ecf.VendeItem(item), EVEVaECFCMDInvalido); }), Comandos{});
    EXPECT_EQ(MensagemLancada([&] {
                  ecf.VendeItem({"1", "X", "18", 10000, 1, "UN"});
              }),
              QString("Quantidade deve ser inferior a 9999."));
    EXPECT_TRUE(impressora.itens.empty());
}

TEST_F(DocumentosICash, TheSubtotalThePaymentsAndTheClose)
{
    // The opening carries the name in 30 columns, the address in 79 and the document in the last
    // 32. The name goes in Latin-1, one byte for each accented letter; in UTF-8 the fields after
    // it would shift.
    ecf.AbreCupom("111.444.777-35", "João", "Rua A");
    EXPECT_EQ(impressora.Recolher().last(), "2C" + QByteArray("Jo\xE3o").leftJustified(30) +
                                                QByteArray("Rua A").leftJustified(79) + QByteArray(18, ' ') +
                                                "111.444.777-35");
    ecf.VendeItem({"1", "Pao", "18", 1, 10, "UN"});
    // With no adjustment there is nothing to tell the printer, so subtotalling sends no command. A
    // discount of 1.50 does send one, with 150 cents in the value field.
    EXPECT_EQ(Enviados([&] { ecf.SubtotalizaCupom(); }), Comandos{});
    EXPECT_EQ(Enviados([&] { ecf.SubtotalizaCupom(Currency(-1.5)); }), Comandos{"2720000000000000150"});
    EXPECT_EQ(ecf.Subtotal(), Currency(8.5));
    EXPECT_EQ(Enviados([&] { ecf.EfetuaPagamento("01", 10); }), Comandos{"22010000000001000"});
    EXPECT_EQ(ecf.TotalPago(), Currency(10));
    // The message is split at each "|" and goes four lines to a command. Five lines therefore take
    // two blocks, the second one filled up with blanks, before the closing 17.
    EXPECT_EQ(Enviados([&] { ecf.FechaCupom("L1|L2|L3|L4|L5"); }),
              (Comandos{"23" + Bloco({"L1", "L2", "L3", "L4"}), "23" + Bloco({"L5"}), "17"}));
    EXPECT_EQ(ecf.Estado(), estLivre);

    // The state is asked first because it decides the command: a coupon already closed is
    // cancelled with 2A, an open one with 29. The model then counts 850, the net value after the
    // discount.
    EXPECT_EQ(Enviados([&] { ecf.CancelaCupom(); }), (Comandos{"10", "2A"}));
    EXPECT_EQ(impressora.cancelamentos, 850);
}

TEST_F(DocumentosICash, ACNPJConsumerIsMaskedBeforeItsBlanks)
{
    // Fourteen digits are masked as a CNPJ, which takes 18 columns and is followed by 14 blanks.
    // The CPF above stands at the other end of the same 32 columns.
    ecf.AbreCupom("11222333000181");
    EXPECT_EQ(impressora.Recolher().last().right(32), "11.222.333/0001-81" + QByteArray(14, ' '));
    ecf.VendeItem({"1", "Pao", "18", 1, 10, "UN"});
    EXPECT_EQ(Enviados([&] { ecf.CancelaCupom(); }), (Comandos{"10", "29"}));
}

TEST_F(DocumentosICash, CashMovementsAreOneCommand)
{
    // The positions of the voucher and of the payment form come first, then thirteen digits of
    // cents, so 50.00 is 0000000005000. The text block is left out when there is no observation,
    // as in the Suprimento below.
    EXPECT_EQ(Enviados([&] { ecf.Sangria(50, "Cofre"); }),
              Comandos{"410101" + QByteArray("0000000005000") + Bloco({"Cofre"})});
    EXPECT_EQ(impressora.sangrias, 5000);
    EXPECT_EQ(Enviados([&] { ecf.Suprimento(20); }), Comandos{"410201" + QByteArray("0000000002000")});
    // The names are looked up in the loaded tables, and one that isn't there raises an error that
    // quotes it.
    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { ecf.Sangria(5, "", "RETIRADA"); }),
              QString("Não existe nenhum Comprovante Não Fiscal cadastrado como: \"RETIRADA\""));
    EXPECT_EQ(MensagemLancada<EVEVaECFErro>([&] { ecf.Sangria(5, "", "SANGRIA", "CHEQUE"); }),
              QString("Não existe nenhuma Forma de Pagamento cadastrada como: \"CHEQUE\""));
}

TEST_F(DocumentosICash, ANonFiscalVoucherWithItsItemsAndPayment)
{
    // One call runs the whole voucher in order: opening, item, payment, message, close. The item
    // has its value before the voucher's position, whereas the payment has the position before the
    // value.
    EXPECT_EQ(Enviados([&] { ecf.ECF().NaoFiscalCompleto("02", 30, "01", "Troco"); }),
              (Comandos{"30", "3100000000300002", "32010000000003000", "33" + Bloco({"Troco"}), "18"}));
    EXPECT_EQ(Enviados([&] { ecf.ECF().CancelaNaoFiscal(); }), (Comandos{"10", "39"}));
}

TEST_F(DocumentosICash, ReportsAndLinkedVouchersPrintLineByLine)
{
    // The state is asked before the opening and again before the close. With nothing open, the
    // last step of this test asks it once and sends no closing command.
    EXPECT_EQ(Enviados([&] { ecf.RelatorioGerencial({"Caixa 1"}); }),
              (Comandos{"10", "5601", "570" + Linha("Caixa 1"), "10", "58"}));
    ecf.AbreCupom();
    ecf.VendeItem({"1", "Pao", "18", 1, 10, "UN"});
    ecf.SubtotalizaCupom();
    // The linked voucher below refers to this payment, by form 02 and by its value of 10.00, so
    // the coupon has to be paid and closed first. Its number "123" is filled up to six digits.
    ecf.EfetuaPagamento("02", 10);
    ecf.FechaCupom();
    EXPECT_EQ(Enviados([&] { ecf.CupomVinculado("123", "02", "", 10, {"Via"}); }),
              (Comandos{"4702010000000001000000123", "420" + Linha("Via"), "10", "43"}));
    EXPECT_EQ(impressora.linhas, (QByteArrayList{Linha("Caixa 1"), Linha("Via")}));
    EXPECT_EQ(Enviados([&] { ecf.FechaRelatorio(); }), Comandos{"10"});
}

TEST_F(DocumentosICash, TheDayItsReadingsAndThePaper)
{
    // The line count has two digits, so 120 is lowered to 99 rather than refused.
    EXPECT_EQ(Enviados([&] { ecf.ECF().PulaLinhas(120); }), Comandos{"4499"});
    EXPECT_EQ(Enviados([&] { ecf.ECF().PulaLinhas(3); }), Comandos{"4403"});
    EXPECT_EQ(Enviados([&] { ecf.LeituraMemoriaFiscal(Faixa{3, 7}, true); }), Comandos{"54000300071"});
    EXPECT_EQ(Enviados([&] {
                  ecf.LeituraMemoriaFiscal(Periodo{{2024, 3, 1}, {2024, 3, 15}});
              }),
              Comandos{"5501032024150320240"});
    EXPECT_EQ(ecf.ECF().LeituraXSerial(), (QStringList{"LEITURA X", "linha nulo"}));
    EXPECT_EQ(ecf.ECF().LeituraMemoriaFiscalSerial(Faixa{1, 2}), (QStringList{"LEITURA X", "linha nulo"}));
    // The operator already in the register is read first, and 70 is sent only when the name
    // differs. "caixa" needs just the reading; "Ana" is sent too, padded to ten columns.
    EXPECT_EQ(Enviados([&] { ecf.ECF().IdentificaOperador("caixa"); }), Comandos{"67090"});
    EXPECT_EQ(Enviados([&] { ecf.ECF().IdentificaOperador("Ana"); }), (Comandos{"67090", "70Ana       "}));

    const QDateTime relogio(QDate(2024, 3, 15), QTime(10, 30, 15));
    // The field after 72 depends on how the given time stands to the printer's clock. Two seconds
    // ahead gives 02 and ten seconds behind gives 15, while an equal time, or none at all, gives
    // 00.
    const std::pair<QDateTime, QByteArray> ajustes[] = {
        {relogio.addSecs(2), "7202"}, {relogio.addSecs(-10), "7215"}, {{}, "7200"}, {relogio, "7200"}};
    for (const auto& [hora, comando] : ajustes) {
        // Each ReducaoZ leaves the model's day closed, so the state is put back to free before the
        // next case.
        impressora.estado = '0';
        EXPECT_EQ(Enviados([&] { ecf.ReducaoZ(hora); }).last(), comando);
    }
    EXPECT_EQ(ecf.Estado(), estBloqueada);
}

} // namespace
} // namespace velvora::test
