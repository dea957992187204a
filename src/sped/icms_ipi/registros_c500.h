// Utility bills with their consolidations (C500 to C791) and CF-e SAT coupons (C800 to C890).
#pragma once

#include "sped/icms_ipi/comum.h"

namespace velvora::sped::icms_ipi {

/// A bill of electricity (model 06), piped gas (28) or piped water (29).
struct TRegistroC500 : Registro {
    static constexpr Codigo codigo{"C500"};
    TVEVaIndOper IND_OPER{};
    TVEVaIndEmit IND_EMIT{};
    // Conferir compares COD_MOD with the two-digit texts 06, 28 and 29, so it should be set in
    // that form even though the writer applies a width of 2.
    TextoDoRegistro COD_PART, COD_MOD;
    TVEVaCodSit COD_SIT{};
    // Which values of COD_CONS are valid depends on COD_MOD. If the model changes after the class
    // was set, the pair has to be checked again.
    TextoDoRegistro SER, SUB, COD_CONS, NUM_DOC;
    QDate DT_DOC, DT_E_S;
    Currency VL_DOC, VL_DESC, VL_FORN, VL_SERV_NT, VL_TERC, VL_DA, VL_BC_ICMS, VL_ICMS;
    Currency VL_BC_ICMS_ST, VL_ICMS_ST;
    TextoDoRegistro COD_INF;
    Currency VL_PIS, VL_COFINS;
    // Escrever does not branch on the model, so this field and the next are written for gas and
    // water bills too, with their initial values if nobody set them.
    TVEVaTpLigacao TP_LIGACAO{};
    TVEVaGrupoTensao COD_GRUPO_TENSAO{};
    Filhos<struct TRegistroC510> RegistroC510{this};
    Filhos<struct TRegistroC590> RegistroC590{this};

    // Looks at COD_MOD and COD_CONS alone. Amounts, dates and the participant pass through this
    // method unexamined.
    void Conferir(const Geracao& geracao) override;
    void Escrever(Linha& linha) const override
    {
        // The line has 26 fields in this fixed order. Series and subseries go out as set, while
        // C600 applies widths of 4 and 3 to them.
        linha << IND_OPER << IND_EMIT << COD_PART << Zeros(COD_MOD, 2) << COD_SIT << SER << SUB << COD_CONS
              << Zeros(NUM_DOC, 9) << DT_DOC << DT_E_S << VL_DOC << VL_DESC << VL_FORN << VL_SERV_NT << VL_TERC << VL_DA
              << VL_BC_ICMS << VL_ICMS << VL_BC_ICMS_ST << VL_ICMS_ST << COD_INF << VL_PIS << VL_COFINS << TP_LIGACAO
              << COD_GRUPO_TENSAO;
    }
};

/// An item of the bill.
struct TRegistroC510 : Registro {
    static constexpr Codigo codigo{"C510"};
    TextoDoRegistro NUM_ITEM, COD_ITEM, COD_CLASS;
    double QTD = 0;
    TextoDoRegistro UNID;
    Currency VL_ITEM, VL_DESC;
    TextoDoRegistro CST_ICMS, CFOP;
    Currency VL_BC_ICMS, ALIQ_ICMS, VL_ICMS, VL_BC_ICMS_ST, ALIQ_ST, VL_ICMS_ST;
    TVEVaIndRec IND_REC{};
    // This is the item's own participant, separate from the COD_PART of the bill. Neither is
    // copied to the other here.
    TextoDoRegistro COD_PART;
    Currency VL_PIS, VL_COFINS;
    TextoDoRegistro COD_CTA;

    void Escrever(Linha& linha) const override
    {
        // Both rates are streamed as plain Currency, without Aliquota, so they follow the format
        // of the amounts around them.
        linha << Zeros(NUM_ITEM, 3) << COD_ITEM << Zeros(COD_CLASS, 4) << Casas(QTD, 3) << UNID << VL_ITEM << VL_DESC
              << Zeros(CST_ICMS, 3) << Zeros(CFOP, 4) << VL_BC_ICMS << ALIQ_ICMS << VL_ICMS << VL_BC_ICMS_ST << ALIQ_ST
              << VL_ICMS_ST << IND_REC << COD_PART << VL_PIS << VL_COFINS << COD_CTA;
    }
};

/// The bill's totals for one CST, CFOP and rate.
struct TRegistroC590 : Registro {
    static constexpr Codigo codigo{"C590"};
    TextoDoRegistro CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST, VL_RED_BC;
    TextoDoRegistro COD_OBS;

