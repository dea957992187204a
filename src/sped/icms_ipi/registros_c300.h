// Sales to consumers in block C, by note (C300 to C390) and by fiscal printer (C400 to C495).
#pragma once

#include "sped/icms_ipi/comum.h"

namespace velvora::sped::icms_ipi {

/// A day's summary of consumer notes (model 02).
struct TRegistroC300 : Registro {
    static constexpr Codigo codigo{"C300"};
    // The document numbers are text and go out as they were set, without a width, so leading zeros
    // are up to whoever fills them in.
    TextoDoRegistro COD_MOD, SER, SUB, NUM_DOC_INI, NUM_DOC_FIN;
    QDate DT_DOC;
    Currency VL_DOC, VL_PIS, VL_COFINS;
    TextoDoRegistro COD_CTA;
    // Writing struct inside the template argument declares the child type in the namespace, which
    // lets a parent hold records defined further down. The initializer passes the address of the
    // enclosing record, so each list is tied to its own parent from construction on. At that
    // moment the parent is still being built.
    Filhos<struct TRegistroC310> RegistroC310{this};
    Filhos<struct TRegistroC320> RegistroC320{this};

    void Escrever(Linha& linha) const override
    {
        // The order of this chain is the order of the fields in the line. The order in which the
        // members are declared has no effect on it, so a new field must be added here at its right
        // position.
        linha << Zeros(COD_MOD, 2) << SER << SUB << NUM_DOC_INI << NUM_DOC_FIN << DT_DOC << VL_DOC << VL_PIS
              << VL_COFINS << COD_CTA;
    }
};

/// A cancelled number within the summary.
struct TRegistroC310 : Registro {
    static constexpr Codigo codigo{"C310"};
    TextoDoRegistro NUM_DOC_CANC;

    void Escrever(Linha& linha) const override { linha << NUM_DOC_CANC; }
};

/// The summary's totals for one CST, CFOP and rate.
struct TRegistroC320 : Registro {
    static constexpr Codigo codigo{"C320"};
    TextoDoRegistro CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS, VL_RED_BC;
    TextoDoRegistro COD_OBS;
    // Items hang under a totals record and not under the day's summary, so an item sold at two
    // rates needs an entry under each C320.
    Filhos<struct TRegistroC321> RegistroC321{this};

    void Escrever(Linha& linha) const override
    {
        linha << Zeros(CST_ICMS, 3) << Zeros(CFOP, 4) << Aliquota(ALIQ_ICMS) << VL_OPR << VL_BC_ICMS << VL_ICMS
              << VL_RED_BC << COD_OBS;
    }
};

/// An item sold within those totals.
struct TRegistroC321 : Registro {
    static constexpr Codigo codigo{"C321"};
    TextoDoRegistro COD_ITEM;
    // A double member has no value of its own. Without the initializer, a record whose quantity
    // was never set would write an indeterminate number.
    double QTD = 0;
    TextoDoRegistro UNID;
    Currency VL_ITEM, VL_DESC, VL_BC_ICMS, VL_ICMS, VL_PIS, VL_COFINS;

    void Escrever(Linha& linha) const override
    {
        linha << COD_ITEM << Casas(QTD, 3) << UNID << VL_ITEM << VL_DESC << VL_BC_ICMS << VL_ICMS << VL_PIS
              << VL_COFINS;
    }
};

/// A consumer note (model 02).
struct TRegistroC350 : Registro {
    static constexpr Codigo codigo{"C350"};
    TextoDoRegistro SER, SUB_SER, NUM_DOC;
    QDate DT_DOC;
    TextoDoRegistro CNPJ_CPF;
    Currency VL_MERC, VL_DOC, VL_DESC, VL_PIS, VL_COFINS;
    TextoDoRegistro COD_CTA;
    // The note's items and its totals are separate lists. Nothing here adds up C370 to fill C390,
    // so the caller must keep the two in agreement.
    Filhos<struct TRegistroC370> RegistroC370{this};
    Filhos<struct TRegistroC390> RegistroC390{this};

