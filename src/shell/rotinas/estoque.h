// The current company's stock of record (table `estoque`) and its monthly closings.
#pragma once

#include "shell/contexto.h"

namespace velvora {

/// 0 when the product has no stock row in the company.
double EstoqueEmpresa(const Contexto& ctx, int produto);
/// Without a stock row in the company, the product's own figure counts.
bool EstoqueSuficiente(const Contexto& ctx, int produto, double quantidade);

/// Sets the quantity, and answers false when the product has no stock row in the company.
bool AtualizaEstoque(const Contexto& ctx, int produto, double quantidade);
/// Refuses a quantity that `AtualizaEstoque` had no row for.
inline constexpr char semEstoqueNaFilial[] =
    "O produto não possui estoque nesta filial. Use \"Gerar Dados do Estoque\" no cadastro do produto!";
/// Sets the quantity, creating the stock row if need be.
void GravaEstoque(const Contexto& ctx, int produto, double quantidade);

inline constexpr int todosOsProdutos = 0;

/// Creates the missing stock rows with `quantidade` when it is positive, else with each product's own figure.
/// Existing rows never change.
void GeraEstoqueEmpresa(const Contexto& ctx, int produto, int empresa, double quantidade = 0);

/// Whether the month of `dia` has any closing row.
bool MesFechado(const Contexto& ctx, QDate dia);
/// What the product closed with in the month before that of `dia`; 0 when it has no such closing.
double EstoqueFechamentoAnterior(const Contexto& ctx, int produto, QDate dia);

} // namespace velvora
