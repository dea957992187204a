// The receipt for a charge settled by hand, for a narrow printer.
#pragma once

#include "data/row.h"
#include "report/document.h"

namespace velvora {

struct Contexto;

report::Document ReciboDeQuitacao(const Contexto& ctx, const Row& conta, Currency valorPago);

} // namespace velvora
