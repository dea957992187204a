// The fuel movement book (LMC): for each fuel, a line for each day with its stock, receipts and sales, and under it the
// totalizers and sales of every nozzle.
#pragma once

#include "base/periodo.h"
#include "report/document.h"

namespace velvora {
struct Contexto;
}

namespace velvora::posto {

inline constexpr int todosOsCombustiveis = 0;

// Throws Recusa when nothing moved in the period.
report::Document LivroLMC(const Contexto& ctx, Periodo periodo, int produto = todosOsCombustiveis);

} // namespace velvora::posto
