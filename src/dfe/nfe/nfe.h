// One electronic invoice, NF-e (model 55) or NFC-e (65), as plain data. Each struct is a group of the published
// layout and each field bears its tag's name. TNFeW writes it as XML and TNFeR reads it back.
#pragma once

#include "dfe/nfe/modelo/fechamento.h"
#include "dfe/nfe/modelo/identificacao.h"
#include "dfe/nfe/modelo/impostos.h"
#include "dfe/nfe/modelo/produto.h"
#include "dfe/nfe/proc_nfe.h"
#include "dfe/xml/signature.h"

#include <algorithm>

namespace velvora::nfe {

/// An item.
struct TDet {
    TProd Prod;
    TImposto Imposto;
    Currency pDevol, vIPIDevol; ///< in a return note: the share of the goods returned, and their IPI
    QString infAdProd;
};

struct TNFe {
    TInfNFe infNFe;
    TIde Ide;
    TEmit Emit;
    TAvulsa Avulsa;
    TDest Dest;
    TLocal Retirada, Entrega;
    std::vector<TautXML> autXML;
    std::vector<TDet> Det;
    TTotal Total;
    TTransp Transp;
    TCobr Cobr;
    std::vector<Tpag> pag;
    TInfAdic InfAdic;
    TExporta exporta;
    TCompra compra;
    TCana cana;
    TinfNFeSupl infNFeSupl;
    TSignature signature;
    TProcNFe procNFe;

    /// In cash, in instalments or otherwise. Layout 4.00 says it of each payment, not in its head: there a payment
    /// in instalments, or else an instalment of its bill, makes the note one on credit.
    TdfeIndicadorPagamento IndicadorDePagamento() const
    {
        if (infNFe.Versao < 4.0)
            return Ide.indPag;
        if (std::ranges::any_of(pag, [](const Tpag& pagamento) { return pagamento.indPag == ipPrazo; }) ||
            !Cobr.Dup.empty())
            return ipPrazo;
        return Ide.indPag;
    }
};

} // namespace velvora::nfe
