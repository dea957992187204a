// Amounts written out in Portuguese, for receipts and cheques.
#pragma once

#include "base/currency.h"

#include <QString>

namespace velvora {

/// "mil duzentos e trinta reais e cinco centavos". The amount is rounded to cents.
QString ValorPorExtenso(Currency valor);

} // namespace velvora
