// Frames and replies of a Daruma fiscal printer. A plain command ends with CR; a command that begins with FS, and the
// status query GS 0x06, end with the XOR of their bytes instead. A reply begins at the last of its first run of ':'
// and ends with CR; positions in it count from 1 at that ':'.
#pragma once

#include <QByteArray>

namespace velvora::ecf {

namespace daruma {

constexpr char FS = 0x1C, GS = 0x1D, ESC = 0x1B;
/// Closes a text field of variable length.
constexpr char fimDeTexto = char(0xFF);

} // namespace daruma

/// A caller's text may not hold the byte that closes a field: "ÿ" in the code page.
QByteArray SemFimDeTexto(QByteArray texto);

QByteArray MontaFrameDaruma(QByteArrayView cmd);
/// Empty while the reply is incomplete. Looks for the last CR from the end, so a long reading is not scanned again
/// as it grows.
QByteArray ExtraiRespostaDaruma(const QByteArray& recebido);
/// Whether ExtraiRespostaDaruma would give a reply, without copying it.
bool RespostaCompletaDaruma(QByteArrayView recebido);

/// What a reply says of the command. The FS header is read only from a reply to an FS command other than a register
/// read, and never from one that begins ":E", whose code stands on its own.
struct CodigosDaruma {
    int erro = 0;
    int estendido = 0;
    int aviso = 0;

    /// The printer is busy or refused for now: the command is worth sending again.
    bool Repetivel() const { return aviso == 40 || erro == 35 || erro == 99; }
};
CodigosDaruma CodigosDaRespostaDaruma(QByteArrayView quadro, const QByteArray& resposta, bool fs2000);

} // namespace velvora::ecf
