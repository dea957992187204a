// Frames and replies of a Bematech fiscal printer.
//
// A frame is STX, the length of what follows (two bytes, low first), the command with its prefix, and the sum of the
// command's bytes (two bytes, low first); the length counts the command and the sum. The older printers take ESC as the
// prefix and answer with two status bytes; those with a detail memory take FS and add a third status of 16 bits.
#pragma once

#include "ecf/kit/resposta.h"

namespace velvora::ecf {

enum class GeracaoBematech {
    Antiga, ///< ESC before each command; ST1 and ST2
    MFD,    ///< FS before each command; ST1, ST2 and ST3
};

/// The status request: the only command that may be sent while a coupon is open without "Cupom aberto" counting.
constexpr char pedidoDeStatusBematech = 0x13;

// The commands whose replies the reading tables name.
constexpr char consultaUltimaZBematech[] = "X";      ///< the last Z, on the printers with a detail memory
constexpr char consultaTotaisDoDiaBematech[] = ">7"; ///< gross sale, the first COO, and the older printers' Z
constexpr char consultaParciaisBematech[] = "W";     ///< the partial totalizers; 0x1B on the older printers

/// Empty for an empty command. A command that already begins with ESC or FS keeps that prefix.
QByteArray MontaFrameBematech(QByteArrayView comando, GeracaoBematech geracao);

/// Packed digits, two to a byte, high half first. A half above 9 is written as its value: 0x30 plus it in the low
/// half, and its two decimal digits in the high half.
QByteArray BcdBematech(QByteArrayView bytes);
/// Whether every half of every byte is a digit, so that BcdBematech gives two digits to a byte.
bool BcdValidoBematech(QByteArrayView bytes);

/// A reply split into its data and its status bytes.
struct TVEVaECFBematechResposta {
    /// `bytesResp` is the size of the data that the reply must carry, or negative for data of any size, which then
    /// come after the status and end one byte before the reply does. Status bytes that the reply lacks are 0.
    static TVEVaECFBematechResposta DeRetorno(const QByteArray& retorno, int bytesResp, GeracaoBematech geracao);

    /// Whether the bytes received so far hold a reply of `bytesResp` bytes of data. Not for data of any size.
    static bool Completa(qsizetype recebidos, int bytesResp, GeracaoBematech geracao);

    Resposta Dados;
    quint8 ST1 = 0;
    quint8 ST2 = 0;
    quint16 ST3 = 0;
};

} // namespace velvora::ecf
