// Two text files of the PAF-ECF, unsigned. Each is written whole or not at all, and every failure is thrown.
#pragma once

#include "base/periodo.h"

#include <QString>

namespace velvora {
struct Contexto;
}

namespace velvora::fiscal {

// The technical index of production: each composed product, then its components with their stock.
void GeraRelatorioEstoqueComposto(const Contexto& ctx, const QString& arquivo);

// The period's fuellings, in the records C1, C2 and C9. Without any, it writes nothing and answers false.
bool Encerrantes(const Contexto& ctx, Periodo periodo, const QString& arquivo);

} // namespace velvora::fiscal
