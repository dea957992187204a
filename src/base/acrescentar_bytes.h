// Appending to a byte array a few bytes at a time, as documents and numbers are written.
#pragma once

#include <QByteArray>

#include <cstring>

namespace velvora {

/// Appends the bytes where they go, without QByteArray's general insertion path: a document is written a few bytes
/// at a time, and that path weighs more than the copy.
inline void AcrescentarBytes(QByteArray& destino, QByteArrayView bytes)
{
    const qsizetype inicio = destino.size();
    destino.resize(inicio + bytes.size());
    if (!bytes.isEmpty())
        std::memcpy(destino.data() + inicio, bytes.data(), static_cast<size_t>(bytes.size()));
}

} // namespace velvora
