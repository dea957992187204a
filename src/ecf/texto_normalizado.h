// A text field that keeps itself in the form its record needs, whatever is assigned to it.
#pragma once

#include "base/texto.h"

namespace velvora::ecf {

template <QString (*Normalizar)(const QString&)>
struct TextoNormalizado : QString {
    TextoNormalizado() = default;
    TextoNormalizado(const QString& texto) : QString(Normalizar(texto)) {}
    TextoNormalizado(const char* texto) : TextoNormalizado(QString(texto)) {}
};

template <int tamanho>
QString PrimeirosCaracteres(const QString& texto)
{
    return texto.left(tamanho).trimmed();
}

template <int tamanho>
QString PrimeirosDigitos(const QString& texto)
{
    return SomenteNumeros(texto).left(tamanho);
}

template <int tamanho>
using TextoAte = TextoNormalizado<PrimeirosCaracteres<tamanho>>;

template <int tamanho>
using DigitosAte = TextoNormalizado<PrimeirosDigitos<tamanho>>;

} // namespace velvora::ecf
