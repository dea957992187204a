#include "fiscal/efd/agrupamento.h"

#include <ranges>

namespace velvora::fiscal {

Itens ItensDe(const Documento& documento)
{
    Itens itens;
    itens.reserve(documento.itens.size());
    for (const Item& item : documento.itens)
        itens.push_back(&item);
    return itens;
}

Itens ItensDe(const Documentos& documentos, const FiltroDeDocumentos& filtro)
{
    Itens itens;
    for (const Documento& documento : documentos) {
        if (filtro && !filtro(documento))
            continue;
        for (const Item& item : documento.itens)
            itens.push_back(&item);
    }
    return itens;
}

Item Soma(const Itens& itens)
{
    Item soma = *itens.front();
    for (const Item* item : itens | std::views::drop(1))
        Acrescenta(soma, *item);
    return soma;
}

void Acrescenta(Item& soma, const Item& item)
{
    soma.quantidade += item.quantidade;
    for (const auto valor : {&Item::bruto, &Item::desconto, &Item::total})
        soma.*valor += item.*valor;
    for (const auto tributo : {&Item::icms, &Item::st, &Item::ipi, &Item::pis, &Item::cofins}) {
        (soma.*tributo).base += (item.*tributo).base;
        (soma.*tributo).valor += (item.*tributo).valor;
    }
}

} // namespace velvora::fiscal
