/*
 * Drives the cash, accounts and cheque windows through keystrokes and button clicks, then compares
 * what they show with what the database holds. The fixture supplies the sample data, and its
 * helpers open the cash day, enter an account, list accounts by status and cross-check the sums.
 * The clock stands at 15/03/2024 until a test moves it, so dates in the expected messages depend
 * on it. A settlement is expected to touch both the account and the cash of the open day, which is
 * why the tests read both tables and reopen the windows between steps.
 */
#include "base/arquivos.h"
#include "base/numeros.h"
#include "commercial/dm_vidu_dad.h"
#include "commercial/financeiro/contas.h"
#include "commercial/financeiro/forms/frm_cad_cheques.h"
#include "commercial/financeiro/forms/frm_caixa_diario.h"
#include "commercial/financeiro/forms/frm_contas.h"
#include "sample_db/amostra.h"
#include "support/falhas/falhas.h"
#include "support/pdf/pdf.h"
#include "support/ui/teste_de_janela.h"

#include <cerrno>

namespace velvora {
namespace {

using test::Contem;

class JanelasFinanceiras : public test::TesteDeJanela {
protected:
    // Members are initialised before this body runs, so the data module already exists when the
    // sample rows are created. The tests refer to contacts 1 and 2 and to an employee by name, so
    // changing the sample can break them.
    JanelasFinanceiras() { amostra::CriaAmostra(db); }

    // A sum over no rows is null in SQL, and the comparisons with 0 in Confere count on that
    // reading as zero.
    Currency Soma(const QString& consulta) { return db.Scalar(consulta).Money(); }

    // Expects the cash window to be in front with no day open yet; a second opening on the same
    // day is refused with a message.
    void AbreODia(const QString& valor)
    {
        operador.Tecla(Qt::Key_F2);
        operador.Escolhe("Funcionário", "ANA PAULA RIBEIRO");
        operador.Preenche("Valor de Abertura", valor);
        operador.Clica("Confirmar");
    }

    // Works on whichever account form is open, whether reached from the cash window or from the
    // accounts window. It fills the fields again on each call, so it can be repeated after a
    // refused save, as the zero-value case does.
    void LancaConta(const QString& valor)
    {
        operador.Preenche("Nº da conta", "77");
        operador.Preenche("Série", "1");
        operador.Preenche("IDCONTATO", "1");
        operador.Preenche("Valor Conta", valor);
        operador.Preenche("Data Vencimento", "20/03/2024");
        operador.Tecla(Qt::Key_F4);
    }

    // The cash window on today's day, opened with 200, and a receivable entered from it.
    void AbreODiaComUmaConta(const QString& valor)
    {
        operador.Abre<TFrmCaixaDiario>(dados, saida);
        AbreODia("200");
        operador.Tecla(Qt::Key_F6);
        LancaConta(valor);
    }

    void ListaContas(const QString& status)
    {
        operador.Abre<TFrmContas>(dados, saida, TipoConta::Receber);
        operador.Escolhe("Status", status);
        // Clears the search text so that the status alone narrows the list; Return then runs the
        // search.
        operador.Preenche("Localizar", "");
        operador.Tecla(Qt::Key_Return);
    }

    // Closes the accounts window. Both windows and the database must then tell the same.
    void Confere(double emAberto, double quitado)
    {
        EXPECT_EQ(Soma("select sum(valor_conta) from contas where status = 0"), Currency(emAberto));
        EXPECT_EQ(Soma("select sum(valor_quitato) from contas"), Currency(quitado));
        // Credits count as positive and debits as negative, so the net must equal what stands as
        // settled in the accounts, also after a reversal.
        EXPECT_EQ(Soma("select sum(iif(dc = 'C', valor, -valor)) from caixa_mov"), Currency(quitado));
        EXPECT_TRUE(operador.Exibe(FormatarDecimal(emAberto))) << emAberto;
        EXPECT_TRUE(operador.Exibe(FormatarDecimal(quitado))) << quitado;
        operador.Clica("Fechar");

        operador.Abre<TFrmCaixaDiario>(dados, saida);
        EXPECT_EQ(ParaCurrency(operador.Le("Receitas")), Soma("select sum(valor) from caixa_mov where dc = 'C'"));
        EXPECT_EQ(ParaCurrency(operador.Le("Despesas")), Soma("select sum(valor) from caixa_mov where dc = 'D'"));
        // The 200 is the opening value used by AbreODiaComUmaConta, so this check fits only tests
        // that opened the day through that helper. With 60.33 settled, the window must show
        // 260.33.
        EXPECT_EQ(ParaCurrency(operador.Le("Total de Movimentos")), Currency(200 + quitado));
        operador.Tecla(Qt::Key_F10);
    }

