// Small pieces from which the models' commands are spelled.
#pragma once

#include "ecf/device/ascii.h"

#include <QByteArray>

namespace velvora::escpos {

using namespace ecf::ascii;

inline QByteArray Bytes(std::initializer_list<int> valores)
{
    QByteArray bytes;
    for (const int valor : valores)
        bytes += char(valor);
    return bytes;
}

/// Two bytes, the low one first. Raises for a content that is longer than they can tell.
QByteArray Comprimento(qsizetype bytes);

/// A setting in which 0 asks for the model's default.
constexpr int Ajuste(int valor, int padrao, int minimo, int maximo)
{
    return valor == 0 ? padrao : std::clamp(valor, minimo, maximo);
}

constexpr quint8 Bit(int numero)
{
    return quint8(1 << numero);
}

} // namespace velvora::escpos
