// The codes of tax regimes and tax situations.
#pragma once

#include "dfe/codigos/conversao.h"

namespace velvora::dfe {

// Codes start at "1": crtRegimeNormal is value 2 and is written as "3".
enum TdfeCRT { crtSimplesNacional, crtSimplesExcessoReceita, crtRegimeNormal };
CodigosEmOrdem<"1", "2", "3"> Codigos(TdfeCRT);

enum TdfeRegTrib { RTSimplesNacional, RTRegimeNormal };
constexpr auto Codigos(TdfeRegTrib)
{
    // RTRegimeNormal is read from "3" and from "0" but written as "3", because that row comes
    // first. DoCodigo takes an unlisted code, such as "2", for RTSimplesNacional.
    return Pares<TdfeRegTrib>({{RTSimplesNacional, "1"}, {RTRegimeNormal, "3"}, {RTRegimeNormal, "0"}});
}

// Value and code are the same number, 0 to 8. Inserting an origin anywhere but at the end would
// move the codes of those after it.
enum TdfeOrigemMercadoria {
    oeNacional,
    oeEstrangeiraImportacaoDireta,
    oeEstrangeiraAdquiridaBrasil,
    oeNacionalConteudoImportacaoSuperior40,
    oeNacionalProcessosBasicos,
    oeNacionalConteudoImportacaoInferiorIgual40,
    oeEstrangeiraImportacaoDiretaSemSimilar,
    oeEstrangeiraAdquiridaBrasilSemSimilar,
    oeNacionalConteudoImportacaoSuperior70
};
CodigosEmOrdem<"0", "1", "2", "3", "4", "5", "6", "7", "8"> Codigos(TdfeOrigemMercadoria);

/// A variant shares the code of its plain situation, which is what that code reads as. cst45 and cstVazio have none.
enum TdfeCSTIcms {
    cst00,
    cst10,
    cst20,
    cst30,
    cst40,
    cst41,
    cst45,
    cst50,
    cst51,
    cst60,
    cst70,
    cst80,
    cst81,
    cst90,
    cstPart10,
    cstPart90,
    cstRep41,
    cstVazio,
    cstICMSOutraUF,
    cstICMSSN,
    cstRep60
};
// The first row is cst00, so DoCodigo gives cst00 for a code without a row, such as "45".
// ProcurarCodigo tells such a code from a real "00".
constexpr auto Codigos(TdfeCSTIcms)
{
    // The plain situations must stay above their variants, as the first row with a code decides
    // what is read. cstPart90 and cstICMSOutraUF are both written as "90" and come back as cst90,
    // so code that needs the variant after reading must find it by something other than the code.
    return Pares<TdfeCSTIcms>({{cst00, "00"},
                               {cst10, "10"},
                               {cst20, "20"},
                               {cst30, "30"},
                               {cst40, "40"},
                               {cst41, "41"},
                               {cst50, "50"},
                               {cst51, "51"},
                               {cst60, "60"},
                               {cst70, "70"},
                               {cst80, "80"},
                               {cst81, "81"},
                               {cst90, "90"},
                               {cstPart10, "10"},
                               {cstPart90, "90"},
                               {cstRep41, "41"},
                               {cstICMSOutraUF, "90"},
                               {cstICMSSN, "SN"},
                               {cstRep60, "60"}});
}

/// What follows "N" in the ID of the situation's group; empty for one that has no group.
const char* CSTICMSToStrTagPos(TdfeCSTIcms cst);

// CSOSNToStrID and CSOSNToStrTagPos match their texts to these values by position, while Codigos
// names each value. Changing the order here leaves the codes right but shifts the groups.
enum TdfeCSOSNIcms {
    csosnVazio,
    csosn101,
    csosn102,
    csosn103,
    csosn201,
    csosn202,
    csosn203,
    csosn300,
    csosn400,
    csosn500,
    csosn900
};
// csosnVazio has two rows: the first makes "0" the code that is written, the second only adds
// another code that is read. Being first, it is also what DoCodigo gives for an unlisted code, so
// such a code never turns into a real situation.
constexpr auto Codigos(TdfeCSOSNIcms)
{
    return Pares<TdfeCSOSNIcms>({{csosnVazio, "0"},
                                 {csosnVazio, ""},
                                 {csosn101, "101"},
                                 {csosn102, "102"},
                                 {csosn103, "103"},
                                 {csosn201, "201"},
                                 {csosn202, "202"},
                                 {csosn203, "203"},
                                 {csosn300, "300"},
                                 {csosn400, "400"},
                                 {csosn500, "500"},
                                 {csosn900, "900"}});
}

/// What follows "ICMSSN" in the name of the situation's group, and "N" in its ID; empty for csosnVazio.
const char* CSOSNToStrID(TdfeCSOSNIcms csosn);
// Gives the ID's part alone: csosn400 gives "10d" here, while CSOSNToStrID gives "102" for the
// group's name.
const char* CSOSNToStrTagPos(TdfeCSOSNIcms csosn);

enum TdfeDeterminacaoBaseIcms { dbiMargemValorAgregado, dbiPauta, dbiPrecoTabelado, dbiValorOperacao };
CodigosEmOrdem<"0", "1", "2", "3"> Codigos(TdfeDeterminacaoBaseIcms);

// Not in the order of TdfeDeterminacaoBaseIcms, though some names recur: the added-value margin is
// "0" there and "4" here, and the fixed price list "2" there and "0" here. A value must not be
// cast from one to the other.
enum TdfeDeterminacaoBaseIcmsST {
    dbisPrecoTabelado,
    dbisListaNegativa,
    dbisListaPositiva,
    dbisListaNeutra,
    dbisMargemValorAgregado,
    dbisPauta
};
CodigosEmOrdem<"0", "1", "2", "3", "4", "5"> Codigos(TdfeDeterminacaoBaseIcmsST);

// Code is value plus one up to mdiOrgaoFomento, 11 and "12"; then mdiOlimpiadaRio2016 is value 12
// but "16".
enum TdfeMotivoDesoneracaoICMS {
    mdiTaxi,
    mdiDeficienteFisico,
    mdiProdutorAgropecuario,
    mdiFrotistaLocadora,
    mdiDiplomaticoConsular,
    mdiAmazoniaLivreComercio,
    mdiSuframa,
    mdiVendaOrgaosPublicos,
    mdiOutros,
    mdiDeficienteCondutor,
    mdiDeficienteNaoCondutor,
    mdiOrgaoFomento,
    mdiOlimpiadaRio2016
};
CodigosEmOrdem<"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "16"> Codigos(TdfeMotivoDesoneracaoICMS);

// The values are not in numeric order: ipi00, ipi49, ipi50 and ipi99 come first and ipi01 is value
// 4. A comparison such as "less than ipi50" therefore does not pick a range of codes, and the list
// of codes must keep this same order.
enum TdfeCstIpi { ipi00, ipi49, ipi50, ipi99, ipi01, ipi02, ipi03, ipi04, ipi05, ipi51, ipi52, ipi53, ipi54, ipi55 };
CodigosEmOrdem<"00", "49", "50", "99", "01", "02", "03", "04", "05", "51", "52", "53", "54", "55"> Codigos(TdfeCstIpi);

/// PIS and COFINS have the same situations.
inline constexpr const char* kSituacoesDePisECofins[] = {
    "01", "02", "03", "04", "05", "06", "07", "08", "09", "49", "50", "51", "52", "53", "54", "55", "56",
    "60", "61", "62", "63", "64", "65", "66", "67", "70", "71", "72", "73", "74", "75", "98", "99"};

// Must have the 33 situations of kSituacoesDePisECofins in the same order, as EmOrdem numbers them
// from 0: pis49 is value 9 and takes the tenth code, "49". The order also rises with the codes, so
// comparing values compares situations.
enum TdfeCstPis {
    pis01,
    pis02,
    pis03,
    pis04,
    pis05,
    pis06,
    pis07,
    pis08,
    pis09,
    pis49,
    pis50,
    pis51,
    pis52,
    pis53,
    pis54,
    pis55,
    pis56,
    pis60,
    pis61,
    pis62,
    pis63,
    pis64,
    pis65,
    pis66,
    pis67,
    pis70,
    pis71,
    pis72,
    pis73,
    pis74,
    pis75,
    pis98,
    pis99
};
constexpr auto Codigos(TdfeCstPis)
{
    // A function rather than a CodigosEmOrdem declaration, because the codes come from an array
    // that two enumerations share. EmOrdem takes the length from that array and does not check it
    // against the enumeration: an extra code would give a value without a name.
    return EmOrdem<TdfeCstPis>(kSituacoesDePisECofins);
}

// Runs in step with TdfeCstPis, so cof60 and pis60 are both value 17. A situation added to the
// shared array has to go into both enumerations at the same place.
enum TdfeCstCofins {
    cof01,
    cof02,
    cof03,
    cof04,
    cof05,
    cof06,
    cof07,
    cof08,
    cof09,
    cof49,
    cof50,
    cof51,
    cof52,
    cof53,
    cof54,
    cof55,
    cof56,
    cof60,
    cof61,
    cof62,
    cof63,
    cof64,
    cof65,
    cof66,
    cof67,
    cof70,
    cof71,
    cof72,
    cof73,
    cof74,
    cof75,
    cof98,
    cof99
};
constexpr auto Codigos(TdfeCstCofins)
{
    return EmOrdem<TdfeCstCofins>(kSituacoesDePisECofins);
}

// The letters mean something only within their own enumeration: "N" is ISSQNcSitTribNORMAL here
// and irNao in TdfeindRatISSQN, and "S" is ISSQNcSitTribSUBSTITUTA here and irSim there.
enum TdfeISSQNcSitTrib {
    ISSQNcSitTribVazio,
    ISSQNcSitTribNORMAL,
    ISSQNcSitTribRETIDA,
    ISSQNcSitTribSUBSTITUTA,
    ISSQNcSitTribISENTA
};
CodigosEmOrdem<"", "N", "R", "S", "I"> Codigos(TdfeISSQNcSitTrib);

// iirSim is value 0, so it is false when tested as a condition; compare with the enumerator
// instead. The same goes for iiSim in TdfeindIncentivo and irSim in TdfeindRatISSQN.
enum TdfeindISSRet { iirSim, iirNao };
CodigosEmOrdem<"1", "2"> Codigos(TdfeindISSRet);

enum TdfeindISS {
    iiExigivel,
    iiNaoIncidencia,
    iiIsencao,
    iiExportacao,
    iiImunidade,
    iiExigSuspDecisaoJudicial,
    iiExigSuspProcessoAdm
};
CodigosEmOrdem<"1", "2", "3", "4", "5", "6", "7"> Codigos(TdfeindISS);

// Shares the prefix "ii" with TdfeindISS, and iiSim and iiExigivel are both value 0 and "1". A
// mix-up between the two types would not show in the code written.
enum TdfeindIncentivo { iiSim, iiNao };
CodigosEmOrdem<"1", "2"> Codigos(TdfeindIncentivo);

enum TdfeRegTribISSQN {
    RTISSMicroempresaMunicipal,
    RTISSEstimativa,
    RTISSSociedadeProfissionais,
    RTISSCooperativa,
    RTISSMEI,
    RTISSMEEPP,
    RTISSNenhum
};
constexpr auto Codigos(TdfeRegTribISSQN)
{
    // RTISSNenhum is the last value, 6, but has code "0", so the table is given in pairs; the
    // others are value plus one. Its row comes first to make it the answer of DoCodigo for an
    // unlisted code, whereas a zeroed variable holds RTISSMicroempresaMunicipal.
    return Pares<TdfeRegTribISSQN>({{RTISSNenhum, "0"},
                                    {RTISSMicroempresaMunicipal, "1"},
                                    {RTISSEstimativa, "2"},
                                    {RTISSSociedadeProfissionais, "3"},
                                    {RTISSCooperativa, "4"},
                                    {RTISSMEI, "5"},
                                    {RTISSMEEPP, "6"}});
}

enum TdfeindRatISSQN { irSim, irNao };
CodigosEmOrdem<"S", "N"> Codigos(TdfeindRatISSQN);

} // namespace velvora::dfe
