#include "base/currency.h"

#include "base/arredondamento.h"
#include "base/erro.h"

#include <cmath>

namespace velvora {
namespace {

/// The amount nearest to the double, taken at once where the decimal rounding must find the same. Below ten million,
/// the fifteen digits that the decimal keeps differ from the double by less than 5e-5 of a ten-thousandth, and the
/// product by less than 1e-5: only a double that lies within a thousandth of halfway between two amounts can round
/// differently, and those go to the decimal. Prices, quantities and their products are mostly in this range.
qint64 EscaladoMeioPar(double valor)
{
    constexpr double direto = 1e7;
    constexpr double margem = 1e-3;
    if (std::abs(valor) < direto) {
        const double escalado = valor * Currency::escala;
        // Any rounding to the nearest finds the amount here, as those near halfway are turned away below: halves
        // added and cut off, exactly below ten million, with no call to the library, which a money field takes with
        // each double that it is given.
        const auto vizinho = double(qint64(escalado + (escalado < 0 ? -0.5 : 0.5)));
        if (std::abs(escalado - vizinho) < 0.5 - margem)
            return qint64(vizinho);
    }
    return Escalar(valor, Currency::casas, Arredondamento::MeioPar);
}

} // namespace

Currency::Currency(double valor) : bruto_(EscaladoMeioPar(valor)) {}

qint64 Currency::Centavos() const
{
    return Escalar(*this, 2, Arredondamento::MeioPar);
}

Currency operator*(Currency a, Currency b)
{
    const __int128 produto = __int128(a.bruto_) * b.bruto_;
    return Currency::DeBruto(Currency::Conferido(Dividir(produto, Currency::escala, Arredondamento::MeioPar)));
}

Currency operator/(Currency a, Currency b)
{
    const __int128 dividendo = __int128(a.bruto_) * Currency::escala;
    return Currency::DeBruto(Currency::Conferido(Dividir(dividendo, b.bruto_, Arredondamento::MeioPar)));
}

void Currency::Estouro()
{
    throw ErroDeConversao("Valor grande demais para um campo monetário.");
}

} // namespace velvora
