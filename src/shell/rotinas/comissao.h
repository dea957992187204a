// What a seller earns on an order, by the company's commission mode. Rates are percentages.
#pragma once

#include "shell/contexto.h"

namespace velvora {

double PercComissaoProduto(const Contexto& ctx, int produto);
/// The rate of the lowest band that reaches `valor`, or of the highest when none does; 0 without bands.
double ComissaoPorFaixa(const Contexto& ctx, int produto, Currency valor);
/// 0 for an order that does not exist.
Currency CalculaComissaoPedido(const Contexto& ctx, int pedido);
/// The decimals of the program's money, in which reports show a commission.
int CasasDaComissao(const Contexto& ctx);
/// As reports show it and add it up: in those decimals, half away from zero.
Currency ComissaoDoPedidoArredondada(const Contexto& ctx, int pedido);

} // namespace velvora
