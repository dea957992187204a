// The sale of the fiscal day that the drivers' tests on a real line run through the component: two items, one with a
// discount, a third one cancelled, a subtotal discount, a card and cash paying with change, a linked voucher on the
// card and a withdrawal. Each printer gives its own codes; the test then checks its model's books and the readings.
#pragma once

#include "ecf/ecf.h"
#include "support/device/pseudo_terminal.h"
#include "support/ecf/modelo_de_impressora.h"
#include "support/fixtures.h"

namespace velvora::test {

/// The component with the model's driver, on a pseudo-terminal whose far end is the printer's model, not yet active.
/// Read or change the model only under `linha.Travar()`.
struct ComponenteNaSerial {
    ComponenteNaSerial(ecf::TVEVaECFModelo modelo, Aparelho aparelho, int timeOut = 10);

    PseudoTerminal linha;
    PromptsRoteirizados prompts;
    ecf::TVEVaECF ecf;
};

struct CodigosDaJornada {
    QString aliquotaDoCafe; ///< the rate of the cancelled item
    QString cartao;         ///< the payment form of the first payment and of the linked voucher
    QString dinheiro;       ///< the payment form that gives change
};

/// Sells the day's coupon, 21.00 paid with 10.00 by card and 20.00 in cash, and gives its number.
QString VenderCupomDaJornada(ecf::TVEVaECF& ecf, const CodigosDaJornada& codigos);
/// What the model's books must hold after that sale.
void ConferirLivrosDaJornada(const LivrosDaVenda& livros);
/// What the printer must answer after it, on a day that began without discounts and cancellations.
void ConferirTotaisDaJornada(ecf::TVEVaECF& ecf);
/// Reads X, closes the day with the Z and reads the next day's X: the printer must be free again, with `numCRZ` for
/// the day's counter and its grand total still past 21,500,000.00.
void FecharDiaDaJornada(ecf::TVEVaECF& ecf, const QString& numCRZ);

} // namespace velvora::test
