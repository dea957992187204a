// One row of the DANFE's table of products, as it is printed.
#pragma once

#include "dfe/nfe/nfe.h"
#include "dfe/nfe/print/opcoes.h"

namespace velvora::nfe {

struct DadosDoItem {
    DadosDoItem(const TNFe& nota, const TDet& item, const Impressao& opcoes);

    QString CProd;
    /// The description and, below it, the item's remarks, taxes and details of vehicle, medicine, weapon and fuel.
    QString DescricaoProduto;
    QString NCM, ORIGEM, CST, CFOP;
    /// Two lines each when the commercial and the taxable values are both shown.
    QString Unidade, Quantidade, ValorUnitario;
    QString vDesc; ///< An amount or a percentage.
    QString VProd; ///< Gross or net.
    QString vBC, pICMS, vICMS, vIPI, pIPI;
};

/// 0 for a base that is not above zero.
double Percentual(Currency parte, double base);

} // namespace velvora::nfe
