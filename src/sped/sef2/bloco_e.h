// Block E: the fiscal entries, and the assessments of ICMS and IPI.
#pragma once

#include "sped/registro.h"
#include "sped/sef2/codigos.h"

namespace velvora::sped::sef2 {

/// Declared by the layout, and never written.
struct TRegistroSEFE003 {
    // The type does not derive from Registro and has neither a codigo nor an Escrever, so it
    // cannot take part in the writing as the other records do.
    TextoDoRegistro UF, LIN_MON;
    int CAMPO_INI = 0, QTD_CAMPO = 0;
};

// Opens block E and owns its document and assessment records. Its two indicators do separate work:
// IND_MOV decides what TemDados answers and is not written, while IND_DAD is the one value written
// and has no say in TemDados. In 0001 and C001 a single field does both.
struct TRegistroSEFE001 : Registro {
    static constexpr Codigo codigo{"E001"};
    // The default is the opposite of the one in 0001 and C001. Filling the lists below is
    // therefore not enough: the caller must also set IND_MOV to icContConteudo, or TemDados stays
    // false.
    TSEFIIIndicadorConteudo IND_MOV = icSemConteudo; ///< without content the whole block is left out
    TSEFIIIndConteudoDocumento IND_DAD{};
    // The entries are held by value in an ordinary vector that is not given this, so they are not
    // tied to the parent as the lists below are.
    std::vector<TRegistroSEFE003> RegistroE003;
    Filhos<struct TRegistroSEFE020> RegistroE020{this};
    Filhos<struct TRegistroSEFE050> RegistroE050{this};
    Filhos<struct TRegistroSEFE060> RegistroE060{this};
    Filhos<struct TRegistroSEFE080> RegistroE080{this};
    Filhos<struct TRegistroSEFE100> RegistroE100{this};
    Filhos<struct TRegistroSEFE120> RegistroE120{this};
    Filhos<struct TRegistroSEFE300> RegistroE300{this};
    Filhos<struct TRegistroSEFE500> RegistroE500{this};

    bool TemDados() const override { return IND_MOV == icContConteudo; }
    void Escrever(Linha& linha) const override { linha << IND_DAD; }
};

/// A goods document.
struct TRegistroSEFE020 : Registro {
    static constexpr Codigo codigo{"E020"};
    TIndiceOperacao IND_OPER{};
    TIndiceEmissao IND_EMIT{};
    TextoDoRegistro COD_PART;
    TSEFIIDocFiscalReferenciado COD_MOD{};
    TCodigoSituacao COD_SIT{};
    TextoDoRegistro SER;
    int NUM_DOC = 0;
    TextoDoRegistro CHV_NFE;
    QDate DT_EMIS, DT_DOC;
    TextoDoRegistro COD_NAT, COP, NUM_LCTO;
    TIndicePagamento IND_PGTO{};
    Currency VL_CONT, VL_OP_ISS, VL_BC_ICMS, VL_ICMS, VL_ICMS_ST, VL_ST_E, VL_ST_S, VL_AT, VL_ISNT_ICMS, VL_OUT_ICMS,
        VL_BC_IPI, VL_IPI, VL_ISNT_IPI, VL_OUT_IPI;
    TextoDoRegistro COD_INF_OBS;
    // The shares carry no document number and are linked to the document by nesting alone. Nothing
    // here adds them up or checks them against the totals above, so the caller has to fill both
    // consistently.
    Filhos<struct TRegistroSEFE025> RegistroE025{this};

