#include "base/currency.h"

#include "base/arredondamento.h"
#include "base/erro.h"

namespace velvora {

Currency::Currency(double valor) : bruto_(Escalar(valor, casas, Arredondamento::MeioPar)) {}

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
