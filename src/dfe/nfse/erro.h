// The exception of the NFS-e component and its note list.
#pragma once

#include "dfe/erro.h"

namespace velvora::nfse {

class EVEVaNFSeException : public dfe::EVEVaDFeErro {
public:
    using EVEVaDFeErro::EVEVaDFeErro;
};

} // namespace velvora::nfse