    void Escrever(Linha& linha) const override
    {
        // VL_RED_BC follows the two ST amounts here, but precedes them in C690. Check the order
        // before copying this chain from one to the other.
        linha << Zeros(CST_ICMS, 3) << Zeros(CFOP, 4) << Aliquota(ALIQ_ICMS) << VL_OPR << VL_BC_ICMS << VL_ICMS
              << VL_BC_ICMS_ST << VL_ICMS_ST << VL_RED_BC << COD_OBS;
    }
};

/// A day's consolidation of bills issued.
struct TRegistroC600 : Registro {
    static constexpr Codigo codigo{"C600"};
    TextoDoRegistro COD_MOD, COD_MUN, SER, SUB, COD_CONS;
    // The two counts are Currency and not int, so the same operator writes them as writes the
    // amounts below.
    Currency QTD_CONS, QTD_CANC;
    QDate DT_DOC;
    // CONS sits among the amounts and shares their type; in the line it stands between VL_DESC and
    // VL_FORN.
    Currency VL_DOC, VL_DESC, CONS, VL_FORN, VL_SERV_NT, VL_TERC, VL_DA, VL_BC_ICMS, VL_ICMS;
    Currency VL_BC_ICMS_ST, VL_ICMS_ST, VL_PIS, VL_COFINS;
    // Cancelled numbers, items and totals are independent lists. Adding a C601 does not change
    // QTD_CANC, which the caller sets by itself.
    Filhos<struct TRegistroC601> RegistroC601{this};
    Filhos<struct TRegistroC610> RegistroC610{this};
    Filhos<struct TRegistroC690> RegistroC690{this};

    void Escrever(Linha& linha) const override
    {
        linha << Zeros(COD_MOD, 2) << Zeros(COD_MUN, 7) << Zeros(SER, 4) << Zeros(SUB, 3) << Zeros(COD_CONS, 2)
              << QTD_CONS << QTD_CANC << DT_DOC << VL_DOC << VL_DESC << CONS << VL_FORN << VL_SERV_NT << VL_TERC
              << VL_DA << VL_BC_ICMS << VL_ICMS << VL_BC_ICMS_ST << VL_ICMS_ST << VL_PIS << VL_COFINS;
    }
};

/// A cancelled number within the consolidation.
struct TRegistroC601 : Registro {
    static constexpr Codigo codigo{"C601"};
    TextoDoRegistro NUM_DOC_CANC;

    void Escrever(Linha& linha) const override { linha << NUM_DOC_CANC; }
};

/// An item of the consolidation.
struct TRegistroC610 : Registro {
    static constexpr Codigo codigo{"C610"};
    TextoDoRegistro COD_CLASS, COD_ITEM;
    double QTD = 0;
    TextoDoRegistro UNID;
    Currency VL_ITEM, VL_DESC;
    TextoDoRegistro CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST, VL_PIS, VL_COFINS;
    TextoDoRegistro COD_CTA;

    void Escrever(Linha& linha) const override
    {
        // The class comes before the item, the reverse of C510. The quantity goes through Valor
        // where C510 uses Casas, and the rate through Valor where C690 uses Aliquota, so a change
        // to those helpers does not carry over to this record.
        linha << Zeros(COD_CLASS, 4) << COD_ITEM << Valor(QTD, 2, 3) << UNID << VL_ITEM << VL_DESC << Zeros(CST_ICMS, 3)
              << Zeros(CFOP, 4) << Valor(ALIQ_ICMS, 3) << VL_BC_ICMS << VL_ICMS << VL_BC_ICMS_ST << VL_ICMS_ST << VL_PIS
              << VL_COFINS << COD_CTA;
    }
};

/// The consolidation's totals for one CST, CFOP and rate.
struct TRegistroC690 : Registro {
    static constexpr Codigo codigo{"C690"};
    TextoDoRegistro CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS, VL_RED_BC, VL_BC_ICMS_ST, VL_ICMS_ST;
    TextoDoRegistro COD_OBS;

    void Escrever(Linha& linha) const override
    {
        // The reduction stands before the ST pair. All the amounts share one type, so the compiler
        // would not notice a wrong order.
        linha << Zeros(CST_ICMS, 3) << Zeros(CFOP, 4) << Aliquota(ALIQ_ICMS) << VL_OPR << VL_BC_ICMS << VL_ICMS
              << VL_RED_BC << VL_BC_ICMS_ST << VL_ICMS_ST << COD_OBS;
    }
};

/// A consolidation of bills issued in a single copy.
struct TRegistroC700 : Registro {
    static constexpr Codigo codigo{"C700"};
    TextoDoRegistro COD_MOD, SER;
    // Written at width 9. A 32-bit int reaches 2147483647, so the largest nine-digit number,
    // 999999999, still fits.
    int NRO_ORD_INI = 0, NRO_ORD_FIN = 0;
    QDate DT_DOC_INI, DT_DOC_FIN;
    TextoDoRegistro NOM_MEST, CHV_COD_DIG;
    // The data nests three deep: the consolidation, its totals per CST, CFOP and rate, and under
    // each of those the ST per state.
    Filhos<struct TRegistroC790> RegistroC790{this};

