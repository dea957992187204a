// The codes of freight, vehicles and cargo.
#pragma once

#include "dfe/codigos/conversao.h"

namespace velvora::dfe {

// The first five values equal their codes, but mfSemFrete is 5 and is written as "9".
// ModFreteToDesStr matches its texts by position too, so a new modality must be placed in all
// three lists.
enum TdfeModalidadeFrete {
    mfContaEmitente,
    mfContaDestinatario,
    mfContaTerceiros,
    mfProprioRemetente,
    mfProprioDestinatario,
    mfSemFrete
};
CodigosEmOrdem<"0", "1", "2", "3", "4", "9"> Codigos(TdfeModalidadeFrete);

/// As the DANFE prints it; empty for the two own-transport modalities.
QString ModFreteToDesStr(TdfeModalidadeFrete modalidade);

// These codes have no leading zero, unlike those of TcteModal below: tvMaritima is "1" and
// mdRodoviario "01". "01" is not in this table, so ProcurarCodigo finds nothing for it.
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
CodigosEmOrdem<"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"> Codigos(TdfeTipoViaTransp);

enum TcteModal { mdRodoviario, mdAereo, mdAquaviario, mdFerroviario, mdDutoviario, mdMultimodal };
CodigosEmOrdem<"01", "02", "03", "04", "05", "06"> Codigos(TcteModal);

// The second value jumps to "04"; "02" and "03" are not in the table.
enum TcteModeloNF { moNF011AAvulsa, moNFProdutor };
CodigosEmOrdem<"01", "04"> Codigos(TcteModeloNF);

enum TcteTipoRodado { trNaoAplicavel, trTruck, trToco, trCavaloMecanico, trVAN, trUtilitario, trOutros };
CodigosEmOrdem<"00", "01", "02", "03", "04", "05", "06"> Codigos(TcteTipoRodado);

enum TcteTipoCarroceria { tcNaoAplicavel, tcAberta, tcFechada, tcGraneleira, tcPortaContainer, tcSider };
CodigosEmOrdem<"00", "01", "02", "03", "04", "05"> Codigos(TcteTipoCarroceria);

enum TcteProp { tpTACAgregado, tpTACIndependente, tpOutros };
CodigosEmOrdem<"0", "1", "2"> Codigos(TcteProp);

enum TTipoNavegacao { tnInterior, tnCabotagem };
CodigosEmOrdem<"0", "1"> Codigos(TTipoNavegacao);

// The last value simply follows on: utOutros is "7", not "9" as in some other enumerations. The
// same holds for ucOutros, "4".
enum TdfeUnidTransp { utRodoTracao, utRodoReboque, utNavio, utBalsa, utAeronave, utVagao, utOutros };
CodigosEmOrdem<"1", "2", "3", "4", "5", "6", "7"> Codigos(TdfeUnidTransp);

enum TdfeUnidCarga { ucContainer, ucULD, ucPallet, ucOutros };
CodigosEmOrdem<"1", "2", "3", "4"> Codigos(TdfeUnidCarga);

// Numbered from "00", so value and number agree: uLITROS is 4 and "04".
enum TUnidMed { uM3, uKG, uTON, uUNIDADE, uLITROS, uMMBTU };
CodigosEmOrdem<"00", "01", "02", "03", "04", "05"> Codigos(TUnidMed);

} // namespace velvora::dfe
