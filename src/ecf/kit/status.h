// Status words as tables of bits, each with what it means:
//
//     constexpr BitDeStatus st1[] = {{0, "Número de parâmetros de CMD inválido"}, {2, "Comando inexistente"}};
//     const QStringList erros = TextosLigados(resposta.Byte(1), st1);
#pragma once

#include <QStringList>
#include <span>

namespace velvora::ecf {

/// Bit 0 is the least significant.
struct BitDeStatus {
    int bit;
    const char* texto;
};

constexpr bool Ligado(quint64 status, int bit)
{
    return (status >> bit) & 1;
}

/// Whether all of those bits are set.
constexpr bool TodosLigados(quint64 status, std::initializer_list<int> bits)
{
    for (const int bit : bits)
        if (!Ligado(status, bit))
            return false;
    return true;
}

/// Whether any of those bits is set.
constexpr bool AlgumLigado(quint64 status, std::initializer_list<int> bits)
{
    for (const int bit : bits)
        if (Ligado(status, bit))
            return true;
    return false;
}

/// The texts of the bits that are set, in the table's order.
QStringList TextosLigados(quint64 status, std::span<const BitDeStatus> tabela);

} // namespace velvora::ecf
