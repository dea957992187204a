/*
 * Turns a text into the dark rectangles of a bar code or QR code by way of the zint library,
 * loaded at run time. EncodeBars sets up one zint symbol, lets zint lay it out as vectors and
 * scales the rectangles to fractions of the whole. A library that fails to load and data that zint
 * refuses both reach the caller as ReportError.
 */
#include "report/barcode.h"

#include "base/biblioteca.h"
#include "report/error.h"

#include <zint.h>

#include <memory>

namespace velvora::report {
namespace {

constexpr int kQrErrorLevelM = 2;
constexpr qsizetype kEan8Length = 8;

int ZintSymbology(Symbology symbology, const QString& data)
{
    switch (symbology) {
    case Symbology::Code128: return BARCODE_CODE128;
    case Symbology::Interleaved2of5: return BARCODE_C25INTER;
    // Unless told that the check digit is there, zint takes eight digits for a short EAN-13.
    case Symbology::Ean: return data.size() == kEan8Length ? BARCODE_EANX_CHK : BARCODE_EANX;
    case Symbology::QrCode: break;
    }
    return BARCODE_QRCODE;
}

// zint is loaded with the first bar code rather than with the program, whose start would otherwise pay for it.
struct Zint {
    Zint()
        : library(VELVORA_ZINT), create(library.Funcao<decltype(ZBarcode_Create)>("ZBarcode_Create")),
          remove(library.Funcao<decltype(ZBarcode_Delete)>("ZBarcode_Delete")),
          encode(library.Funcao<decltype(ZBarcode_Encode_and_Buffer_Vector)>("ZBarcode_Encode_and_Buffer_Vector"))
    {
    }

    // When the constructor throws, the static stays unset, so the next bar code tries to load the
    // library again.
    static const Zint& Loaded()
    {
        try {
            static const Zint zint;
            return zint;
        } catch (const ErroDeBiblioteca& error) {
            throw ReportError(error.Mensagem());
        }
    }

    // Stands first because members are set up in order of declaration, and the three pointers are
    // looked up in it.
    Biblioteca library;
    decltype(&ZBarcode_Create) create;
    decltype(&ZBarcode_Delete) remove;
    decltype(&ZBarcode_Encode_and_Buffer_Vector) encode;
};

} // namespace

QList<QRectF> EncodeBars(Symbology symbology, const QString& data)
{
    const Zint& zint = Zint::Loaded();
    const std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> symbol(zint.create(), zint.remove);
    symbol->symbology = ZintSymbology(symbology, data);
    symbol->show_hrt = 0;
    symbol->guard_descent = 0;
    symbol->output_options = BARCODE_NO_QUIET_ZONES;
    if (symbology == Symbology::QrCode) {
        symbol->option_1 = kQrErrorLevelM;
        symbol->whitespace_width = symbol->whitespace_height = 1;
    }

    const QByteArray bytes = data.toUtf8();
    const auto* source = reinterpret_cast<const unsigned char*>(bytes.constData());
    // Results below ZINT_ERROR are warnings, and their symbol is still used.
    if (zint.encode(symbol.get(), source, static_cast<int>(bytes.size()), 0) >= ZINT_ERROR)
        throw ReportError(QString("Não foi possível gerar o código de barras \"%1\" (%2)").arg(data, symbol->errtxt));

    // The size includes the quiet zone: a QR code of 21 modules measures 23 with one on either
    // side, so its first dark edge lies at 1/23. The rectangles belong to `symbol` and go with it,
    // hence the copies.
    const double width = symbol->vector->width;
    const double height = symbol->vector->height;
    QList<QRectF> bars;
    for (const zint_vector_rect* bar = symbol->vector->rectangles; bar; bar = bar->next)
        bars << QRectF(bar->x / width, bar->y / height, bar->width / width, bar->height / height);
    return bars;
}

} // namespace velvora::report
