// Joining the parts of an address or a caption, some of which may be missing.
#pragma once

#include <QStringList>

namespace velvora {

/// Empty parts are left out, with their separators.
inline QString Juntar(QStringList partes, const QString& separador)
{
    partes.removeAll(QString());
    return partes.join(separador);
}

} // namespace velvora
