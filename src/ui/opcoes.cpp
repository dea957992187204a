/*
 * Pairs each caption with the value to store for it, as lists and radio groups take them.
 */
#include "ui/opcoes.h"

#include "base/uf.h"

namespace velvora::ui {

Opcoes PorIndice(const QStringList& legendas)
{
    Opcoes opcoes;
    // size() is read before the push, so three captions store 0, 1 and 2.
    for (const QString& legenda : legendas)
        opcoes.push_back({legenda, int(opcoes.size())});
    return opcoes;
}

Opcoes PorTexto(const QStringList& legendas)
{
    Opcoes opcoes;
    for (const QString& legenda : legendas)
        opcoes.push_back({legenda, legenda});
    return opcoes;
}

Opcoes OpcoesSimNao()
{
    return {{"Sim", "S"}, {"Não", "N"}};
}

Opcoes OpcoesDeUf()
{
    Opcoes opcoes;
    for (const Uf& uf : Ufs())
        opcoes.push_back({uf.sigla, uf.sigla});
    return opcoes;
}

} // namespace velvora::ui