    void Escrever(Linha& linha) const override
    {
        linha << Zeros(COD_MOD, 2) << Zeros(SER, 4) << Zeros(NRO_ORD_INI, 9) << Zeros(NRO_ORD_FIN, 9) << DT_DOC_INI
              << DT_DOC_FIN << NOM_MEST << CHV_COD_DIG;
    }
};

/// Its totals for one CST, CFOP and rate.
struct TRegistroC790 : Registro {
    static constexpr Codigo codigo{"C790"};
    TextoDoRegistro CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST, VL_RED_BC;
    TextoDoRegistro COD_OBS;
    // The split by state belongs to one combination of CST, CFOP and rate. A state with ST under
    // two combinations therefore appears in two C791 records, one below each C790.
    Filhos<struct TRegistroC791> RegistroC791{this};

    void Escrever(Linha& linha) const override
    {
        linha << Zeros(CST_ICMS, 3) << Zeros(CFOP, 4) << Aliquota(ALIQ_ICMS) << VL_OPR << VL_BC_ICMS << VL_ICMS
              << VL_BC_ICMS_ST << VL_ICMS_ST << VL_RED_BC << COD_OBS;
    }
};

/// The ICMS-ST of those totals owed to one state.
struct TRegistroC791 : Registro {
    static constexpr Codigo codigo{"C791"};
    TextoDoRegistro UF;
    // These are not derived from the parent. If a C790 has VL_ICMS_ST of 100 shared by two states,
    // the caller must supply the parts, for example 60 and 40.
    Currency VL_BC_ICMS_ST, VL_ICMS_ST;

    void Escrever(Linha& linha) const override { linha << UF << VL_BC_ICMS_ST << VL_ICMS_ST; }
};

/// A CF-e SAT coupon.
struct TRegistroC800 : Registro {
    static constexpr Codigo codigo{"C800"};
    TextoDoRegistro COD_MOD;
    TVEVaCodSit COD_SIT{};
    // Kept as text and written at width 6; the device number NR_SAT gets width 9.
    TextoDoRegistro NUM_CFE;
    QDate DT_DOC;
    Currency VL_CFE, VL_PIS, VL_COFINS;
    TextoDoRegistro CNPJ_CPF, NR_SAT, CHV_CFE;
    // These six amounts are written after the key, apart from VL_CFE, VL_PIS and VL_COFINS, but
    // follow the same rule for annulled coupons.
    Currency VL_DESC, VL_MERC, VL_OUT_DA, VL_ICMS, VL_PIS_ST, VL_COFINS_ST;
    Filhos<struct TRegistroC850> RegistroC850{this};

    void Escrever(Linha& linha) const override;
};

/// The coupon's totals for one CST, CFOP and rate.
struct TRegistroC850 : Registro {
    static constexpr Codigo codigo{"C850"};
    TextoDoRegistro CST_ICMS, CFOP;
    // There is no ST amount or base reduction at this level; the coupon's VL_PIS_ST and
    // VL_COFINS_ST live in C800 itself.
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS;
    TextoDoRegistro COD_OBS;

    void Escrever(Linha& linha) const override
    {
        linha << Zeros(CST_ICMS, 3) << Zeros(CFOP, 4) << Aliquota(ALIQ_ICMS) << VL_OPR << VL_BC_ICMS << VL_ICMS
              << COD_OBS;
    }
};

/// A day of one SAT device.
struct TRegistroC860 : Registro {
    static constexpr Codigo codigo{"C860"};
    TextoDoRegistro COD_MOD, NR_SAT;
    QDate DT_DOC;
    TextoDoRegistro DOC_INI, DOC_FIN;
    // The day's totals hang here, while the totals of a single coupon hang under its C800. No
    // member links a C860 to the coupons it covers, so the two sets have to be kept consistent
    // from outside.
    Filhos<struct TRegistroC890> RegistroC890{this};

    // NR_SAT goes out as set, whereas C800 applies a width of 9 to it. The first and last document
    // numbers are not given a width either.
    void Escrever(Linha& linha) const override { linha << Zeros(COD_MOD, 2) << NR_SAT << DT_DOC << DOC_INI << DOC_FIN; }
};

/// The day's totals for one CST, CFOP and rate.
struct TRegistroC890 : Registro {
    static constexpr Codigo codigo{"C890"};
    TextoDoRegistro CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS;
    TextoDoRegistro COD_OBS;

    void Escrever(Linha& linha) const override
    {
        // C490, C850 and C890 write the same seven fields in the same way, yet each has its own
        // chain, so a change to one must be repeated in the others where it applies.
        linha << Zeros(CST_ICMS, 3) << Zeros(CFOP, 4) << Aliquota(ALIQ_ICMS) << VL_OPR << VL_BC_ICMS << VL_ICMS
              << COD_OBS;
    }
};

} // namespace velvora::sped::icms_ipi
