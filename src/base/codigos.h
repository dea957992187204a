// Tables between a value and its text in a file or a message, read in both directions:
//
//     constexpr Codificado<Ambiente> ambientes[] = {{Ambiente::Producao, "1"}, {Ambiente::Homologacao, "2"}};
//     CodigoDe(ambientes, ambiente);
//     ValorDe(ambientes, texto).value_or(Ambiente::Producao);
//
// Where a value or a code stands twice, the first row wins.
#pragma once

#include <QAnyStringView>
#include <QString>
#include <optional>

namespace velvora {

template <typename Valor>
struct Codificado {
    Valor valor;
    const char* codigo;
};

/// `padrao` when the table lacks the value.
template <typename Tabela, typename Valor>
constexpr const char* CodigoDe(const Tabela& tabela, const Valor& valor, const char* padrao = "")
{
    for (const auto& linha : tabela)
        if (linha.valor == valor)
            return linha.codigo;
    return padrao;
}

template <typename Tabela>
auto ValorDe(const Tabela& tabela, QAnyStringView codigo, Qt::CaseSensitivity caixa = Qt::CaseSensitive)
    -> std::optional<decltype(std::begin(tabela)->valor)>
{
    for (const auto& linha : tabela)
        if (QAnyStringView::compare(codigo, linha.codigo, caixa) == 0)
            return linha.valor;
    return std::nullopt;
}

} // namespace velvora
