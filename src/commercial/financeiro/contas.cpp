/*
 * Keeps the life of an account: entry, payment, remainder and reversal. The operations that change
 * a stored account lock its row inside a transaction and test it again before they write, because
 * the copy in CdsContas may be old. Quita works on CdsContas with what the user typed, and passes
 * the payment on to the cash; the other payments go by id and stay out of it. A shortfall becomes
 * a new account linked by IDCTAVINCULADA, and QUITACAO_FORA_CAIXA records whether cash was moved,
 * which RemoveQuitacao needs later to undo both.
 */
#include "commercial/financeiro/contas.h"

#include "commercial/financeiro/caixa.h"
#include "commercial/financeiro/valores.h"
#include "data/transaction.h"

namespace velvora {

namespace {

// The columns that change what is owed. They are zeroed in a new account, checked for negative
// values and compared for changes made elsewhere; ValorDevido names them itself, because their
// signs differ.
constexpr std::array ajustes{"VALOR_DESCONTO", "VALOR_ACRESCIMO", "JUROS", "MULTA"};

enum class Operacao { Quitacao, Estorno };

constexpr char foraDoCaixa[] = "QUITACAO_FORA_CAIXA";

// Money enters when a receivable is settled (both flags false) or a payable is reversed (both
// true), and leaves in the two mixed cases; hence the comparison of `pagar` with `estorno`.
MovimentoDeCaixa MovimentoDe(Operacao operacao, const Row& conta, Currency valor)
{
    const bool pagar = conta["TIPO"].As<TipoConta>() == TipoConta::Pagar;
    const bool estorno = operacao == Operacao::Estorno;
    const QString verbo = estorno ? "ESTORNO DE" : pagar ? "PAGTO" : "RECBTO";
    const QString modelo = pagar ? "%1 CONTA No%2/%3VENC: %4" : "%1 CONTA No %2/%3, VENC: %4";
    return {
        .historico =
            modelo.arg(verbo, conta["NUMCONTA"].Text(), conta["SERIE"].Text(), FormatarData(conta["DATA_VENC"].Date())),
        .origem = pagar ? "CONTAS A PAGAR" : "CONTAS A RECEBER",
        .direcao = pagar == estorno ? Direcao::Entrada : Direcao::Saida,
        .valor = valor,
    };
}

// Marked as having reached no cash: a settlement at the desk marks afterwards whether its entry was written.
Params Quitacao(QDate data, Currency valorPago, StatusConta status = StatusConta::Quitada)
{
    return {{"DATA_QUIT", data}, {"STATUS", status}, {"VALOR_QUITATO", valorPago}, {foraDoCaixa, "S"}};
}

// The adjustments are those on screen, and what was paid by hand counts against the debt: 100 less
// a discount of 10, with 30 already paid, leaves 60. At exactly zero a payment of 0 is accepted;
// below zero the discount is refused.
void ConferePagamento(const Row& conta, Currency jaPago, Currency valorPago)
{
    for (const char* ajuste : ajustes)
        ExigeValorNaoNegativo(conta[ajuste].Money());
    const Currency devido = ValorDevido(conta) - jaPago;
    if (devido < 0)
        throw Recusa("O desconto é maior que o valor da conta. Verifique!!!");
    // Paying nothing settles only what a discount has wiped out.
    if (devido > 0)
        ExigeValorPositivo(valorPago);
    ExigeValorNaoNegativo(valorPago);
}

// In whole cents, and more than nothing.
Currency EmPagamento(Currency valorPago)
{
    // Rounded before the test, so that a fraction such as 0.004 counts as nothing and is refused.
    valorPago = EmCentavos(valorPago);
    ExigeValorPositivo(valorPago);
    return valorPago;
}

} // namespace

// What was already paid is not subtracted; the callers do that. Both parts are brought to cents
// before they are added, so comparing the result with a payment in cents cannot leave a remainder
// of a fraction.
Currency ValorDevido(const Row& conta)
{
    return EmCentavos(conta["VALOR_CONTA"].Float()) +
           EmCentavos(conta["VALOR_ACRESCIMO"].Money() + conta["JUROS"].Money() + conta["MULTA"].Money() -
                      conta["VALOR_DESCONTO"].Money());
}

// A part payment by hand also counts here, through its paid amount, although the status is still
// open. That is why such an account can be neither edited nor deleted.
bool EstaQuitada(const Row& conta)
{
    return conta["STATUS"].As<StatusConta>() == StatusConta::Quitada || conta["DATA_QUIT"].Date().isValid() ||
           conta["VALOR_QUITATO"].Money() > 0;
}

void RecusaSeQuitada(const Row& conta)
{
    if (EstaQuitada(conta))
        throw Recusa("Esta conta já se encontra quitada no sistema. Verifique!!!");
}

// Open, with 40 paid of 100, answers true; with 100 paid of 100 it answers false, whatever the
// status.
bool PagaEmParte(const Row& conta)
{
    const Currency pago = conta["VALOR_QUITATO"].Money();
    return conta["STATUS"].As<StatusConta>() != StatusConta::Quitada && pago > 0 && pago < ValorDevido(conta);
}

void RecusaSeNadaARestar(const Row& conta)
{
    // Asked first, because RecusaSeQuitada alone would also refuse a part payment that can still
    // receive its rest.
    if (!PagaEmParte(conta))
        RecusaSeQuitada(conta);
}

Contas::Contas(Contexto& ctx, Caixa& caixa) : CdsContas(ctx.db, "contas"), ctx_(ctx), caixa_(caixa)
{
    CdsContas.OnNewRecord = [this] { NovaConta(); };
    CdsContas.SetDisplayFormat({"VALOR_CONTA", "VALOR_DESCONTO", "VALOR_ACRESCIMO", "VALOR_QUITATO", "JUROS", "MULTA"},
                               mascaraDeCentavos);
}

void Contas::NovaConta()
{
    CdsContas.SetNewKey();
    CdsContas.Set({{"IDEMPRESA", ctx_.IdEmpresaAtual},
                   {"DATA_LANC", ctx_.relogio.DataAtual()},
                   {"STATUS", StatusConta::EmAberto},
                   {"TIPO", TipoConta::Receber},
                   {"VALOR_CONTA", 0},
                   {"VALOR_QUITATO", 0}});
    for (const char* ajuste : ajustes)
        CdsContas.Set(ajuste, 0);
}

bool Contas::Dados_Contas(int id)
{
    return CdsContas.Open("select * from contas where id = :id", {{"id", id}});
}

// The account as it is now, held until the transaction ends.
Row Contas::Trava(int id)
{
    // The callers open their transaction first; without one the lock would not hold until their
    // update.
    Row conta = ctx_.db.SelectRow("select * from contas where id = :id with lock", {{"id", id}});
    if (!conta.Exists())
        throw Recusa("A conta não foi encontrada: ela pode ter sido excluída em outra estação.");
    return conta;
}

void Contas::GravaConta()
{
    if (CdsContas["IDCONTATO"].Int() <= 0)
        throw Recusa("É necessário informar o contato!!!");
    if (!CdsContas["DATA_VENC"].Date().isValid())
        throw Recusa("É necessário informar a data de vencimento!!!");
    if (CdsContas["SERIE"].Int() < 0)
        throw Recusa("A série não pode ser negativa!");
    // A new row starts with the amount at zero, so this also catches an amount that was never
    // typed.
    ExigeValorPositivo(EmCentavos(CdsContas["VALOR_CONTA"].Float()));

    Transaction transacao(ctx_.db);
    // A new account has no stored row to lock. For an edited one this refuses the save if another
    // workstation has settled it since it was opened.
    if (CdsContas.State() != DataSetState::Insert)
        TravaEmAberto(CdsContas["ID"].Int());
    GravaDados(CdsContas);
    transacao.Commit();
}

Currency Contas::Restante() const
{
    // The discount and charges are the current ones, while the paid amount is the one loaded, so
    // that a value typed over VALOR_QUITATO does not count as already paid.
    return ValorDevido(CdsContas.Current()) - CdsContas.OldValue("VALOR_QUITATO").Money();
}

NoCaixa Contas::Quita(Currency valorPago)
{
    valorPago = EmCentavos(valorPago);
    const Currency jaPago = CdsContas.OldValue("VALOR_QUITATO").Money();
    ConferePagamento(CdsContas.Current(), jaPago, valorPago);

    Transaction transacao(ctx_.db);
    const Row gravada = Trava(CdsContas["ID"].Int());
    RecusaSeNadaARestar(gravada);
    // Compares the locked row with the values as they were loaded, not with the current ones: a
    // discount that the user has just typed is a legitimate difference, while one saved elsewhere
    // is not.
    const auto mudou = [&](const char* coluna) { return gravada[coluna] != CdsContas.OldValue(coluna); };
    if (mudou("VALOR_CONTA") || mudou("VALOR_QUITATO") || std::ranges::any_of(ajustes, mudou))
        throw Recusa("O valor desta conta foi alterado em outra estação. Abra a conta novamente!!!");

    CdsContas.Edit();
    if (jaPago == 0) {
        CdsContas.Set(Quitacao(ctx_.relogio.DataAtual(), valorPago));
        GravaDados(CdsContas);
        const NoCaixa lancamento = RecebeNoCaixa(CdsContas.Current(), valorPago);
        transacao.Commit();
        return lancamento;
    }

    // The payment by hand keeps its day, and the rest is settled as a remainder of its own, which is what the cash
    // receives and what a reversal at the desk gives back.
    const Currency resto = Restante();
    // With 100 owed, 40 paid by hand and 50 paid now, this account closes with its 40, a remainder
    // of 60 is created and settled with 50, and RecebeNoCaixa leaves a further remainder of 10
    // linked to the one of 60.
    CdsContas.Set({{"STATUS", StatusConta::Quitada}, {"VALOR_QUITATO", jaPago}, {foraDoCaixa, "S"}});
    GravaDados(CdsContas);
    NoCaixa lancamento = NoCaixa::ForaDoCaixa; // a discount took what was left
    if (resto > 0) {
        const int restante = GravaContaAdicionalPagtoParcial(CdsContas.Current(), resto);
        ctx_.db.Update("contas", {{"ID", restante}}, Quitacao(ctx_.relogio.DataAtual(), valorPago));
        // Read again after the update, because RecebeNoCaixa needs the whole row of the remainder
        // for its history and for a further remainder.
        lancamento = RecebeNoCaixa(Trava(restante), valorPago);
    }
    transacao.Commit();
    return lancamento;
}

// After a settlement at the desk: what it fell short of becomes a remainder, and the payment enters the cash.
NoCaixa Contas::RecebeNoCaixa(const Row& conta, Currency valorPago)
{
    if (const Currency restante = ValorDevido(conta) - valorPago; restante > 0)
        GravaContaAdicionalPagtoParcial(conta, restante);
    const NoCaixa lancamento = LancaNoCaixa(MovimentoDe(Operacao::Quitacao, conta, valorPago));
    // Quitacao had marked the account as outside the cash; only an entry really written turns the
    // mark to N.
    ctx_.db.Update("contas", {{"ID", conta["ID"]}}, {{foraDoCaixa, lancamento == NoCaixa::Lancado ? "N" : "S"}});
    return lancamento;
}

NoCaixa Contas::LancaNoCaixa(const MovimentoDeCaixa& movimento)
{
    // A refusal by the cash is an answer, not an exception, so the settlement still commits and
    // the user can be told why no entry was made.
    if (caixa_.Grava_MovCaixa(movimento))
        return NoCaixa::Lancado;
    return caixa_.FechadoHoje() ? NoCaixa::DiaJaFechado : NoCaixa::SemDiaAberto;
}

// The remainder keeps the document and its dates, so it is listed beside the account. It has no bank slip of its own.
int Contas::GravaContaAdicionalPagtoParcial(const Row& conta, Currency restante)
{
    // The discount and charges are not copied, since `restante` already includes them and they
    // would count twice.
    Params colunas{{"IDCTAVINCULADA", conta["ID"]}, {"VALOR_CONTA", restante}, {"STATUS", StatusConta::EmAberto}};
    for (const char* coluna : {"IDCONTATO", "CONTATO", "DOC_CONTATO", "TIPO", "ORIGEM", "IDPEDIDO", "IDOS", "NUMCONTA",
                               "SERIE", "PARCELAS", "DATA_LANC", "DATA_VENC", "IDEMPRESA"})
        colunas.push_back({coluna, conta[coluna]});
    return ctx_.db.Insert("contas", colunas);
}

NoCaixa Contas::RemoveQuitacao(int id)
{
    Transaction transacao(ctx_.db);
    const Row conta = Trava(id);
    // Goes by the status alone, so an account still open after a part payment by hand is refused
    // here.
    if (conta["STATUS"].As<StatusConta>() != StatusConta::Quitada)
        throw Recusa("Esta conta não está quitada no sistema. Verifique!!!");

    // Comes first because a settled remainder stops the reversal. A chain of remainders is
    // therefore undone from its last account backwards.
    ExcluiRestantes(id);
    ctx_.db.Update("contas", {{"ID", id}},
                   {{"DATA_QUIT", {}}, {"VALOR_QUITATO", 0}, {"STATUS", StatusConta::EmAberto}, {foraDoCaixa, {}}});
    // `conta` is the row as read before the update, so it still has the mark and the amount that
    // were just cleared.
    const NoCaixa lancamento =
        conta[foraDoCaixa].Flag() ? NoCaixa::ForaDoCaixa
                                  : LancaNoCaixa(MovimentoDe(Operacao::Estorno, conta, conta["VALOR_QUITATO"].Money()));
    transacao.Commit();
    return lancamento;
}

void Contas::ExcluiRestantes(int id)
{
    // Locking the remainders keeps another workstation from paying one between the test and the
    // deletion. An account without remainders passes, and nothing is deleted.
    const Query restantes = ctx_.db.Select("select * from contas where idctavinculada = :id with lock", {{"id", id}});
    if (std::ranges::any_of(restantes, EstaQuitada))
        throw Recusa("O saldo restante desta conta já foi quitado. Remova antes a quitação dele!!!");
    ctx_.db.Delete("contas", {{"IDCTAVINCULADA", id}});
}

void Contas::Exclui(int id)
{
    Transaction transacao(ctx_.db);
    TravaEmAberto(id);
    ctx_.db.Delete("contas", {{"ID", id}});
    transacao.Commit();
}

void Contas::GravaQuitacaoConta(int id, QDate dataBaixa, Currency valorPago)
{
    valorPago = EmPagamento(valorPago);
    Transaction transacao(ctx_.db);
    // Refuses an account already settled, so the same payment reported twice is not taken twice.
    const Row conta = TravaEmAberto(id);
    ctx_.db.Update("contas", {{"ID", id}}, Quitacao(dataBaixa, valorPago));
    // 250.00 owed and 249.50 paid give a remainder of 0.50.
    if (const Currency restante = ValorDevido(conta) - valorPago; restante > 0)
        GravaContaAdicionalPagtoParcial(conta, restante);
    transacao.Commit();
}

// A part payment by hand leaves no remainder, so the account stays open with what was paid: the list of open
// accounts and their total then agree.
void Contas::GravaQuitacaoDocumento(int id, Currency valorPago)
{
    valorPago = EmPagamento(valorPago);
    Transaction transacao(ctx_.db);
    const Row conta = TravaEmAberto(id);
    // Paying 40 of 100 keeps the account open with 40 as its paid amount. A second payment by hand
    // is then refused by TravaEmAberto; the rest goes through Quita.
    const StatusConta status = valorPago < ValorDevido(conta) ? StatusConta::EmAberto : StatusConta::Quitada;
    ctx_.db.Update("contas", {{"ID", id}}, Quitacao(ctx_.relogio.DataAtual(), valorPago, status));
    transacao.Commit();
}

Row Contas::TravaEmAberto(int id)
{
    const Row conta = Trava(id);
    RecusaSeQuitada(conta);
    return conta;
}

} // namespace velvora