    void Escrever(Linha& linha) const override
    {
        linha << SER << SUB_SER << NUM_DOC << DT_DOC << CNPJ_CPF << VL_MERC << VL_DOC << VL_DESC << VL_PIS << VL_COFINS
              << COD_CTA;
    }
};

/// An item of the consumer note.
struct TRegistroC370 : Registro {
    static constexpr Codigo codigo{"C370"};
    TextoDoRegistro NUM_ITEM, COD_ITEM;
    double QTD = 0;
    TextoDoRegistro UNID;
    Currency VL_ITEM, VL_DESC;

    void Escrever(Linha& linha) const override
    {
        // The two amounts go through Valor with 3, unlike the same-named fields of C321, which are
        // streamed directly.
        linha << Zeros(NUM_ITEM, 3) << COD_ITEM << Casas(QTD, 3) << UNID << Valor(VL_ITEM, 3) << Valor(VL_DESC, 3);
    }
};

/// The consumer note's totals for one CST, CFOP and rate.
struct TRegistroC390 : Registro {
    static constexpr Codigo codigo{"C390"};
    TextoDoRegistro CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS, VL_RED_BC;
    TextoDoRegistro COD_OBS;

    void Escrever(Linha& linha) const override
    {
        // The rate is streamed as a plain Currency here, while C320 and C490 pass it through
        // Aliquota. A change to Aliquota therefore leaves this record as it is.
        linha << Zeros(CST_ICMS, 3) << Zeros(CFOP, 4) << ALIQ_ICMS << VL_OPR << VL_BC_ICMS << VL_ICMS << VL_RED_BC
              << COD_OBS;
    }
};

/// A fiscal printer.
struct TRegistroC400 : Registro {
    static constexpr Codigo codigo{"C400"};
    // C400 and its child C405 both set this flag; the other records of this header do not declare
    // it.
    static constexpr bool permanente = true;
    TextoDoRegistro COD_MOD, ECF_MOD, ECF_FAB, ECF_CX;
    Filhos<struct TRegistroC405> RegistroC405{this};

    // A pointer to member: it names the field that serves as key and holds no value, so it is read
    // through a record, as in registro.*chave. ECF_FAB must stay declared above this line, because
    // the initializer is compiled before the rest of the class is known.
    static constexpr auto chave = &TRegistroC400::ECF_FAB;
    void Escrever(Linha& linha) const override { linha << COD_MOD << ECF_MOD << ECF_FAB << ECF_CX; }
};

/// A reduction Z: one day of the printer.
struct TRegistroC405 : Registro {
    static constexpr Codigo codigo{"C405"};
    static constexpr bool permanente = true; ///< its coupons may be many
    QDate DT_DOC;
    // The three counters are written at different widths: 3 for CRO, 6 for CRZ, and 6 or 9 for
    // NUM_COO_FIN according to the period.
    int CRO = 0, CRZ = 0, NUM_COO_FIN = 0;
    Currency GT_FIN, VL_BRT;
    // One day carries four separate lists. Coupons (C460) bring their own items, whereas the
    // totals in C490 belong to the day as a whole and are not tied to a coupon.
    Filhos<struct TRegistroC410> RegistroC410{this};
    Filhos<struct TRegistroC420> RegistroC420{this};
    Filhos<struct TRegistroC460> RegistroC460{this};
    Filhos<struct TRegistroC490> RegistroC490{this};

    // Needs the period held in linha.geracao to choose the COO width, so the same record can give
    // a different line in another period.
    void Escrever(Linha& linha) const override;
};

/// The day's PIS and COFINS.
struct TRegistroC410 : Registro {
    static constexpr Codigo codigo{"C410"};
    Currency VL_PIS, VL_COFINS;

    void Escrever(Linha& linha) const override { linha << VL_PIS << VL_COFINS; }
};

/// A partial totalizer of the reduction.
struct TRegistroC420 : Registro {
    static constexpr Codigo codigo{"C420"};
    TextoDoRegistro COD_TOT_PAR;
    Currency VLR_ACUM_TOT;
    int NR_TOT = 0;
    TextoDoRegistro DESCR_NR_TOT;
    Filhos<struct TRegistroC425> RegistroC425{this};

