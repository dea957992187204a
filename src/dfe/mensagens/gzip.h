// The packed form in which the authorities hand documents over.
#pragma once

#include <QByteArray>

namespace velvora::dfe {

/// One gzip member in Base64, whose line breaks do not count. Throws when it is damaged, cut, or unpacks to more
/// than any document could be.
QByteArray Descompactar(const QByteArray& base64);

} // namespace velvora::dfe
