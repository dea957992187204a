// Invented CT-e of layout 3.00 that raise no alert: one of each transport mode, and a CT-e OS.
#pragma once

#include "dfe/cte/cte.h"

namespace velvora::test {

inline constexpr const char* kCnpjDaTransportadora = "11222333000181";

/// A road freight from São Paulo to Campinas, in the test environment, carrying one NF-e.
cte::TCTe CTeDeExemplo(cte::TcteModal modal = cte::mdRodoviario);

/// A charter of passengers by road.
cte::TCTe CTeOSDeExemplo();

/// A valid 44-digit NF-e key of the sender.
QString ChaveDeNFe(int numero = 1);

} // namespace velvora::test
