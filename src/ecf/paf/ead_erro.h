// A key, a digest or an EAD signature that cannot be made, read or verified.
#pragma once

#include "base/erro.h"

namespace velvora::ecf {

class EVEVaEADException : public Erro {
public:
    using Erro::Erro;
};

} // namespace velvora::ecf
