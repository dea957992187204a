// The printed order: a DAV, a service DAV or a common order.
#pragma once

#include "report/document.h"

namespace velvora {

class Pedidos;
struct Contexto;

// Of the current order, in the form that its kind and the company's choice ask for; cancelled lines are marked and
// count for nothing. Throws Recusa for a pre-sale, which the law forbids to print.
report::Document ImpressaoDoPedido(const Contexto& ctx, const Pedidos& pedidos);

} // namespace velvora
