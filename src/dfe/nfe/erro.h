// What the note list and the print layouts throw. The component's own operations go through GerarException.
#pragma once

#include "dfe/erro.h"

namespace velvora::nfe {

class EVEVaNFeException : public dfe::EVEVaDFeErro {
public:
    using EVEVaDFeErro::EVEVaDFeErro;
};

} // namespace velvora::nfe
