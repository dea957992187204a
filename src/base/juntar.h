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

/// "a, b e c".
inline QString EmUmaFrase(const QStringList& partes)
{
    return partes.size() < 2 ? partes.join("") : partes.first(partes.size() - 1).join(", ") + " e " + partes.last();
}

} // namespace velvora
