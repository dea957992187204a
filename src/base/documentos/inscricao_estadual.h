// The state registration (inscrição estadual): one engine over each state's length, fixed digits
// and check-digit rule. Callers normally go through ValidarIE and FormatarIE.
#pragma once

#include "base/documentos/conferencia.h"

namespace velvora {

/// True for the word that stands in place of a registration, in any case.
bool EhIsento(const QString& inscricao);

/// The request's state must already be known as a valid abbreviation.
Conferencia ConferirInscricaoEstadual(const PedidoDeConferencia& pedido);

/// Empty when the state has no mask.
QString MascaraDaInscricao(const QString& inscricao, const QString& uf);

} // namespace velvora
