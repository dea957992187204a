// Frames and replies of a Mecaf fiscal printer. A command is a short text, framed as STX ESC "$", the text and ETX,
// with no check byte. A reply is framed as STX, its text and ETX; the text begins with "+" when the command was
// accepted and "-" when it was refused, and from its sixth character come the data, or the two digits of the refusal's
// code. Positions in a reply count from 1 at that sign.
#pragma once

#include <QByteArray>
#include <QString>

namespace velvora::ecf {

namespace mecaf {

constexpr char STX = 0x02, ETX = 0x03, ESC = 0x1B;
/// The refusal that says the paper has run out.
constexpr int codigoSemPapel = 33;
/// The accepted reply's code that warns that paper is running out.
constexpr int codigoPoucoPapel = 1;

} // namespace mecaf

QByteArray MontaFrameMecaf(QByteArrayView cmd);
/// The reply's text, without its STX and ETX.
QByteArray TextoDaRespostaMecaf(const QByteArray& resposta);
/// Characters 6 and 7 of the text as a number; 0 when they are none.
int CodigoDaRespostaMecaf(const QByteArray& texto);
/// Whether the command's accepted reply carries data, whose first characters are no code.
bool ComandoComDadosMecaf(QByteArrayView cmd);
QString TextoDoErroMecaf(int codigo);
/// Windows-1252 bytes as the printer prints them: accented letters without their accents, and every other byte but
/// backspace, LF, CR and the printable ASCII ones as a blank. No control byte of the link survives.
QByteArray ImprimivelMecaf(QByteArray texto);
/// NUL bytes as blanks, as a memory reading may hold them.
QByteArray TrocaNulos(QByteArray texto);

} // namespace velvora::ecf
