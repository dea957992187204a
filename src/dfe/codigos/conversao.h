// Enumerations that have a code in the documents. One gets its table from a function beside it, in any namespace:
//
//     enum TdfeTipoAmbiente { taProducao, taHomologacao };
//     constexpr auto Codigos(TdfeTipoAmbiente) { return EmOrdem<TdfeTipoAmbiente>({"1", "2"}); }
//
// and is then converted by ParaCodigo and DoCodigo, and written and read as a field with no more ado.
#pragma once

#include "base/codigos.h"

#include <array>
#include <string_view>

namespace velvora::dfe {

/// One code for each value, in the order of the enumeration.
template <class E, size_t N>
constexpr std::array<Codificado<E>, N> EmOrdem(const char* const (&codigos)[N])
{
    std::array<Codificado<E>, N> tabela{};
    for (size_t i = 0; i < N; ++i)
        tabela[i] = {static_cast<E>(i), codigos[i]};
    return tabela;
}

/// Any other table. Where a value or a code stands twice, the first row wins.
template <class E, size_t N>
constexpr std::array<Codificado<E>, N> Pares(const Codificado<E> (&linhas)[N])
{
    return std::to_array(linhas);
}

template <class E>
concept ComCodigo = std::is_enum_v<E> && requires(E valor)
{
    Codigos(valor);
};

template <ComCodigo E>
inline constexpr auto kTabelaDe = Codigos(E{});

/// Empty for a value that has no code.
template <ComCodigo E>
constexpr const char* ParaCodigo(E valor)
{
    return CodigoDe(kTabelaDe<E>, valor);
}

/// Without regard to case; nothing for a code that is not in the table.
template <ComCodigo E>
std::optional<E> ProcurarCodigo(QAnyStringView codigo)
{
    return ValorDe(kTabelaDe<E>, codigo, Qt::CaseInsensitive);
}

/// The table's first value for a code that is not in it.
template <ComCodigo E>
E DoCodigo(QAnyStringView codigo)
{
    return ProcurarCodigo<E>(codigo).value_or(kTabelaDe<E>.front().valor);
}

} // namespace velvora::dfe
