// Short forms that the descriptions of all document families use (see leiaute.h).
#pragma once

#include "base/texto.h"
#include "dfe/xml/leiaute.h"

namespace velvora::dfe {

/// Read as it stands, written as its digits.
inline auto Digitos(QString& membro)
{
    return EscritoComo(membro, SomenteNumeros);
}

/// Whether any of the values is filled in: the test of most optional groups.
inline bool Algum(std::initializer_list<Currency> valores)
{
    return std::ranges::any_of(valores, [](Currency valor) { return valor > 0; });
}

inline bool Algum(std::initializer_list<QStringView> textos)
{
    return std::ranges::any_of(textos, [](QStringView texto) { return !texto.trimmed().isEmpty(); });
}

} // namespace velvora::dfe
