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
    // Written out, as a month's every item passes here.
    soma.quantidade += item.quantidade;
    soma.bruto += item.bruto;
    soma.desconto += item.desconto;
    soma.total += item.total;
    const auto junta = [](Tributo& total, const Tributo& parcela) {
        total.base += parcela.base;
        total.valor += parcela.valor;
    };
    junta(soma.icms, item.icms);
    junta(soma.st, item.st);
    junta(soma.ipi, item.ipi);
    junta(soma.pis, item.pis);
    junta(soma.cofins, item.cofins);
    soma.rateio.desconto += item.rateio.desconto;
    soma.rateio.frete += item.rateio.frete;
    soma.rateio.seguro += item.rateio.seguro;
    soma.rateio.outros += item.rateio.outros;
    soma.rateio.ipi += item.rateio.ipi;
    soma.rateio.st += item.rateio.st;
    soma.rateio.baseSt += item.rateio.baseSt;
}

} // namespace velvora::fiscal
