// Frames and replies of an Urano fiscal printer. A command travels as ESC "f" and its text, which ends with "XXXXX";
// there is no length or check byte. The printer answers with one status byte and then the data, of a length that
// only the driver knows. Most values are numbered registers of 21 bytes.
#pragma once

#include <QByteArray>
#include <QString>

namespace velvora::ecf {

namespace urano {

constexpr char ESC = 0x1B;
constexpr char semErro = '!', fimDePapel = 'W';
inline const QByteArray fim = "XXXXX";
constexpr qsizetype bytesDoRegistro = 21;

} // namespace urano

QByteArray MontaFrameUrano(QByteArrayView cmd);
/// The state and the paper are asked without a status byte before the answer.
bool ComandoBrutoUrano(QByteArrayView cmd);
/// Empty for no error.
QString TextoDoErroUrano(char codigo);

} // namespace velvora::ecf