    void Escrever(Linha& linha) const override
    {
        // Zeros runs first and Opcional receives its result, so Opcional judges the formatted
        // number and not the int itself.
        linha << COD_TOT_PAR << VLR_ACUM_TOT << Opcional(Zeros(NR_TOT, 2)) << DESCR_NR_TOT;
    }
};

/// An item sold under the totalizer.
struct TRegistroC425 : Registro {
    static constexpr Codigo codigo{"C425"};
    TextoDoRegistro COD_ITEM;
    double QTD = 0;
    TextoDoRegistro UNID;
    Currency VL_ITEM, VL_PIS, VL_COFINS;

    // Reports COD_ITEM when it is not found among the registered items. The other fields, such as
    // quantity and amounts, are not examined here.
    void Conferir(const Geracao& geracao) override;
    void Escrever(Linha& linha) const override
    {
        linha << COD_ITEM << Casas(QTD, 3) << UNID << VL_ITEM << VL_PIS << VL_COFINS;
    }
};

/// A coupon.
struct TRegistroC460 : Registro {
    static constexpr Codigo codigo{"C460"};
    TextoDoRegistro COD_MOD;
    // The empty braces give the situation a defined starting value. That value does not show that
    // a caller has chosen a situation.
    TVEVaCodSit COD_SIT{};
    TextoDoRegistro NUM_DOC;
    QDate DT_DOC;
    Currency VL_DOC, VL_PIS, VL_COFINS;
    TextoDoRegistro CPF_CNPJ, NOM_ADQ;
    Filhos<struct TRegistroC470> RegistroC470{this};

    void Escrever(Linha& linha) const override;
};

/// An item of the coupon.
struct TRegistroC470 : Registro {
    static constexpr Codigo codigo{"C470"};
    TextoDoRegistro COD_ITEM;
    // Sold and cancelled quantities are kept apart and both written with 3 places. Nothing
    // subtracts one from the other: 5 sold and 2 cancelled go out as two fields, not as 3.
    double QTD = 0, QTD_CANC = 0;
    TextoDoRegistro UNID;
    Currency VL_ITEM;
    TextoDoRegistro CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_PIS, VL_COFINS;

    void Escrever(Linha& linha) const override
    {
        linha << COD_ITEM << Casas(QTD, 3) << Casas(QTD_CANC, 3) << UNID << VL_ITEM << Zeros(CST_ICMS, 3)
              << Zeros(CFOP, 4) << Aliquota(ALIQ_ICMS) << VL_PIS << VL_COFINS;
    }
};

/// The day's totals for one CST, CFOP and rate.
struct TRegistroC490 : Registro {
    static constexpr Codigo codigo{"C490"};
    TextoDoRegistro CST_ICMS, CFOP;
    // Unlike C320 and C390, this record has no VL_RED_BC, so their writers cannot simply be reused
    // for it.
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS;
    TextoDoRegistro COD_OBS;

    void Escrever(Linha& linha) const override
    {
        linha << Zeros(CST_ICMS, 3) << Zeros(CFOP, 4) << Aliquota(ALIQ_ICMS) << VL_OPR << VL_BC_ICMS << VL_ICMS
              << COD_OBS;
    }
};

/// The month's sales of one item on the fiscal printers.
struct TRegistroC495 : Registro {
    // No list in this header holds C495. It sums an item over the printers, so it belongs under
    // neither a C400 nor a C405.
    static constexpr Codigo codigo{"C495"};
    Currency ALIQ_ICMS;
    TextoDoRegistro COD_ITEM;
    double QTD = 0, QTD_CANC = 0;
    TextoDoRegistro UNID;
    Currency VL_ITEM, VL_DESC, VL_CANC, VL_ACMO, VL_BC_ICMS, VL_ICMS, VL_ISEN, VL_NT;
    Currency VL_ICMS_ST;

    void Escrever(Linha& linha) const override
    {
        // The rate comes first, ahead of the item, and there is no CST or CFOP. Most of the fields
        // are Currency, so two of them swapped would still compile and show up just in the written
        // line.
        linha << Aliquota(ALIQ_ICMS) << COD_ITEM << Casas(QTD, 3) << Casas(QTD_CANC, 3) << UNID << VL_ITEM << VL_DESC
              << VL_CANC << VL_ACMO << VL_BC_ICMS << VL_ICMS << VL_ISEN << VL_NT << VL_ICMS_ST;
    }
};

} // namespace velvora::sped::icms_ipi
