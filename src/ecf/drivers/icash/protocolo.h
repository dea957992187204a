// Frames and answers of an ICash fiscal printer. A command is an ASCII text framed as STX, the text, ETX and the 16-bit
// sum of everything from STX to ETX, high byte first. The printer acknowledges it, then answers with two status
// bytes, ST1 (what it is doing) and ST2 (what went wrong, blank for nothing), followed for a reading by a frame like
// the command's whose first two bytes are not data. A reading sent to the host instead of the paper ends with FF and
// the two status bytes again, without a sum.
#pragma once

#include "ecf/tipos.h"

#include <QByteArray>
#include <QString>

namespace velvora::ecf {

namespace icash {

constexpr char STX = 0x02, ETX = 0x03, ACK = 0x06, FF = 0x0C, NAK = 0x15;
/// An answer of the status bytes alone.
constexpr qsizetype bytesDoStatus = 2;
/// The bytes of an answer that are not data: the status, STX and two more before them, and what closes them.
constexpr qsizetype inicioDosDados = 5, bytesForaDosDados = 8;

} // namespace icash

QByteArray MontaFrameICash(const QByteArray& texto);
/// The data of a whole answer, of either kind.
QByteArray DadosDaRespostaICash(const QByteArray& resposta);
/// Empty for 0.
QString TextoDoStatusICash(quint8 st1, const QString& modelo);
TVEVaECFEstado EstadoDoStatusICash(quint8 st1);
/// Empty for a blank.
QString TextoDoErroICash(quint8 st2, const QString& modelo);
/// NUL bytes become blanks, as a reading sent to the host has them between its words.
QByteArray RemoveNulosICash(QByteArray texto);

} // namespace velvora::ecf
