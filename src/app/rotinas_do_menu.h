// The menu entries that are a short conversation rather than a window.
#pragma once

#include "base/prompts.h"

namespace velvora {
struct Contexto;
} // namespace velvora

namespace velvora::app {

/// Asks for the month of the initial stock closing, which can be written only once.
void PedeFechamentoInicial(Prompts& prompts, bool jaEfetuado,
                           const std::function<void(const QString& mes, const QString& ano)>& grava);

/// `importa` must throw unless the older database opened and every row was imported.
void PedeImportacaoR15(Prompts& prompts, const std::function<void(const Progresso&)>& importa);

/// Starts the external report program that the company's configuration names.
void AbreGeradorDeRelatorios(Contexto& ctx);

} // namespace velvora::app
