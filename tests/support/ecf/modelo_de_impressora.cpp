#include "support/ecf/modelo_de_impressora.h"

#include <numeric>

namespace velvora::test {

qint64 LivrosDaVenda::Subtotal() const
{
    return std::accumulate(itens.begin(), itens.end(), ajusteDoSubtotal);
}

void LivrosDaVenda::AbrirCupom()
{
    ++COO;
    itens.clear();
    ajusteDoSubtotal = pago = 0;
}

qsizetype LivrosDaVenda::Vender(qint64 total)
{
    itens.push_back(total);
    vendaBruta += total;
    return std::ssize(itens);
}

void LivrosDaVenda::Ajustar(qint64 valor, bool noSubtotal)
{
    (noSubtotal ? ajusteDoSubtotal : itens.back()) += valor;
    if (valor > 0)
        vendaBruta += valor;
    else
        descontos -= valor;
}

qint64 LivrosDaVenda::CancelarItem(int numero)
{
    const qint64 cancelado = std::exchange(itens.at(numero - 1), 0);
    cancelamentos += cancelado;
    return cancelado;
}

qint64 LivrosDaVenda::CancelarCupom()
{
    cancelamentos += Subtotal();
    return Subtotal();
}

QByteArray CamposNumerados(int inicio, int quantos, char separador)
{
    QByteArrayList campos;
    while (campos.size() < quantos)
        campos << QByteArray::number(inicio + campos.size());
    return campos.join(separador);
}

} // namespace velvora::test
