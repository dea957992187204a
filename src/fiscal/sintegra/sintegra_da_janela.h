// The Sintegra file of the Sintegra window: the fiscal printers' sales, the notes written by hand and their
// products, read straight from the tables.
#pragma once

#include "base/periodo.h"
#include "fiscal/sintegra/itens_do_registro_60.h"

#include <QString>

namespace velvora {
struct Contexto;
}

namespace velvora::fiscal {

struct PedidoDeSintegra {
    QString arquivo;
    Periodo periodo;
    /// The three codes that close record 10.
    QString estrutura = "3", natureza = "3", finalidade = "1";
    ItensDoRegistro60 itens = {};
    bool registro61 = false;  ///< of this workstation's cash desk
    bool registro61R = false; ///< only together with 61
    bool registro75 = false;
};

/// Removes an older file of the name, then writes the new one whole or, throwing, not at all.
void GeraSintegraDaJanela(Contexto& ctx, const PedidoDeSintegra& pedido);

} // namespace velvora::fiscal
