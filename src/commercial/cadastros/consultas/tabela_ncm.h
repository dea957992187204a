// The NCM codes that products may have: the local table, its load from the IBPT's file, and the revenue service's list.
#pragma once

#include "base/prompts.h"

namespace velvora {

struct Contexto;

bool TabelaNcmVazia(const Contexto& ctx);

// Whether the local table has the code with that exception. While the table is empty any eight digits will do.
bool NcmAceito(const Contexto& ctx, const QString& codigo, int excecao);

// Asks the web. Throws EVEVaNcmException when no answer comes.
bool NcmConstaNaReceita(const Contexto& ctx, const QString& codigo);

// Fills the table, if it is empty, from the IBPT's CSV file: with all of its rows or, when a line is bad, with none.
void ImportaDadosTabelaNCM(const Contexto& ctx, const QString& arquivo, const Progresso& progresso = SemProgresso);

} // namespace velvora
