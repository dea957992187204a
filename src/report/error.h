// What the page engine throws: a code that cannot be encoded, a printer or a file that refuses.
#pragma once

#include "base/erro.h"

namespace velvora::report {

class ReportError : public Erro {
public:
    using Erro::Erro;
};

} // namespace velvora::report
