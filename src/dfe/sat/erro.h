// What the SAT component and its library binding throw. A refusal by the device is no exception: it is the
// answer's return code.
#pragma once

#include "base/erro.h"

namespace velvora::sat {

class EVEVaSATErro : public Erro {
public:
    using Erro::Erro;
};

} // namespace velvora::sat
