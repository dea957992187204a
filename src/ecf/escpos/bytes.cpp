/*
 * Splits a length into remainder and quotient by 256, so 300 gives 44 and 1, with 65535 the
 * largest accepted.
 */
#include "ecf/escpos/bytes.h"

#include "ecf/escpos/tipos.h"

namespace velvora::escpos {

QByteArray Comprimento(qsizetype bytes)
{
    if (bytes > 0xFFFF)
        throw EPosPrinterException("Conteúdo grande demais para o QRCode");
    return Bytes({int(bytes % 256), int(bytes / 256)});
}

} // namespace velvora::escpos
