// What a Daruma printer means by each of its own error codes, which it also gives under ESC/ECF.
#pragma once

#include <QString>

namespace velvora::ecf {

/// "Erro não catalogado!" for a code without a text.
QString ErroFabricanteDaruma(quint8 codigo);

} // namespace velvora::ecf
