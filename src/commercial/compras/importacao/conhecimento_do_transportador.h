// A carrier's CT-e on its way to becoming a purchase without items: reading the file and writing the purchase, which
// is left open.
#pragma once

#include "dfe/cte/cte.h"

namespace velvora {

class Compras;

// Every CT-e of the file, in order: one, or several one after the other. Throws Recusa, reading none, unless each is
// well-formed XML with its date of issue and an access key that agrees with it, nothing but blanks, declarations and
// comments lies between them, and there is at least one; a CT-e OS, which carries passengers and no goods, is refused.
// Where `pastaDeSchemas` holds the published schemas, each CT-e is first held to them.
std::vector<cte::TCTe> LerConhecimentosDoTransportador(const QString& caminho);
std::vector<cte::TCTe> LerConhecimentosDoTransportadorComSchemas(const QString& caminho, const QString& pastaDeSchemas);

// Throws Recusa when a purchase already holds the CT-e's key, or another key of the same issuer, model, series and
// number.
void RecusaConhecimentoJaLancado(const Compras& compras, const cte::TCTe& cte);

// Refuses a CT-e already imported, then writes it in one transaction, after which the purchase is the current one.
// The carrier that issued it goes into the purchase's transport columns as well.
void ImportaConhecimento(Compras& compras, const cte::TCTe& cte, int fornecedor);

} // namespace velvora