    void Escrever(Linha& linha) const override
    {
        // The line has 29 values. All four IPI amounts go through Opcional, as do VL_ICMS_ST and
        // VL_AT; VL_ST_E and VL_ST_S are streamed directly although they lie between those two.
        linha << IND_OPER << IND_EMIT << COD_PART << COD_MOD << ComDoisDigitos(COD_SIT) << SER << NUM_DOC << CHV_NFE
              << DT_EMIS << DT_DOC << COD_NAT << COP << NUM_LCTO << IND_PGTO << VL_CONT << VL_OP_ISS << VL_BC_ICMS
              << VL_ICMS << Opcional(VL_ICMS_ST) << VL_ST_E << VL_ST_S << Opcional(VL_AT) << VL_ISNT_ICMS << VL_OUT_ICMS
              << Opcional(VL_BC_IPI) << Opcional(VL_IPI) << Opcional(VL_ISNT_IPI) << Opcional(VL_OUT_IPI)
              << COD_INF_OBS;
    }
};

/// Its share of one CFOP and rate.
struct TRegistroSEFE025 : Registro {
    static constexpr Codigo codigo{"E025"};
    Currency VL_CONT_P, VL_OP_ISS_P;
    TextoDoRegistro CFOP;
    Currency VL_BC_ICMS_P, ALIQ_ICMS, VL_ICMS_P, VL_BC_ST_P, VL_ICMS_ST_P, VL_ISNT_ICMS_P, VL_OUT_ICMS_P, VL_BC_IPI_P,
        VL_IPI_P, VL_ISNT_IPI_P, VL_OUT_IPI_P;
    int IND_PETR = 0, IND_IMUN = 0;

    void Escrever(Linha& linha) const override
    {
        // The two flags at the end differ. IND_PETR goes through Zeros only, while IND_IMUN goes
        // through Zeros and then Opcional, although both are ints that start at 0. Among the IPI
        // amounts only VL_OUT_IPI_P is wrapped in Opcional, unlike in the parent E020.
        linha << VL_CONT_P << VL_OP_ISS_P << CFOP << VL_BC_ICMS_P << Opcional(ALIQ_ICMS) << VL_ICMS_P << VL_BC_ST_P
              << VL_ICMS_ST_P << VL_ISNT_ICMS_P << VL_OUT_ICMS_P << VL_BC_IPI_P << VL_IPI_P << VL_ISNT_IPI_P
              << Opcional(VL_OUT_IPI_P) << Zeros(IND_PETR, 1) << Opcional(Zeros(IND_IMUN, 1));
    }
};

/// A series of consumer notes.
struct TRegistroSEFE050 : Registro {
    static constexpr Codigo codigo{"E050"};
    TSEFIIDocFiscalReferenciado COD_MOD{};
    int QTD_CANC = 0;
    TextoDoRegistro SER;
    int SUB = 0, NUM_DOC_INI = 0, NUM_DOC_FIN = 0;
    QDate DT_DOC;
    TextoDoRegistro COP, NUM_LCTO;
    Currency VL_CONT, VL_BC_ICMS, VL_ICMS, VL_ISNT_ICMS, VL_OUT_ICMS;
    TextoDoRegistro COD_INF_OBS;
    Filhos<struct TRegistroSEFE055> RegistroE055{this};

    void Escrever(Linha& linha) const override
    {
        // One record stands for a run of notes, given by NUM_DOC_INI and NUM_DOC_FIN. Nothing here
        // checks that the first is not above the last, or that QTD_CANC fits within the run.
        linha << COD_MOD << QTD_CANC << SER << Zeros(SUB, 2) << NUM_DOC_INI << NUM_DOC_FIN << DT_DOC << COP << NUM_LCTO
              << VL_CONT << VL_BC_ICMS << VL_ICMS << VL_ISNT_ICMS << VL_OUT_ICMS << COD_INF_OBS;
    }
};

/// Its share of one CFOP and rate.
struct TRegistroSEFE055 : Registro {
    static constexpr Codigo codigo{"E055"};
    Currency VL_CONT_P;
    TextoDoRegistro CFOP;
    Currency VL_BC_ICMS_P, ALIQ_ICMS, VL_ICMS_P, VL_ISNT_ICMS_P, VL_OUT_ICMS_P;
    int IND_IMUN = 0;

    void Escrever(Linha& linha) const override
    {
        // The rate goes through Opcional, but the base and the tax beside it do not, so a row
        // without a rate still passes its base and tax on as numbers.
        linha << VL_CONT_P << CFOP << VL_BC_ICMS_P << Opcional(ALIQ_ICMS) << VL_ICMS_P << VL_ISNT_ICMS_P
              << VL_OUT_ICMS_P << Opcional(Zeros(IND_IMUN, 1));
    }
};

/// A fiscal printer's day.
struct TRegistroSEFE060 : Registro {
    static constexpr Codigo codigo{"E060"};
    TSEFIIDocFiscalReferenciado COD_MOD{};
    int ECF_CX = 0;
    TextoDoRegistro ECF_FAB;
    int CRO = 0, CRZ = 0;
    QDate DT_DOC;
    int NUM_DOC_INI = 0, NUM_DOC_FIN = 0;
    Currency GT_INI, GT_FIN, VL_BRT, VL_CANC_ICMS, VL_DESC_ICMS, VL_ACMO_ICMS, VL_OP_ISS, VL_LIQ, VL_BC_ICMS, VL_ICMS,
        VL_ISN, VL_NT, VL_ST;
    TextoDoRegistro COD_INF_OBS;
    Filhos<struct TRegistroSEFE065> RegistroE065{this};

