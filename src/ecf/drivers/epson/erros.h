// What an Epson printer means by each return code.
#pragma once

#include <QString>

namespace velvora::ecf {

/// Empty for 0/0, which is success, and for a pair without a text.
QString ErroFabricanteEpson(quint8 classe, quint8 codigo);

} // namespace velvora::ecf
