// The rules by which the tax authority rejects a CT-e on reception, checked on the model before it is sent.
#pragma once

#include "dfe/cte/configuracoes.h"
#include "dfe/cte/cte.h"

namespace velvora::cte {

/// One line for each rule that the CT-e breaks when sent with these settings, in the order the authority checks them.
QStringList PreverRejeicoes(const TCTe& cte, const TConfiguracoesCTe& configuracoes);

} // namespace velvora::cte