    void Escrever(Linha& linha) const override
    {
        // None of the 22 values goes through Opcional, so amounts that are zero are handed to the
        // line as numbers. VL_LIQ is written as stored; it is not worked out here from VL_BRT and
        // the cancellations, discounts and surcharges.
        linha << COD_MOD << ECF_CX << ECF_FAB << CRO << CRZ << DT_DOC << NUM_DOC_INI << NUM_DOC_FIN << GT_INI << GT_FIN
              << VL_BRT << VL_CANC_ICMS << VL_DESC_ICMS << VL_ACMO_ICMS << VL_OP_ISS << VL_LIQ << VL_BC_ICMS << VL_ICMS
              << VL_ISN << VL_NT << VL_ST << COD_INF_OBS;
    }
};

/// Its share of one CFOP and rate.
struct TRegistroSEFE065 : Registro {
    static constexpr Codigo codigo{"E065"};
    TextoDoRegistro CFOP;
    Currency VL_BC_ICMS_P, ALIQ_ICMS, VL_ICMS_P;
    int IND_IMUN = 0;

    void Escrever(Linha& linha) const override
    {
        // The rate is streamed directly here and in E085, while E025, E055 and E105 wrap theirs in
        // Opcional. Keep that difference in mind when moving code between these look-alike
        // records.
        linha << CFOP << VL_BC_ICMS_P << ALIQ_ICMS << VL_ICMS_P << Opcional(Zeros(IND_IMUN, 1));
    }
};

/// A day's summary of the fiscal printers.
struct TRegistroSEFE080 : Registro {
    static constexpr Codigo codigo{"E080"};
    int IND_TOT = 0;
    TSEFIIDocFiscalReferenciado COD_MOD{};
    int NUM_MR = 0;
    QDate DT_DOC;
    Currency VL_BRT, VL_CANC_ICMS, VL_DESC_ICMS, VL_ACMO_ICMS, VL_OP_ISS;
    TextoDoRegistro COP, NUM_LCTO;
    Currency VL_CONT, VL_BC_ICMS, VL_ICMS, VL_ISNT_ICMS, VL_ST;
    int IND_OBS = 0;
    Filhos<struct TRegistroSEFE085> RegistroE085{this};

    void Escrever(Linha& linha) const override
    {
        // Of the 17 values only the last, IND_OBS, goes through Opcional, and it is passed as the
        // bare int. IND_TOT and NUM_MR go through Zeros, with 1 and 2.
        linha << Zeros(IND_TOT, 1) << COD_MOD << Zeros(NUM_MR, 2) << DT_DOC << VL_BRT << VL_CANC_ICMS << VL_DESC_ICMS
              << VL_ACMO_ICMS << VL_OP_ISS << COP << NUM_LCTO << VL_CONT << VL_BC_ICMS << VL_ICMS << VL_ISNT_ICMS
              << VL_ST << Opcional(IND_OBS);
    }
};

/// Its share of one CFOP and rate.
struct TRegistroSEFE085 : Registro {
    static constexpr Codigo codigo{"E085"};
    Currency VL_CONT_P, VL_OP_ISS_P;
    // CFOP is an int here and in E120, E310 and E520, where Escrever sends it through Zeros with
    // 4. In E025, E055, E065 and E105 it is text and is streamed unchanged, so a value copied
    // between the two groups needs a conversion.
    int CFOP = 0;
    Currency VL_BC_ICMS_P, ALIQ_ICMS, VL_ICMS_P, VL_ISNT_ICMS_P, VL_ST_P;
    int IND_IMUN = 0;

