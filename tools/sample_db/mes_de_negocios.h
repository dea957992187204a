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

// The same, with all that the fiscal files report and that nothing in the program issues. Cash desk "001" sells goods
// and "002" fuel, two coupons a day each with the same COOs, and both have a reduction Z for every day but today.
// There are also NFC-e, series D1 notes, printed DAVs, fuel purchases, gaugings, an intervention on a nozzle and
// today's pending fuellings.
void CriaMesFiscal(Contexto& ctx, int pedidos = pedidosPorPadrao);

} // namespace velvora::amostra
