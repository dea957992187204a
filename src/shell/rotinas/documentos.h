// Totals and checks of orders, purchases and service orders, and of the accounts that they generate.
#pragma once

#include "shell/contexto.h"

namespace velvora {

/// Cancelled items are left out.
double SomaItensPedido(const Contexto& ctx, int pedido);
double SomaItensCompra(const Contexto& ctx, int compra);
bool ExisteNumeroPedido(const Contexto& ctx, const QString& numero);
/// The order's cheque and card payments that are linked to a card transaction.
int QuantidadePagtosVinculados(const Contexto& ctx, int pedido);
void ExcluiComposicaoItem(const Contexto& ctx, int pedido, int item);

/// The hours worked, counted from day zero so that the sum may pass 24 hours.
Timestamp TempoGastoOS(const Contexto& ctx, int ordemDeServico);
/// The descriptions of the hours worked, run together in the order of their entry.
QString ServicosRealizadosOS(const Contexto& ctx, int ordemDeServico);

// The columns TIPO and STATUS of `contas`.
enum class TipoConta { Receber, Pagar };
enum class StatusConta { EmAberto, Quitada, Renegociada };

// An order and a purchase may have the same id: `documento` is an order when the accounts are receivable, and a
// purchase when they are payable.

/// Whether any of the accounts is no longer open.
bool ExisteContaMovimentada(const Contexto& ctx, int documento, TipoConta tipo);
/// Whether any of the accounts is no longer open and has a settlement date.
bool ExisteContaQuitada(const Contexto& ctx, int documento, TipoConta tipo);
void ExcluiContas(const Contexto& ctx, int documento, TipoConta tipo);

bool ExisteContaMovimentadaOS(const Contexto& ctx, int ordemDeServico);
void ExcluiContasOS(const Contexto& ctx, int ordemDeServico);

} // namespace velvora