    void Escrever(Linha& linha) const override
    {
        linha << VL_CONT_P << VL_OP_ISS_P << Zeros(CFOP, 4) << VL_BC_ICMS_P << ALIQ_ICMS << VL_ICMS_P << VL_ISNT_ICMS_P
              << VL_ST_P << Opcional(Zeros(IND_IMUN, 1));
    }
};

/// A communication or utility bill.
struct TRegistroSEFE100 : Registro {
    static constexpr Codigo codigo{"E100"};
    TIndiceOperacao IND_OPER{};
    TIndiceEmissao IND_EMIT{};
    TextoDoRegistro COD_PART, COD_MUN_SERV;
    TSEFIIDocFiscalReferenciado COD_MOD{};
    TCodigoSituacao COD_SIT{};
    int QTD_CANC = 0;
    TextoDoRegistro SER, SUB;
    int COD_CONS = 0, NUM_DOC = 0, QTD_DOC = 0;
    QDate DT_EMIS, DT_DOC;
    TextoDoRegistro COP, NUM_LCTO;
    Currency VL_CONT, VL_OP_ISS, VL_BC_ICMS, VL_ICMS, VL_ICMS_ST, VL_ISNT_ICMS, VL_OUT_ICMS;
    TextoDoRegistro COD_INF_OBS;
    Filhos<struct TRegistroSEFE105> RegistroE105{this};

    void Escrever(Linha& linha) const override
    {
        // One line can stand for several bills: QTD_DOC and QTD_CANC are counts beside the single
        // NUM_DOC. Both go through Opcional, as COD_CONS does, while NUM_DOC is streamed directly.
        linha << IND_OPER << IND_EMIT << COD_PART << COD_MUN_SERV << COD_MOD << COD_SIT << Opcional(QTD_CANC) << SER
              << SUB << Opcional(COD_CONS) << NUM_DOC << Opcional(QTD_DOC) << DT_EMIS << DT_DOC << COP << NUM_LCTO
              << VL_CONT << VL_OP_ISS << VL_BC_ICMS << VL_ICMS << Opcional(VL_ICMS_ST) << VL_ISNT_ICMS << VL_OUT_ICMS
              << COD_INF_OBS;
    }
};

/// Its share of one CFOP and rate.
struct TRegistroSEFE105 : Registro {
    static constexpr Codigo codigo{"E105"};
    Currency VL_CONT_P, VL_OP_ISS_P;
    TextoDoRegistro CFOP;
    Currency VL_BC_ICMS_P, ALIQ_ICMS, VL_ICMS_P, VL_ICMS_ST_P, VL_ISNT_ICMS_P, VL_OUT_ICMS_P;
    int IND_PETR = 0;

    void Escrever(Linha& linha) const override
    {
        // The layout follows E025 without the ST base, the IPI values and IND_IMUN, so IND_PETR
        // closes the line as value 10.
        linha << VL_CONT_P << VL_OP_ISS_P << CFOP << VL_BC_ICMS_P << Opcional(ALIQ_ICMS) << VL_ICMS_P << VL_ICMS_ST_P
              << VL_ISNT_ICMS_P << VL_OUT_ICMS_P << Zeros(IND_PETR, 1);
    }
};

/// A transport document.
struct TRegistroSEFE120 : Registro {
    static constexpr Codigo codigo{"E120"};
    TIndiceOperacao IND_OPER{};
    TIndiceEmissao IND_EMIT{};
    TextoDoRegistro COD_PART;
    int COD_MUN_SERV = 0;
    TSEFIIDocFiscalReferenciado COD_MOD{};
    TCodigoSituacao COD_SIT{};
    TextoDoRegistro SER;
    int SUB = 0, NUM_DOC = 0;
    TextoDoRegistro CHV_CTE;
    QDate DT_EMIS, DT_DOC;
    TextoDoRegistro COP, NUM_LCTO;
    TIndicePagamento IND_PGTO{};
    Currency VL_CONT;
    // CFOP and rate are fields of the document itself, and the record has no list of shares as
    // E020 and E100 have. A transport document with two CFOPs does not fit into one object.
    int CFOP = 0;
    Currency VL_BC_ICMS, AL_ICMS, VL_ICMS, VL_ICMS_ST, VL_ISNT_ICMS, VL_OUT_ICMS;
    TextoDoRegistro COD_INF_OBS;

