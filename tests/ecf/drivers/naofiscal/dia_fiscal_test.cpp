/*
 * Runs the driver that emulates a fiscal printer on a plain one, checking the paper it prints and
 * the INI memory it keeps. The fixture sends the paper to a file in a temporary folder, fixes the
 * clock and answers the legal warning, so that a test can turn the day or restart the driver at
 * will. Sales, payments and reports go in through the component or directly to the driver; results
 * are read back from the paper, the file or the driver's memory. The memory path and the warning
 * handler must be set before each activation of a new driver.
 */
#include "base/arquivos.h"
#include "base/ini.h"
#include "base/numeros.h"
#include "ecf/drivers/naofiscal/naofiscal.h"
#include "ecf/ecf.h"
#include "support/device/porta_roteirizada.h"
#include "support/device/pseudo_terminal.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace velvora::ecf {
namespace {

using namespace test;

/// The fiscal printer emulated on a plain printer whose paper is a file. The tests read back the paper and the
/// memory file, as an operator would.
class DiaNaoFiscal : public testing::Test {
protected:
    DiaNaoFiscal()
    {
        ecf.SetModelo(ecfNaoFiscal);
        ecf.Device().SetPorta(pasta.Caminho("papel.txt"));
        ecf.Ajustes().Operador = "Maria";
        Configurar();
    }

    // These settings belong to the driver object, not to the component, so they must be given
    // again whenever the model is set.
    void Configurar()
    {
        Driver().SetNomeArqINI(Memoria());
        // The answer is looked up when the warning comes, so a test can change aceitarAviso after
        // the construction.
        Driver().OnAvisoLegal = [this](const QString& aviso) {
            avisos << aviso;
            return aceitarAviso;
        };
    }

    // Asked for at each use, because a reference kept across Reiniciar would point to the driver
    // that was dropped. The cast throws if another model is set.
    TVEVaECFNaoFiscal& Driver() { return dynamic_cast<TVEVaECFNaoFiscal&>(ecf.ECF()); }
    QString Memoria() const { return pasta.Caminho("VEVaECF001.INI"); }
    QString Journal() const { return pasta.Caminho("VEVaECF001.BUF"); }

    /// What reached the paper since the port was opened, without the printer's commands.
    QStringList Papel() const
    {
        QByteArray bytes = LerArquivo(pasta.Caminho("papel.txt"));
        // Goes out as a pair before the byte filter: the @ is printable and would otherwise stay
        // in the text.
        bytes.replace("\x1B@", "");
        QByteArray limpo;
        // The cast matters where char is signed: accented Latin-1 letters would be negative,
        // compare below 0x20 and vanish from the lines.
        for (const char byte : bytes)
            if (quint8(byte) >= 0x20 || byte == '\n')
                limpo += byte;
        // Latin-1 gives one character for each byte, so the size of a line is the number of
        // columns it takes.
        return QString::fromLatin1(limpo).split('\n');
    }

    /// The amount at the end of the printed line that starts with `rotulo`.
    Currency Impresso(const QStringList& papel, const QString& rotulo) const
    {
        // Searches from the end, so of several lines with the same label the one printed last
        // counts.
        for (qsizetype i = papel.size() - 1; i >= 0; --i)
            if (papel[i].trimmed().startsWith(rotulo))
                return ParaCurrency(papel[i].section(' ', -1));
        // This marks the test as failed but does not stop it; the zero returned lets the remaining
        // checks run.
        ADD_FAILURE() << "no line " << rotulo.toStdString();
        return {};
    }

    // Stands in for a restart of the program. Going through ecfNenhum drops the driver with all it
    // holds, so what the new one knows of the day can only come from the memory file.
    void Reiniciar()
    {
        ecf.Desativar();
        ecf.SetModelo(ecfNenhum);
        ecf.SetModelo(ecfNaoFiscal);
        Configurar();
        ecf.Ativar();
    }

