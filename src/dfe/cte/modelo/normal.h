// The data of a normal or substitute CT-e (cargo, documents carried, previous documents, insurance, the transport
// mode, billing, substitution), of a complement and of an annulment, and who may download the XML.
#pragma once

#include "dfe/cte/modelo/modais.h"

namespace velvora::cte {

/// A quantity of the cargo.
struct TInfQ {
    TUnidMed cUnid{};
    QString tpMed;
    Currency qCarga;
};

struct TInfCarga {
    NumeroOpcional<Currency> vCarga;
    QString proPred, xOutCat;
    std::vector<TInfQ> infQ;
    NumeroOpcional<Currency> vCargaAverb;
};

/// The service of a CT-e OS.
struct TinfServico {
    QString xDescServ;
    NumeroOpcional<Currency> qCarga; ///< its group, infQ, is optional
};

/// A document that a CT-e OS refers to, or a passenger ticket by its key in place of the other fields.
struct TinfDocRef {
    QString nDoc, serie, subserie;
    QDate dEmi;
    NumeroOpcional<Currency> vDoc;
    QString chBPe;
};

/// A cargo unit: a container, a pallet. It stands in a document or in a transport unit.
struct TinfUnidCarga {
    TdfeUnidCarga tpUnidCarga{};
    QString idUnidCarga;
    std::vector<TLacre> lacUnidCarga;
    NumeroOpcional<double> qtdRat;
};

/// A transport unit, with the cargo units it holds.
struct TinfUnidTransp {
    TdfeUnidTransp tpUnidTransp{};
    QString idUnidTransp;
    std::vector<TLacre> lacUnidTransp;
    std::vector<TinfUnidCarga> infUnidCarga;
    NumeroOpcional<double> qtdRat;
};

/// What every carried document lists after its own fields: its transport units, then the cargo units that belong
/// to none of them.
struct TUnidades {
    std::vector<TinfUnidTransp> infUnidTransp;
    std::vector<TinfUnidCarga> infUnidCarga;
};

/// A paper invoice.
struct TInfNF : TUnidades {
    QString nRoma, nPed;
    TcteModeloNF modelo{};
    QString serie, nDoc;
    QDate dEmi;
    Currency vBC, vICMS, vBCST, vST, vProd, vNF;
    int nCFOP = 0;
    NumeroOpcional<Currency> nPeso;
    QString PIN;
    QDate dPrev;
};

/// An electronic invoice.
struct TInfNFe : TUnidades {
    QString chave, PIN;
    QDate dPrev;
};

/// Any other document.
struct TInfOutros : TUnidades {
    TcteTipoDocumento tpDoc{};
    QString descOutros, nDoc;
    QDate dEmi;
    NumeroOpcional<Currency> vDocFisc;
    QDate dPrev;
};

struct TInfDoc {
    std::vector<TInfNF> infNF;
    std::vector<TInfNFe> infNFe;
    std::vector<TInfOutros> infOutros;
};

/// A previous transport document on paper.
struct TIdDocAntPap {
    TcteTipoDocumentoAnterior tpDoc{};
    QString serie, subser;
    QString nDoc; ///< a text, such as "NF-12A"
    QDate dEmi;
};

/// A previous electronic transport document: chCTe from layout 3.00, chave before.
struct TIdDocAntEle {
    QString chCTe, chave;
};

struct TIdDocAnt {
    std::vector<TIdDocAntPap> idDocAntPap;
    std::vector<TIdDocAntEle> idDocAntEle;
};

/// The issuer of previous transport documents.
struct TEmiDocAnt {
    QString CNPJCPF, IE, UF, xNome;
    std::vector<TIdDocAnt> idDocAnt;
};

struct TDocAnt {
    std::vector<TEmiDocAnt> emiDocAnt;
};

/// Insurance.
struct TSeg {
    TcteRspSeg respSeg{};
    QString xSeg, nApol, nAver;
    NumeroOpcional<Currency> vCarga;
};

/// Dangerous goods, before layout 3.00.
struct TPeri {
    QString nONU, xNomeAE, xClaRisco, grEmb, qTotProd, qVolTipo, pontoFulgor;
};

struct TVeicNovos {
    QString chassi, cCor, xCor, cMod;
    Currency vUnit, vFrete;
};

struct TFat {
    QString nFat;
    NumeroOpcional<Currency> vOrig, vDesc, vLiq;
    bool lido = false; ///< the document read had the group, however empty
};

struct TDup {
    QString nDup;
    QDate dVenc;
    NumeroOpcional<Currency> vDup;
};

struct TCobr {
    TFat fat;
    std::vector<TDup> dup;
    bool lido = false; ///< the document read had the group, however empty
};

/// The payer's paper document, in a substitution.
struct TRefNF {
    QString CNPJCPF, modelo;
    int serie = 0;
    NumeroOpcional<int> subserie;
    QString nro; ///< digits, leading zeros and all
    Currency valor;
    QDate dEmi;
};

/// The payer is an ICMS taxpayer: one of its NF-e, its paper document or its CT-e.
struct TTomaICMS {
    QString refNFe;
    TRefNF refNF;
    QString refCte;
};

/// Before layout 3.00.
struct TTomaNaoICMS {
    QString refCteAnu;
};

struct TInfCteSub {
    QString chCte; ///< the substituted CT-e
    TTomaICMS tomaICMS;
    TTomaNaoICMS tomaNaoICMS;
    QString refCteAnu; ///< from layout 3.00
    TIndicador indAlteraToma = tiNao;
};

struct TinfGlobalizado {
    QString xObs;
};

struct TinfCTeMultimodal {
    QString chCTeMultimodal;
};

struct TinfServVinc {
    std::vector<TinfCTeMultimodal> infCTeMultimodal;
};

struct TInfCTeNorm {
    TinfServico infServico;            ///< CT-e OS
    std::vector<TinfDocRef> infDocRef; ///< CT-e OS
    TInfCarga infCarga;
    TInfDoc infDoc;
    TDocAnt docAnt;
    std::vector<TSeg> seg;
    TRodo rodo;
    TRodoOS rodoOS;
    TAereo aereo;
    TAquav aquav;
    TFerrov ferrov;
    TDuto duto;
    TMultimodal multimodal;
    std::vector<TPeri> peri;
    std::vector<TVeicNovos> veicNovos;
    TCobr cobr;
    TInfCteSub infCteSub;
    TinfGlobalizado infGlobalizado;
    TinfServVinc infServVinc;
};

/// Of a complement CT-e: the complemented one.
struct TInfCteComp {
    QString chave;
};

/// Of an annulment CT-e.
struct TInfCteAnu {
    QString chCTe;
    QDate dEmi;
};

/// A party allowed to download the XML.
struct TautXML {
    QString CNPJCPF;
};

} // namespace velvora::cte
