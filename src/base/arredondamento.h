// Rounding and truncation on the decimal value of a number. A double stands for its first 15 significant
// digits, so 1.15 truncates to 1.15 and 2.675 rounds to 2.68, whatever their binary neighbours are.
#pragma once

#include "base/currency.h"

namespace velvora {

enum class Arredondamento {
    MeioPar,  ///< halves go to the even neighbour
    MeioFora, ///< halves go away from zero
    Abnt,     ///< NBR 5891: as MeioPar, ignoring up to 0.00001 of the last kept place beyond the half
    Truncar,  ///< toward zero
};

/// Any number as digits and a power of ten. Functions take it so that one serves doubles, money and integers.
class Decimal {
public:
    Decimal(double valor); ///< raises for an infinity or NaN
    constexpr Decimal(Currency valor) : digitos_(valor.Bruto()), expoente_(-Currency::casas) {}
    constexpr Decimal(std::integral auto valor) : digitos_(valor) {}
    /// digitos × 10^expoente, exactly: what a number written with more digits than a double holds reads as.
    constexpr Decimal(__int128 digitos, int expoente) : digitos_(digitos), expoente_(expoente) {}

    /// The value times 10^casas, as a whole number.
    __int128 Escalado(int casas, Arredondamento modo) const;
    /// The decimals that the value was given with: 10 for 1.5000000000, 0 for 1500.
    int Casas() const { return expoente_ < 0 ? -expoente_ : 0; }

private:
    __int128 digitos_ = 0;
    int expoente_ = 0;
};

__int128 Dividir(__int128 dividendo, __int128 divisor, Arredondamento modo);

/// The value with `casas` implied decimals, as files and devices want it: Escalar(12.3, 2) is 1230.
qint64 Escalar(Decimal valor, int casas, Arredondamento modo = Arredondamento::MeioPar);
/// The reverse: Desescalar(1230, 2) is 12.3.
double Desescalar(qint64 escalado, int casas);

double Arredondar(double valor, int casas, Arredondamento modo);
Currency Arredondar(Currency valor, int casas, Arredondamento modo);

template <typename Numero>
Numero ArredondarMeioPar(Numero valor, int casas = 2)
{
    return Arredondar(valor, casas, Arredondamento::MeioPar);
}

template <typename Numero>
Numero ArredondarMeioFora(Numero valor, int casas = 2)
{
    return Arredondar(valor, casas, Arredondamento::MeioFora);
}

template <typename Numero>
Numero ArredondarABNT(Numero valor, int casas = 2)
{
    return Arredondar(valor, casas, Arredondamento::Abnt);
}

template <typename Numero>
Numero Truncar(Numero valor, int casas = 2)
{
    return Arredondar(valor, casas, Arredondamento::Truncar);
}

/// Cuts toward zero after `casas` decimals and gives money: the rule for taxes, margins and commissions.
Currency TruncaDecimais(int casas, Decimal valor);

enum class Variacao { Acrescimo, Desconto };

/// The factor that adds or takes off a percentage: 1.1 or 0.9 for 10.
constexpr double FatorPercentual(Variacao variacao, double percentual)
{
    return (variacao == Variacao::Acrescimo ? 100 + percentual : 100 - percentual) / 100;
}

} // namespace velvora
