// Formatting tags and bar codes as the FiscNET printers take them. The codes of the styles depend on the model.
#pragma once

#include "ecf/tipos.h"

#include <QByteArray>

namespace velvora::ecf {

/// Empty for a tag that is no style.
QByteArray TraduzirTagFiscNET(const QByteArray& tag, const QString& modelo);
/// The content as it is for a tag that is no bar code.
QByteArray TraduzirTagBlocoFiscNET(const QByteArray& tag, const QByteArray& conteudo,
                                   const TVEVaECFConfigBarras& config);
/// The printer's bar-code command, of the type that GS k takes.
QByteArray MontaCodBarrasFiscNET(char tipo, const QByteArray& conteudo, const TVEVaECFConfigBarras& config);

} // namespace velvora::ecf
