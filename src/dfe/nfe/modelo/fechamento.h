// The groups that follow the items. The totals are not computed here: whoever fills the note sets them.
#pragma once

#include "base/arredondamento.h"
#include "base/currency.h"
#include "dfe/nfe/codigos.h"

#include <QDate>
#include <vector>

namespace velvora::nfe {

struct TICMSTot {
    Currency vBC, vICMS, vICMSDeson, vFCPUFDest, vICMSUFDest, vICMSUFRemet, vFCP, vBCST, vST, vFCPST, vFCPSTRet;
    Currency vProd, vFrete, vSeg, vDesc, vII, vIPI, vIPIDevol, vPIS, vCOFINS, vOutro, vNF, vTotTrib;
};

struct TISSQNtot {
    Currency vServ, vBC, vISS, vPIS, vCOFINS;
    QDate dCompet;
    Currency vDeducao, vOutro, vDescIncond, vDescCond, vISSRet;
    TdfeRegTribISSQN cRegTrib = RTISSMicroempresaMunicipal;
};

struct TretTrib {
    Currency vRetPIS, vRetCOFINS, vRetCSLL, vBCIRRF, vIRRF, vBCRetPrev, vRetPrev;
};

struct TTotal {
    TICMSTot ICMSTot;
    TISSQNtot ISSQNtot;
    TretTrib retTrib;
};

struct TTransporta {
    QString CNPJCPF, xNome, IE, xEnder, xMun, UF;
};

/// ICMS withheld on the transport service.
struct TretTransp {
    Currency vServ, vBCRet, pICMSRet, vICMSRet;
    QString CFOP;
    int cMunFG = 0;
};

/// The vehicle, or one of its trailers.
struct TveicTransp {
    QString placa, UF, RNTC;
};

struct TLacre {
    QString nLacre;
};

struct TVol {
    int qVol = 0;
    QString esp, marca, nVol;
    Currency pesoL, pesoB;
    std::vector<TLacre> Lacres;
};

struct TTransp {
    TdfeModalidadeFrete modFrete{};
    TTransporta Transporta;
    TretTransp retTransp;
    TveicTransp veicTransp;
    std::vector<TVol> Vol;
    std::vector<TveicTransp> Reboque;
    QString vagao, balsa;
};

struct TFat {
    QString nFat;
    Currency vOrig, vDesc, vLiq;
};

struct TDup {
    QString nDup;
    QDate dVenc;
    Currency vDup;
};

struct TCobr {
    TFat Fat;
    std::vector<TDup> Dup;
};

struct Tpag {
    TdfeFormaPagamento tPag{};
    Currency vPag;
    TtpIntegra tpIntegra{};
    QString CNPJ; ///< the card acquirer's
    TdfeBandeiraCartao tBand{};
    QString cAut;
    Currency vTroco;
    TdfeIndicadorPagamento indPag{}; ///< of layout 4.00
};

/// A free field, the taxpayer's or the tax authority's.
struct TObs {
    QString xCampo, xTexto;
};

struct TprocRef {
    QString nProc;
    TdfeIndicadorProcesso indProc{};
};

struct TInfAdic {
    QString infAdFisco, infCpl;
    std::vector<TObs> obsCont, obsFisco;
    std::vector<TprocRef> procRef;
};

struct TExporta {
    QString UFembarq, xLocEmbarq;                   ///< before layout 3.10
    QString UFSaidaPais, xLocExporta, xLocDespacho; ///< from 3.10
};

struct TCompra {
    QString xNEmp, xPed, xCont;
};

/// A day's supply in kilograms, with the ten decimals that the layout allows, as the month's totals have them:
/// up to 21 digits, kept as written so that the days still add up to the month.
struct TForDia {
    int dia = 0;
    Decimal qtde = 0;
};

struct TDeduc {
    QString xDed;
    Currency vDed;
};

/// A month's supply of sugar cane.
struct TCana {
    QString safra, ref;
    std::vector<TForDia> fordia;
    Decimal qTotMes = 0, qTotAnt = 0, qTotGer = 0;
    std::vector<TDeduc> deduc;
    Currency vFor, vTotDed, vLiqFor;
};

/// What follows infNFe in an NFC-e: the QR code and, from layout 4.00, the address for consulting by the key.
struct TinfNFeSupl {
    QString qrCode, urlChave;
};

} // namespace velvora::nfe
