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
};

// The amount with its surcharge, interest and fine, less its discount, in cents.
Currency ValorDevido(const Row& conta);
// By its status, its settlement date or a paid amount: any of them will do.
bool EstaQuitada(const Row& conta);
void RecusaSeQuitada(const Row& conta);

class Contas {
public:
    Contas(Contexto& ctx, Caixa& caixa);

    // Reopens CdsContas on one account, or empty for 0, and answers whether it exists.
    bool Dados_Contas(int id);

    // Checks and saves the account that the user typed into CdsContas.
    void GravaConta();
    // Settles the account of CdsContas today, with the discount and charges that it holds. What is left unpaid
    // becomes a remainder account, and the payment enters this desk's cash when that is open today.
    NoCaixa Quita(Currency valorPago);
    // Reopens the account, deletes its remainder and takes the payment out of the cash again.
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
    void GravaContaAdicionalPagtoParcial(const Row& conta, Currency restante);
    NoCaixa LancaNoCaixa(const MovimentoDeCaixa& movimento);
    void ExcluiRestantes(int id);

    Contexto& ctx_;
    Caixa& caixa_;
};

} // namespace velvora
