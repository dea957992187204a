// The exception of the electronic fiscal documents. Each family may derive its own from it.
#pragma once

#include "base/erro.h"

namespace velvora::dfe {

class EVEVaDFeErro : public Erro {
public:
    using Erro::Erro;
};

/// A refusal before sending that the log handler took (TVEVaDFe::Recusar): it unwinds the service that raised it,
/// which then ends false with nothing sent. Not an EVEVaDFeErro, so that no handler of those takes it for a new error.
class ERecusaRegistrada : public Erro {
public:
    using Erro::Erro;
};

} // namespace velvora::dfe
