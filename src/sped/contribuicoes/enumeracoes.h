// The closed code lists of the EFD-Contribuições registers. A value is written as its position unless codigos.h has a
// table for it, so the order here is part of the file format.
#pragma once

namespace velvora::sped::contribuicoes {

// The file and its tables.
enum class TVEVaCodVer { vlVersao100, vlVersao101, vlVersao200, vlVersao201 };
// Has no table, so the positions are the codes: 0 for the original and 1 for the rectifying file.
// Swapping the two would change what is written without any compile error.
enum class TVEVaTipoEscrit { tpEscrOriginal, tpEscrRetificadora };
// The "none" value comes last here, so a value-initialised field means indSitAbertura, not
// indNenhum.
enum class TVEVaIndSitEsp {
    indSitAbertura,
    indSitCisao,
    indSitFusao,
    indSitIncorporacao,
    indSitEncerramento,
    indNenhum
};
// Here the "none" value comes first, so a value-initialised field holds indNatPJNenhum.
enum class TVEVaIndNatPJ {
    indNatPJNenhum,
    indNatPJSocEmpresariaGeral,
    indNatPJSocCooperativa,
    indNatPJEntExclusivaFolhaSal,
    indNatPJSocEmpresariaGeralSCP,
    indNatPJSocCooperativaSCP,
    indNatPJSocContaParticante
};
enum class TVEVaIndAtiv {
    indAtivIndustrial,
    indAtivPrestadorServico,
    indAtivComercio,
    indAtivoFincanceira,
    indAtivoImobiliaria,
    indAtivoOutros
};
enum class TVEVaCodIncTrib { codEscrOpIncNaoCumulativo, codEscrOpIncCumulativo, codEscrOpIncAmbos };
enum class TVEVaIndAproCred { indMetodoApropriacaoDireta, indMetodoDeRateioProporcional };
enum class TVEVaCodTipoCont { codIndTipoConExclAliqBasica, codIndTipoAliqEspecificas };
enum class TVEVaIndRegCum { codRegimeCaixa, codRegimeCompetEscritConsolidada, codRegimeCompetEscritDetalhada };
// The value 0 stands for no table. Keeping it first makes the positions of the others agree with
// their Roman numerals, as codIndTabIV is 4.
enum class TVEVaIndCodIncidencia {
    codIndiTabNaoTem,
    codIndTabI,
    codIndTabII,
    codIndTabIII,
    codIndTabIV,
    codIndTabV,
    codIndTabVI,
    codIndTabVII,
    codIndTabVIII,
    codIndTabIX,
    codIndTabX,
    codIndTabXI,
    codIndiTabXII
};
enum class TVEVaNaturezaConta { ncgAtivo, ncgPassivo, ncgLiquido, ncgResultado, ncgCompensacao, ncgOutras };
enum class TVEVaIndCTA { indCTASintetica, indCTAnalitica };

// Documents of any kind.
enum class TVEVaIndOper { itoContratado, itoPrestado };
// Written by position, with the filer's own documents as 0 and those of third parties as 1.
// TVEVaEmitente makes the same distinction with the same values, but as a scoped enumeration it
// does not convert to this one.
enum class TVEVaIndEmit { iedfProprio, iedfTerceiro };
// The direction in IND_OPER of C100: entries are 0 and outgoing documents 1, straight from the
// position.
enum class TVEVaIndTipoOper { tpEntradaAquisicao, tpSaidaPrestacao };
enum class TVEVaEmitente { edEmissaoPropria, edTerceiros };
// The four situations that Anulado accepts, sdfCancelado to sdfInutilizado, lie side by side, but
// it compares them by name and does not rely on a range. A value-initialised COD_SIT is
// sdfRegular.
enum class TVEVaCodSit {
    sdfRegular,
    sdfExtRegular,
    sdfCancelado,
    sdfExtCancelado,
    sdfDenegado,
    sdfInutilizado,
    sdfComplementar,
    sdfExtComplementar,
    sdfEspecial
};
enum class TVEVaCodSitF { csffRegular, csfCancelado, csfOutros };
// A value-initialised IND_PGTO is tpVista; a document without this information has to be set to
// tpNenhum explicitly.
enum class TVEVaIndPgto { tpVista, tpPrazo, tpSemPagamento, tpNenhum };
enum class TVEVaOrigemProcesso { opJusticaFederal, opSecexRFB, opOutros, opNenhum };

// Services, goods, transport and communication.
enum class TVEVaLocalExecServico { lesExecutPais, lesExecutExterior };
enum class TVEVaIndEscrituracao { IndEscriConsolidado, IndEscriIndividualizado };
// Written by position in C120 and C199: 0 for an import declaration and 1 for the simplified one.
enum class TVEVaDoctoImporta { diImportacao, diSimplificadaImport };
// The "yes" value comes first, so mfSim is written as 0 and mfNao as 1, the reverse of a bool
// converted to a number. An untouched IND_MOV of C170 therefore says that goods moved.
enum class TVEVaIndMovFisica { mfSim, mfNao };
enum class TVEVaApuracaoIPI { iaMensal, iaDecendial, iaVazio };
enum class TVEVaNaturezaFrtContratado {
    nfcVendaOnusEstVendedor,
    nfcVendaOnusAdquirente,
    nfcCompraGeraCred,
    nfcCompraNaoGeraCred,
    nfcTransfAcabadosPJ,
    nfcTransfNaoAcabadosPJ,
    nfcOutras
};
// Ten values written by position, so irPropServPrestados is 0 and irOutras is 9. An enumerator
// inserted in the middle would renumber those after it, and a further one at the end would be
// written as 10.
enum class TVEVaIndRec {
    irPropServPrestados,
    irPropCobDebitos,
    irPropServPrePagAnterior,
    irPropServPrePagAtual,
    irPropServOutrosComunicacao,
    irCFaturamento,
    irServAFaturar,
    irNaoAcumulativa,
    irTerceiros,
    irOutras
};

// Other revenue, withholdings and deductions.
enum class TVEVaIndTpOperacaoReceita { indRepCustosDespesasEncargos, indRepReceitaAuferida, indRepReceitaNaoAuferida };
enum class TVEVaInd_Rec { crCliente, crAdministradora, crTituloDeCredito, crDocumentoFiscal, crItemVendido, crOutros };
enum class TVEVaIndNatRetFonte {
    indRetOrgAutarquiasFundFederais,
    indRetEntAdmPublicaFederal,
    indRetPesJuridicasDireitoPri,
    indRecolhimentoSociedadeCoop,
    indRetFabricanteMaqVeiculos,
    indOutrasRetencoes
};
enum class TVEVaIndNatRec { inrNaoCumulativa, inrCumulativa, inrNenhum };
enum class TVEVaIndOrigemDiversas {
    indCredPreMed,
    indCredAdmRegCumulativoBeb,
    indContribSTZFM,
    indSTNaoOCFatoGeradorPres,
    indOutrasDeducoes
};
// Has no "none" value and so, unlike TVEVaIndNatRec, needs no table: the positions 0 and 1 are the
// codes.
enum class TVEVaIndNatDeducao { indNaoAcumulativa, indAcumulativa };

// Credits and the assessment.
enum class TVEVaNatBcCred {
    bccVazio,
    bccAqBensRevenda,
    bccAqBensUtiComoInsumo,
    bccAqServUtiComoInsumo,
    bccEnergiaEletricaTermica,
    bccAluguelPredios,
    bccAluguelMaqEquipamentos,
    bccArmazenagemMercadoria,
    bccConArrendamentoMercantil,
    bccMaqCredDepreciacao,
    bccMaqCredAquisicao,
    bccAmortizacaoDepreciacaoImoveis,
    bccDevolucaoSujeita,
    bccOutrasOpeComDirCredito,
    bccAtTransporteSubcontratacao,
    bccAtImobCustoIncorrido,
    bccAtImobCustoOrcado,
    bccAtPresServ,
    bccEstoqueAberturaBens
};
enum class TVEVaIndOrigCred { opcMercadoInterno, opcImportacao, opcVazio };
// Three groups, told apart by the prefixes ccRTMI, ccRNTMI and ccRE. The position has no bearing
// on the code, which the table in codigos.cpp gives row by row.
enum class TVEVaCodCred {
    ccRTMIAliqBasica,
    ccRTMIAliqDiferenciada,
    ccRTMIAliqUnidProduto,
    ccRTMIEstAbertura,
    ccRTMIAquiEmbalagem,
    ccRTMIPreAgroindustria,
    ccRTMIImportacao,
    ccRTMIAtivImobiliaria,
    ccRTMIOutros,
    ccRNTMIAliqBasica,
    ccRNTMIAliqDiferenciada,
    ccRNTMIAliqUnidProduto,
    ccRNTMIEstAbertura,
    ccRNTMIAquiEmbalagem,
    ccRNTMIPreAgroindustria,
    ccRNTMIImportacao,
    ccRNTMIOutros,
    ccREAliqBasica,
    ccREAliqDiferenciada,
    ccREAliqUnidProduto,
    ccREEstAbertura,
    ccREAquiEmbalagem,
    ccREPreAgroindustria,
    ccREPreAgroindustriaPCR,
    ccREImportacao,
    ccREOutros
};
enum class TVEVaIndCredOri { icoOperProprias, icoEvenFusaoCisao };
// Total use of the credit is 0 and partial use 1, by position; a value-initialised field therefore
// means total.
enum class TVEVaIndDescCred { idcTotal, idcParcial };
enum class TVEVaNatCredDesc { ncdAliqBasica, ncdAliqDiferenciada, ncdAliqUnidProduto, ncdPresAgroindustria };
enum class TVEVaCodCont {
    ccNaoAcumAliqBasica,
    ccNaoAcumAliqDiferenciada,
    ccNaoAcumAliqUnidProduto,
    ccNaoAcumAliqBasicaAtivImobiliaria,
    ccApuradaPorST,
    ccApuradaPorSTManaus,
    ccAcumAliqBasica,
    ccAcumAliqDiferenciada,
    ccAcumAliqUnidProduto,
    ccAcumAliqBasicaAtivImobiliaria,
    ccApuradaAtivImobiliaria,
    ccApuradaSCPNaoCumulativa,
    ccApuradaSCPCumulativa,
    ccPISPasepSalarios
};
// A reduction is 0 and an increase 1, by position. Reordering them would turn the direction of
// each adjustment written.
enum class TVEVaIndAJ { indAjReducao, indAjAcressimo };
enum class TVEVaCodAj {
    codAjAcaoJudicial,
    codAjProAdministrativo,
    codAjLegTributaria,
    codAjEspRTI,
    codAjOutrasSituacaoes,
    codAjEstorno
};
enum class TVEVaIndTipCoop {
    itcProdAgropecuaria,
    itcConsumo,
    itcCredito,
    itcEletRural,
    itcTransCargas,
    itcMedicos,
    itcOutras
};

} // namespace velvora::sped::contribuicoes
