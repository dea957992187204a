// Invented notes in layout 3.10 that raise no alert and whose totals agree with their items.
#pragma once

#include "dfe/nfe/nfe.h"

namespace velvora::test {

inline constexpr const char* kCnpjDoEmitente = "11222333000181";

/// A sale in São Paulo, in the test environment. Each item is 2 x 5.00 with 18% of ICMS.
nfe::TNFe NotaDeExemplo(int itens = 1);

/// The same sale to an unidentified consumer, paid in cash.
nfe::TNFe NFCeDeExemplo(int itens = 1);

/// Sets the totals from the items, after a test has changed them.
void Totalizar(nfe::TNFe& nota);

} // namespace velvora::test
