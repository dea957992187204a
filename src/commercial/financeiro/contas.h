// Accounts receivable and payable: entry, settlement, part payment and reversal. Each operation is one transaction
// that locks the account and looks at it again, so no account is paid twice, whatever the workstations show.
#pragma once

#include "data/client_dataset.h"
#include "shell/rotinas/documentos.h"

namespace velvora {

class Caixa;
struct MovimentoDeCaixa;

// Where the money of a settlement or of its reversal went.
enum class NoCaixa {
    Lancado,      // into this desk's day of today
    SemDiaAberto, // nowhere: this desk has not opened today
    DiaJaFechado, // nowhere: this desk's day of today has been closed
    ForaDoCaixa,  // nowhere, nor due: the payment reversed had entered no cash, or a discount left nothing to pay
};

// The amount with its surcharge, interest and fine, less its discount, in cents.
Currency ValorDevido(const Row& conta);
// By its status, its settlement date or a paid amount: any of them will do.
bool EstaQuitada(const Row& conta);
void RecusaSeQuitada(const Row& conta);
// Paid by hand short of what it owes: still open, with what was paid and no remainder, so it can receive the rest.
bool PagaEmParte(const Row& conta);
// Refuses one that has nothing left to receive: settled, or paid in full.
void RecusaSeNadaARestar(const Row& conta);

class Contas {
public:
    Contas(Contexto& ctx, Caixa& caixa);

    // Reopens CdsContas on one account, or empty for 0, and answers whether it exists.
    bool Dados_Contas(int id);

    // Checks and saves the account that the user typed into CdsContas.
    void GravaConta();
    // What CdsContas has left to pay, with the discount and charges that it holds, less what was paid by hand.
    Currency Restante() const;
    // Settles the account of CdsContas today, with the discount and charges that it holds. What is left unpaid
    // becomes a remainder account, and the payment enters this desk's cash when that is open today. An account
    // paid in part by hand keeps that payment and is settled with it: the rest becomes a remainder account, which
    // this payment settles in the same way.
    NoCaixa Quita(Currency valorPago);
    // Reopens the account, deletes its remainder and takes the payment out of the cash again, when it had entered one.
    NoCaixa RemoveQuitacao(int id);
    // Refuses a settled account.
    void Exclui(int id);

    // Payments that do not pass through the cash: by the bank, and by hand today. The bank's payment settles the
    // account, and what it fell short of the amount becomes a remainder account, as in Quita. A payment by hand is
    // taken as it was typed: short of the amount, it leaves the account open with what was paid and no remainder.
    void GravaQuitacaoConta(int id, QDate dataBaixa, Currency valorPago);
    void GravaQuitacaoDocumento(int id, Currency valorPago);

    // A new row is open, receivable, entered today and of the current company, with zero amounts.
    ClientDataSet CdsContas;

private:
    void NovaConta();
    Row Trava(int id);
    // Refuses one that has been settled or paid.
    Row TravaEmAberto(int id);
    int GravaContaAdicionalPagtoParcial(const Row& conta, Currency restante);
    NoCaixa LancaNoCaixa(const MovimentoDeCaixa& movimento);
    NoCaixa RecebeNoCaixa(const Row& conta, Currency valorPago);
    void ExcluiRestantes(int id);

    Contexto& ctx_;
    Caixa& caixa_;
};

} // namespace velvora
