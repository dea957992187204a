// Choosing the products of the price table, and raising or lowering their prices together.
#pragma once

#include "base/arredondamento.h"
#include "base/prompts.h"
#include "data/client_dataset.h"
#include "shell/rotinas/precos.h"

namespace velvora {

Sql PrecosPorCodigo(const Value& codigo);
Sql PrecosPorReferencia(const QString& referencia);
// The whole group for subgroup 0.
Sql PrecosPorGrupo(int grupo, int subgrupo);
Sql PrecosPorFornecedor(int fornecedor);

// Refuses anything but a number above 0 and up to 100.
double LePercentualDeReajuste(const QString& digitado);

// Changes and saves every row of `tabela`, or none. The prices are not rounded to the cent.
void ReajustaPrecos(ClientDataSet& tabela, TipoDePreco preco, Variacao variacao, double percentual,
                    const Progresso& progresso = SemProgresso);

} // namespace velvora