    void Escrever(Linha& linha) const override
    {
        // SUB is an int passed to Opcional without Zeros, whereas E050 sends its SUB through Zeros
        // with 2 and E100 keeps it as text.
        linha << IND_OPER << IND_EMIT << COD_PART << COD_MUN_SERV << COD_MOD << ComDoisDigitos(COD_SIT) << SER
              << Opcional(SUB) << NUM_DOC << CHV_CTE << DT_EMIS << DT_DOC << COP << NUM_LCTO << IND_PGTO << VL_CONT
              << Zeros(CFOP, 4) << VL_BC_ICMS << Opcional(AL_ICMS) << VL_ICMS << Opcional(VL_ICMS_ST) << VL_ISNT_ICMS
              << VL_OUT_ICMS << COD_INF_OBS;
    }
};

/// A period of ICMS assessment.
struct TRegistroSEFE300 : Registro {
    static constexpr Codigo codigo{"E300"};
    // These dates are the record's own members and bound one assessment period. Nothing ties them
    // to the DT_INI and DT_FIN that record 0000 writes, so the caller must keep the periods in
    // step.
    QDate DT_INI, DT_FIN;
    Filhos<struct TRegistroSEFE305> RegistroE305{this};
    Filhos<struct TRegistroSEFE310> RegistroE310{this};
    Filhos<struct TRegistroSEFE330> RegistroE330{this};
    // The balance uses a different wrapper from the lists around it, so code that loops over E310
    // or E350 cannot be assumed to work on E340 unchanged.
    UmPorPeriodo<struct TRegistroSEFE340> RegistroE340{this};
    Filhos<struct TRegistroSEFE350> RegistroE350{this};
    Filhos<struct TRegistroSEFE360> RegistroE360{this};

    void Escrever(Linha& linha) const override { linha << DT_INI << DT_FIN; }
};

/// A day's entries.
struct TRegistroSEFE305 : Registro {
    static constexpr Codigo codigo{"E305"};
    // IND_OPER is a plain int here, not the TIndiceOperacao of E020, so the compiler does not stop
    // a number outside the enumeration.
    int IND_MRO = 0, IND_OPER = 0;
    QDate DT_DOC;
    TextoDoRegistro COP, NUM_LCTO;
    int QTD_LCTO = 0;
    Currency VL_CONT, VL_OP_ISS, VL_BC_ICMS, VL_ICMS, VL_ICMS_ST, VL_ST_ENT, VL_ST_FNT, VL_ST_UF, VL_ST_OE, VL_AT,
        VL_ISNT_ICMS, VL_OUT_ICMS, VL_BC_IPI, VL_IPI, VL_ISNT_IPI, VL_OUT_IPI;

    void Escrever(Linha& linha) const override
    {
        // The line has 22 values, the last 16 of them amounts. The first 12 amounts, from VL_CONT
        // to VL_OUT_ICMS, are the same and in the same order as in E330, so a column added to one
        // probably belongs in the other as well.
        linha << Zeros(IND_MRO, 1) << Zeros(IND_OPER, 1) << DT_DOC << COP << NUM_LCTO << QTD_LCTO << VL_CONT
              << VL_OP_ISS << VL_BC_ICMS << VL_ICMS << VL_ICMS_ST << VL_ST_ENT << VL_ST_FNT << VL_ST_UF << VL_ST_OE
              << VL_AT << VL_ISNT_ICMS << VL_OUT_ICMS << VL_BC_IPI << VL_IPI << VL_ISNT_IPI << VL_OUT_IPI;
    }
};

/// The totals of one CFOP.
struct TRegistroSEFE310 : Registro {
    static constexpr Codigo codigo{"E310"};
    Currency VL_CONT, VL_OP_ISS;
    int CFOP = 0;
    Currency VL_BC_ICMS, VL_ICMS, VL_ICMS_ST, VL_ISNT_ICMS, VL_OUT_ICMS;
    int IND_IMUN = 0;

