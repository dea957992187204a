// The choices of a list or a radio group: what the user reads, and what is stored for it.
#pragma once

#include "data/value.h"

#include <QStringList>

#include <vector>

namespace velvora::ui {

struct Opcao {
    QString legenda;
    Value valor;
};

/// Any pairs: Opcoes{{"Sim", "S"}, {"Não", "N"}}.
using Opcoes = std::vector<Opcao>;

/// Stores the position, from 0.
Opcoes PorIndice(const QStringList& legendas);
/// Stores the caption itself.
Opcoes PorTexto(const QStringList& legendas);
Opcoes OpcoesSimNao();
Opcoes OpcoesDeUf();

} // namespace velvora::ui
