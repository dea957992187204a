// The closed code lists of the EFD ICMS/IPI registers. A value is written as its position unless codigos.h has a
// table for it, so the order here is part of the file format.
#pragma once

#include "sped/codigos_comuns.h"

namespace velvora::sped::icms_ipi {

using sped::TVEVaIndFrt;
using sped::TVEVaTipoItem;

// The file and its tables.
enum class TVEVaIndPerfil { pfPerfilA, pfPerfilB, pfPerfilC };
// No table covers this one, so the order alone gives the code: atIndustrial is 0, atOutros 1.
enum class TVEVaIndAtiv { atIndustrial, atOutros };
// The order is also a time order: register C113 compares versions with >=, so a new version must
// go at the end.
enum class TVEVaCodVer {
    vlVersao100,
    vlVersao101,
    vlVersao102,
    vlVersao103,
    vlVersao104,
    vlVersao105,
    vlVersao106,
    vlVersao107,
    vlVersao108,
    vlVersao109,
    vlVersao110
};
// Written by position: raOriginal is 0 and raSubstituto 1.
enum class TVEVaCodFin { raOriginal, raSubstituto };

// Documents of any kind.
enum class TVEVaIndOper { tpEntradaAquisicao, tpSaidaPrestacao };
enum class TVEVaIndEmit { edEmissaoPropria, edTerceiros };
// Anulado picks four of these, sdCancelado to sdDoctoNumInutilizada. A new situation must be
// weighed there as well as given a code.
enum class TVEVaCodSit {
    sdRegular,
    sdExtempRegular,
    sdCancelado,
    sdCanceladoExtemp,
    sdDoctoDenegado,
    sdDoctoNumInutilizada,
    sdFiscalCompl,
    sdExtempCompl,
    sdRegimeEspecNEsp
};
// C100 does not write this by position: CodigoDoPagamento chooses the code, and for tpOutros and
// tpSemPagamento it depends on the date.
enum class TVEVaIndPgto { tpVista, tpPrazo, tpOutros, tpSemPagamento, tpNenhum };
// The first value is a real origin, so a field left at its default says opSefaz, not opNenhum.
enum class TVEVaOrigemProcesso { opSefaz, opJusticaFederal, opJusticaEstadual, opSecexRFB, opOutros, opNenhum };
enum class TVEVaTipoTransporte {
    ttRodoviario,
    ttFerroviario,
    ttRodoFerroviario,
    ttAquaviario,
    ttDutoviario,
    ttAereo,
    ttOutros
};

// Notes of goods.
enum class TVEVaIndOperST { toCombustiveisLubrificantes, toLeasingVeiculos };
enum class TVEVaDoctoArrecada { daEstadualArrecadacao, daGNRE };
enum class TVEVaDoctoImporta { diImportacao, diSimplificadaImport };
enum class TVEVaTipoTitulo { tcDuplicata, tcCheque, tcPromissoria, tcRecibo, tcOutros };
// Yes comes first: mfSim is 0 and mfNao is 1, the reverse of a bool. Converting from a bool by
// cast would swap the two.
enum class TVEVaIndMovFisica { mfSim, mfNao };
// iaNenhum is last, so a default field means iaMensal. Code that wants no period must set iaNenhum
// itself.
enum class TVEVaApuracaoIPI { iaMensal, iaDecendial, iaNenhum };
// No table covers these five; their positions 0 to 4 are the codes, so insert nothing between
// them.
enum class TVEVaTipoBaseMedicamento {
    bmCalcTabeladoSugerido,
    bmCalMargemAgregado,
    bmCalListNegativa,
    bmCalListaPositiva,
    bmCalListNeutra
};
// Written by position too: tpSimilar 0, tpGenerico 1, tpMarca 2.
enum class TVEVaTipoProduto { tpSimilar, tpGenerico, tpMarca };
enum class TVEVaTipoArmaFogo { tafPermitido, tafRestrito };
enum class TVEVaIndVeicOper { tovVendaPConcess, tovFaturaDireta, tovVendaDireta, tovVendaDConcess, tovVendaOutros };

// Utility bills.
enum class TVEVaIndRec { trPropria, trTerceiro };
// gtNenhum is first on purpose of the numbering: it makes each later position equal its code, and
// it is what a default field holds.
enum class TVEVaGrupoTensao {
    gtNenhum,
    gtA1,
    gtA2,
    gtA3,
    gtA3a,
    gtA4,
    gtAS,
    gtB107,
    gtB108,
    gtB209,
    gtB2Rural,
    gtB2Irrigacao,
    gtB3,
    gtB4a,
    gtB4b
};
enum class TVEVaClasseConsumo {
    ccComercial,
    ccConsumoProprio,
    ccIluminacaoPublica,
    ccIndustrial,
    ccPoderPublico,
    ccResidencial,
    ccRural,
    ccServicoPublico
};
// As with the voltage group, the "none" value comes first and is the default.
enum class TVEVaTpLigacao { tlNenhum, tlMonofasico, tlBifasico, tlTrifasico };

// Transport and communication.
enum class TVEVaTipoFreteRedespacho { frSemRedespacho, frPorContaEmitente, frPorContaDestinatario, frOutros, frNenhum };
enum class TVEVaTipoVeiculo { tvEmbarcacao, tvEmpuradorRebocador };
enum class TVEVaTipoNavegacao { tnInterior, tnCabotagem };
enum class TVEVaTipoTarifa { tipExp, tipEnc, tipCI, tipOutra };
enum class TVEVaNaturezaFrete { nfNegociavel, nfNaoNegociavel };
enum class TVEVaIndReceita {
    recServicoPrestado,
    recCobrancaDebitos,
    recVendaMerc,
    recServicoPrePago,
    recOutrasProprias,
    recTerceiroCoFaturamento,
    recTerceiroOutras
};
enum class TVEVaServicoPrestado {
    spTelefonia,
    spComunicacaoDados,
    spTVAssinatura,
    spAcessoInternet,
    spMultimidia,
    spOutros
};
// Here assNenhum is last although its code is "0", so a default field holds
// assComercialIndustrial.
enum class TVEVaTpAssinante {
    assComercialIndustrial,
    assPodrPublico,
    assResidencial,
    assPublico,
    assSemiPublico,
    assOutros,
    assNenhum
};

// Assessments.
enum class TVEVaMovimentoST { mstSemOperacaoST, mstComOperacaoST };
enum class TVEVaMovimentoDIFAL { mDifalSemOperacaoICMS, mDifalComOperacaoICMS };
// Debit comes first: ajDebito is 0 and ajCredito 1.
enum class TVEVaTipoAjuste { ajDebito, ajCredito };
enum class TVEVaOrigemDocto { odPorcessoJudicial, odProcessoAdminist, odPerDcomp, odOutros };

// Assets and stock.
enum class TVEVaMovimentoBens { mbcSI, mbcIM, mbcIA, mbcCI, mbcMC, mbcBA, mbcAT, mbcPE, mbcOT };
enum class TVEVaMotInv {
    miFinalPeriodo,
    miMudancaTributacao,
    miBaixaCadastral,
    miRegimePagamento,
    miDeterminacaoFiscos
};
// This and TVEVaIndEstoque below are distinct types with three values each; being scoped, they
// don't convert into one another.
enum class TVEVaIndProp { piInformante, piInformanteNoTerceiro, piTerceiroNoInformante };
enum class TVEVaIndEstoque { estPropInformantePoder, estPropInformanteTerceiros, estPropTerceirosInformante };

// Other information.
enum class TVEVaTipoDocto { docDeclaracaoExportacao, docDeclaracaoSimplesExportacao };
enum class TVEVaExportacao { exDireta, exIndireta };
// The positions have no fixed relation to the codes, which come from the table in codigos.cpp.
enum class TVEVaConhecEmbarque {
    ceAWB,
    ceMAWB,
    ceHAWB,
    ceCOMAT,
    ceRExpressas,
    ceEtiqREspressas,
    ceHrExpressas,
    ceAV7,
    ceBL,
    ceMBL,
    ceHBL,
    ceCTR,
    ceDSIC,
    ceComatBL,
    ceRWB,
    ceHRWB,
    ceTifDta,
    ceCP2,
    ceNaoIATA,
    ceMNaoIATA,
    ceHNaoIATA,
    ceCOutros
};
enum class TVEVaMedicao { medAnalogico, medDigital };
enum class TVEVaDispositivo { cdaFormSeguranca, cdaFSDA, cdaNFe, cdaFormContinuo, cdaBlocos, cdaJogosSoltos };

} // namespace velvora::sped::icms_ipi
