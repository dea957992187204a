// The options that only the full-page DANFE has.
#pragma once

#include "dfe/nfe/danfe.h"

namespace velvora::nfe {

struct OpcoesDoRetrato {
    bool ExibirTotalTributosItem = false;
    bool ExibeCampoFatura = true; ///< When on, a note paid in cash lists no instalments.
    QString TributosFonte;
    TdfePercentualTributos TributosPercentual = ptValorProdutos;
    double TributosPercentualPersonalizado = 0; ///< Counts only with ptPersonalizado.
    QString MarcaDaguaMSG;
    TImprimirUnidQtdeValor ImprimirUnQtVlComercial = iuComercial;
    bool Detalhado = false;                   ///< An NFC-e lists its items.
    bool ExpandirDadosAdicionaisAuto = false; ///< Their box grows before they go on in the next page.
    bool ImprimirDadosArma = true;
    bool QuebraLinhaEmDetalhamentoEspecifico = true;
};

/// All that decides what a DANFE says.
struct Impressao {
    const OpcoesDoDANFE& comuns;
    const OpcoesDoRetrato& retrato;
};

} // namespace velvora::nfe
