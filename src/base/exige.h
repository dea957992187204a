// One line for each of a row's conditions: Exige(numero > 0, "Informe o número.").
#pragma once

#include "base/erro.h"

namespace velvora {

inline void Exige(bool condicao, const QString& recusa)
{
    if (!condicao)
        throw Recusa(recusa);
}

} // namespace velvora
