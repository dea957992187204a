// Small lookups, checks and records that the front-of-store services ask of the registers.
#pragma once

#include "data/row.h"

namespace velvora {

struct Contexto;

// The open restaurant table with that number; 0 when there is none.
int LocalizaIDMesa(Contexto& ctx, const QString& numeroDaMesa);

// Whether a row of `produtos` can be sold; the user is told of everything that it lacks. True for no row.
bool VerificaDadosProduto(Contexto& ctx, const Row& produto);

// Freezes the current company's stock of a product as its stock of the day.
void Grava_EstoqueDia(Contexto& ctx, int idProduto);
// Does so for every stock-controlled product but the fuels, and for their components, and stamps the technical data
// with the moment of the printer's last document.
void AtualizaEstoquedoDia(Contexto& ctx, const QDateTime& ultimoDocumento);

} // namespace velvora