    // The order of these members matters: ecf is built with the clock and the prompts and is
    // destroyed before them and the folder, since members go in reverse order.
    PastaTemporaria pasta;
    RelogioFixo relogio{{QDate(2026, 12, 28), QTime(9, 0)}};
    PromptsRoteirizados prompts;
    TVEVaECF ecf{relogio, prompts};
    QStringList avisos;
    bool aceitarAviso = true;
};

TEST_F(DiaNaoFiscal, AFiscalDayPrintsWithinTheColumnsAndItsSumsAddUp)
{
    ecf.Ativar();
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos[0].endsWith("Continua com o uso do Emulador ?"));
    ecf.ECF().ProgramaAliquota(18);
    // A named string is needed because the driver writes the stored name back into it, padded to
    // 20 characters.
    QString cartao = "Cartao";
    ecf.ECF().ProgramaFormaPagamento(cartao);
    EXPECT_EQ(cartao, "Cartao              ");

    ecf.AbreCupom();
    ecf.VendeItem({.Codigo = "789", .Descricao = "Pão francês", .Aliquota = "18", .Qtd = 2, .ValorUnitario = 30});
    // 1.5 x 20,00 is 30,00, and 10 % off leaves 27,00. With the 60,00 of the first item the
    // subtotal is 87,00 once the third is cancelled.
    ecf.VendeItem({.Codigo = "790",
                   .Descricao = "Leite",
                   .Aliquota = "FF",
                   .Qtd = 1.5,
                   .ValorUnitario = 20,
                   .Ajuste = {Currency(10), TipoDeAjuste::Percentual, Variacao::Desconto}});
    ecf.VendeItem({.Codigo = "791", .Descricao = "Café", .Aliquota = "18", .Qtd = 1, .ValorUnitario = 7});
    ecf.CancelaItemVendido(3);
    EXPECT_EQ(ecf.Subtotal(), Currency(87));
    ecf.SubtotalizaCupom(Currency(-7));
    EXPECT_EQ(ecf.Subtotal(), Currency(80));
    // 100,00 is paid for 80,00, which gives the 20,00 of change checked below. The change comes
    // out of the cash, form 01, and not out of the card.
    ecf.EfetuaPagamento("02", Currency(50));
    ecf.EfetuaPagamento("01", Currency(50));
    ecf.FechaCupom("Obrigado");

    ecf.CupomVinculado("1", "02", "", Currency(50), {"Comprovante do cartao"});
    ecf.Sangria(Currency(15), "Para o cofre", "SANGRIA", "DINHEIRO");

    ecf.LeituraX();
    // Taken before the reduction prints, because Impresso finds the last line with a label and
    // would otherwise pick up figures printed later.
    const QStringList leitura = Papel();
    ecf.ReducaoZ();
    EXPECT_EQ(ecf.Estado(), estBloqueada);
    EXPECT_EQ(MensagemLancada([&] { ecf.ReducaoZ(); }), "Dia já foi fechado. Redução Z já emitida");

    const QStringList papel = Papel();
    for (const QString& linha : papel)
        EXPECT_LE(linha.size(), 48) << linha.toStdString();

