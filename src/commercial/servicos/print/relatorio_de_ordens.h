// The service orders of a period by customer, each with its hours.
#pragma once

#include "commercial/servicos/ordens_de_servico.h"
#include "report/document.h"

namespace velvora {

// Throws Recusa when there are none.
report::Document RelatorioDeOrdensDeServico(const Contexto& ctx, const Periodo& periodo, StatusOS status);

} // namespace velvora
