// The technical index of production, a text file of the PAF-ECF, unsigned. It is written whole or not at all, and
// every failure is thrown.
#pragma once

#include <QString>

namespace velvora {
struct Contexto;
}

namespace velvora::fiscal {

// The technical index of production: each composed product, then its components with their stock.
void GeraRelatorioEstoqueComposto(const Contexto& ctx, const QString& arquivo);

} // namespace velvora::fiscal
