// The coded fields of the SEF2 file. An enumeration without a table is written as its position.
#pragma once

#include "sped/linha.h"

namespace velvora::sped::sef2 {

// Has no table, so its order is what the file shows: raOriginal is 0 and raSubstituto 1.
// Reordering such an enumeration, or inserting in its middle, changes the file without a compile
// error. The enumerations here are unscoped, so their enumerators share the namespace and must
// differ across types, which the prefixes see to.
enum TSEFIICodFinalidade { raOriginal, raSubstituto };

enum TSEFIIVersaoLeiaute { vlVersao2000 };
Tabela<TSEFIIVersaoLeiaute> Codigos(TSEFIIVersaoLeiaute);

enum TSEFIIConteudArquivo {
    caLancOpResultFiscal,
    caLancControlesFiscais,
    caResumosInfConsolidadas,
    caExtratodocfiscais
};
Tabela<TSEFIIConteudArquivo> Codigos(TSEFIIConteudArquivo);

// Content comes first, so a value-initialised variable would claim content; TRegistroSEFH001 names
// icSemConteudo as its default for itself.
enum TSEFIIIndicadorConteudo { icContConteudo, icSemConteudo };

// Written by position, from 0 for idDocEntrSaiAjuste to 4 for idDocLancAjuste.
enum TSEFIIIndConteudoDocumento {
    idDocEntrSaiAjuste,
    idDocSemLancamento,
    idDocEntrAjuste,
    idDocSaiAjuste,
    idDocLancAjuste
};

enum TSEFIIBeniFiscalICMS { bfNenhum, bfProdepe };
Tabela<TSEFIIBeniFiscalICMS> Codigos(TSEFIIBeniFiscalICMS);

enum TSEFIIIndicadorDocArregadacao {
    daEstadualDistrital,
    daGuiaNasRecEstadual,
    daDocArrecadacaoMunicipal,
    daDocArrecadacaoFederal,
    daOutros
};
Tabela<TSEFIIIndicadorDocArregadacao> Codigos(TSEFIIIndicadorDocArregadacao);

enum TIndiceOperacao { SefioEntrada, SefioSaida };

enum TIndiceEmissao { SefiePropria, SefieTerceiros };

// SefNenhum is first, so it is what value-initialisation gives. The positions after it are one
// above the codes, so the value must go through Codigos to be written.
enum TIndicePagamento { SefNenhum, SefipAVista, SefAPrazo, SefNaoOnerada };
Tabela<TIndicePagamento> Codigos(TIndicePagamento);

enum TIndicadorDados { entDigitacao, entImportacao, entValidacao };

// Without a table, the ten values fill the positions 0 to 9; one more at the end would be written
// with two digits, as 10.
enum TIndicadorDocArquivo {
    arqOriginal,
    arqTranscricaoEmissaoPropria,
    arqTranscricaoEmissaoTerceiros,
    arqTrancricaoDigitalizacao,
    arqTranscricaoEmissaoEquipEspecilizado,
    arqLivrosResultadosObrigacoes,
    arqLivroMapaControles,
    arqGuiasInfEconomicasFiscais,
    arqLivrosContabilidade,
    arqExtratoDocumentos
};

enum TIndicadorExigeEscrImposto {
    impSimRegimeSimplificado,
    impSimRegimeIntermediario,
    impSimRegimeIntegral,
    impNaoObrigado
};
Tabela<TIndicadorExigeEscrImposto> Codigos(TIndicadorExigeEscrImposto);

// A value-initialised variable is exSim, not exVazio.
enum TIndicadorExigeDiversas { exSim, exNao, exVazio };
Tabela<TIndicadorExigeDiversas> Codigos(TIndicadorExigeDiversas);

enum TIndicadorEscrContabil {
    esCompletaArquivo,
    esCompletaPapel,
    esSimplificadaArquivo,
    esSimplificadaPapel,
    esLivroCaixaArquivo,
    esLivroCaixaPapel,
    esNaoObrigado,
    esVazio
};
Tabela<TIndicadorEscrContabil> Codigos(TIndicadorEscrContabil);

// Chooses the blocks that TVEVaSEF2 includes: C needs aEDOC, E and H need aSEF and data of their
// own, and 0 goes in either way.
enum TVEVaSEF2Arquivo { aSEF, aEDOC };

enum TSEFIIQualiAssinante {
    qaDiretor,
    qaConsAdministracao,
    qaAdministrador,
    qaAdmGrupo,
    qaAdmSociedadeFiliada,
    qaAdmJudicialPessoaFisica,
    qaAdmJudicialPessoaJuridica,
    qaAdmJudicial,
    qaOrduneJudicial,
    qaProcurador,
    qaInventariante,
    qaLiquidante,
    qaInterventor,
    qaEmpresario,
    qaContador,
    qaOutros
};
Tabela<TSEFIIQualiAssinante> Codigos(TSEFIIQualiAssinante);

enum TSEFIIDocFiscalReferenciado {
    SrefNF,
    SrefNFVCCVC,
    SrefCCF,
    SrefCBP,
    SrefNFPR,
    SrefNFEE,
    SrefNFTR,
    SrefCTRC,
    SrefCTAQ,
    SrefCTAR,
    SrefCTFC,
    SrefBPR,
    SrefBPAQ,
    SrefBPNB,
    SrefBPF,
    SrefDT,
    SrefRMD,
    SrefOCC,
    SrefNFSC,
    SrefNFST,
    SrefGNRE,
    SrefACT,
    SrefMC,
    SrefCTMC,
    SrefNFTF,
    SrefNFGC,
    SrefNFAC,
    SrefMV,
    SrefBRP,
    SrefNFe,
    SrefCTe,
    SrefNFCe
};
Tabela<TSEFIIDocFiscalReferenciado> Codigos(TSEFIIDocFiscalReferenciado);

// Position and code agree only up to 7, so a situation read as a number must not be cast to this
// type.
enum TCodigoSituacao {
    SefcsEmissaonormal,
    SefcsEmissaocontingencia,
    SefcsEmissaocontingenciaFS,
    SefcsEmissaocontingenciaSCAN,
    SefcsEmissaocontingenciaDPEC,
    SefcsEmissaocontingenciaFSDA,
    SefcsEmissaoContingenciaSVCAN,
    SefcsEmissaoContingenciaSVCRS,
    SefcsEmissaoavulsa,
    SefcsComplemento,
    SefcsConsolidavalores,
    SefcsAutorizadenegada,
    SefcsNumerainutilizada,
    SefcsOperacancelada,
    SefcsNegociodesfeito,
    SefcsAjusteinformacoes,
    SefcsSemrepercussaofiscal
};
Tabela<TCodigoSituacao> Codigos(TCodigoSituacao);

/// Every register but E100 writes the situation so.
QString ComDoisDigitos(TCodigoSituacao situacao);

} // namespace velvora::sped::sef2
