/*
 * Sorts a list of pre-sale documents in place and adds up their values; an empty list totals zero.
 */
#include "ecf/davs.h"

#include <algorithm>

namespace velvora::ecf {

void TVEVaECFDAVs::Ordenar()
{
    // Numbers compare as text, so "10" precedes "9"; documents equal in both keys keep their
    // order.
    std::ranges::stable_sort(
        *this, {}, [](const TVEVaECFDAV& dav) { return std::pair(dav.DtEmissao.date(), dav.Numero.trimmed()); });
}

Currency TVEVaECFDAVs::ValorTotalAcumulado() const
{
    Currency soma;
    for (const TVEVaECFDAV& dav : *this)
        soma += dav.Valor;
    return soma;
}

} // namespace velvora::ecf
