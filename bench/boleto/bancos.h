// Every bank of the component, set up as an issuer would be, with the same titles, for the CNAB goals.
#pragma once

#include "boleto/boleto.h"

#include <memory>
#include <vector>

namespace velvora::boleto::bancada {

/// A component of one bank, with `titulos` titles numbered from 1, all due on the same day.
std::unique_ptr<TVEVaBoleto> Cobranca(TVEVaTipoCobranca banco, int titulos);

/// The banks and the layouts that each writes.
struct Layout {
    TVEVaTipoCobranca banco;
    TVEVaLayoutRemessa layout;
};
std::vector<Layout> LayoutsDeRemessa();

} // namespace velvora::boleto::bancada
