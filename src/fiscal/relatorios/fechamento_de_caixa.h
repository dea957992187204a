// The cash-closing check: what the fiscal printer totalled for each payment form and cash voucher, against what the
// program recorded for the day.
#pragma once

#include <QDate>

namespace velvora {
struct Contexto;
class TFuncoesPAF;
} // namespace velvora

namespace velvora::fiscal {

// Prints it as a management report. When the printer's totals cannot be read, it says why and prints nothing.
void RelatorioFechamentoCaixa(const Contexto& ctx, TFuncoesPAF& paf, QDate dia);

} // namespace velvora::fiscal
