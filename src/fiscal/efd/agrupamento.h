// Selecting, grouping and summing items in memory, as a query's "where", "group by" and "sum" would.
#pragma once

#include "fiscal/efd/movimento.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <span>

namespace velvora::fiscal {

using Itens = std::vector<const Item*>;
using FiltroDeDocumentos = std::function<bool(const Documento&)>;

Itens ItensDe(const Documento& documento);
Itens ItensDe(const Documentos& documentos, const FiltroDeDocumentos& filtro = {});

/// The first item, with the quantities and amounts of the others added to it.
Item Soma(const Itens& itens);
/// Adds the item's quantities and amounts to the sum.
void Acrescenta(Item& soma, const Item& item);

/// Adds the item to the sum of its key, as Soma would, while the items come one by one: the first of a key gives the
/// sum's other values. The sums point at no document, which may be gone before they are used. A map that orders by
/// std::less<> is searched with the key's parts as they are, which are copied only for a new key.
template <typename Chave, typename Ordem, typename Busca>
void SomaEm(std::map<Chave, Item, Ordem>& somas, const Busca& chave, const Item& item)
{
    auto soma = somas.lower_bound(chave);
    if (soma != somas.end() && !somas.key_comp()(chave, soma->first)) {
        Acrescenta(soma->second, item);
        return;
    }
    soma = somas.emplace_hint(soma, Chave(chave), item);
    soma->second.documento = nullptr;
}

/// The items that share a key, in the order of the keys. Within a group they keep their order.
template <typename Chave>
std::vector<Itens> Agrupa(const Itens& itens, Chave chave)
{
    std::map<decltype(chave(*itens.front())), Itens> porChave;
    for (const Item* item : itens)
        porChave[chave(*item)].push_back(item);

    std::vector<Itens> grupos;
    grupos.reserve(porChave.size());
    for (auto& grupo : porChave)
        grupos.push_back(std::move(grupo.second));
    return grupos;
}

/// One Soma for each key, in the order of the keys.
template <typename Chave>
std::vector<Item> SomaPor(const Itens& itens, Chave chave)
{
    std::vector<Item> somas;
    // A document's few items are put in the order of their keys, each group keeping the order of its items, and
    // summed group by group: a tree would make and free a node for each key of each document.
    constexpr size_t poucos = 32;
    if (itens.size() <= poucos) {
        std::array<const Item*, poucos> ordem{};
        const auto emOrdem = std::span(ordem).first(itens.size());
        const auto antes = [&](const Item* a, const Item* b) { return chave(*a) < chave(*b); };
        // Each after those of its key that came before it, with no room taken for the sort.
        for (size_t i = 0; i < itens.size(); ++i) {
            size_t j = i;
            for (; j > 0 && antes(itens[i], emOrdem[j - 1]); --j)
                emOrdem[j] = emOrdem[j - 1];
            emOrdem[j] = itens[i];
        }
        somas.reserve(itens.size());
        for (auto grupo = emOrdem.begin(); grupo != emOrdem.end();) {
            Item& soma = somas.emplace_back(**grupo);
            auto item = std::next(grupo);
            for (; item != emOrdem.end() && !antes(*grupo, *item); ++item)
                Acrescenta(soma, **item);
            grupo = item;
        }
        return somas;
    }

    // Each item goes straight into the sum of its key, as SomaEm adds them, with no list of each group's items.
    std::map<decltype(chave(*itens.front())), Item> porChave;
    for (const Item* item : itens) {
        const auto [soma, nova] = porChave.try_emplace(chave(*item), *item);
        if (!nova)
            Acrescenta(soma->second, *item);
    }

    somas.reserve(porChave.size());
    for (auto& soma : porChave)
        somas.push_back(std::move(soma.second));
    return somas;
}

inline int PorProduto(const Item& item)
{
    return item.produto->id;
}

/// The key of the ICMS analytic lines.
inline auto PorTributacao(const Item& item)
{
    return std::tie(item.icms.cst, item.cfop, item.icms.aliquota);
}

/// The key of a document's C170 lines: a product under one treatment of every tax.
inline auto PorProdutoETributos(const Item& item)
{
    return std::tie(item.produto->id, item.icms.aliquota, item.st.aliquota, item.ipi.aliquota, item.pis.aliquota,
                    item.cofins.aliquota, item.icms.cst, item.cfop, item.ipi.cst, item.pis.cst, item.cofins.cst);
}

} // namespace velvora::fiscal
