// The codes of freight, vehicles and cargo.
#pragma once

#include "dfe/codigos/conversao.h"

namespace velvora::dfe {

enum TdfeModalidadeFrete {
    mfContaEmitente,
    mfContaDestinatario,
    mfContaTerceiros,
    mfProprioRemetente,
    mfProprioDestinatario,
    mfSemFrete
};
constexpr auto Codigos(TdfeModalidadeFrete)
{
    return EmOrdem<TdfeModalidadeFrete>({"0", "1", "2", "3", "4", "9"});
}

/// As the DANFE prints it; empty for the two own-transport modalities.
QString ModFreteToDesStr(TdfeModalidadeFrete modalidade);

enum TdfeTipoViaTransp {
    tvMaritima,
    tvFluvial,
    tvLacustre,
    tvAerea,
    tvPostal,
    tvFerroviaria,
    tvRodoviaria,
    tvConduto,
    tvMeiosProprios,
    tvEntradaSaidaFicta,
    tvCourier,
    tvHandcarry
};
constexpr auto Codigos(TdfeTipoViaTransp)
{
    return EmOrdem<TdfeTipoViaTransp>({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"});
}

enum TcteModal { mdRodoviario, mdAereo, mdAquaviario, mdFerroviario, mdDutoviario, mdMultimodal };
constexpr auto Codigos(TcteModal)
{
    return EmOrdem<TcteModal>({"01", "02", "03", "04", "05", "06"});
}

enum TcteModeloNF { moNF011AAvulsa, moNFProdutor };
constexpr auto Codigos(TcteModeloNF)
{
    return EmOrdem<TcteModeloNF>({"01", "04"});
}

enum TcteTipoRodado { trNaoAplicavel, trTruck, trToco, trCavaloMecanico, trVAN, trUtilitario, trOutros };
constexpr auto Codigos(TcteTipoRodado)
{
    return EmOrdem<TcteTipoRodado>({"00", "01", "02", "03", "04", "05", "06"});
}

enum TcteTipoCarroceria { tcNaoAplicavel, tcAberta, tcFechada, tcGraneleira, tcPortaContainer, tcSider };
constexpr auto Codigos(TcteTipoCarroceria)
{
    return EmOrdem<TcteTipoCarroceria>({"00", "01", "02", "03", "04", "05"});
}

enum TcteProp { tpTACAgregado, tpTACIndependente, tpOutros };
constexpr auto Codigos(TcteProp)
{
    return EmOrdem<TcteProp>({"0", "1", "2"});
}

enum TTipoNavegacao { tnInterior, tnCabotagem };
constexpr auto Codigos(TTipoNavegacao)
{
    return EmOrdem<TTipoNavegacao>({"0", "1"});
}

enum TdfeUnidTransp { utRodoTracao, utRodoReboque, utNavio, utBalsa, utAeronave, utVagao, utOutros };
constexpr auto Codigos(TdfeUnidTransp)
{
    return EmOrdem<TdfeUnidTransp>({"1", "2", "3", "4", "5", "6", "7"});
}

enum TdfeUnidCarga { ucContainer, ucULD, ucPallet, ucOutros };
constexpr auto Codigos(TdfeUnidCarga)
{
    return EmOrdem<TdfeUnidCarga>({"1", "2", "3", "4"});
}

enum TUnidMed { uM3, uKG, uTON, uUNIDADE, uLITROS, uMMBTU };
constexpr auto Codigos(TUnidMed)
{
    return EmOrdem<TUnidMed>({"00", "01", "02", "03", "04", "05"});
}

} // namespace velvora::dfe
