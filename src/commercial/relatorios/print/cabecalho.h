// What every business report of the program has in common.
#pragma once

#include "base/periodo.h"
#include "report/listing.h"

namespace velvora {

struct Contexto;

// The title under the current company's name, address and number, issued now.
report::Heading Cabecalho(const Contexto& ctx, const QString& titulo, const QString& subtitulo = {});
// With the period, and the filters after it.
report::Heading Cabecalho(const Contexto& ctx, const QString& titulo, const Periodo& periodo,
                          const QString& filtros = {});

// Amounts with the workstation's number of decimals.
report::Column ColunaDeValor(const Contexto& ctx, const QString& titulo);

} // namespace velvora
