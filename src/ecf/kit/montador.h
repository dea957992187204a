// Builds the bytes of a command, field by field:
//
//     Montador().Byte(ESC).Literal("F").Texto(descricao, 29).Numero(item.Qtd, 7, 3).Bytes()
//
// A text too long for its field is cut. A number that does not fit raises EVEVaECFCMDInvalido, for the printer would
// register another.
#pragma once

#include "base/arredondamento.h"

#include <QByteArray>
#include <QDateTime>

namespace velvora::ecf {

enum class OrdemDosBytes { AltoPrimeiro, BaixoPrimeiro };

class Montador {
public:
    Montador& Byte(int valor);
    Montador& Literal(QByteArrayView bytes);
    /// Exactly `largura` bytes of a text that is already in the printer's code page.
    Montador& Texto(const QByteArray& texto, int largura, char preenchimento = ' ');
    /// Decimal digits with zeros on the left and `casas` implied decimals, rounded half even.
    Montador& Numero(Decimal valor, int largura, int casas = 0);
    /// The same digits, two to a byte.
    Montador& Bcd(Decimal valor, int bytes, int casas = 0);
    Montador& Binario(qint64 valor, int bytes, OrdemDosBytes ordem = OrdemDosBytes::AltoPrimeiro);
    Montador& Data(QDate data, QStringView mascara);
    Montador& DataHora(const QDateTime& momento, QStringView mascara);

    const QByteArray& Bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

/// The digits of a number for a field of the command, as Montador::Numero writes them. One that does not fit raises
/// EVEVaECFCMDInvalido before anything is sent: the printer would keep its first digits and register another amount.
QByteArray CampoNumerico(Decimal valor, int largura, int casas = 0);

/// The usual check value.
quint32 SomaDosBytes(QByteArrayView bytes);
/// The other one.
quint8 XorDosBytes(QByteArrayView bytes);

/// QuebrarLinhas for a text that is already encoded.
QByteArrayList QuebrarBytes(const QByteArray& texto, int colunas);

} // namespace velvora::ecf
