// The one-off import of the products of an R15 database, which "config.ini" names as PATHV15.
#pragma once

#include "base/prompts.h"

namespace velvora {

struct Contexto;
class Row;

// Each product gets a new code, a stock row in the current company and a rate row for the company's state.
// A product that cannot be stored is left out whole; the others are kept, and an error then names it.
void ProcessaImportacaoProdutosTRUVEM(const Contexto& ctx, const Progresso& progresso = SemProgresso);

// One row of the R15 products query, in a transaction of its own: stored whole, or refused with an Erro.
void ImportaProdutoTRUVEM(const Contexto& ctx, const Row& antigo);

} // namespace velvora
