// The check that a period passes before anything is searched or generated for it.
#pragma once

#include "base/erro.h"
#include "base/periodo.h"

namespace velvora {

/// Refuses a missing date, and an end before the start.
inline void ExigePeriodoValido(const Periodo& periodo)
{
    if (!periodo.inicio.isValid() || !periodo.fim.isValid())
        throw Recusa("É necessário informar as duas datas do período!!!");
    if (periodo.fim < periodo.inicio)
        throw Recusa("A data final é anterior à data inicial. Verifique!!!");
}

} // namespace velvora
