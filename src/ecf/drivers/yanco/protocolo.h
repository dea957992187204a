// Frames and replies of a Yanco fiscal printer. A command travels as STX, its sequence number in four digits (1 to
// 9999), its text, ETX and the 16-bit sum of all that, high byte first. The printer acknowledges with 0x14, and then
// answers with a frame of its own: STX, the same four digits, two bytes, the data, ETX and two check bytes. Data of
// exactly two characters are a status code.
#pragma once

#include <QByteArray>
#include <QString>

namespace velvora::ecf {

namespace yanco {

constexpr char STX = 0x02, ETX = 0x03;
constexpr quint8 positivo = 0x14;
inline const QString semErro = "00", fimDePapel = "10", sequenciaTrocada = "EE";

} // namespace yanco

/// Control bytes in the text become blanks: a text never ends a frame.
QByteArray MontaFrameYanco(int sequencia, QByteArrayView cmd);
/// Whether the answer is whole: more than ten bytes, the third from the end being ETX.
bool RespostaYancoCompleta(QByteArrayView resposta);
/// The status code of the answer to `quadro`: "EE" when it answers another frame, the data when they are two
/// characters, "00" otherwise.
QString CodigoDaRespostaYanco(QByteArrayView resposta, QByteArrayView quadro);
QByteArray DadosDaRespostaYanco(QByteArrayView resposta);
/// Empty for no error.
QString TextoDoErroYanco(const QString& codigo);

} // namespace velvora::ecf
