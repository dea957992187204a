// Block 1: lawsuits, credits carried over, contributions paid late and amounts withheld.
#pragma once

#include "sped/bloco.h"
#include "sped/contribuicoes/comum.h"

namespace velvora::sped::contribuicoes {

/// A credit from an earlier period and its use: PIS in 1100, COFINS in 1500.
struct CreditoAnterior : Registro {
    // Numbers lose their zeros on the left, so Escrever has to restore them to a fixed width.
    int PER_APU_CRED = 0, ORIG_CRED = 0;
    TextoDoRegistro CNPJ_SUC;
    int COD_CRED = 0;
    Currency VL_CRED_APU, VL_CRED_EXT_APU, VL_TOT_CRED_APU, VL_CRED_DESC_PA_ANT, VL_CRED_PER_PA_ANT,
        VL_CRED_DCOMP_PA_ANT, SD_CRED_DISP_EFD, VL_CRED_DESC_EFD, VL_CRED_PER_EFD, VL_CRED_DCOMP_EFD, VL_CRED_TRANS,
        VL_CRED_OUT, SLD_CRED_FIM;

    // Registers 1100 and 1500 both write their line through this method, so a change to a field or
    // its order here alters the PIS and the COFINS lines together.
    void Escrever(Linha& linha) const override
    {
        // The widths are six, two and three positions: a period held as 12014 goes out as
        // "012014", and an origin of 1 as "01".
        linha << Zeros(PER_APU_CRED, 6) << Zeros(ORIG_CRED, 2) << CNPJ_SUC << Zeros(COD_CRED, 3) << VL_CRED_APU
              << VL_CRED_EXT_APU << VL_TOT_CRED_APU << VL_CRED_DESC_PA_ANT << VL_CRED_PER_PA_ANT << VL_CRED_DCOMP_PA_ANT
              << SD_CRED_DISP_EFD << VL_CRED_DESC_EFD << VL_CRED_PER_EFD << VL_CRED_DCOMP_EFD << VL_CRED_TRANS
              << VL_CRED_OUT << SLD_CRED_FIM;
    }
};

/// A credit set against the late contribution: PIS in 1220, COFINS in 1620.
struct CreditoDescontado : Registro {
    // The same three keys that CreditoAnterior has, with the same widths, but in one run: no
    // CNPJ_SUC stands between the origin and the credit code.
    int PER_APU_CRED = 0, ORIG_CRED = 0, COD_CRED = 0;
    Currency VL_CRED;

    void Escrever(Linha& linha) const override
    {
        linha << Zeros(PER_APU_CRED, 6) << Zeros(ORIG_CRED, 2) << Zeros(COD_CRED, 3) << VL_CRED;
    }
};

/// An amount withheld at source and its use: PIS in 1300, COFINS in 1700.
struct Retencao : Registro {
    int IND_NAT_RET = 0, PR_REC_RET = 0;
    // SLD_RET is written as given. It is not worked out from the amount withheld and its three
    // uses, so the caller keeps the five consistent.
    Currency VL_RET_APU, VL_RET_DED, VL_RET_PER, VL_RET_DCOMP, SLD_RET;

    void Escrever(Linha& linha) const override
    {
        linha << Zeros(IND_NAT_RET, 2) << Zeros(PR_REC_RET, 6) << VL_RET_APU << VL_RET_DED << VL_RET_PER << VL_RET_DCOMP
              << SLD_RET;
    }
};

// Has no constructor of its own, unlike 0001 in block 0, so IND_MOV starts as TOpenBlocos leaves
// it. The PIS registers, 1100 to 1300, are mirrored by the COFINS ones, 1500 to 1700.
struct TRegistro1001 : TOpenBlocos {
    static constexpr Codigo codigo{"1001"};
    Filhos<struct TRegistro1010> Registro1010{this};
    Filhos<struct TRegistro1020> Registro1020{this};
    Filhos<struct TRegistro1100> Registro1100{this};
    Filhos<struct TRegistro1200> Registro1200{this};
    Filhos<struct TRegistro1300> Registro1300{this};
    Filhos<struct TRegistro1500> Registro1500{this};
    Filhos<struct TRegistro1600> Registro1600{this};
    Filhos<struct TRegistro1700> Registro1700{this};
    Filhos<struct TRegistro1800> Registro1800{this};
    Filhos<struct TRegistro1900> Registro1900{this};
};

/// A lawsuit.
struct TRegistro1010 : Registro {
    static constexpr Codigo codigo{"1010"};
    TextoDoRegistro NUM_PROC, ID_SEC_JUD, ID_VARA;
    // Written in two positions, so 1 becomes "01"; 1020 does the same with its own field.
    int IND_NAT_ACAO = 0;
    TextoDoRegistro DESC_DEC_JUD;
    QDate DT_SENT_JUD;

