// The taxes of an item. Each group holds the fields of all its situations; the situation decides which are written.
#pragma once

#include "base/currency.h"
#include "dfe/nfe/codigos.h"

namespace velvora::nfe {

struct TICMS {
    TdfeOrigemMercadoria orig{};
    TdfeCSTIcms CST{};
    TdfeCSOSNIcms CSOSN{}; ///< used in place of CST by an emitter under the Simples Nacional
    TdfeDeterminacaoBaseIcms modBC{};
    Currency pRedBC, vBC, pICMS, vICMS;
    TdfeDeterminacaoBaseIcmsST modBCST{};
    Currency pMVAST, pRedBCST, vBCST, pICMSST, vICMSST;
    QString UFST;
    Currency pBCOp, vBCSTRet, vICMSSTRet;
    TdfeMotivoDesoneracaoICMS motDesICMS{};
    Currency pCredSN, vCredICMSSN, vBCSTDest, vICMSSTDest, vICMSDeson, vICMSOp, pDif, vICMSDif;
    Currency vBCFCP, pFCP, vFCP, vBCFCPST, pFCPST, vFCPST, vBCFCPSTRet, pFCPSTRet, vFCPSTRet, pST;
};

/// Whether the item's ICMS is of the Simples Nacional's situations: under an emitter of the Simples, or wherever the
/// item holds a CSOSN, as the items of a note over the Simples' revenue limit may. Told otherwise, a CSOSN would be
/// written or shown as a CST that the item does not have, and its tax lost.
inline bool ICMSDoSimples(TdfeCRT crt, const TICMS& icms)
{
    return crt == crtSimplesNacional || icms.CSOSN != csosnVazio;
}

struct TIPI {
    QString clEnq, CNPJProd, cSelo;
    qint64 qSelo = 0;
    QString cEnq;
    TdfeCstIpi CST{};
    Currency vBC, qUnid, vUnid, pIPI, vIPI;
};

struct TII {
    Currency vBc, vDespAdu, vII, vIOF;
};

struct TPIS {
    TdfeCstPis CST{};
    Currency vBC, pPIS, vPIS, qBCProd, vAliqProd;
};

struct TPISST {
    Currency vBc, pPis, qBCProd, vAliqProd, vPIS;
};

struct TCOFINS {
    TdfeCstCofins CST{};
    Currency vBC, pCOFINS, vCOFINS, vBCProd, vAliqProd, qBCProd;
};

struct TCOFINSST {
    Currency vBC, pCOFINS, qBCProd, vAliqProd, vCOFINS;
};

struct TISSQN {
    Currency vBC, vAliq, vISSQN;
    int cMunFG = 0;
    QString cListServ;
    TdfeISSQNcSitTrib cSitTrib{};
    Currency vDeducao, vOutro, vDescIncond, vDescCond;
    TdfeindISSRet indISSRet{};
    Currency vISSRet;
    TdfeindISS indISS{};
    QString cServico;
    int cMun = 0, cPais = 0;
    QString nProcesso;
    TdfeindIncentivo indIncentivo{};
};

/// The share of the destination state in a sale to a consumer there.
struct TICMSUFDest {
    Currency vBCUFDest, vBCFCPUFDest, pFCPUFDest, pICMSUFDest, pICMSInter, pICMSInterPart;
    Currency vFCPUFDest, vICMSUFDest, vICMSUFRemet;
};

struct TImposto {
    Currency vTotTrib;
    TICMS ICMS;
    TIPI IPI;
    TII II;
    TPIS PIS;
    TPISST PISST;
    TCOFINS COFINS;
    TCOFINSST COFINSST;
    TISSQN ISSQN;
    TICMSUFDest ICMSUFDest;
};

} // namespace velvora::nfe
