// Charges: accounts receivable that carry a bank's number (nosso número), so that they can be paid by bank slip.
#pragma once

#include "base/periodo.h"
#include "data/sql.h"

namespace velvora {

class Connection;
struct Contexto;
class Contas;
class Row;

// A charge is paid once it has a paid amount, whatever its status.
bool EstaPaga(const Row& cobranca);

// Gives every column of the accounts receivable, with the customer's number and address. A payable is never a
// charge: the bank collects only what the shop is owed.
struct FiltroDeCobrancas {
    enum class Pagamento { EmAberto, Quitadas, Todas };
    enum class Andamento { Impressas, Enviadas, Todas };

    Periodo periodo;
    bool porVencimento = false; // otherwise the period is of the entry date
    QString comecoDoNome = {};
    Pagamento pagamento = Pagamento::Todas;
    Andamento andamento = Andamento::Todas;
    QDate vencidasAte = {}; // absent: whether due or not

    Sql Consulta() const;
    // The same columns of the account :id.
    static QString DaConta();
};

// Monthly instalments of one amount, the first due next month.
struct SerieDeCobrancas {
    int idCliente = 0;
    QString documento;
    Currency valorDaParcela;
    int parcelas = 1;
    int diaDoVencimento = 10; // a month that lacks the day gives its last

    // Refuses a series that cannot be right.
    void Confere() const;
};

// Locks the bank's row, so that two workstations never hand out the same number, and takes `quantos` numbers from
// its counter. Answers the last one used before them.
int GravaNossoNumBanco(Connection& db, int idBanco, int quantos);

// Saves the instalments with the bank's next numbers, zero-filled to `digitos`, and the bank's counter with them.
void GeraParcelas(Contexto& ctx, Contas& contas, const SerieDeCobrancas& serie, int idBanco, int digitos);

} // namespace velvora
