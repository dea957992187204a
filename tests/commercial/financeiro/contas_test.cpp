/*
 * Tests how accounts are settled and reversed and when the money enters the cash desk's day. An
 * account saved through Contas stays current in its dataset and is settled by Quita(), while
 * GravaQuitacaoDocumento() and GravaQuitacaoConta() record payments by id outside the cash.
 * Whether a day is open, for which desk and on which date of the test clock decides what Quita()
 * reports about the cash. Results are largely read back from the contas and caixa_mov tables.
 */
#include "commercial/financeiro/caixa.h"
#include "commercial/financeiro/contas.h"
#include "commercial/financeiro/filtro_de_contas.h"
#include "support/database/instalacao_de_teste.h"
#include "support/falhas/falhas.h"

#include <future>

namespace velvora {
namespace {

using test::Contem;
using test::MensagemLancada;

class ContasECaixa : public test::TesteComBanco {
protected:
    // The saved account stays current in contas, so a following Quita(), which takes no id,
    // settles this one.
    int CriaConta(double valor, TipoConta tipo = TipoConta::Receber)
    {
        contas.Dados_Contas(0);
        contas.CdsContas.Append({{"IDCONTATO", 1},
                                 {"TIPO", tipo},
                                 {"NUMCONTA", "0000000077"},
                                 {"SERIE", 2},
                                 {"DATA_VENC", QDate(2024, 4, 10)},
                                 {"VALOR_CONTA", valor}});
        contas.GravaConta();
        return contas.CdsContas["ID"].Int();
    }

    void AbreCaixa()
    {
        caixa.Dados_Caixa({});
        caixa.CdsCaixa.Append({{"IDFUNC", 1}});
        caixa.GravaAbertura();
        caixa.CdsCaixa.Close();
    }

    QStringList Movimentos()
    {
        QStringList linhas;
        for (const Row& mov : db.Select("select * from caixa_mov order by id"))
            linhas << mov["DC"].Text() + ' ' + mov["VALOR"].Text() + ' ' + mov["HISTORICO"].Text();
        return linhas;
    }

    // A remainder is an account of its own that points to the settled one by idctavinculada. With
    // none, the row does not exist and its amount reads as zero.
    Row RestanteDe(int id) { return db.SelectRow("select * from contas where idctavinculada = :id", {{"id", id}}); }
    int Quitadas() { return db.Scalar("select count(*) from contas where status = 1").Int(); }

