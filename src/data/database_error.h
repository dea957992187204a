// What the data layer throws, whether the engine refused a statement or a dataset was misused.
#pragma once

#include "base/erro.h"

namespace velvora {

class DatabaseError : public Erro {
public:
    using Erro::Erro;
};

} // namespace velvora
