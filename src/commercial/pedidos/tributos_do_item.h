// The taxes of one order line: ICMS, its substitution, IPI, PIS and COFINS. Amounts are truncated to cents.
#pragma once

#include "data/row.h"
#include "data/sql.h"

namespace velvora {

// Rates, the reduction and the added-value margin are percentages.
struct AliquotasDoItem {
    QString cst;   // the origin's digit, then the two of the ICMS situation
    QString csosn; // of the Simples Nacional
    // A company of the Simples Nacional charges no ICMS of its own on a line, and the substitution by the CSOSN.
    bool simplesNacional = false;
    double aliquotaIcms = 0;
    double reducaoBase = 0;
    double mva = 0;
    double aliquotaIpi = 0;
    double aliquotaPis = 0;
    double aliquotaCofins = 0;
};

// The rate, base and amount columns of `pedido_itens` for a line of that total. They follow the CST, or for a company
// of the Simples Nacional the CSOSN, and the substitution does not deduct the line's own ICMS. Goods whose ICMS was
// already taken by substitution (CST 060, CSOSN 500) are charged none again.
Params TributosDoItem(double total, const AliquotasDoItem& tributacao);

// Whether the company's row ("CRT" 0) says that it is of the Simples Nacional.
bool SimplesNacional(const Row& empresa);

} // namespace velvora
