#pragma once

#include <QString>

namespace velvora::ecf {

/// What an NCR printer's return code means. Empty for a class and code that the printer does not use.
QString TextoDoRetornoNCR(quint8 classe, quint8 codigo);

} // namespace velvora::ecf
