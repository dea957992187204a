// Money's ten-thousandths with fewer or more decimals, in 64 bits, by constant divisors.
#pragma once

#include "base/arredondamento.h"

namespace velvora::sped {

/// Money with fewer decimals, halves to the even digit or away from zero: Dividir in 64 bits, which suffice here.
/// The divisor is a constant, so that the division is a multiplication.
template <qint64 divisor>
qint64 Reduzir(qint64 valor, Arredondamento modo)
{
    const qint64 quociente = valor / divisor;
    const qint64 dobroDoResto = 2 * std::abs(valor % divisor);
    const bool sobe =
        dobroDoResto > divisor || (dobroDoResto == divisor && (modo == Arredondamento::MeioFora || quociente % 2 != 0));
    return sobe ? quociente + (valor < 0 ? -1 : 1) : quociente;
}

/// What Reduzir makes of money with halves away from zero, less its sign: one division of the absolute value, a
/// half of the divisor added first, for a field that holds no sign.
template <qint64 divisor>
quint64 ReduzidoSemSinal(qint64 valor)
{
    static_assert(divisor % 2 == 0);
    const quint64 absoluto = valor < 0 ? 0 - quint64(valor) : quint64(valor);
    return (absoluto + divisor / 2) / divisor;
}

/// Money with `casas` decimals, as a whole number. Above money's four, the caller makes sure that it fits.
inline qint64 EmCasas(qint64 dinheiro, int casas, Arredondamento modo)
{
    static_assert(Currency::casas == 4);
    switch (casas) {
    case 0: return Reduzir<10'000>(dinheiro, modo);
    case 1: return Reduzir<1'000>(dinheiro, modo);
    case 2: return Reduzir<100>(dinheiro, modo);
    case 3: return Reduzir<10>(dinheiro, modo);
    default: break;
    }
    for (int i = Currency::casas; i < casas; ++i)
        dinheiro *= 10;
    return dinheiro;
}

} // namespace velvora::sped