    // Declared before contas, which is built from it: members are constructed in this order.
    Caixa caixa{ctx};
    Contas contas{ctx, caixa};
};

TEST_F(ContasECaixa, OnlyAWholeCentLeftUnpaidBecomesARemainder)
{
    // What is owed is valor + juros - desconto: 100 + 2 - 5 = 97, so paying 90 leaves 7. A third
    // of 100 is 33.333..., so 33.33 leaves less than a cent and makes no remainder, while 33.32
    // leaves one of 0.01. In the last case the discount takes the whole 10, and paying zero is
    // accepted.
    const struct {
        double valor, juros, desconto, pago, restante;
    } casos[] = {{100, 2, 5, 97, 0},
                 {100, 2, 5, 90, 7},
                 {100. / 3, 0, 0, 33.33, 0},
                 {200. / 3, 0, 0, 66.67, 0},
                 {100. / 3, 0, 0, 33.32, 0.01},
                 {10, 0, 10, 0, 0}};
    for (const auto& caso : casos) {
        const int id = CriaConta(caso.valor);
        contas.CdsContas.Edit();
        // These changes are not saved first: Quita() takes them from the record being edited.
        contas.CdsContas.Set({{"JUROS", caso.juros}, {"VALOR_DESCONTO", caso.desconto}});
        contas.Quita(Currency(caso.pago));
        EXPECT_EQ(RestanteDe(id).Exists(), caso.restante > 0) << caso.pago;
        EXPECT_EQ(RestanteDe(id)["VALOR_CONTA"].Money(), Currency(caso.restante));
    }
}

TEST_F(ContasECaixa, SettlementsAndReversalsEnterTheCashInOppositeDirections)
{
    AbreCaixa();
    // Paying 80 of 100 also makes a remainder of 20, which the reversal has to remove. The two
    // kinds of account word their histories differently, and the texts are compared whole.
    for (const TipoConta tipo : {TipoConta::Receber, TipoConta::Pagar}) {
        const int id = CriaConta(100, tipo);
        contas.Quita(80);
        contas.RemoveQuitacao(id);
        EXPECT_FALSE(RestanteDe(id).Exists());
    }
    EXPECT_EQ(Movimentos(), QStringList({"C 80 RECBTO CONTA No 0000000077/2, VENC: 10/04/2024",
                                         "D 80 ESTORNO DE CONTA No 0000000077/2, VENC: 10/04/2024",
                                         "D 80 PAGTO CONTA No0000000077/2VENC: 10/04/2024",
                                         "C 80 ESTORNO DE CONTA No0000000077/2VENC: 10/04/2024"}));
}

// A disk that refuses a write of the reversal, or is full, is told as such in Portuguese alone, and the settlement is
// then reversed.
TEST_F(ContasECaixa, AWriteThatTheDiskRefusesIsToldAsSuchAndTheReversalIsMadeAgain)
{
    AbreCaixa();
    const int id = CriaConta(100);
    contas.Quita(80);
    // After a failed attempt the account must still count as settled. The two entries at the end,
    // the receipt and one reversal, show that the failed attempts left none in the cash.
    for (const auto& [erro, dito] : {std::pair{EIO, test::gravacaoQueFalhou}, {ENOSPC, test::discoCheio}}) {
        EXPECT_EQ(test::MensagemComGravacaoFalha(db.Settings().path, erro, [&] { contas.RemoveQuitacao(id); }), dito);
        EXPECT_EQ(Quitadas(), 1);
    }
    contas.RemoveQuitacao(id);
    EXPECT_EQ(Quitadas(), 0);
    EXPECT_EQ(Movimentos().size(), 2);
}

TEST_F(ContasECaixa, OnlyThisDesksDayOfTodayReceivesTheEntry)
{
    EXPECT_FALSE(caixa.VerificaCaixaAberto());
    AbreCaixa();
    relogio.agora = relogio.agora.addDays(1);
    CriaConta(10);
    contas.Quita(10);

    AbreCaixa(); // yesterday's is still open
    // Today's day belongs to desk 001; from desk 002 it is not found, and the 20 is settled
    // outside the cash.
    ctx.paf.gCaixa = "002";
    CriaConta(20);
    contas.Quita(20);
    EXPECT_EQ(Movimentos().size(), 0);

    ctx.paf.gCaixa = "001";
    CriaConta(30);
    contas.CdsContas.Edit();
    contas.CdsContas.Set("SERIE", 1234); // a history of more than 50 characters, once reversed
    contas.Quita(30);
    // With series 2 the reversal's history has exactly 50 characters; with 1234 it has 53, while
    // the receipt's has 49.
    contas.RemoveQuitacao(contas.CdsContas["ID"].Int());
    EXPECT_EQ(Quitadas(), 2);
    EXPECT_EQ(db.Scalar("select count(*) from caixa_mov where id_caixa = 2").Int(), 2);
    EXPECT_EQ(caixa.VerificaCaixaAberto()->DataCaixa, relogio.DataAtual());
}

TEST_F(ContasECaixa, AFailedCashEntryUndoesTheSettlementAndItsRemainder)
{
    AbreCaixa();
    // Makes the database refuse a cash entry of 60, so the settlement, the remainder of 40 and the
    // record in memory must all go back together.
    Isql("alter table caixa_mov add check (valor < 50);");
    const int id = CriaConta(100);
    EXPECT_THROW(contas.Quita(60), DatabaseError);
    EXPECT_EQ(Quitadas(), 0);
    EXPECT_FALSE(RestanteDe(id).Exists());
    EXPECT_FALSE(EstaQuitada(contas.CdsContas.Current()));
}

TEST_F(ContasECaixa, ImpossiblePaymentsAreRefused)
{
    const int id = CriaConta(100);
    // Interest of -1 brings the sum owed to 99, which is paid exactly, so the refusal comes from
    // the interest itself. A discount of 101 would bring it to -1.
    const std::pair<Params, int> casos[] = {{{}, 0}, {{}, -5}, {{{"JUROS", -1}}, 99}, {{{"VALOR_DESCONTO", 101}}, 1}};
    for (const auto& [ajustes, pago] : casos) {
        // Loading again drops the previous case's pending changes, which would otherwise mix with
        // the next.
        contas.Dados_Contas(id);
        contas.CdsContas.Edit();
        contas.CdsContas.Set(ajustes);
        EXPECT_THROW(contas.Quita(pago), Recusa) << pago;
    }
    EXPECT_EQ(Quitadas(), 0);
}

TEST_F(ContasECaixa, WhatAnotherWorkstationDidMeanwhileIsSeen)
{
    const int id = CriaConta(100);
    db.Update("contas", {{"ID", id}}, {{"VALOR_CONTA", 150}});
    EXPECT_THAT(MensagemLancada([&] { contas.Quita(100); }), Contem("alterado em outra estação"));

    contas.Dados_Contas(id);
    // A second Contas plays the other workstation. Its part payment leaves the status open, so the
    // change has to be noticed by something other than the status.
    Contas(ctx, caixa).GravaQuitacaoDocumento(id, Currency(12.5));
    EXPECT_EQ(Quitadas(), 0);
    EXPECT_THAT(MensagemLancada([&] { contas.Quita(150); }), Contem("alterado em outra estação"));
    EXPECT_THROW(contas.GravaConta(), Recusa);
    EXPECT_THROW(contas.Exclui(id), Recusa);
}

// A payment by hand short of the amount leaves no remainder, so the account stays open with what was paid, and the
// list of open accounts and its total tell the same; the whole amount or more settles it.
TEST_F(ContasECaixa, APartPaymentByHandKeepsTheAccountOpenWithWhatWasPaid)
{
    // With 97 owed, 96.99 keeps the account open by one cent and 97 settles it; 33.33 settles a
    // third of 100, since what is left is under a cent.
    const struct {
        double valor, juros, desconto, pago;
        StatusConta status;
        double emAberto;
    } casos[] = {{100, 0, 0, 12.5, StatusConta::EmAberto, 87.5},
                 {100, 2, 5, 96.99, StatusConta::EmAberto, 0.01},
                 {100, 2, 5, 97, StatusConta::Quitada, 0},
                 {100, 0, 0, 100, StatusConta::Quitada, 0},
                 {100. / 3, 0, 0, 33.33, StatusConta::Quitada, 0}};
    for (const auto& caso : casos) {
        // The totals below cover the whole period, so accounts of earlier cases would be added in.
        db.Execute("delete from contas");
        const int id = db.Insert("contas", {{"IDCONTATO", 1},
                                            {"IDEMPRESA", 1},
                                            {"TIPO", TipoConta::Receber},
                                            {"DATA_LANC", relogio.DataAtual()},
                                            {"DATA_VENC", relogio.DataAtual()},
                                            {"STATUS", StatusConta::EmAberto},
                                            {"VALOR_CONTA", caso.valor},
                                            {"JUROS", caso.juros},
                                            {"VALOR_DESCONTO", caso.desconto}});
        contas.GravaQuitacaoDocumento(id, Currency(caso.pago));

        const Row conta = db.SelectRow("select * from contas where id = :id", {{"id", id}});
        EXPECT_EQ(conta["STATUS"].As<StatusConta>(), caso.status) << caso.pago;
        EXPECT_EQ(conta["VALOR_QUITATO"].Money(), Currency(caso.pago));
        EXPECT_EQ(conta["DATA_QUIT"].Date(), relogio.DataAtual());
        EXPECT_FALSE(RestanteDe(id).Exists());

        const FiltroDeContas filtro{.periodo = {relogio.DataAtual(), relogio.DataAtual()}};
        EXPECT_EQ(db.Select(filtro.Consulta()).IsEmpty(), caso.status != StatusConta::EmAberto) << caso.pago;
        EXPECT_EQ(filtro.Totais(db).emAberto, Currency(caso.emAberto)) << caso.pago;
        // A second payment by hand is refused even while the account is open.
        EXPECT_THROW(contas.GravaQuitacaoDocumento(id, 1), Recusa);
    }
}

// The desk receives the rest of a part payment by hand into its cash, as a remainder settled on its own: giving it
// back leaves the payment by hand as it was, and a rest paid short leaves a remainder of its own.
TEST_F(ContasECaixa, APartPaymentByHandReceivesItsRestAtTheDesk)
{
    AbreCaixa();
    const int id = CriaConta(100);
    contas.GravaQuitacaoDocumento(id, 30);
    contas.Dados_Contas(id);
    // Restante() deducts the 30 already paid and follows the unsaved edit: 100 - 30 = 70, then 72
    // with the interest.
    EXPECT_EQ(contas.Restante(), 70);
    contas.CdsContas.Edit();
    contas.CdsContas.Set("JUROS", 2); // paid late
    EXPECT_EQ(contas.Restante(), 72);
    EXPECT_EQ(contas.Quita(50), NoCaixa::Lancado);

    // The first account closes keeping its 30; the 72 becomes a remainder paid with 50, which
    // leaves another of 22. Hence 22 open and 30 + 50 = 80 settled.
    const Row conta = db.SelectRow("select * from contas where id = :id", {{"id", id}});
    EXPECT_EQ(conta["STATUS"].As<StatusConta>(), StatusConta::Quitada);
    EXPECT_EQ(conta["VALOR_QUITATO"].Money(), 30);
    const Row resto = RestanteDe(id);
    EXPECT_EQ(resto["VALOR_CONTA"].Money(), 72);
    EXPECT_EQ(resto["VALOR_QUITATO"].Money(), 50);
    EXPECT_EQ(RestanteDe(resto["ID"].Int())["VALOR_CONTA"].Money(), 22);
    const FiltroDeContas filtro{.periodo = {relogio.DataAtual(), relogio.DataAtual()}};
    EXPECT_EQ(filtro.Totais(db).emAberto, 22);
    EXPECT_EQ(filtro.Totais(db).quitado, 80);
    EXPECT_THAT(MensagemLancada([&] { contas.GravaQuitacaoDocumento(id, 1); }), Contem("já se encontra quitada"));

    // The payments are undone from the last one back: the 50 leaves through the cash, the 30
    // outside it, and the remainder disappears with the latter.
    EXPECT_EQ(contas.RemoveQuitacao(resto["ID"].Int()), NoCaixa::Lancado);
    EXPECT_EQ(RestanteDe(id)["STATUS"].As<StatusConta>(), StatusConta::EmAberto);
    EXPECT_EQ(contas.RemoveQuitacao(id), NoCaixa::ForaDoCaixa);
    EXPECT_EQ(Movimentos(), QStringList({"C 50 RECBTO CONTA No 0000000077/2, VENC: 10/04/2024",
                                         "D 50 ESTORNO DE CONTA No 0000000077/2, VENC: 10/04/2024"}));
    EXPECT_FALSE(RestanteDe(id).Exists());
}

// Money that reached no cash, by a bank, by hand or at a desk without its day, is given back outside the cash too.
TEST_F(ContasECaixa, APaymentThatEnteredNoCashIsReversedOutsideIt)
{
    const int peloBanco = CriaConta(100);
    contas.GravaQuitacaoConta(peloBanco, QDate(2024, 4, 9), 60);
    const int aMao = CriaConta(100);
    contas.GravaQuitacaoDocumento(aMao, 100);
    const int semDia = CriaConta(100);
    contas.Quita(100);
    // Opened after the first three payments, so their reversals happen with a day open: what
    // decides is how the money came in, not the present state of the cash.
    AbreCaixa();
    const int noCaixa = CriaConta(100);
    contas.Quita(100);

    for (const int id : {peloBanco, aMao, semDia})
        EXPECT_EQ(contas.RemoveQuitacao(id), NoCaixa::ForaDoCaixa) << id;
    EXPECT_FALSE(RestanteDe(peloBanco).Exists());
    EXPECT_EQ(contas.RemoveQuitacao(noCaixa), NoCaixa::Lancado);
    EXPECT_EQ(Movimentos().size(), 2);

    // Settled again at the desk, it is given back through the cash.
    contas.Dados_Contas(peloBanco);
    contas.Quita(100);
    // The settlement at the desk replaces the bank's, so the account must no longer count as paid
    // outside the cash.
    EXPECT_EQ(contas.RemoveQuitacao(peloBanco), NoCaixa::Lancado);
    EXPECT_EQ(Movimentos().size(), 4);
    EXPECT_EQ(Quitadas(), 0);
}

// The day that this desk closed receives nothing more, and the one who settles is told; the account is settled all
// the same, as it is without any day.
TEST_F(ContasECaixa, ASettlementAfterTheDayWasClosedTellsThatItReachedNoCash)
{
    CriaConta(10);
    EXPECT_EQ(contas.Quita(10), NoCaixa::SemDiaAberto);
    AbreCaixa();
    const int id = CriaConta(20);
    EXPECT_EQ(contas.Quita(20), NoCaixa::Lancado);
    caixa.GravaFechamentoCaixaDiario({}, {});
    CriaConta(30);
    EXPECT_EQ(contas.Quita(30), NoCaixa::DiaJaFechado);
    // The 20 came in through the cash, but its day is closed: the account is reversed and no debit
    // is written, which leaves the 10 and the 30 settled and a single entry.
    EXPECT_EQ(contas.RemoveQuitacao(id), NoCaixa::DiaJaFechado);
    EXPECT_EQ(Quitadas(), 2);
    EXPECT_EQ(Movimentos().size(), 1);

    relogio.agora = relogio.agora.addDays(1); // yesterday's closing says nothing of today
    CriaConta(40);
    EXPECT_EQ(contas.Quita(40), NoCaixa::SemDiaAberto);
}

TEST_F(ContasECaixa, TwoWorkstationsPayingAtOncePayOnce)
{
    AbreCaixa();
    Connection outroDb(db.Settings());
    Contexto outroCtx(instalacao, outroDb, relogio, prompts);
    Caixa outroCaixa(outroCtx);
    Contas outrasContas(outroCtx, outroCaixa);

    constexpr int rodadas = 10;
    for (int rodada = 0; rodada < rodadas; ++rodada) {
        // Both sides load the same new account before either pays, so both start from the same
        // state.
        outrasContas.Dados_Contas(CriaConta(100));
        auto primeiro = std::async(std::launch::async, [&] { contas.Quita(60); });
        auto segundo = std::async(std::launch::async, [&] { outrasContas.Quita(60); });
        // wait() does not rethrow, so the loser's refusal stays in its future and does not end the
        // test. One entry and one remainder of 40 a round give 10 entries and 20 accounts.
        primeiro.wait();
        segundo.wait();
    }
    EXPECT_EQ(Movimentos().size(), rodadas);
    EXPECT_EQ(db.Scalar("select count(*) from contas").Int(), 2 * rodadas);
}

TEST_F(ContasECaixa, ClosingByMeansRecordsCreditsLessDebitsAndEndsTheDay)
{
    caixa.GravaFechamentoCaixaDiario({}, {}); // no day: nothing happens
    AbreCaixa();
    caixa.Dados_Caixa_Aberto();
    caixa.Suprimento(50);
    caixa.Sangria(30, "troco");
    // 50 put in less 30 taken out closes at 20, which the 15 and 5 by means also add up to; the
    // second of them lands in VALOR_CARTAO.
    caixa.GravaFechamentoCaixaDiario({}, {15, 5, 0, 0});

    const Row dia = db.SelectRow("select * from caixa");
    EXPECT_EQ(dia["VALOR_FECHAMENTO"].Money(), 20);
    EXPECT_EQ(dia["VALOR_CARTAO"].Money(), 5);
    EXPECT_EQ(MensagemLancada([&] { caixa.Suprimento(1); }), "O caixa já foi fechado!!!");
    // A closed day still counts as the day of its date, so a second opening is refused too.
    EXPECT_EQ(MensagemLancada([&] { AbreCaixa(); }), "Já existe caixa aberto para o dia!!!");
}

} // namespace
} // namespace velvora