    test::CapturedOutput saida;
    TDmViduDad dados{ctx};
};

// Follows one account of 100,10 through two part payments, a refused reversal, an accepted one and
// the closing of the day.
TEST_F(JanelasFinanceiras, ADayOfPartPaymentSettlementAndReversalAgreesToTheCent)
{
    AbreODiaComUmaConta("100,10");
    operador.Tecla(Qt::Key_F10);
    ListaContas("0 - Em Aberto");
    Confere(100.10, 0);

    ListaContas("0 - Em Aberto");
    operador.Clica("Quitar conta");
    EXPECT_EQ(operador.Titulo(), "Quitação de Contas a receber");
    // Typed one after another, with Return moving on to the next field. The first amount lowers
    // the sum and the last two raise it: 100.10 - 5 + 0 + 2 + 1 = 98.10.
    for (const char* ajuste : {"5", "0", "2", "1"}) {
        operador.Digita(ajuste);
        operador.Tecla(Qt::Key_Return);
    }
    EXPECT_EQ(operador.Le("Valor Pago (=)"), "98,10");
    // Paying less than the 98,10 due leaves the rest open as an account of its own: 98.10 - 60.33
    // = 37.77.
    operador.Digita("60,33");
    operador.Tecla(Qt::Key_F4);
    EXPECT_EQ(operador.Coluna("Valor da conta"), QStringList{"37,77"});
    Confere(37.77, 60.33);

    ListaContas("0 - Em Aberto");
    operador.Clica("Quitar conta");
    operador.Preenche("Valor Pago (=)", "37,77");
    operador.Tecla(Qt::Key_F4);
    Confere(0, 98.10);

    ListaContas("1 - Quitado");
    operador.Clica("Imprimir");
    EXPECT_THAT(saida.Last().Text(), Contem("Relatorio de Contas"));
    EXPECT_THAT(saida.Last().Text(), testing::AllOf(Contem("60,33"), Contem("37,77"), testing::Not(Contem("Total"))));
    // Part payments must be undone from the last one backwards. The 60,33 row is refused while the
    // 37,77 that remained from it is settled; once that one is reversed, the figures return to
    // those after the first payment.
    operador.ClicaLinha("60,33");
    operador.Clica("Remover Quitação");
    operador.Sim();
    EXPECT_THAT(operador.Ok(), Contem("saldo restante desta conta já foi quitado"));
    operador.ClicaLinha("37,77");
    operador.Clica("Remover Quitação");
    operador.Sim();
    Confere(37.77, 60.33);

    operador.Abre<TFrmCaixaDiario>(dados, saida);
    // Letters do not go into the value, and no value is no closing.
    operador.Tecla(Qt::Key_F7);
    operador.Sim();
    operador.Informa("abc");
    EXPECT_EQ(operador.Ok(), "Valor de fechamento: \"\" não é um valor válido.");
    operador.Tecla(Qt::Key_F7);
    EXPECT_EQ(operador.Sim(), "Confirma o fehamento do caixa do dia 15/03/2024");
    // Opening value plus the settlement that still stands: 200 + 60.33.
    operador.Informa("260,33");
    EXPECT_EQ(Soma("select valor_fechamento from caixa where fechado = 'S'"), Currency(260.33));
    // Once closed, the day takes no further movement and cannot be opened a second time.
    operador.Tecla(Qt::Key_F3);
    EXPECT_EQ(operador.Ok(), "O caixa já foi fechado!!!");
    operador.Tecla(Qt::Key_F2);
    EXPECT_EQ(operador.Ok(), "Já existe caixa aberto para o dia!!!");
}

TEST_F(JanelasFinanceiras, ASettlementAfterTheDayWasClosedSaysSo)
{
    AbreODiaComUmaConta("100");
    operador.Tecla(Qt::Key_F7);
    operador.Sim();
    // Nothing was received yet, so the day closes at its opening value. The account is then
    // settled with no open cash to receive it.
    operador.Informa("200");
    operador.Tecla(Qt::Key_F10);

    ListaContas("0 - Em Aberto");
    operador.Clica("Quitar conta");
    operador.Preenche("Valor Pago (=)", "100");
    operador.Tecla(Qt::Key_F4);
    EXPECT_EQ(operador.Ok(), "O caixa de hoje já foi fechado: a quitação foi gravada na conta, mas não foi lançada "
                             "em nenhum caixa.");
    operador.Clica("Fechar");
    ListaContas("1 - Quitado");
    operador.ClicaLinha("100,00");
    operador.Clica("Remover Quitação");
    operador.Sim(); // what entered no cash is given back outside it, and nothing is said
    EXPECT_FALSE(db.Exists("select 1 from caixa_mov"));
    EXPECT_FALSE(db.Exists("select 1 from contas where status = 1"));
}

// What a customer paid by hand at the charges window leaves the account open; the desk receives the rest into its
// cash, and giving that back takes out of the cash only what entered it.
TEST_F(JanelasFinanceiras, APartPaymentByHandReceivesItsRestAtTheDesk)
{
    AbreODiaComUmaConta("100");
    operador.Tecla(Qt::Key_F10);
    const int id = db.Scalar("select id from contas").Int();
    // Writes the payment straight to the account, past the cash, so 30 is settled with no cash
    // movement behind it.
    dados.contas->GravaQuitacaoDocumento(id, 30);

    ListaContas("0 - Em Aberto");
    EXPECT_EQ(operador.Coluna("Valor Quitado"), QStringList{"30,00"});
    // What was paid stands, so its edit is refused before anything is typed, however it is asked for.
    for (const bool pelaLista : {false, true}) {
        if (pelaLista)
            operador.DuploClique("30,00");
        else
            operador.Clica("Alterar");
        EXPECT_EQ(operador.Ok(), "Esta conta já se encontra quitada no sistema. Verifique!!!");
        EXPECT_EQ(operador.Titulo(), "Contas a Receber");
    }
    operador.Clica("Quitar conta");
    // The proposed amount is what is still missing, 100 - 30 = 70, and it is accepted as it
    // stands.
    EXPECT_EQ(operador.Le("Valor Pago (=)"), "70,00");
    operador.Tecla(Qt::Key_F4);
    EXPECT_TRUE(operador.Linhas().isEmpty());
    EXPECT_TRUE(operador.Exibe("100,00"));
    // In SQL "and" binds tighter than "or", so this counts two settled rows: the original account
    // with its 30, and a linked one of 70 for the rest.
    EXPECT_EQ(db.Scalar("select count(*) from contas where status = 1 and (id = :id and valor_quitato = 30 or "
                        "idctavinculada = :id and valor_conta = 70 and valor_quitato = 70)",
                        {{"id", id}})
                  .Int(),
              2);
    EXPECT_EQ(Soma("select sum(iif(dc = 'C', valor, -valor)) from caixa_mov"), 70);

    ListaContas("1 - Quitado");
    EXPECT_EQ(operador.Coluna("Valor Quitado"), QStringList({"30,00", "70,00"}));
    // The 70 goes first, since the earlier payment cannot be reversed while the rest is settled.
    operador.ClicaLinha("70,00");
    operador.Clica("Remover Quitação");
    operador.Sim();
    operador.ClicaLinha("30,00");
    operador.Clica("Remover Quitação");
    operador.Sim();
    Confere(100, 0);
}

TEST_F(JanelasFinanceiras, TheCashDeskTakesOnlySoundMovementsOfToday)
{
    int menusFiscais = 0;
    operador.Abre<TFrmCaixaDiario>(dados, saida, [&] { ++menusFiscais; });
    operador.Tecla(Qt::Key_F3);
    EXPECT_EQ(operador.Ok(), "Não há caixa aberto. Verifique!!!");
    operador.Tecla(Qt::Key_F2);
    // The shortcut must reach the callback even while the opening form is showing.
    operador.Tecla(Qt::CTRL | Qt::ALT | Qt::Key_M);
    EXPECT_EQ(menusFiscais, 1);
    operador.Clica("Confirmar");
    EXPECT_EQ(operador.Ok(), "É necessário selefionar o funcinário!!!");
    operador.Clica("Cancelar");
    AbreODia("100");

    // Letters are dropped, which leaves an empty value, while a negative number is read and
    // refused for its sign. Neither may leave a movement, as the list checked further down shows.
    for (const auto& [valor, aviso] :
         {std::pair{"abc", "Valor de suprimento: \"\" não é um valor válido."}, {"-5", "maior que zero"}}) {
        operador.Tecla(Qt::Key_F3);
        operador.Informa(valor);
        EXPECT_THAT(operador.Ok(), Contem(aviso));
    }
    operador.Tecla(Qt::Key_F3);
    operador.Informa("50");
    operador.Tecla(Qt::Key_F4);
    operador.Informa("30");
    // Cancelling the reason does not cancel the withdrawal: it is recorded with an empty reason.
    operador.Cancela();
    operador.Tecla(Qt::Key_F5);
    operador.Preenche("Histórico", "CAFÉ");
    operador.Preenche("Valor", "7,50");
    operador.Clica("Confirmar");
    EXPECT_EQ(operador.Ok(), "É necessário informar se é Debito ou Credito!!!");
    operador.Escolhe("DC", "Saida");
    operador.Clica("Confirmar");
    EXPECT_EQ(operador.Coluna("Historico"), QStringList({"SUPRIMENTO DE CAIXA", "SANGRIA DE CAIXA- MOTIVO: ", "CAFÉ"}));
    // 100 + 50 - 30 - 7.50 = 112.50.
    EXPECT_EQ(operador.Le("Total de Movimentos"), "112,50");

    // The window still shows the 15th while the clock is on the 16th, so a new movement is
    // refused. The failed date search afterwards must leave the displayed day unchanged.
    relogio.agora = relogio.agora.addDays(1);
    operador.Tecla(Qt::Key_F3);
    EXPECT_EQ(operador.Ok(), "Não é permitido efetuar lançamentos em data diferente da atual!!!");
    operador.Tecla(Qt::Key_F8);
    operador.Informa("01/03/2024");
    EXPECT_EQ(operador.Ok(), "Não foi encontrado movimento para a data informada!!!");
    EXPECT_EQ(operador.Le("Data Movimento"), "15/03/2024");
}

// A closing that the disk refuses says what happened and that nothing of it was saved; the day stays open and closes
// once the disk takes it.
TEST_F(JanelasFinanceiras, AClosingThatTheDiskRefusesSaysSoAndLeavesTheDayOpen)
{
    operador.Abre<TFrmCaixaDiario>(dados, saida);
    AbreODia("100");
    for (const auto& [erro, dito] : {std::pair{EIO, test::gravacaoQueFalhou}, {ENOSPC, test::discoCheio}}) {
        operador.Tecla(Qt::Key_F7);
        operador.Sim();
        {
            // Created after the confirmation, so the fault meets the write of the closing itself,
            // and limited to the database file. Leaving the block lifts it before the next query
            // and attempt.
            const test::FalhaDoSistema falha(test::Chamada::EscritaDePagina, erro, db.Settings().path);
            operador.Informa("200");
            EXPECT_EQ(operador.Ok(),
                      QString("Erro ao efetuar fechamento!!!\n\nNada do fechamento foi gravado. ") + dito);
            EXPECT_EQ(falha.Falhas(), 1);
        }
        EXPECT_FALSE(db.Exists("select 1 from caixa where data_fechamento is not null"));
    }
    operador.Tecla(Qt::Key_F7);
    operador.Sim();
    operador.Informa("200");
    EXPECT_EQ(db.Scalar("select valor_fechamento from caixa where data_fechamento is not null").Money(), Currency(200));
}

TEST_F(JanelasFinanceiras, AnAccountIsCheckedBeforeItIsSavedSettledOrDeleted)
{
    Configurar({{"CONF_LANC_CAIXA", "S"}});
    operador.Abre<TFrmContas>(dados, saida, TipoConta::Pagar);
    operador.Clica("Novo");
    operador.Preenche("IDCONTATO", "99");
    operador.Tecla(Qt::Key_Return);
    EXPECT_EQ(operador.Ok(), "Contato não encontrado. Verifique!!!");
    operador.Preenche("IDCONTATO", "1");
    LancaConta("0");
    EXPECT_EQ(operador.Ok(), "O valor precisa ser maior que zero!");
    LancaConta("80");
    // The form is given no type; it comes from the window having been opened for payables.
    EXPECT_EQ(db.Scalar("select tipo from contas").As<TipoConta>(), TipoConta::Pagar);

    // No day was opened in this test, so the settlement stops before touching the account.
    operador.Clica("Quitar conta");
    EXPECT_EQ(operador.Ok(), "Favor proceder a abertura do caixa diário!!!");
    // The matching search comes last on purpose: it leaves the account in the list for the
    // deletion that follows.
    for (const auto& [texto, achadas] : {std::pair{"aparecida", 0}, {"maria a", 1}}) {
        operador.Preenche("Localizar", texto);
        operador.Tecla(Qt::Key_Return);
        EXPECT_EQ(operador.Linhas().size(), achadas) << texto;
    }
    operador.Clica("Excluir");
    operador.Sim();
    EXPECT_FALSE(db.Exists("select 1 from contas"));
}

TEST_F(JanelasFinanceiras, AChequeKeepsItsBankAndIsFoundAgain)
{
    const QString unibanco = "409 - UNIBANCO - UNIAO DE BANCOS BRASILEIROS S.A.";
    operador.Abre<TFrmCadCheques>(dados, saida);
    // A fixed-width line: the three-digit code runs straight into the name, padded with spaces to
    // 46 characters.
    EXPECT_EQ(LerLinhas(pasta.Caminho("bancos.txt")).first(), QString("001BANCO DO BRASIL S.A.").leftJustified(46));
    operador.Tecla(Qt::Key_F2);
    operador.Preenche("ID_CLIENTE", "2");
    operador.Escolhe("Banco", unibanco);
    operador.Preenche("Emissão", "14/03/2024");
    operador.Tecla(Qt::Key_F4);
    EXPECT_EQ(operador.Ok(), "O valor precisa ser maior que zero!");
    operador.Preenche("Valor", "150");
    operador.Tecla(Qt::Key_F4);
    // Code and name are stored in separate columns and must join back into the exact text of the
    // chosen item. A null in one of them would make the whole expression null.
    EXPECT_EQ(db.Scalar("select cliente || '|' || cod_banco || ' - ' || nome_banco from cheques").Text(),
              "JOSÉ ANTÔNIO PEREIRA|" + unibanco);
    operador.Tecla(Qt::Key_F10);

    operador.Abre<TFrmCadCheques>(dados, saida);
    operador.Tecla(Qt::Key_F6);
    // Loads the cheque from the search result, so the bank shown has to be rebuilt from the saved
    // row in a new window.
    operador.DuploClique("150,00");
    EXPECT_EQ(operador.Le("Banco"), unibanco);
}

} // namespace
} // namespace velvora
