// Formatting tags and bar codes as Daruma printers take them, in their own protocol and under ESC/ECF.
#pragma once

#include "ecf/tipos.h"

#include <QByteArray>

namespace velvora::ecf {

enum class ProtocoloDaruma { Proprio, EscECF };

/// Empty for a tag that is no style.
QByteArray TraduzirTagDaruma(const QByteArray& tag);
/// The content as it is for a tag that is no bar code. Under ESC/ECF the command is in bytes, and taller.
QByteArray TraduzirTagCodBarrasDaruma(const QByteArray& tag, const QByteArray& conteudo,
                                      const TVEVaECFConfigBarras& config,
                                      ProtocoloDaruma protocolo = ProtocoloDaruma::Proprio);

} // namespace velvora::ecf