    // The coupon: 60,00 at 18 % and 27,00 of tax substitution, less 7,00 shared by their net amounts.
    EXPECT_EQ(Impresso(papel, "TROCO"), Currency(20));
    EXPECT_EQ(Impresso(leitura, "Venda Bruta Diaria:"), Currency(80));
    EXPECT_EQ(Impresso(leitura, "T O T A L"), Currency(80));
    const Currency icms = Impresso(leitura, "03"), st = Impresso(leitura, "Substituicao Tributaria");
    EXPECT_EQ(icms + st, Currency(80));
    // The share of the 7,00 that falls on this rate is 7 x 60 / 87 = 4,83, so 55,17 remains; the
    // other 2,17 leaves 24,83 on the substitution.
    EXPECT_EQ(icms, Currency::DeCentavos(55'17));
    // In figures: 50,00 - 20,00 + 15,00 = 45,00.
    EXPECT_EQ(Impresso(leitura, "01  DINHEIRO"), Currency(45)) << "50,00 less the change, and the withdrawal's payment";
    EXPECT_EQ(Impresso(leitura, "02  Cartao"), Currency(50));
    EXPECT_EQ(Impresso(leitura, "01  SANGRIA"), Currency(15));
    EXPECT_TRUE(papel.contains(QString(48, '=')));
    EXPECT_TRUE(std::ranges::any_of(papel, [](const QString& l) { return l.contains("VALOR TOTAL DA COMPRA"); }));
    EXPECT_EQ(Impresso(papel, "VALOR TOTAL DA COMPRA"), Currency(80));

    // After the reduction the day is closed, and the next day opens with an X reading.
    const Ini ini = Ini::Carregar(Memoria());
    EXPECT_EQ(ini.LerInteiro("Variaveis", "ReducoesZ"), 1);
    // Sections count from zero and three rates are there from the start, so the first one
    // programmed, the 18 %, is Aliquota03.
    EXPECT_EQ(ini.Ler("Aliquota03", "TotalDia"), "0");
    // The grand total takes the items at their full price, 60,00 + 30,00 + 7,00; neither the
    // discounts nor the cancelled item bring it down.
    EXPECT_EQ(ini.Ler("Variaveis", "GrandeTotal"), "97,00");
    relogio.agora = relogio.agora.addDays(1);
    EXPECT_EQ(ecf.Estado(), estRequerX);
    EXPECT_THROW(ecf.AbreCupom(), EVEVaECFErro);
    // Read before the X reading, which takes the next number itself and so becomes the first
    // document of the day.
    const int coo = ecf.NumCupom().toInt();
    ecf.LeituraX();
    EXPECT_EQ(ecf.Estado(), estLivre);
    EXPECT_EQ(Ini::Carregar(Memoria()).LerInteiro("Variaveis", "COOInicial"), coo + 1);
}

TEST_F(DiaNaoFiscal, PendingLinesOfTheJournalPrintOnceAtTheNextActivation)
{
    ecf.Ativar();
    ecf.Desativar();
    // Written while the driver is inactive, as an interrupted print would leave it; the activation
    // that follows prints the lines and empties the journal.
    GravarArquivo(Journal(), "linha perdida 1\r\nlinha perdida 2\r\n");
    ecf.Ativar();
    EXPECT_EQ(Papel().filter("linha perdida").size(), 2);
    EXPECT_EQ(LerArquivo(Journal()), "");
    Reiniciar();
    // The paper is that of the new activation alone, so finding nothing here means that the
    // journal was not printed a second time.
    EXPECT_TRUE(Papel().filter("linha perdida").isEmpty());
}

TEST_F(DiaNaoFiscal, TheLegalWarningStopsTheActivationUnlessItIsAcceptedOrTurnedOff)
{
    aceitarAviso = false;
    // A refusal raises and leaves the printer inactive, yet the same component can be activated
    // later once the warning is accepted.
    EXPECT_EQ(MensagemLancada([&] { ecf.Ativar(); }), "Uso indevido do emulador");
    EXPECT_FALSE(ecf.Ativo());
    aceitarAviso = true;
    ecf.Ativar();
    const Ini ini = Ini::Carregar(Memoria());
    // Commands are kept as text split by commas, with # before a byte in decimal: 27 and 64 are
    // ESC and @, the pair that Papel removes.
    EXPECT_EQ(ini.Ler("Impressora", "Comando_Incializacao"), "#27,#64");
    EXPECT_TRUE(QRegularExpression("^VEVA01NF\\d{12}$").match(ini.Ler("Variaveis", "NumSerie")).hasMatch());
    ecf.Desativar();

    // The file is edited while the driver is inactive, so that the next activation reads the new
    // setting.
    Ini semAviso = Ini::Carregar(Memoria());
    semAviso.Escrever("Variaveis", "Aviso_Legal", "NAO");
    semAviso.Gravar(Memoria());
    avisos.clear();
    ecf.Ativar();
    EXPECT_TRUE(avisos.isEmpty());
}

TEST_F(DiaNaoFiscal, ACancelledItemStaysOffItsRateAfterARestart)
{
    ecf.Ativar();
    ecf.ECF().ProgramaAliquota(18);
    ecf.AbreCupom();
    ecf.VendeItem({.Codigo = "1", .Descricao = "Pão", .Aliquota = "18", .Qtd = 1, .ValorUnitario = 10});
    ecf.VendeItem({.Codigo = "2", .Descricao = "Leite", .Aliquota = "18", .Qtd = 1, .ValorUnitario = 4});
    ecf.CancelaItemVendido(1);
    // After this the cancellation of the first item is known only from the file. If it were lost
    // there, cancelling the coupon would take 14,00 off the rate instead of 4,00.
    Reiniciar();
    ecf.CancelaCupom();
    const Ini ini = Ini::Carregar(Memoria());
    EXPECT_EQ(ini.Ler("Aliquota03", "TotalDia"), "0");
    // Only the item still sold when the coupon was cancelled counts here, the 4,00 and not the
    // 10,00.
    EXPECT_EQ(ini.Ler("Variaveis", "CuponsCanceladosTotal"), "4");
}

TEST_F(DiaNaoFiscal, AFailedWriteOfTheMemoryLeavesItAsItWasAndTellsTheCaller)
{
    ecf.Ativar();
    ecf.ECF().ProgramaAliquota(18);
    ecf.AbreCupom();
    ecf.VendeItem({.Codigo = "1", .Descricao = "Pão", .Aliquota = "18", .Qtd = 1, .ValorUnitario = 10});
    // A folder where the file should be cannot be written, whoever runs the test.
    QFile::remove(Memoria());
    ASSERT_TRUE(QDir().mkdir(Memoria()));
    // The write fails after the sale has been asked for, so the driver must also undo the change
    // in its own memory, or it would disagree with the last good file.
    EXPECT_THROW(ecf.VendeItem({.Codigo = "2", .Descricao = "Leite", .Aliquota = "18", .ValorUnitario = 4}), Erro);
    EXPECT_THROW(ecf.ECF().ProgramaAliquota(7), Erro);
    EXPECT_THROW(ecf.ECF().CancelaItemVendido(1), Erro);
    EXPECT_EQ(ecf.Subtotal(), Currency(10));
    EXPECT_EQ(Driver().Memoria().Itens.size(), 1u);
    // The three initial rates and the 18 %; the refused 7 % has left no entry.
    EXPECT_EQ(Driver().Memoria().Aliquotas.size(), 4u);
    EXPECT_EQ(Driver().Memoria().Itens[0].Qtd, 1);

    // The voucher's entries are part of the memory like the rest.
    ASSERT_TRUE(QDir().rmdir(Memoria()));
    // With the folder gone writing works again, and the driver carries on from the state it had
    // kept.
    ecf.CancelaCupom();
    // The lookup by name adds the voucher type when the table lacks it, so that code 01 exists for
    // the entries below.
    ecf.ECF().AchaCNFDescricao("SUPRIMENTO");
    ecf.AbreNaoFiscal();
    ecf.RegistraItemNaoFiscal("01", Currency(5));
    QFile::remove(Memoria());
    ASSERT_TRUE(QDir().mkdir(Memoria()));
    EXPECT_THROW(ecf.RegistraItemNaoFiscal("01", Currency(7)), Erro);
    EXPECT_EQ(Driver().Memoria().CNFs.size(), 1u);
    // 5,00 and not 12,00: the failed entry is taken out of the day's total as well as out of the
    // list.
    EXPECT_EQ(Driver().Memoria().ComprovantesNaoFiscais[0].TotalDia, Currency(5));
}

TEST_F(DiaNaoFiscal, RefusalsComeBeforeAnyChange)
{
    ecf.Ativar();
    TVEVaECFClass& driver = ecf.ECF();
    driver.ProgramaAliquota(18);
    // The defaults make a valid sale of 10,00, so each case below spoils just the value it is
    // about.
    const auto item = [](QString aliquota, double qtd = 1, AjusteDeItem ajuste = {}) {
        return ItemDeVenda{
            .Codigo = "1", .Descricao = "Pão", .Aliquota = aliquota, .Qtd = qtd, .ValorUnitario = 10, .Ajuste = ajuste};
    };
    // Tried before the coupon is opened, because the cases below need it open and would meet this
    // refusal first.
    EXPECT_EQ(MensagemLancada([&] { driver.VendeItem(item("04")); }),
              "O Estado da Impressora nao é \"VENDA\" Cupom não Aberto");
    driver.AbreCupom();
    // All of these run on one open coupon without items. They can share it only because a refusal
    // leaves the state as it was, which the empty item list confirms at the end.
    const std::pair<std::function<void()>, QString> casos[] = {
        {[&] { driver.VendeItem(item("9")); }, "Aliquota 9 Inválida"},
        {[&] { driver.VendeItem(item("x")); }, "Aliquota x Inválida"},
        {[&] { driver.VendeItem(item("04", 0)); }, "Erro. Parâmetros inválidos."},
        {[&] {
             // 10,00 off an item of 10,00 is 100 %, just over the limit.
             driver.VendeItem(item("04", 1, {Currency(10), TipoDeAjuste::Valor, Variacao::Desconto}));
         },
         "DESCONTO maior do que 99,99%"},
        {[&] {
             // 0.0001 x 10,00 is 0,001, less than a cent, so there is no amount to set the
             // surcharge against; it is refused with the same text as the discount.
             driver.VendeItem(item("04", 0.0001, {Currency(1), TipoDeAjuste::Valor, Variacao::Acrescimo}));
         },
         "DESCONTO maior do que 99,99%"},
        {[&] { driver.CancelaItemVendido(1); }, "Nenhum Item foi vendido ainda"},
        {[&] { driver.SubtotalizaCupom(); }, "Nenhum Item foi vendido ainda"},
        {[&] { driver.EfetuaPagamento("01", Currency(1)); }, "O Estado da Impressora nao é \"PAGAMENTO\""},
        {[&] { driver.FechaCupom(); }, "O Estado da Impressora nao é \"PAGAMENTO\"Não houve SubTotal"},
        {[&] { driver.RegistraItemNaoFiscal("05", Currency(1)); }, "Comprovante Não Fiscal não foi aberto"},
        {[&] { driver.AbreRelatorioGerencial(); }, "O Estado da Impressora não é \"LIVRE\""},
    };
    for (const auto& [acao, mensagem] : casos)
        EXPECT_EQ(MensagemLancada(acao), mensagem);
    EXPECT_TRUE(Driver().Memoria().Itens.empty());

    driver.VendeItem(item("04", 2));
    // Items count from 1, and the message shows the position on three digits.
    EXPECT_EQ(MensagemLancada([&] { driver.CancelaItemVendido(0); }), "Item (000) fora da Faixa.");
    driver.CancelaItemVendido(1);
    EXPECT_EQ(MensagemLancada([&] { driver.CancelaItemVendido(1); }), "Item (001) já foi cancelado.");
    // With the first item cancelled, this one alone makes up the total of 10,00 that the payments
    // below have to reach.
    driver.VendeItem(item("04"));
    driver.SubtotalizaCupom();
    // 4,00 is short of 10,00, so closing is refused; the 6,00 further down completes it, and from
    // then on one more payment is refused.
    driver.EfetuaPagamento("01", Currency(4));
    EXPECT_EQ(MensagemLancada([&] { driver.EfetuaPagamento("07", Currency(1)); }), "Forma de Pagamento 07 Inválida");
    EXPECT_EQ(MensagemLancada([&] { driver.FechaCupom(); }), "Total Pago é inferior ao Total do Cupom");
    driver.EfetuaPagamento("01", Currency(6));
    EXPECT_EQ(MensagemLancada([&] { driver.EfetuaPagamento("01", Currency(1)); }),
              "Total pago já foi atingido Cupom deve ser encerrado");
    driver.FechaCupom();

    EXPECT_EQ(MensagemLancada([&] { driver.AbreCupomVinculado("", "01", "", Currency(1)); }), "COO inválido");
    EXPECT_EQ(MensagemLancada([&] { driver.AbreCupomVinculado("1", "03", "", Currency(1)); }),
              "Posição de Pagamento: 03 inválida");
    QString cartao = "CARTAO";
    // The form now exists as 02, so the refusal changes: the place is valid, but the last coupon
    // was not paid with it.
    driver.ProgramaFormaPagamento(cartao);
    EXPECT_EQ(MensagemLancada([&] { driver.AbreCupomVinculado("1", "02", "", Currency(1)); }),
              "Forma de Pagamento: CARTAO               não foi utilizada no Cupom anterior");
    driver.AbreCupomVinculado("123", "01", "", Currency(1));
    // The number was given as 123 and is printed on six digits.
    EXPECT_EQ(Papel().filter(QRegularExpression("COO do documento de compra: +000123$")).size(), 1);
    driver.FechaRelatorio();
    // The linked coupon is now the last document, so another one cannot follow it.
    EXPECT_EQ(MensagemLancada([&] { driver.AbreCupomVinculado("1", "01", "", Currency(1)); }),
              "Ultimo Documento não é Cupom");
    driver.FechaRelatorio(); // with none open, nothing happens
}

TEST_F(DiaNaoFiscal, TheDayTurnsByTheClock)
{
    ecf.Ativar();
    // Even a cancelled coupon is movement, and it leaves the day to be closed with a reduction.
    ecf.AbreCupom();
    ecf.CancelaCupom();
    relogio.agora = relogio.agora.addDays(1);
    EXPECT_EQ(ecf.Estado(), estRequerZ);
    // The state found from the clock is also written to the memory file, not just returned.
    EXPECT_EQ(Ini::Carregar(Memoria()).LerInteiro("Variaveis", "Estado"), estRequerZ);
    EXPECT_THROW(ecf.LeituraX(), EVEVaECFErro);
    ecf.ReducaoZ();
    EXPECT_EQ(ecf.Estado(), estLivre) << "the reduction of an earlier day leaves the new one open";

    // From the 29th back to the 27th. The printer keeps the later date it has seen, so a clock
    // that runs behind it stops new coupons.
    relogio.agora = relogio.agora.addDays(-2);
    EXPECT_EQ(MensagemLancada([&] { ecf.ECF().AbreCupom(); }),
              "Erro ! A Data da Impressora: 29/12/2026‚ maior do que a Data atual: 27/12/2026");
}

TEST_F(DiaNaoFiscal, ACancellationAfterTheCouponClosedIsADocumentOfItsOwn)
{
    ecf.Ativar();
    ecf.AbreCupom();
    ecf.VendeItem({.Codigo = "1", .Descricao = "Pão", .Aliquota = "FF", .Qtd = 1, .ValorUnitario = 10});
    ecf.SubtotalizaCupom();
    ecf.EfetuaPagamento("01", Currency(20));
    ecf.FechaCupom();
    // The coupon is already closed, so the cancellation prints under its own number, 000002, and
    // names 000001 as the one cancelled.
    ecf.CancelaCupom();
    const QStringList papel = Papel();
    EXPECT_EQ(papel.filter(QRegularExpression("COO do Cupom Cancelado: +000001$")).size(), 1);
    EXPECT_EQ(Impresso(papel, "Valor da Operacao"), Currency(10));
    EXPECT_EQ(papel.filter("COO:000002").size(), 1);
    const MemoriaNaoFiscal& memoria = Driver().Memoria();
    EXPECT_EQ(memoria.Aliquotas[0].TotalDia, Currency());
    // The cash held 20,00 less 10,00 of change, so both movements must be undone to come back to
    // zero.
    EXPECT_EQ(memoria.FormasPagamento[0].TotalDia, Currency()) << "the change goes back too";
    EXPECT_EQ(memoria.CuponsCancelados, 1);
    // The last document is now the cancellation itself, so a second one finds no coupon to cancel.
    EXPECT_EQ(MensagemLancada([&] { ecf.ECF().CancelaCupom(); }), "Último Documento não é Cupom");
}

TEST_F(DiaNaoFiscal, TablesGrowOnlyByWhatTheyLack)
{
    ecf.Ativar();
    TVEVaECFClass& driver = ecf.ECF();
    QString cartao = "CARTAO";
    driver.ProgramaFormaPagamento(cartao);
    // Names are compared without regard to case or to spaces around them, so this finds CARTAO and
    // adds nothing.
    QString repetido = "  cartao ";
    driver.ProgramaFormaPagamento(repetido);
    QString longa = "Cartão de crédito parcelado";
    driver.ProgramaFormaPagamento(longa);
    // Set to the full name again, because the call before rewrote the string; the long name must
    // also be found by its stored form, cut to 20 characters.
    longa = "Cartão de crédito parcelado";
    driver.ProgramaFormaPagamento(longa);
    ASSERT_EQ(Driver().Memoria().FormasPagamento.size(), 3u);
    EXPECT_EQ(Driver().Memoria().FormasPagamento[1].Indice, "02");
    EXPECT_EQ(Driver().Memoria().FormasPagamento[2].Descricao, "Cartão de crédito pa");

    driver.ProgramaAliquota(5, Tributo::ISSQN);
    driver.ProgramaAliquota(5, Tributo::ISSQN);
    // The same percentage under another tax is a rate of its own: three initial rates, one for
    // ISSQN and this one make five.
    driver.ProgramaAliquota(5, Tributo::ICMS);
    EXPECT_EQ(Driver().Memoria().Aliquotas.size(), 5u);
    QString codigo = "FF";
    // Null with a filled-in code is a valid answer here: FF is rewritten to 01, the position of
    // tax substitution in the table.
    EXPECT_EQ(driver.AchaICMSAliquota(codigo), nullptr);
    EXPECT_EQ(codigo, "01");

    const TVEVaECFComprovanteNaoFiscal* tipo = driver.AchaCNFDescricao("SUPRIMENTO");
    ASSERT_NE(tipo, nullptr);
    EXPECT_EQ(tipo->Indice, "01");
    // The pointer above belongs to the driver dropped here and must not be used after this line.
    Reiniciar();
    EXPECT_EQ(Driver().Memoria().ComprovantesNaoFiscais.size(), 1u);
}

TEST_F(DiaNaoFiscal, APrinterThatStaysOffLineIsAskedAboutAndTheItemIsSoldOnce)
{
    PortaRoteirizada porta(relogio);
    ecf.Device().SetPorta("COM1");
    // The scripted port takes the place of the real one and has to be in place before the
    // activation opens the device.
    porta.Ligar(ecf.Device());
    ecf.Ativar();
    ecf.AbreCupom();
    porta.emLinha = false;
    // The operator agrees to try again once and then gives up, which makes two questions before
    // the error is raised.
    prompts.confirmacoes = {true, false};
    const ItemDeVenda pao{.Codigo = "1", .Descricao = "Pão", .Aliquota = "FF", .Qtd = 1, .ValorUnitario = 10};
    EXPECT_EQ(MensagemLancada<EVEVaECFSemResposta>([&] { ecf.VendeItem(pao); }),
              "Impressora NaoFiscal não está em linha");
    EXPECT_EQ(prompts.perguntas.size(), 2);
    // The sale that did not reach the printer is not in the memory, so repeating it below leaves
    // one item and not two.
    EXPECT_TRUE(Driver().Memoria().Itens.empty());
    porta.emLinha = true;
    ecf.VendeItem(pao);
    EXPECT_EQ(Driver().Memoria().Itens.size(), 1u);
    EXPECT_EQ(ecf.Subtotal(), Currency(10));
}

TEST(NaoFiscalNaSerial, AFiscalDayOverARealLine)
{
    PastaTemporaria pasta;
    QByteArray papel;
    // An empty answer to whatever arrives: a plain printer just prints. The paper is declared
    // before the line, so it is still there for as long as the line may write to it.
    PseudoTerminal linha([&](const QByteArray& bytes) {
        papel += bytes;
        return QByteArray();
    });
    RelogioFixo relogio{{QDate(2026, 12, 28), QTime(9, 0)}};
    PromptsRoteirizados prompts;
    TVEVaECF ecf(relogio, prompts);
    ecf.SetModelo(ecfNaoFiscal);
    auto& driver = dynamic_cast<TVEVaECFNaoFiscal&>(ecf.ECF());
    driver.SetNomeArqINI(pasta.Caminho("VEVaECF001.INI"));
    driver.OnAvisoLegal = [](const QString&) { return true; };
    ecf.Device().SetPorta(linha.Caminho());
    // A pseudo-terminal has no hardware handshake lines, so the driver must not wait for one.
    ecf.Device().SetHandShake(hsNenhum);
    ecf.Ativar();
    ecf.ECF().ProgramaAliquota(18);

    ecf.AbreCupom();
    ecf.VendeItem({.Codigo = "1", .Descricao = "Pão", .Aliquota = "18", .Qtd = 2, .ValorUnitario = 5});
    ecf.VendeItem({.Codigo = "2", .Descricao = "Leite", .Aliquota = "18", .Qtd = 1, .ValorUnitario = 4.5});
    ecf.CancelaItemVendido(2);
    ecf.SubtotalizaCupom();
    ecf.EfetuaPagamento("01", Currency(20));
    ecf.FechaCupom();
    ecf.LeituraX();
    ecf.ReducaoZ();
    ecf.Desativar();
    // The paper is looked at only after the port is closed and the cable pulled, when no more
    // bytes can be added to it.
    linha.PuxarCabo();

    EXPECT_TRUE(papel.contains("CANCELADO ITEM: 002"));
    // One heading for each document: the coupon, the X reading and the reduction.
    EXPECT_EQ(papel.count("** N A O   E   C U P O M   F I S C A L **"), 3);
    EXPECT_TRUE(papel.contains("REDUCAO Z"));
}

TEST_F(DiaNaoFiscal, TheDrawerTheCutAndFreeTextUseThePrintersOwnCommands)
{
    // The first activation creates the memory file with its default commands; it can then be
    // edited and read again by the next one.
    ecf.Ativar();
    ecf.Desativar();
    Ini ini = Ini::Carregar(Memoria());
    // Parts without # are sent as they stand, so this gives the four bytes 1B 70 00 32.
    ini.Escrever("Impressora", "Comando_Abrir_Gaveta", "#27,p,#0,#50");
    ini.Escrever("Impressora", "Comando_Corta_Papel_Parcial", "#29,V,#1");
    ini.Escrever("Impressora", "Comando_Expandido_uma_Linha", "");
    ini.Gravar(Memoria());
    ecf.Ativar();

    // Keeps the paper's length before the commands, so that only the bytes they add are compared.
    const QByteArray antes = LerArquivo(pasta.Caminho("papel.txt"));
    ecf.ECF().AbreGaveta();
    ecf.ECF().CortaPapel(true);
    ecf.ECF().CortaPapel(false);
    // A new memory file holds the full cut empty, and so it sends nothing until it is filled in.
    EXPECT_EQ(LerArquivo(pasta.Caminho("papel.txt")).mid(antes.size()), QByteArray("\x1Bp\0\x32\x1DV\x01", 7));

    ecf.ECF().MudaHorarioVerao(true);
    EXPECT_TRUE(Ini::Carregar(Memoria()).LerBooleano("Variaveis", "HorarioVerao"));
    ecf.ECF().EnviaComando(QByteArray(60, 'x'));
    // Free text is broken at the 48 columns of the paper: 60 characters become lines of 48 and 12,
    // each with its own line end.
    EXPECT_EQ(ecf.ECF().ComandoEnviado, QByteArray(48, 'x') + '\n' + QByteArray(12, 'x') + '\n');
    ecf.LeituraX();
    const QStringList papel = Papel();
    EXPECT_EQ(papel.filter(QRegularExpression("^28/12/2026 09:00:\\d\\dV +COO:000001")).size(), 1);
    EXPECT_EQ(papel.filter(QRegularExpression("^ +LEITURA X +$")).value(0).size(), 48)
        << "without an expansion command the line takes the whole width";
}

} // namespace
} // namespace velvora::ecf