    void Escrever(Linha& linha) const override
    {
        linha << NUM_PROC << ID_SEC_JUD << ID_VARA << Zeros(IND_NAT_ACAO, 2) << DESC_DEC_JUD << DT_SENT_JUD;
    }
};

/// An administrative process.
struct TRegistro1020 : Registro {
    static constexpr Codigo codigo{"1020"};
    TextoDoRegistro NUM_PROC;
    int IND_NAT_ACAO = 0;
    QDate DT_DEC_ADM;

    void Escrever(Linha& linha) const override { linha << NUM_PROC << Zeros(IND_NAT_ACAO, 2) << DT_DEC_ADM; }
};

// The fields and the line come from CreditoAnterior. What is added is the code and the list of
// documents, whose type differs from that of 1500.
struct TRegistro1100 : CreditoAnterior {
    static constexpr Codigo codigo{"1100"};
    Filhos<struct TRegistro1101> Registro1101{this};
};

/// A document whose PIS credit was claimed late.
struct TRegistro1101 : Registro {
    static constexpr Codigo codigo{"1101"};
    TextoDoRegistro COD_PART, COD_ITEM, COD_MOD, SER, SUB_SER;
    int NUM_DOC = 0;
    QDate DT_OPER;
    TextoDoRegistro CHV_NFE;
    Currency VL_OPER;
    int CFOP = 0;
    TextoDoRegistro NAT_BC_CRED;
    // A plain number here, where 1210 has an enum: CreditoComum compares it by ranges to decide
    // whether 1102 is written. With 53 to 56 or 63 to 66 it is; with 50 or 60 it is not.
    int IND_ORIG_CRED = 0, CST_PIS = 0;
    Currency VL_BC_PIS, ALIQ_PIS, VL_PIS;
    TextoDoRegistro COD_CTA, COD_CCUS, DESC_COMPL;
    int PER_ESCRIT = 0;
    TextoDoRegistro CNPJ;
    Unico<struct TRegistro1102> Registro1102{this};

    void Escrever(Linha& linha) const override
    {
        // The base takes three decimals and the rate four, while the amounts go out in the default
        // form of Currency. NUM_DOC is not padded, but CFOP, CST_PIS and PER_ESCRIT are.
        linha << COD_PART << COD_ITEM << COD_MOD << SER << SUB_SER << NUM_DOC << DT_OPER << CHV_NFE << VL_OPER
              << Zeros(CFOP, 4) << NAT_BC_CRED << IND_ORIG_CRED << Zeros(CST_PIS, 2) << Casas(VL_BC_PIS, 3)
              << Casas(ALIQ_PIS, 4) << VL_PIS << COD_CTA << COD_CCUS << DESC_COMPL << Zeros(PER_ESCRIT, 6) << CNPJ;
    }
};

/// That PIS credit, split by kind of revenue.
struct TRegistro1102 : Registro {
    static constexpr Codigo codigo{"1102"};
    // Optional amounts, so that a kind of revenue with no value can be told from one whose credit
    // is zero. Casas is given the number of decimals for each of them.
    std::optional<Currency> VL_CRED_PIS_TRIB_MI, VL_CRED_PIS_NT_MI, VL_CRED_PIS_EXP;

    // Reads CST_PIS from the 1101 above, so the split filled in here is left out when that CST
    // ties the credit to a single kind of revenue.
    bool Presente(const Geracao& geracao) const override;
    void Escrever(Linha& linha) const override
    {
        linha << Casas(VL_CRED_PIS_TRIB_MI, 2) << Casas(VL_CRED_PIS_NT_MI, 2) << Casas(VL_CRED_PIS_EXP, 2);
    }
};

/// PIS paid late.
struct TRegistro1200 : Registro {
    static constexpr Codigo codigo{"1200"};
    int PER_APUR_ANT = 0;
    TextoDoRegistro NAT_CONT_REC;
    // VL_CONT_EXT, like the rest, is written as given; no amount of the line is derived from the
    // others.
    Currency VL_CONT_APUR, VL_CRED_PIS_DESC, VL_CONT_DEV, VL_OUT_DED, VL_CONT_EXT, VL_MUL, VL_JUR;
    QDate DT_RECOL;
    // Two separate lists explain one late payment: the operations behind it in 1210 and the
    // credits set against it in 1220.
    Filhos<struct TRegistro1210> Registro1210{this};
    Filhos<struct TRegistro1220> Registro1220{this};

