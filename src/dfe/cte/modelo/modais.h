// The transport-mode groups of infModal: road (of the CT-e and of the CT-e OS), air, water, rail, pipeline and
// multimodal. The document holds all of them; ide.modal says which is written.
#pragma once

#include "dfe/cte/modelo/identificacao.h"

#include <optional>

namespace velvora::cte {

/// The issuer of a collection order.
struct TEmiOCC {
    QString CNPJ, cInt, IE, UF, fone;
};

/// A collection order.
struct TOcc {
    QString serie;
    int nOcc = 0;
    QDate dEmi;
    TEmiOCC emiOcc;
};

/// A toll voucher.
struct TValePed {
    QString CNPJForn, nCompra, CNPJPg;
    Currency vValePed;
};

/// A vehicle's owner, when the carrier is not.
struct TProp {
    QString CNPJCPF, RNTRC, xNome, IE, UF;
    TcteProp tpProp{};
};

struct TVeic {
    QString cInt, RENAVAM, placa;
    int tara = 0, capKG = 0, capM3 = 0;
    TcteTipoPropriedade tpProp{};
    TcteTipoVeiculo tpVeic{};
    TcteTipoRodado tpRod{};
    TcteTipoCarroceria tpCar{};
    QString UF;
    TProp Prop;
};

/// A seal.
struct TLacre {
    QString nLacre;
};

/// A driver.
struct TMoto {
    QString xNome, CPF;
};

/// Road, of model 57. Before layout 3.00 it also carries the vehicles, seals and drivers.
struct TRodo {
    QString RNTRC;
    QDate dPrev;
    TcteLotacao lota{};
    QString CIOT;
    std::vector<TOcc> occ;
    std::vector<TValePed> valePed;
    std::vector<TVeic> veic;
    std::vector<TLacre> lacRodo;
    std::vector<TMoto> moto;
};

/// The owner of a CT-e OS's vehicle: its own TAF, or else its state registration number.
struct TPropOS {
    QString CNPJCPF, TAF, NroRegEstadual, xNome, IE, UF;
    TcteProp tpProp{};
};

struct TVeicOS {
    QString placa, RENAVAM;
    TPropOS prop;
    QString UF;
};

/// Road, of the CT-e OS.
struct TRodoOS {
    QString TAF, NroRegEstadual;
    TVeicOS veic;
};

struct TTarifa {
    QString CL, cTar;
    Currency vTar;
};

struct TNatCarga {
    QString xDime;
    std::vector<int> cinfManu; ///< the handling codes, each written in two digits
    QString cIMP;
};

/// The total of a dangerous good, in its unit.
struct TInfTotAP {
    Currency qTotProd; ///< four decimals
    TcteUnidadePerigoso uniAP{};
};

/// A dangerous good carried by air.
struct TPeriAereo {
    QString nONU, qTotEmb;
    TInfTotAP infTotAP;
};

/// From layout 3.00 the cargo's nature comes before the tariff, and the issuer's and payer's own codes are gone.
struct TAereo {
    NumeroOpcional<int> nMinu;
    QString nOCA;
    QDate dPrevAereo;
    QString xLAgEmi, IdT;
    TTarifa tarifa;
    TNatCarga natCarga;
    std::vector<TPeriAereo> peri;
};

struct TBalsa {
    QString xBalsa;
};

/// A paper invoice carried in a container.
struct TInfNFAquav {
    QString serie, nDoc;
    NumeroOpcional<double> unidRat;
};

/// An NF-e carried in a container.
struct TInfNFeAquav {
    QString chave;
    NumeroOpcional<double> unidRat;
};

struct TInfDocAquav {
    std::vector<TInfNFAquav> infNF;
    std::vector<TInfNFeAquav> infNFe;
};

/// A container. Its seals are "lacre" from layout 3.00, "Lacre" before.
struct TdetCont {
    QString nCont;
    std::vector<TLacre> Lacre;
    TInfDocAquav infDoc;
};

/// From layout 3.00 the booking, the control number and the ports are gone, and the kind of navigation comes last.
struct TAquav {
    Currency vPrest, vAFRMM; ///< the service's value, the base of the AFRMM, and the AFRMM
    QString nBooking, nCtrl, xNavio;
    std::vector<TBalsa> balsa;
    QString nViag;
    TcteDirecao direc{};
    QString prtEmb, prtTrans, prtDest;
    std::optional<TTipoNavegacao> tpNav; ///< absent when the document does not say
    QString irin;
    std::vector<TdetCont> detCont;
};

/// Mutual traffic. From layout 3.00 it also holds the freight's value, the key of the originating railway's CT-e
/// and the railways involved.
/// Absent, with both codes empty, when the traffic is not mutual and the document has no such group.
struct TTrafMut {
    std::optional<TcteTrafegoMutuo> respFat, ferrEmi;
    QString chCTeFerroOrigem;
    bool ausenteNoLido = false; ///< the document read had no such group, which is then not written either
};

/// A railway involved in the transport; its address is always in Brazil.
struct TFerroEnv {
    QString CNPJ, cInt, IE, xNome;
    TEndereco enderFerro;
};

/// A wagon; capacities and weights in tonnes.
struct TDetVag {
    int nVag = 0;
    NumeroOpcional<Currency> cap;
    QString tpVag;
    Currency pesoR, pesoBC;
};

/// From layout 3.00 the train and the wagons are gone.
struct TFerrov {
    TcteTipoTrafego tpTraf{};
    TTrafMut trafMut;
    QString fluxo, idTrem;
    Currency vFrete;
    std::vector<TFerroEnv> ferroEnv;
    std::vector<TDetVag> detVag;
};

struct TDuto {
    NumeroOpcional<double> vTar; ///< six decimals
    QDate dIni, dFim;
};

struct TMultimodal {
    QString COTM;
    TdfeindNegociavel indNegociavel{};
};

} // namespace velvora::cte
