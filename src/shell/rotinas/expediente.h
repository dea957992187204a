// The working day: what went through the cash desks, the appointments ahead and a restaurant's open tables.
#pragma once

#include "shell/contexto.h"

namespace velvora {

struct TotaisDoCaixa {
    Currency TotalDebitosDia;
    Currency TotalCreditosDia;
};

/// Of every cash desk and company.
TotaisDoCaixa TotaisCaixaDia(const Contexto& ctx, QDate dia);

/// The open appointments from today to `dias` days ahead, both included.
int QuantidadeCompromissos(const Contexto& ctx, int dias);

/// Empty when there is no such table.
QString NumeroMesa(const Contexto& ctx, int mesa);
/// Status 0 is a table still open.
void AtualizaStatusMesa(const Contexto& ctx, int mesa, int status);

} // namespace velvora