    void Escrever(Linha& linha) const override
    {
        // IND_IMUN goes through Zeros alone, so it is not subject to Opcional as the flag of the
        // same name is in E025, E055, E065 and E085.
        linha << VL_CONT << VL_OP_ISS << Zeros(CFOP, 4) << VL_BC_ICMS << VL_ICMS << VL_ICMS_ST << VL_ISNT_ICMS
              << VL_OUT_ICMS << Zeros(IND_IMUN, 1);
    }
};

/// The totals of entries or of exits.
struct TRegistroSEFE330 : Registro {
    static constexpr Codigo codigo{"E330"};
    int IND_TOT = 0;
    Currency VL_CONT, VL_OP_ISS, VL_BC_ICMS, VL_ICMS, VL_ICMS_ST, VL_ST_ENT, VL_ST_FNT, VL_ST_UF, VL_ST_OE, VL_AT,
        VL_ISNT_ICMS, VL_OUT_ICMS;

    void Escrever(Linha& linha) const override
    {
        // IND_TOT comes first and tells which total the row is. The 12 amounts after it are
        // written as filled in; they are not summed here from the E310 rows.
        linha << Zeros(IND_TOT, 1) << VL_CONT << VL_OP_ISS << VL_BC_ICMS << VL_ICMS << VL_ICMS_ST << VL_ST_ENT
              << VL_ST_FNT << VL_ST_UF << VL_ST_OE << VL_AT << VL_ISNT_ICMS << VL_OUT_ICMS;
    }
};

/// The balance.
struct TRegistroSEFE340 : Registro {
    static constexpr Codigo codigo{"E340"};
    // The lines of the balance are plain numbered amounts. No method here adds or carries them, so
    // a caller that changes one must recompute those that depend on it.
    Currency VL_01, VL_02, VL_03, VL_04, VL_05, VL_06, VL_07, VL_08, VL_09, VL_10, VL_11, VL_12, VL_13, VL_14, VL_15,
        VL_16, VL_17, VL_18, VL_19, VL_20, VL_21, VL_22, VL_99;

    void Escrever(Linha& linha) const override
    {
        // Each number from 01 to 22 matches its place in the line, but VL_99 is value 23, directly
        // after VL_22.
        linha << VL_01 << VL_02 << VL_03 << VL_04 << VL_05 << VL_06 << VL_07 << VL_08 << VL_09 << VL_10 << VL_11
              << VL_12 << VL_13 << VL_14 << VL_15 << VL_16 << VL_17 << VL_18 << VL_19 << VL_20 << VL_21 << VL_22
              << VL_99;
    }
};

/// An adjustment.
struct TRegistroSEFE350 : Registro {
    static constexpr Codigo codigo{"E350"};
    TextoDoRegistro UF_AJ;
    int COD_AJ = 0;
    Currency VL_AJ;
    TextoDoRegistro NUM_DA, NUM_PROC, IND_PROC, DESC_PROC, COD_INF_OBS, IND_AP;

    void Escrever(Linha& linha) const override
    {
        // UF_AJ is text and COD_AJ an int, yet both go through Zeros, with 2 and 3, so the code is
        // written in two separate fields and not as one joined text.
        linha << Zeros(UF_AJ, 2) << Zeros(COD_AJ, 3) << VL_AJ << NUM_DA << NUM_PROC << IND_PROC << DESC_PROC
              << COD_INF_OBS << IND_AP;
    }
};

/// An obligation to pay.
struct TRegistroSEFE360 : Registro {
    static constexpr Codigo codigo{"E360"};
    TextoDoRegistro UF_OR;
    int COD_OR = 0;
    TextoDoRegistro PER_REF, COD_REC;
    Currency VL_ICMS_REC;
    QDate DT_VCTO;
    TextoDoRegistro NUM_PROC, IND_PROC, DESCR_PROC, COD_INF_OBS;

    void Escrever(Linha& linha) const override
    {
        // PER_REF is text here and goes through Zeros with 6. As text it can keep a leading zero,
        // as in "012024"; an int would hold that as 12024.
        linha << Zeros(UF_OR, 2) << Zeros(COD_OR, 3) << Zeros(PER_REF, 6) << COD_REC << VL_ICMS_REC << DT_VCTO
              << NUM_PROC << IND_PROC << DESCR_PROC << COD_INF_OBS;
    }
};

/// A period of IPI assessment.
struct TRegistroSEFE500 : Registro {
    static constexpr Codigo codigo{"E500"};
    QDate DT_INI, DT_FIN;
    // The structure mirrors E300: totals by CFOP, totals by direction, one balance, adjustments
    // and obligations. It has no daily entries like those of E305.
    Filhos<struct TRegistroSEFE520> RegistroE520{this};
    Filhos<struct TRegistroSEFE525> RegistroE525{this};
    UmPorPeriodo<struct TRegistroSEFE540> RegistroE540{this};
    Filhos<struct TRegistroSEFE550> RegistroE550{this};
    Filhos<struct TRegistroSEFE560> RegistroE560{this};

