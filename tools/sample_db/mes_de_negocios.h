// Consistent business for the sample shop, made through the real services and the same on every run.
#pragma once

namespace velvora {
struct Contexto;
}

namespace velvora::amostra {

inline constexpr int pedidosPorPadrao = 90;

// Trades through the whole of last month, which the fiscal files can then report, and on until the context's today:
// purchases, sales, a few quotes, DAVs and cancelled orders, service orders, settlements and a cash day for each day.
// Today's cash stays open. It needs a current company, makes CriaAmostra's registers when there are no products, adds
// those of loja.h, and reloads the context's configuration.
void CriaMesDeNegocios(Contexto& ctx, int pedidos = pedidosPorPadrao);

} // namespace velvora::amostra
