// Amounts as money changes hands: in whole cents, and within what can be right.
#pragma once

#include "base/arredondamento.h"
#include "base/erro.h"

namespace velvora {

// Accounts and cash hold whole cents, whatever the decimals of the prices, and are shown so.
inline constexpr char mascaraDeCentavos[] = "###,###,###,##0.00";

// Rounds as the screen does: an amount stored with fractions of a cent is owed as it is shown.
inline Currency EmCentavos(Decimal valor)
{
    return Currency::DeCentavos(Escalar(valor, 2, Arredondamento::MeioFora));
}

inline void ExigeValorPositivo(Currency valor)
{
    if (valor <= 0)
        throw Recusa("O valor precisa ser maior que zero!");
}

inline void ExigeValorNaoNegativo(Currency valor)
{
    if (valor < 0)
        throw Recusa("O valor não pode ser negativo!");
}

} // namespace velvora
