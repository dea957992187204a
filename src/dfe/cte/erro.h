// What the CT-e list, its documents and the print layouts throw. The component's own operations go through
// GerarException.
#pragma once

#include "dfe/erro.h"

namespace velvora::cte {

class EVEVaCTeException : public dfe::EVEVaDFeErro {
public:
    using EVEVaDFeErro::EVEVaDFeErro;
};

} // namespace velvora::cte
