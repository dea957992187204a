// Message digests.
#pragma once

#include <QByteArray>
#include <QString>

namespace velvora {

/// The raw digest by OpenSSL's name of the algorithm ("MD5", "SHA1", "SHA256"). Raises for one that it lacks.
QByteArray Resumo(const char* algoritmo, QByteArrayView dados);

/// The digest in upper-case hexadecimal.
QString ResumoHex(const char* algoritmo, QByteArrayView dados);

/// Upper-case hexadecimal. Each character outside ASCII counts as "?". The digests that fiscal rows carry are made by
/// it (data/digest.h), so the bytes that it makes of a text must never change.
QString MD5Texto(const QString& texto);
QString MD5Arquivo(const QString& caminho);

} // namespace velvora
