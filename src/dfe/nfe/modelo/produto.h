// The product of an item, with the details that some kinds of goods must carry.
#pragma once

#include "base/currency.h"
#include "dfe/nfe/codigos.h"

#include <QDate>
#include <vector>

namespace velvora::nfe {

struct TNVE {
    QString NVE;
};

/// An addition of an import declaration.
struct TAdi {
    int nAdicao = 0, nSeqAdi = 0;
    QString cFabricante;
    Currency vDescDI;
    QString nDraw;
};

/// An import declaration.
struct TDI {
    QString nDi;
    QDate dDi;
    QString xLocDesemb, UFDesemb;
    QDate dDesemb;
    TdfeTipoViaTransp tpViaTransp{};
    Currency vAFRMM;
    TdfeTipoIntermedio tpIntermedio{};
    QString CNPJ, UFTerceiro, cExportador;
    std::vector<TAdi> adi;
};

struct TdetExport {
    QString nDraw, nRE, chNFe;
    Currency qExport;
};

/// A batch, from layout 4.00.
struct Trastro {
    QString nLote;
    Currency qLote;
    QDate dFab, dVal;
};

/// A new vehicle. Present when it has a chassis number.
struct TveicProd {
    TdfeTipoOperacao tpOP{};
    QString chassi, cCor, xCor, pot, Cilin, pesoL, pesoB, nSerie, tpComb, nMotor, CMT, dist;
    int anoMod = 0, anoFab = 0;
    QString tpPint;
    int tpVeic = 0, espVeic = 0;
    QString VIN;
    TdfeCondicaoVeiculo condVeic{};
    QString cMod, cCorDENATRAN;
    int lota = 0, tpRest = 0;

    /// tpComb with its name, as in "05 - GAS METANO".
    QString CombDescricao() const;
};

struct Tmed {
    QString cProdANVISA, nLote;
    Currency qLote;
    QDate dFab, dVal;
    Currency vPMC;
};

struct Tarma {
    TdfeTipoArma tpArma{};
    QString nSerie, nCano, descr;
};

struct TCIDE {
    Currency qBCProd, vAliqProd, vCIDE;
};

// The three ICMS groups that fuel had before layout 2.00.
struct TICMSComb {
    Currency vBCICMS, vICMS, vBCICMSST, vICMSST;
};

struct TICMSInter {
    Currency vBCICMSSTDest, vICMSSTDest;
};

struct TICMSCons {
    Currency vBCICMSSTCons, vICMSSTCons;
    QString UFcons;
};

/// The pump's totalizer before and after the fuelling. Present when it names a nozzle.
struct Tencerrante {
    int nBico = 0, nBomba = 0, nTanque = 0;
    Currency vEncIni, vEncFin;
};

/// Fuel. Present when it has an ANP code.
struct TComb {
    int cProdANP = 0;
    Currency pMixGN;
    QString descANP;
    Currency pGLP, pGNn, pGNi, vPart;
    QString CODIF;
    Currency qTemp;
    QString UFcons;
    TCIDE CIDE;
    TICMSComb ICMS;
    TICMSInter ICMSInter;
    TICMSCons ICMSCons;
    Tencerrante encerrante;
};

struct TProd {
    QString cProd;
    int nItem = 0; ///< set by whoever fills the note; the writer never renumbers
    QString cEAN, xProd, NCM;
    std::vector<TNVE> NVE;
    QString EXTIPI, CFOP, uCom;
    Currency qCom;
    double vUnCom = 0; ///< unit values have ten decimals
    Currency vProd;
    QString cEANTrib, uTrib;
    Currency qTrib;
    double vUnTrib = 0;
    Currency vFrete, vSeg, vDesc, vOutro;
    TdfeIndicadorTotal IndTot = itSomaTotalNFe;
    std::vector<TDI> DI;
    QString xPed, nItemPed;
    std::vector<TdetExport> detExport;
    std::vector<Trastro> rastro;
    TveicProd veicProd;
    std::vector<Tmed> med;
    std::vector<Tarma> arma;
    TComb comb;
    QString nRECOPI, nFCI, CEST;
};

} // namespace velvora::nfe
