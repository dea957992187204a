// One item of a CF-e, with its taxes. The members are named as the XML's tags.
#pragma once

#include "base/currency.h"
#include "dfe/codigos/documento.h"
#include "dfe/codigos/tributos.h"

#include <vector>

namespace velvora::sat {

using namespace dfe;

struct ObsFiscoDet {
    QString xCampoDet, xTextoDet;
};

struct TProd {
    QString cProd, cEAN, xProd, NCM, CEST, CFOP, uCom;
    /// Fuel is priced with three decimals, and its value is truncated. Writing sets indRegra from this.
    bool EhCombustivel = false;
    Currency qCom;
    double vUnCom = 0;
    Currency vProd;
    TdfeindRegra indRegra = irArredondamento;
    Currency vDesc, vOutro, vItem, vRatDesc, vRatAcr;
    std::vector<ObsFiscoDet> obsFiscoDet;
};

struct TICMS {
    TdfeOrigemMercadoria orig = oeNacional;
    TdfeCSTIcms CST = cst00;
    TdfeCSOSNIcms CSOSN = csosnVazio;
    Currency pICMS, vICMS;
};

/// PIS and COFINS are levied on a value (vBC) or on a quantity (qBCProd), never on both. Their rates are
/// fractions: 0.0165 for 1.65%.
struct BaseDaContribuicao {
    Currency vBC, qBCProd, vAliqProd;
};

struct TPISST : BaseDaContribuicao {
    Currency pPIS, vPIS;
};

struct TPIS : TPISST {
    TdfeCstPis CST = pis01;
};

struct TCOFINSST : BaseDaContribuicao {
    Currency pCOFINS, vCOFINS;
};

struct TCOFINS : TCOFINSST {
    TdfeCstCofins CST = cof01;
};

struct TISSQN {
    Currency vDeducISSQN, vBC, vAliq, vISSQN;
    int cMunFG = 0;
    QString cListServ, cServTribMun;
    int cNatOp = 0; ///< Above 0, the item is a service and bears no ICMS.
    TdfeindIncentivo indIncFisc = iiNao;
};

struct TImposto {
    Currency vItem12741; ///< The approximate tax burden.
    TICMS ICMS;
    TPIS PIS;
    TPISST PISST;
    TCOFINS COFINS;
    TCOFINSST COFINSST;
    TISSQN ISSQN;
};

struct TDet {
    int nItem = 0;
    TProd Prod;
    TImposto Imposto;
    QString infAdProd;
};

} // namespace velvora::sat