    void Escrever(Linha& linha) const override
    {
        linha << Zeros(PER_APUR_ANT, 6) << NAT_CONT_REC << VL_CONT_APUR << VL_CRED_PIS_DESC << VL_CONT_DEV << VL_OUT_DED
              << VL_CONT_EXT << VL_MUL << VL_JUR << DT_RECOL;
    }
};

/// An operation behind the late PIS.
struct TRegistro1210 : Registro {
    static constexpr Codigo codigo{"1210"};
    TextoDoRegistro CNPJ;
    TVEVaCstPis CST_PIS{};
    TextoDoRegistro COD_PART;
    QDate DT_OPER;
    // Base and rate are written here in the default form of Currency, so 1210 and 1610 cannot
    // share one Escrever as 1220 and 1620 do.
    Currency VL_OPER, VL_BC_PIS, ALIQ_PIS, VL_PIS;
    TextoDoRegistro COD_CTA, DESC_COMPL;

    void Escrever(Linha& linha) const override
    {
        linha << CNPJ << CST_PIS << COD_PART << DT_OPER << VL_OPER << VL_BC_PIS << ALIQ_PIS << VL_PIS << COD_CTA
              << DESC_COMPL;
    }
};

// Only the code is its own. It is still a type apart from 1620, because the code is a constant of
// the type.
struct TRegistro1220 : CreditoDescontado {
    static constexpr Codigo codigo{"1220"};
};

struct TRegistro1300 : Retencao {
    static constexpr Codigo codigo{"1300"};
};

// The COFINS twin of 1100: the same inherited line, with documents that carry COFINS fields.
struct TRegistro1500 : CreditoAnterior {
    static constexpr Codigo codigo{"1500"};
    Filhos<struct TRegistro1501> Registro1501{this};
};

/// A document whose COFINS credit was claimed late.
struct TRegistro1501 : Registro {
    static constexpr Codigo codigo{"1501"};
    TextoDoRegistro COD_PART, COD_ITEM, COD_MOD, SER, SUB_SER;
    int NUM_DOC = 0;
    QDate DT_OPER;
    TextoDoRegistro CHV_NFE;
    Currency VL_OPER;
    int CFOP = 0;
    TextoDoRegistro NAT_BC_CRED;
    // The counterpart of CST_PIS in 1101, kept as a number for the same test by ranges, which here
    // decides on 1502.
    int IND_ORIG_CRED = 0, CST_COFINS = 0;
    Currency VL_BC_COFINS, ALIQ_COFINS, VL_COFINS;
    TextoDoRegistro COD_CTA, COD_CCUS, DESC_COMPL;
    int PER_ESCRIT = 0;
    TextoDoRegistro CNPJ;
    Unico<struct TRegistro1502> Registro1502{this};

    void Escrever(Linha& linha) const override
    {
        // Field by field the same layout as 1101, with the same widths and decimals. The two are
        // written out separately, so a change to one does not reach the other.
        linha << COD_PART << COD_ITEM << COD_MOD << SER << SUB_SER << NUM_DOC << DT_OPER << CHV_NFE << VL_OPER
              << Zeros(CFOP, 4) << NAT_BC_CRED << IND_ORIG_CRED << Zeros(CST_COFINS, 2) << Casas(VL_BC_COFINS, 3)
              << Casas(ALIQ_COFINS, 4) << VL_COFINS << COD_CTA << COD_CCUS << DESC_COMPL << Zeros(PER_ESCRIT, 6)
              << CNPJ;
    }
};

/// That COFINS credit, split by kind of revenue.
struct TRegistro1502 : Registro {
    static constexpr Codigo codigo{"1502"};
    std::optional<Currency> VL_CRED_COFINS_TRIB_MI, VL_CRED_COFINS_NT_MI, VL_CRED_COFINS_EXP;

    // Looks at the 1501 above, not at the 1101 of PIS: each tax decides on its own split.
    bool Presente(const Geracao& geracao) const override;
    void Escrever(Linha& linha) const override
    {
        linha << Casas(VL_CRED_COFINS_TRIB_MI, 2) << Casas(VL_CRED_COFINS_NT_MI, 2) << Casas(VL_CRED_COFINS_EXP, 2);
    }
};

/// COFINS paid late.
struct TRegistro1600 : Registro {
    static constexpr Codigo codigo{"1600"};
    int PER_APUR_ANT = 0;
    TextoDoRegistro NAT_CONT_REC;
    Currency VL_CONT_APUR, VL_CRED_COFINS_DESC, VL_CONT_DEV, VL_OUT_DED, VL_CONT_EXT, VL_MUL, VL_JUR;
    QDate DT_RECOL;
    Filhos<struct TRegistro1610> Registro1610{this};
    Filhos<struct TRegistro1620> Registro1620{this};

