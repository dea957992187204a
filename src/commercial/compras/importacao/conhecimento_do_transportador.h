// A carrier's CT-e on its way to becoming a purchase without items: reading the file and writing the purchase, which
// is left open.
#pragma once

#include "dfe/cte/cte.h"

namespace velvora {

class Compras;

// Every CT-e of the file, in order. Throws Recusa unless the file is whole, well-formed XML and holds at least one
// CT-e with its key and date of issue; a CT-e OS, which carries passengers and no goods, is refused.
std::vector<cte::TCTe> LerConhecimentosDoTransportador(const QString& caminho);

// Throws Recusa when a purchase already holds the CT-e's key.
void RecusaConhecimentoJaLancado(const Compras& compras, const cte::TCTe& cte);

// Refuses a CT-e already imported, then writes it in one transaction, after which the purchase is the current one.
// The carrier that issued it goes into the purchase's transport columns as well.
void ImportaConhecimento(Compras& compras, const cte::TCTe& cte, int fornecedor);

} // namespace velvora