    void Escrever(Linha& linha) const override { linha << DT_INI << DT_FIN; }
};

/// The totals of one CFOP.
struct TRegistroSEFE520 : Registro {
    static constexpr Codigo codigo{"E520"};
    Currency VL_CONT;
    int CFOP = 0;
    Currency VL_BC_IPI, VL_IPI, VL_ISNT_IPI, VL_OUT_IPI;

    void Escrever(Linha& linha) const override
    {
        // CFOP is the second value, after VL_CONT, whereas E310 has VL_OP_ISS between the two. The
        // difference matters if the rows are ever filled by shared code.
        linha << VL_CONT << Zeros(CFOP, 4) << VL_BC_IPI << VL_IPI << VL_ISNT_IPI << VL_OUT_IPI;
    }
};

/// The totals of entries or of exits.
struct TRegistroSEFE525 : Registro {
    static constexpr Codigo codigo{"E525"};
    int IND_TOT = 0;
    Currency VL_CONT, VL_BC_IPI, VL_IPI, VL_ISNT_IPI, VL_OUT_IPI;

    void Escrever(Linha& linha) const override
    {
        // The indicator leads the line, so VL_CONT is value 2 here and value 1 in E520. The four
        // IPI amounts that end both lines have the same order.
        linha << Zeros(IND_TOT, 1) << VL_CONT << VL_BC_IPI << VL_IPI << VL_ISNT_IPI << VL_OUT_IPI;
    }
};

/// The balance.
struct TRegistroSEFE540 : Registro {
    static constexpr Codigo codigo{"E540"};
    Currency VL_01, VL_02, VL_03, VL_04, VL_05, VL_06, VL_07, VL_09, VL_10, VL_11, VL_12, VL_13, VL_08, VL_16, VL_17;

    void Escrever(Linha& linha) const override
    {
        // The order is not numeric. VL_08 comes after VL_13 as value 13, followed by VL_16 and
        // VL_17 as values 14 and 15, and there is no VL_14 or VL_15. Sorting the chain by name
        // would move VL_08 to place 8 and push VL_09 to VL_13 one place on.
        linha << VL_01 << VL_02 << VL_03 << VL_04 << VL_05 << VL_06 << VL_07 << VL_09 << VL_10 << VL_11 << VL_12
              << VL_13 << VL_08 << VL_16 << VL_17;
    }
};

/// An adjustment.
struct TRegistroSEFE550 : Registro {
    static constexpr Codigo codigo{"E550"};
    TextoDoRegistro COD_AJ;
    Currency VL_AJ;
    TextoDoRegistro IND_DOC, NUM_DOC, DESCR_AJ, COD_INF_OBS;

    void Escrever(Linha& linha) const override
    {
        // COD_AJ is text here but an int in E350, though both go through Zeros with 3. There is no
        // state field before it, so the line starts with the code itself.
        linha << Zeros(COD_AJ, 3) << VL_AJ << IND_DOC << NUM_DOC << DESCR_AJ << COD_INF_OBS;
    }
};

/// An obligation to pay.
struct TRegistroSEFE560 : Registro {
    static constexpr Codigo codigo{"E560"};
    TextoDoRegistro COD_OR_IPI, PER_REF, COD_REC_IPI;
    Currency VL_IPI_REC;
    QDate DT_VCTO;
    TextoDoRegistro IND_DOC, NUM_DOC, DESCR_AJ, COD_INF_OBS;

    void Escrever(Linha& linha) const override
    {
        // COD_OR_IPI is streamed unchanged, while the matching COD_OR of E360 goes through Zeros.
        // For the revenue code it is the other way round: COD_REC_IPI goes through Zeros with 4
        // and COD_REC does not.
        linha << COD_OR_IPI << Zeros(PER_REF, 6) << Zeros(COD_REC_IPI, 4) << VL_IPI_REC << DT_VCTO << IND_DOC << NUM_DOC
              << DESCR_AJ << COD_INF_OBS;
    }
};

} // namespace velvora::sped::sef2
