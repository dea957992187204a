// Bar codes and QR codes as rectangles, which stay sharp at any resolution.
#pragma once

#include <QList>
#include <QRectF>
#include <QString>

namespace velvora::report {

enum class Symbology {
    Code128,         // a run of digits is packed in subset C
    Interleaved2of5, // wide-to-narrow ratio 3, no check digit added
    Ean,             // EAN-8 or EAN-13 by the number of digits; a missing check digit is added
    QrCode,          // UTF-8, error level M, with a quiet zone of one module
};

// The dark areas of the symbol as fractions of its box. Throws ReportError when `data` cannot be
// encoded.
QList<QRectF> EncodeBars(Symbology symbology, const QString& data);

} // namespace velvora::report
