// The exception of the electronic fiscal documents. Each family may derive its own from it.
#pragma once

#include "base/erro.h"

namespace velvora::dfe {

class EVEVaDFeErro : public Erro {
public:
    using Erro::Erro;
};

} // namespace velvora::dfe
