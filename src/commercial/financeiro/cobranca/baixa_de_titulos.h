// Matches the titles of a bank's return to their accounts, and settles those that were paid.
#pragma once

#include "boleto/titulo.h"

#include <deque>

namespace velvora {

class Connection;
class Contas;

// What a return did, by title.
struct BaixaDoRetorno {
    struct Grupo {
        int titulos = 0;
        Currency valor;

        void Soma(Currency mais);
    };

    int lidos = 0;
    Grupo baixados;      // paid, and their accounts settled
    Grupo recusados;     // whose entry the bank refused: they will not be paid until sent again
    Grupo desconhecidos; // of a nosso número that no account has
    Grupo naoBaixados;   // paid, but their account was already settled or could not be told apart
    // A line for each title of the last three groups, saying why.
    QStringList pendencias;

    // The counts and amounts, one group a line.
    QString Resumo() const;
};

// One transaction.
BaixaDoRetorno BaixaTitulos(Connection& db, Contas& contas, const std::deque<boleto::TVEVaTitulo>& titulos);

} // namespace velvora
