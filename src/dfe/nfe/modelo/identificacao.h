// The head of a note: its identification, the documents it refers to, the parties and the places.
#pragma once

#include "base/currency.h"
#include "dfe/nfe/codigos.h"
#include "dfe/validadores.h"

#include <QDateTime>
#include <vector>

namespace velvora::nfe {

struct TInfNFe {
    QString ID; ///< "NFe" and the access key; the writer fills it
    double Versao = 2.0;

    /// The 44 digits of the key.
    QString Chave() const;
    /// The attribute as written: versao="3.10".
    QString VersaoStr() const;
};

/// A paper note, model 1 or 1A.
struct TRefNF {
    int cUF = 0;
    QString AAMM, CNPJ;
    int modelo = 0, serie = 0, nNF = 0;
};

/// A rural producer's note.
struct TRefNFP {
    int cUF = 0;
    QString AAMM, CNPJCPF, IE, modelo;
    int serie = 0, nNF = 0;
};

/// A fiscal printer's coupon.
struct TRefECF {
    TdfeECFModRef modelo{};
    QString nECF, nCOO;
};

/// Holds every kind of reference at once; those whose key or number is filled are written.
struct TNFref {
    QString refNFe, refCTe;
    TRefNF RefNF;
    TRefNFP RefNFP;
    TRefECF RefECF;
};

struct TIde {
    int cUF = 0;
    int cNF = 0; ///< the key's numeric code: 0 draws one, -1 derives it from nNF, -2 is a true zero
    QString natOp;
    TdfeIndicadorPagamento indPag{};
    int modelo = 0, serie = 0, nNF = 0;
    QDateTime dEmi, dSaiEnt;
    QTime hSaiEnt; ///< before layout 3.00; from then on dSaiEnt carries the time
    TdfeTipoNFe tpNF{};
    TdfeDestinoOperacao idDest{};
    int cMunFG = 0;
    std::vector<TNFref> NFref;
    TdfeTipoImpressao tpImp{};
    TdfeTipoEmissao tpEmis{};
    int cDV = 0;
    TdfeTipoAmbiente tpAmb{};
    TdfeFinalidadeNFe finNFe{};
    TdfeConsumidorFinal indFinal{};
    TdfePresencaComprador indPres{};
    TdfeProcessoEmissao procEmi{};
    QString verProc;
    QDateTime dhCont;
    QString xJust;
};

/// The emitter's or the recipient's address.
struct TEndereco {
    QString xLgr, nro, xCpl, xBairro;
    int cMun = 0;
    QString xMun, UF;
    int CEP = 0;
    int cPais = kCodigoBrasil;
    QString xPais = "BRASIL";
    QString fone;
};

struct TEmit {
    QString CNPJCPF, xNome, xFant;
    TEndereco EnderEmit;
    QString IE, IEST, IM, CNAE;
    TdfeCRT CRT = crtRegimeNormal;
};

/// The tax office that issued the note for the emitter. Present when it has a CNPJ.
struct TAvulsa {
    QString CNPJ, xOrgao, matr, xAgente, fone, UF, nDAR;
    QDate dEmi;
    Currency vDAR;
    QString repEmi;
    QDate dPag;
};

struct TDest {
    QString CNPJCPF, idEstrangeiro, xNome;
    TEndereco EnderDest;
    TdfeindIEDest indIEDest{};
    QString IE, ISUF, IM, Email;
};

/// A pickup or delivery place. Present when it has a street.
struct TLocal {
    QString CNPJCPF, xLgr, nro, xCpl, xBairro;
    int cMun = 0;
    QString xMun, UF;
};

/// A party allowed to download the XML.
struct TautXML {
    QString CNPJCPF;
};

} // namespace velvora::nfe
