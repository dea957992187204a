// Frames and replies of a Schalter fiscal printer. A command travels as ESC "f", its bytes and a check byte that makes
// the sum of the frame a multiple of 256; a text line for the printer (a command that begins with "n") travels as
// ESC, the line and CR. The printer answers a command with one answer code, or with a data block framed as the
// commands are: ESC "f", the echo of the command byte, the data, the check byte. Positions in a block count from 1 at
// its ESC.
#pragma once

#include "base/currency.h"

#include <QByteArray>
#include <QString>

namespace velvora::ecf {

namespace schalter {

constexpr char ESC = 0x1B, EOT = 0x04;
constexpr char linhaDeTexto = 'n';
/// Answered by the eight-byte status block.
inline const QByteArray pedidoDeStatus("\xDF\x20\x20", 3);
constexpr qsizetype bytesDoStatus = 8;
/// The answer code that says the reply is a data block.
constexpr int codigoDeBloco = 27;
/// The answer code that only warns that paper is running out.
constexpr int codigoPoucoPapel = 81;

} // namespace schalter

QByteArray MontaFrameSchalter(QByteArrayView cmd);
/// Whether a data block begins ESC "f" and ends with the check byte of what comes before it.
bool BlocoSchalterValido(QByteArrayView bloco);
/// The answer code of a reply: its first byte, or, for a reply of unknown length (`tamanhoConhecido` false), that
/// byte only when it stands alone, since a long reply of that kind is never an error. An empty reply is success.
int CodigoDaRespostaSchalter(QByteArrayView resposta, bool tamanhoConhecido);
/// An amount in a data block: "." only separates thousands, and "," or "." the decimals.
QString TextoDoValorSchalter(const QByteArray& campo);
/// 0 when empty or unreadable.
Currency ValorSchalter(const QByteArray& campo);
/// What an answer code other than success and a data block means; the printer's name goes into the text of a code
/// that has none of its own.
QString TextoDoErroSchalter(int codigo, const QString& modelo);

} // namespace velvora::ecf
