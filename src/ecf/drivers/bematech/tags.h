// Formatting tags and bar codes as Bematech printers take them, in their own protocol and under ESC/ECF.
#pragma once

#include "ecf/device/config_barras.h"

#include <QByteArray>
#include <QString>

namespace velvora::ecf {

/// What the firmware can print: the older one has no Code 39 or Codabar, and ESC/ECF frames those itself.
enum class FirmwareBematech { Antigo, Atual, EscECF };

/// From the version that the printer gives: 10000 or less is old.
FirmwareBematech FirmwareDaVersaoBematech(const QString& versao);

/// Empty for a tag that is no style. Tags are matched as they are written, in lower case.
QByteArray TraduzirTagBematech(const QByteArray& tag);
/// The content as it is for a tag that is no bar code; empty for a bar code that the firmware cannot print.
QByteArray TraduzirTagCodBarrasBematech(const QByteArray& tag, const QByteArray& conteudo,
                                        const TVEVaECFConfigBarras& config, FirmwareBematech firmware);
/// A fixed length above 0 pads the code with zeros on the left, or cuts it.
QByteArray ComandoCodBarrasBematech(quint8 simbologia, const QByteArray& codigo, int tamanhoFixo,
                                    const TVEVaECFConfigBarras& config);
/// The size of the translated tag with which the text begins; 0 when it begins with something to print.
qsizetype TamanhoDaTagBematech(QByteArrayView texto);

/// Between asterisks.
QByteArray AjustaCode39(const QByteArray& codigo);

} // namespace velvora::ecf
