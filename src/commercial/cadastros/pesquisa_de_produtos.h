// The statement behind the product list: active products with their colour, size and stock in the current company.
#pragma once

#include "data/sql.h"

#include <optional>

namespace velvora {

struct Contexto;

struct FiltroDeProdutos {
    std::optional<int> codigo = {};
    QString descricao = {}; // any part of it
    bool comCombustiveis = true;
    bool somenteDeMesa = false; // plain products that are no items of compositions
};

Sql PesquisaDeProdutos(const Contexto& ctx, const FiltroDeProdutos& filtro);

} // namespace velvora
