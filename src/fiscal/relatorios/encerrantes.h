// The fuellings with their totalizers, a text file of the PAF-ECF, unsigned. It is written whole or not at all, and
// every failure is thrown.
#pragma once

#include "base/periodo.h"

#include <QString>

namespace velvora {
struct Contexto;
}

namespace velvora::fiscal {

// The period's fuellings, in the records C1, C2 and C9. Without any, it writes nothing and answers false.
bool Encerrantes(const Contexto& ctx, Periodo periodo, const QString& arquivo);

} // namespace velvora::fiscal
