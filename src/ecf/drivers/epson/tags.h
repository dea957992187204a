// Formatting tags and bar codes as Epson printers take them, in their own protocol and under ESC/ECF.
#pragma once

#include "ecf/tipos.h"

#include <QByteArray>

namespace velvora::ecf {

/// One command sets all the styles at once, so a driver keeps those in force from one tag to the next.
struct EstiloEpson {
    bool Negrito = false, Sublinhado = false, Expandido = false;
};

enum class ProtocoloEpson { Proprio, EscECF };

/// Empty for a tag that is no style.
QByteArray TraduzirTagEpson(const QByteArray& tag, EstiloEpson& estilo, bool pelaBiblioteca);
/// The content as it is for a tag that is no bar code.
QByteArray TraduzirTagCodBarrasEpson(const QByteArray& tag, const QByteArray& conteudo,
                                     const TVEVaECFConfigBarras& config,
                                     ProtocoloEpson protocolo = ProtocoloEpson::Proprio);

/// The size of the translated tag with which the text begins; 0 when it begins with none.
qsizetype TamanhoDaTagEpson(QByteArrayView texto);

} // namespace velvora::ecf
