// Money, and any other exact quantity of up to four decimals: a 64-bit count of ten-thousandths.
// Sums are exact. Products and quotients are rounded half even to four decimals, so a result that is to be
// truncated should be formed in doubles and handed to TruncaDecimais. Overflow and division by zero raise.
#pragma once

#include <QtGlobal>
#include <compare>
#include <concepts>

namespace velvora {

class Currency {
public:
    static constexpr int casas = 4;
    static constexpr qint64 escala = 10'000;

    constexpr Currency() = default;
    constexpr Currency(std::integral auto unidades) : bruto_(Conferido(__int128(unidades) * escala)) {}
    explicit Currency(double valor);

    static constexpr Currency DeBruto(qint64 decimosDeMilesimo)
    {
        Currency valor;
        valor.bruto_ = decimosDeMilesimo;
        return valor;
    }
    static constexpr Currency DeCentavos(qint64 centavos) { return DeBruto(Conferido(__int128(centavos) * 100)); }

    constexpr qint64 Bruto() const { return bruto_; }
    constexpr double ToDouble() const { return double(bruto_) / escala; }
    /// Rounded half even.
    qint64 Centavos() const;

    friend constexpr auto operator<=>(Currency, Currency) = default;

    constexpr Currency operator-() const { return DeBruto(Conferido(-__int128(bruto_))); }
    friend constexpr Currency operator+(Currency a, Currency b)
    {
        return DeBruto(Conferido(__int128(a.bruto_) + b.bruto_));
    }
    friend constexpr Currency operator-(Currency a, Currency b) { return a + -b; }
    friend Currency operator*(Currency a, Currency b);
    friend Currency operator/(Currency a, Currency b);
    friend Currency operator*(Currency a, std::floating_point auto fator) { return Currency(a.ToDouble() * fator); }
    friend Currency operator*(std::floating_point auto fator, Currency a) { return a * fator; }
    friend Currency operator/(Currency a, std::floating_point auto divisor) { return Currency(a.ToDouble() / divisor); }

    constexpr Currency& operator+=(Currency outro) { return *this = *this + outro; }
    constexpr Currency& operator-=(Currency outro) { return *this = *this - outro; }

private:
    [[noreturn]] static void Estouro();
    static constexpr qint64 Conferido(__int128 bruto)
    {
        if (bruto != qint64(bruto))
            Estouro();
        return qint64(bruto);
    }

    qint64 bruto_ = 0;
};

constexpr Currency Abs(Currency valor)
{
    return valor < 0 ? -valor : valor;
}

} // namespace velvora
