// The credit balances that a period of the EFD ICMS/IPI opens and closes with: the ICMS of E110, each state's ST of
// E210 and the IPI of E520. A period opens where the one before it closed, as its file carried the balances forward
// when it was written; the first period that the program writes for a company opens with what the user gives.
#pragma once

#include "base/currency.h"
#include "base/periodo.h"

#include <QString>

#include <map>

namespace velvora {
class Connection;
}

namespace velvora::fiscal {

struct SaldosCredores {
    Currency icms;
    Currency ipi;
    std::map<QString, Currency> st; ///< by state; a state without a balance is left out

    bool operator==(const SaldosCredores&) const = default;
};

struct AberturaDoPeriodo {
    SaldosCredores saldos;
    /// The period whose file closed with them; none when no file of the period right before is on record.
    Periodo anterior = {};

    bool Transportada() const { return anterior.inicio.isValid(); }
};

/// What the period that ends the day before `periodo` closed with, when a file of it was written.
AberturaDoPeriodo SaldosDeAbertura(Connection& db, int empresa, const Periodo& periodo);

/// Keeps what a written file closed with. The rows of the periods that overlap it, as a period written again, go.
void GuardaFechamento(Connection& db, int empresa, const Periodo& periodo, const SaldosCredores& saldos);

} // namespace velvora::fiscal