    void Escrever(Linha& linha) const override
    {
        // Has the same ten fields in the same order as 1200; only the member for the credit has
        // another name.
        linha << Zeros(PER_APUR_ANT, 6) << NAT_CONT_REC << VL_CONT_APUR << VL_CRED_COFINS_DESC << VL_CONT_DEV
              << VL_OUT_DED << VL_CONT_EXT << VL_MUL << VL_JUR << DT_RECOL;
    }
};

/// An operation behind the late COFINS. Its base and rate have more decimals than those of 1210.
struct TRegistro1610 : Registro {
    static constexpr Codigo codigo{"1610"};
    TextoDoRegistro CNPJ;
    TVEVaCstCofins CST_COFINS{};
    TextoDoRegistro COD_PART;
    QDate DT_OPER;
    Currency VL_OPER, VL_BC_COFINS, ALIQ_COFINS, VL_COFINS;
    TextoDoRegistro COD_CTA, DESC_COMPL;

    void Escrever(Linha& linha) const override
    {
        // A rate of 7.6 has to go out with four decimals, as 7.6000, and the base with three.
        // Streaming them directly, as 1210 does, would lose that precision.
        linha << CNPJ << CST_COFINS << COD_PART << DT_OPER << VL_OPER << Casas(VL_BC_COFINS, 3) << Casas(ALIQ_COFINS, 4)
              << VL_COFINS << COD_CTA << DESC_COMPL;
    }
};

struct TRegistro1620 : CreditoDescontado {
    static constexpr Codigo codigo{"1620"};
};

// Takes fields and line from Retencao, so IND_NAT_RET and PR_REC_RET have the same widths as in
// 1300.
struct TRegistro1700 : Retencao {
    static constexpr Codigo codigo{"1700"};
};

/// Real-estate revenue under the special regime (RET).
struct TRegistro1800 : Registro {
    static constexpr Codigo codigo{"1800"};
    TextoDoRegistro INC_IMOB;
    Currency REC_RECEB_RET, REC_FIN_RET, BC_RET, ALIQ_RET, VL_REC_UNI;
    QDate DT_REC_UNI;
    TextoDoRegistro COD_REC;
    // A list, so one development may refer to several processes.
    Filhos<struct TRegistro1809> Registro1809{this};

    void Escrever(Linha& linha) const override
    {
        linha << INC_IMOB << REC_RECEB_RET << REC_FIN_RET << BC_RET << ALIQ_RET << VL_REC_UNI << DT_REC_UNI << COD_REC;
    }
};

// The fields and the way they are written come from Processo; this type gives them the code under
// which they appear below 1800.
struct TRegistro1809 : Processo {
    static constexpr Codigo codigo{"1809"};
};

/// The documents issued, consolidated.
struct TRegistro1900 : Registro {
    static constexpr Codigo codigo{"1900"};
    TextoDoRegistro CNPJ, COD_MOD, SER, SUB_SER;
    TVEVaCodSitF COD_SIT{};
    Currency VL_TOT_REC;
    // The number of documents is supplied by the caller. The register holds no list from which it
    // could be counted.
    int QUANT_DOC = 0;
    TVEVaCstPis CST_PIS{};
    TVEVaCstCofins CST_COFINS{};
    int CFOP = 0;
    TextoDoRegistro INF_COMPL, COD_CTA;

    void Escrever(Linha& linha) const override
    {
        // Both taxes share this line, so it has a CST for each. CFOP has four positions as in
        // 1101, but here it is marked as optional.
        linha << CNPJ << COD_MOD << SER << SUB_SER << COD_SIT << VL_TOT_REC << QUANT_DOC << CST_PIS << CST_COFINS
              << Opcional(Zeros(CFOP, 4)) << INF_COMPL << COD_CTA;
    }
};

// The constructor gives TVEVaSPED a single type at the top, 1001, and the closing code 1990. Block
// 0 needs two at the top because it also opens the file.
class TBloco_1 : public TVEVaSPED {
public:
    explicit TBloco_1(ArquivoSped& arquivo);
};

} // namespace velvora::sped::contribuicoes
