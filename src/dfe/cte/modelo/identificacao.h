// The head of a CT-e: its identification with the payer, the complementary data, the parties, the value of the
// service and its taxes.
#pragma once

#include "base/currency.h"
#include "dfe/cte/codigos.h"
#include "dfe/cte/modelo/opcional.h"

#include <QDateTime>
#include <vector>

namespace velvora::cte {

struct TInfCTe {
    QString Id; ///< "CTe" and the access key; the writer fills it
    double versao = 2.0;

    /// The 44 digits of the key.
    QString Chave() const;
    /// The attribute as written: versao="3.00", and 2.00 for no version.
    QString VersaoStr() const;
};

/// Any party's address: "enderEmit", "enderToma", "enderReme", "enderExped", "enderReceb", "enderDest".
struct TEndereco {
    QString xLgr, nro, xCpl, xBairro;
    int cMun = 0;
    QString xMun;
    NumeroOpcional<int> CEP;
    QString UF;
    int cPais = 0; ///< 0 is Brazil, and the writer stores 1058 for it; the issuer is always in Brazil
    QString xPais;
    QString fone; ///< only the issuer's address has one
};

/// A pick-up or delivery place; read, never written.
struct TLocal {
    QString CNPJCPF, xNome, xLgr, nro, xCpl, xBairro;
    int cMun = 0;
    QString xMun, UF;
};

/// A payer ("toma4", or "toma" of a CT-e OS), sender, shipper, receiver or addressee. Each group writes the fields
/// that its layout has.
struct TParte {
    TcteTomador toma = tmOutros; ///< of "toma4"
    QString CNPJCPF;
    TdfeindIEDest indIEToma{}; ///< of the CT-e OS's payer
    QString IE, xNome, xFant, fone;
    bool IEPresente = false; ///< the document read had an IE, empty perhaps, which is then written back
    QString ISUF;            ///< of the addressee
    TEndereco ender;
    QString email;
    TLocal local; ///< the sender's pick-up place, the addressee's delivery place
};

/// The payer is one of the parties.
struct TToma03 {
    TcteTomador Toma{};
};

struct TIde {
    int cUF = 0;
    int cCT = 0; ///< the key's numeric code: 0 draws one, -1 derives it from nCT, -2 is a true zero
    int CFOP = 0;
    QString natOp;
    TcteFormaPagamento forPag{};
    int modelo = kModeloCTe;
    int serie = 0;
    int nCT = 0;
    QDateTime dhEmi;
    TdfeTipoImpressao tpImp{};
    TdfeTipoEmissao tpEmis{};
    int cDV = 0;
    TdfeTipoAmbiente tpAmb = taHomologacao;
    TcteTipoCTe tpCTe{};
    TdfeProcessoEmissao procEmi{};
    QString verProc;
    TIndicador indGlobalizado = tiNao;
    QString refCTe;
    int cMunEnv = 0;
    QString xMunEnv, UFEnv;
    TcteModal modal{};
    TcteTipoServico tpServ{};
    TdfeindIEDest indIEToma{};
    NumeroOpcional<int> cMunIni; ///< the CT-e OS may leave it out
    QString xMunIni, UFIni;
    NumeroOpcional<int> cMunFim;
    QString xMunFim, UFFim;
    TcteRetira retira{};
    QString xDetRetira;
    TToma03 toma03;
    TParte toma4; ///< the payer is another party
    QDateTime dhCont;
    QString xJust;
};

struct TPass {
    QString xPass;
};

/// The route of the goods.
struct TFluxo {
    QString xOrig;
    std::vector<TPass> pass;
    QString xDest, xRota;
    bool lido = false; ///< the document read had the group, however empty
};

struct TSemData {
    TcteTipoDataPeriodo tpPer = tdSemData;
};

struct TComData {
    TcteTipoDataPeriodo tpPer = tdNaData;
    QDate dProg;
};

struct TNoPeriodo {
    TcteTipoDataPeriodo tpPer = tdNoPeriodo;
    QDate dIni, dFim;
};

struct TSemHora {
    TcteTipoHorarioIntervalo tpHor = thSemHorario;
};

struct TComHora {
    TcteTipoHorarioIntervalo tpHor = thNoHorario;
    QTime hProg;
};

struct TNoInter {
    TcteTipoHorarioIntervalo tpHor = thNoIntervalo;
    QTime hIni, hFim;
};

/// The delivery schedule. TipoData and TipoHora pick the two groups written; either "not given" leaves it out.
struct TEntrega {
    TcteTipoDataPeriodo TipoData = tdNaoInformado;
    TcteTipoHorarioIntervalo TipoHora = thNaoInformado;
    TSemData semData;
    TComData comData;
    TNoPeriodo noPeriodo;
    TSemHora semHora;
    TComHora comHora;
    TNoInter noInter;
};

/// A remark for the taxpayer or the tax authority.
struct TObs {
    QString xCampo, xTexto;
};

struct TCompl {
    QString xCaracAd, xCaracSer, xEmi;
    TFluxo fluxo;
    TEntrega Entrega;
    QString origCalc, destCalc, xObs;
    std::vector<TObs> ObsCont;
    std::vector<TObs> ObsFisco;
    bool lido = false; ///< the document read had the group, however empty
};

struct TEmit {
    QString CNPJ, IE, xNome, xFant;
    TEndereco enderEmit;
};

/// A price component.
struct TComp {
    QString xNome;
    Currency vComp;
};

struct TVPrest {
    Currency vTPrest, vRec;
    std::vector<TComp> Comp;
};

struct TCST00 {
    TdfeCSTIcms CST = cst00;
    Currency vBC, pICMS, vICMS;
};

struct TCST20 {
    TdfeCSTIcms CST = cst20;
    Currency pRedBC, vBC, pICMS, vICMS;
};

/// Exempt, not taxed or deferred: 40, 41 or 51.
struct TCST45 {
    TdfeCSTIcms CST = cst40;
};

struct TCST60 {
    TdfeCSTIcms CST = cst60;
    Currency vBCSTRet, vICMSSTRet, pICMSSTRet;
    NumeroOpcional<Currency> vCred;
};

struct TCST90 {
    TdfeCSTIcms CST = cst90;
    NumeroOpcional<Currency> pRedBC;
    Currency vBC, pICMS, vICMS;
    NumeroOpcional<Currency> vCred;
};

/// Due to another state than the issuer's.
struct TICMSOutraUF {
    TdfeCSTIcms CST = cstICMSOutraUF;
    NumeroOpcional<Currency> pRedBCOutraUF;
    Currency vBCOutraUF, pICMSOutraUF, vICMSOutraUF;
};

struct TICMSSN {
    TdfeCSTIcms CST = cstICMSSN;
    int indSN = 0;
};

/// One object per situation; SituTrib says which is the document's.
struct TICMS {
    TdfeCSTIcms SituTrib = cst00;
    TCST00 ICMS00;
    TCST20 ICMS20;
    TCST45 ICMS45;
    TCST60 ICMS60;
    TCST90 ICMS90;
    TICMSOutraUF ICMSOutraUF;
    TICMSSN ICMSSN;
};

/// The ICMS shared with the state where the service ends.
struct TICMSUFFim {
    Currency vBCUFFim, pFCPUFFim, pICMSUFFim, pICMSInter, pICMSInterPart, vFCPUFFim, vICMSUFFim, vICMSUFIni;
    bool lido = false; ///< the document read had the group, whatever its values
};

/// The federal taxes of a CT-e OS.
struct TinfTribFed {
    NumeroOpcional<Currency> vPIS, vCOFINS, vIR, vINSS, vCSLL;
    bool lido = false; ///< the document read had the group, however empty
};

struct TImp {
    TICMS ICMS;
    NumeroOpcional<Currency> vTotTrib;
    QString infAdFisco;
    TICMSUFFim ICMSUFFim;
    TinfTribFed infTribFed;
};

} // namespace velvora::cte
