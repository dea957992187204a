// The reports of what was sold in a period: orders, coupons and notes, and a seller's commissions.
#pragma once

#include "base/periodo.h"
#include "report/document.h"

namespace velvora {

struct Contexto;

enum class DocumentosFiscais { Ambos, Cancelados, NaoCancelados };

// Of the orders that became neither a coupon nor a note, either the confirmed ones or the others.
report::Document ListaDePedidos(const Contexto& ctx, const Periodo& periodo, bool confirmados);
report::Document ListaDeCupons(const Contexto& ctx, const Periodo& periodo, DocumentosFiscais quais);
report::Document ListaDeNotas(const Contexto& ctx, const Periodo& periodo, DocumentosFiscais quais);

struct FiltroDeComissoes {
    enum class Ordem { Data, Cliente, Vendedor };

    Periodo periodo;
    int idVendedor = 0;
    Ordem ordem = Ordem::Data;
    bool comItens = true;
};

// The seller's confirmed orders that stand and whose classification moves money, at today's commission rates.
report::Document RelatorioDeComissoes(const Contexto& ctx, const FiltroDeComissoes& filtro);

} // namespace velvora
