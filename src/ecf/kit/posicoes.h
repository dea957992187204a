// A printer's tables (rates, payment forms, vouchers, reports) read position by position: one query for each, or one
// reply that holds them all in groups of fields.
//
//     CarregarPorPosicao(formas, 20, [&](int posicao) { return FormaNaPosicao(posicao); }, quantas);
//     CarregarPorGrupos(aliquotas, resposta.Params, 3, [&](const QByteArrayList& grupo) { return Aliquota(grupo); });
//
// `ler` gives a std::optional: nothing for a position that is empty.
#pragma once

#include "ecf/erros.h"

#include <QByteArrayList>
#include <limits>
#include <optional>

namespace velvora::ecf {

namespace detalhe {

void Acrescentar(auto& lista, auto&& entrada)
{
    if constexpr (requires { lista.Add(*entrada); })
        lista.Add(*entrada);
    else
        lista.push_back(*entrada);
}

} // namespace detalhe

/// From position 1 to `ultima`, or until `quantas` entries are in.
void CarregarPorPosicao(auto& lista, int ultima, auto&& ler, int quantas = std::numeric_limits<int>::max())
{
    for (int posicao = 1; posicao <= ultima && std::ssize(lista) < quantas; ++posicao)
        if (auto entrada = ler(posicao))
            detalhe::Acrescentar(lista, entrada);
}

/// Each whole group of `tamanho` fields; what is left over at the end is no entry.
void CarregarPorGrupos(auto& lista, const QByteArrayList& campos, qsizetype tamanho, auto&& ler)
{
    for (qsizetype inicio = 0; inicio + tamanho <= campos.size(); inicio += tamanho)
        if (auto entrada = ler(campos.mid(inicio, tamanho)))
            detalhe::Acrescentar(lista, entrada);
}

/// Fills a table of the driver's (a std::optional list that the base has just started anew). A failure, of a command
/// or of an entry, leaves the table absent, so that it is loaded again on its next use, and goes on.
void CarregarInteira(auto& lista, auto&& carregar)
{
    try {
        carregar();
    } catch (...) {
        lista.reset();
        throw;
    }
}

/// What the step gives, or nothing when the printer refused it with one of those codes. Any other failure goes on.
auto SalvoRecusa(std::initializer_list<const char*> codigos, auto&& passo) -> std::optional<decltype(passo())>
{
    try {
        return passo();
    } catch (const EVEVaECFErro& erro) {
        if (!erro.TemCodigo(codigos))
            throw;
        return std::nullopt;
    }
}

} // namespace velvora::ecf
