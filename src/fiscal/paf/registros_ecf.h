// The file "Registros do PAF-ECF": the company, its daily totals, products, stock and DAVs, the fuel station's and the
// restaurant's controls, and the movement of every fiscal printer. A row that was changed outside the program has one
// field of its record filled with "?".
#pragma once

#include "base/periodo.h"

#include <QString>

#include <vector>

namespace velvora {
struct Contexto;
class TFuncoesPAF;
} // namespace velvora

namespace velvora::fiscal {

enum class ProdutosListados { Todos, ApenasProdMovto };

// Writes it unsigned, whole or not at all, and throws every failure. A `listaEstoque` that is not empty names the
// products whose stock is listed.
void RegistrosECF(Contexto& ctx, TFuncoesPAF& paf, const QString& arquivo, Periodo periodo,
                  const std::vector<int>& listaEstoque = {}, ProdutosListados produtos = ProdutosListados::Todos);

} // namespace velvora::fiscal
