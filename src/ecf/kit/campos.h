// Fields divided by a separator byte, as many protocols send their parameters and replies:
//
//     constexpr Separacao campos{.separador = FS, .escape = {ESC, EhReservado}};
//     JuntarCampos({"0A02", "A\x1C"}, campos)   // "0A02" FS "A" ESC FS
//
// Where a separator may also stand in the data, the protocol puts an escape byte before each byte that has a meaning
// in the frame, and only a separator that is not escaped ends a field.
#pragma once

#include <QByteArrayList>

namespace velvora::ecf {

struct Escape {
    char marca = 0;                    ///< 0 for a protocol without escapes
    bool (*reservado)(char) = nullptr; ///< the bytes that are escaped
};

struct Separacao {
    char separador;
    Escape escape = {};
    bool terminados = false; ///< the separator follows every field, the last one too
};

QByteArray Escapar(QByteArrayView bytes, const Escape& escape);
QByteArray Desescapar(QByteArrayView bytes, const Escape& escape);
/// Where the byte first stands for itself and not as data, from `desde` on; the size when it never does.
qsizetype AcharDelimitador(QByteArrayView bytes, char delimitador, qsizetype desde, const Escape& escape = {});

QByteArray JuntarCampos(const QByteArrayList& campos, const Separacao& separacao);
/// Each field without its escapes. A separator at the very end starts no further field.
QByteArrayList SepararCampos(QByteArrayView bytes, const Separacao& separacao);

} // namespace velvora::ecf
