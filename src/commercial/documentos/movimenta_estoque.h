// Moves the current company's stock by the lines of an order or a purchase.
#pragma once

#include "data/row.h"

namespace velvora {

struct Contexto;

enum class TipoMovimento { Saida, Entrada };

constexpr TipoMovimento Inverso(TipoMovimento tipo)
{
    return tipo == TipoMovimento::Saida ? TipoMovimento::Entrada : TipoMovimento::Saida;
}

// All the lines or none. They need IDPRODUTO, QUANTIDADE and CANCELADO; cancelled lines, fuels and products without
// stock control move nothing, and a composed product moves its components. Each quantity is added to the stored one
// under a lock, so workstations that sell the same product at once wait for each other and lose nothing.
void Movimenta_Estoque(const Contexto& ctx, TipoMovimento tipo, const std::vector<Row>& itens);

// Only the record of a movement: negative for an exit.
void Grava_TabMovEst(const Contexto& ctx, TipoMovimento tipo, int produto, double quantidade);

} // namespace velvora
