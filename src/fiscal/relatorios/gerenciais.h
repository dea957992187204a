// The fiscal menu's management reports, printed on the fiscal printer. The facade shows the printer's failures, and
// nothing is printed when the report cannot be opened.
#pragma once

namespace velvora {
struct Contexto;
class TDmPosto;
class TFuncoesPAF;
} // namespace velvora

namespace velvora::fiscal {

// The company's state and the profile of PAF-ECF requirements that it adopts.
void Imprime_ParametrosPAFECF(const Contexto& ctx, TFuncoesPAF& paf);

// Warns when there is none. Answers false when the report could not be made.
bool AbastecimentosPendentes(const Contexto& ctx, TFuncoesPAF& paf);

// Each nozzle's totalizer at the last reduction Z and now, with the litres sold in between.
void EmiteControleEncerranteReducaoZ(const Contexto& ctx, TFuncoesPAF& paf, TDmPosto& posto);

} // namespace velvora::fiscal
