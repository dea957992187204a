// Enumerations that have a code in the documents. One whose codes follow its values gets them from a declaration
// beside it, in any namespace:
//
//     enum TdfeTipoAmbiente { taProducao, taHomologacao };
//     CodigosEmOrdem<"1", "2"> Codigos(TdfeTipoAmbiente);
//
// and any other from a function that gives its table (see Pares). It is then converted by ParaCodigo and DoCodigo,
// and written and read as a field with no more ado.
#pragma once

#include "base/codigos.h"

#include <algorithm>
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

/// A code, as a template's argument.
template <size_t N>
struct CodigoFixo {
    char texto[N];

    constexpr CodigoFixo(const char (&codigo)[N]) { std::copy_n(codigo, N, texto); }
};

/// The codes of the values in their order, as the type that a Codigos declaration gives.
template <CodigoFixo... codigos>
struct CodigosEmOrdem {
    template <class E>
    static constexpr std::array<Codificado<E>, sizeof...(codigos)> Tabela()
    {
        return EmOrdem<E>({codigos.texto...});
    }
};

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
constexpr auto TabelaDe()
{
    using Declarada = decltype(Codigos(E{}));
    if constexpr (requires { Declarada::template Tabela<E>(); })
        return Declarada::template Tabela<E>();
    else
        return Codigos(E{});
}

template <ComCodigo E>
inline constexpr auto kTabelaDe = TabelaDe<E>();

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
