// How much of each product under stock control was bought and sold in a period.
#pragma once

#include "base/periodo.h"
#include "report/document.h"

namespace velvora {

struct Contexto;

struct FiltroDeGiro {
    enum class Ordem { Codigo, Descricao };

    Periodo periodo;
    int idGrupo = 0; // 0 for any, as below
    int idProduto = 0;
    Ordem ordem = Ordem::Descricao;
};

// Refuses when no product meets the filter.
report::Document GiroDeEstoque(const Contexto& ctx, const FiltroDeGiro& filtro);

} // namespace velvora
