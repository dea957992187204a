// C500 to C890: utility bills and SAT coupons.
#pragma once

#include "sped/contribuicoes/detalhes.h"

namespace velvora::sped::contribuicoes {

/// An electricity, water or gas bill received.
struct TRegistroC500 : Registro {
    static constexpr Codigo codigo{"C500"};
    TextoDoRegistro COD_PART, COD_MOD;
    TVEVaCodSit COD_SIT{};
    TextoDoRegistro SER;
    // Nine digits is the size given to Zeros for NUM_DOC, and 999999999 still fits in a 32-bit
    // int, whose limit is 2147483647.
    int SUB = 0, NUM_DOC = 0;
    QDate DT_DOC, DT_ENT;
    Currency VL_DOC, VL_ICMS;
    TextoDoRegistro COD_INF;
    Currency VL_PIS, VL_COFINS;
    Filhos<struct TRegistroC501> RegistroC501{this};
    Filhos<struct TRegistroC505> RegistroC505{this};
    Filhos<struct TRegistroC509> RegistroC509{this};

    void Escrever(Linha& linha) const override
    {
        // VL_PIS and VL_COFINS are the bill's own totals, written as stored. They are not added up
        // from the C501 and C505 children, so whoever fills the record must keep both levels in
        // agreement.
        linha << COD_PART << Zeros(COD_MOD, 2) << COD_SIT << SER << Zeros(SUB, 3) << Zeros(NUM_DOC, 9) << DT_DOC
              << DT_ENT << VL_DOC << VL_ICMS << COD_INF << VL_PIS << VL_COFINS;
    }
};

// Takes its fields and its line from PisDeContaRecebida, which D501 shares, so a change to that
// base alters both records.
struct TRegistroC501 : PisDeContaRecebida {
    static constexpr Codigo codigo{"C501"};
};

// The COFINS counterpart of C501, built on the base that D505 also uses.
struct TRegistroC505 : CofinsDeContaRecebida {
    static constexpr Codigo codigo{"C505"};
};

// Adds only its code to Processo and hangs from the bill, beside its PIS and COFINS children.
struct TRegistroC509 : Processo {
    static constexpr Codigo codigo{"C509"};
};

/// A day's electricity, water or gas bills issued, consolidated.
struct TRegistroC600 : Registro {
    static constexpr Codigo codigo{"C600"};
    TextoDoRegistro COD_MOD;
    int COD_MUN = 0;
    TextoDoRegistro SER;
    // These four are integers of two kinds: SUB and COD_CONS are codes and go through Zeros, while
    // QTD_CONS and QTD_CANC are counts and go through Valor.
    int SUB = 0, COD_CONS = 0, QTD_CONS = 0, QTD_CANC = 0;
    QDate DT_DOC;
    Currency VL_DOC, VL_DESC;
    int CONS = 0;
    Currency VL_FORN, VL_SERV_NT, VL_TERC, VL_DA, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST, VL_PIS, VL_COFINS;
    Filhos<struct TRegistroC601> RegistroC601{this};
    Filhos<struct TRegistroC605> RegistroC605{this};
    Filhos<struct TRegistroC609> RegistroC609{this};

    void Escrever(Linha& linha) const override
    {
        // The series is text but still goes through Zeros with 4, unlike in C500, which streams it
        // as it is. The date stands between the counts and the amounts, and CONS, a quantity,
        // stands between two amounts, so the line cannot be grouped by type.
        linha << Zeros(COD_MOD, 2) << Zeros(COD_MUN, 7) << Zeros(SER, 4) << Zeros(SUB, 3) << Zeros(COD_CONS, 2)
              << Valor(QTD_CONS) << Valor(QTD_CANC) << DT_DOC << VL_DOC << VL_DESC << Valor(CONS) << VL_FORN
              << VL_SERV_NT << VL_TERC << VL_DA << VL_BC_ICMS << VL_ICMS << VL_BC_ICMS_ST << VL_ICMS_ST << VL_PIS
              << VL_COFINS;
    }
};

// Shares PisConsolidado with D201, so an edit to the base reaches the consolidated bills and the
// transport documents alike.
struct TRegistroC601 : PisConsolidado {
    static constexpr Codigo codigo{"C601"};
};

// Shares CofinsConsolidada with D205 in the same way.
struct TRegistroC605 : CofinsConsolidada {
    static constexpr Codigo codigo{"C605"};
};

// Hangs from C600, so it applies to the day's consolidated bills and not to a single one.
struct TRegistroC609 : Processo {
    static constexpr Codigo codigo{"C609"};
};

/// A SAT coupon.
struct TRegistroC800 : SemLeiaute {
    // This type and its items derive from SemLeiaute and define no Escrever, so the order of their
    // members describes no line. The daily summary in C860 is a separate tree of ordinary records,
    // and nothing here carries values from one to the other.
    static constexpr Codigo codigo{"C800"};
    TextoDoRegistro COD_MOD;
    TVEVaCodSit COD_SIT{};
    int NUM_CFE = 0;
    QDate DT_DOC;
    std::optional<Currency> VL_CFE, VL_PIS, VL_COFINS;
    TextoDoRegistro CNPJ_CPF, NR_SAT, CHV_CFE;
    std::optional<Currency> VL_DESC, VL_MESC, VL_OUT_DA, VL_ICMS, VL_PIS_ST, VL_COFINS_ST;
    Filhos<struct TRegistroC810> RegistroC810{this};
    Filhos<struct TRegistroC820> RegistroC820{this};
    Filhos<struct TRegistroC830> RegistroC830{this};
};

/// An item of the coupon, taxed on its value.
struct TRegistroC810 : SemLeiaute {
    static constexpr Codigo codigo{"C810"};
    // Text here, whereas C491 and D200 hold the same code as an int, so a value moved between them
    // needs a conversion.
    TextoDoRegistro CFOP;
    Currency VL_ITEM;
    TextoDoRegistro COD_ITEM;
    TVEVaCstPis CST_PIS{};
    std::optional<Currency> VL_BC_PIS;
    std::optional<double> ALIQ_PIS;
    std::optional<Currency> VL_PIS;
    TVEVaCstCofins CST_COFINS{};
    std::optional<Currency> VL_BC_COFINS;
    std::optional<double> ALIQ_COFINS;
    std::optional<Currency> VL_COFINS;
    TextoDoRegistro COD_CTA;
};

/// An item of the coupon, taxed on its quantity.
struct TRegistroC820 : SemLeiaute {
    static constexpr Codigo codigo{"C820"};
    TextoDoRegistro CFOP;
    Currency VL_ITEM;
    TextoDoRegistro COD_ITEM;
    TVEVaCstPis CST_PIS{};
    // Quantity and rate per unit take the place of the base and percentage rate of C810. An item
    // therefore belongs under one type or the other, according to how it is taxed.
    std::optional<double> QUANT_BC_PIS, ALIQ_PIS_QUANT;
    std::optional<Currency> VL_PIS;
    TVEVaCstCofins CST_COFINS{};
    std::optional<double> QUANT_BC_COFINS, ALIQ_COFINS_QUANT;
    std::optional<Currency> VL_COFINS;
    TextoDoRegistro COD_CTA;
};

// Built on ProcessoSemLeiaute and not on Processo, in keeping with its parent C800, which has no
// layout either.
struct TRegistroC830 : ProcessoSemLeiaute {
    static constexpr Codigo codigo{"C830"};
};

/// A day's coupons of one SAT device.
struct TRegistroC860 : Registro {
    static constexpr Codigo codigo{"C860"};
    TextoDoRegistro COD_MOD;
    int NR_SAT = 0;
    QDate DT_DOC;
    int DOC_INI = 0, DOC_FIM = 0;
    Filhos<struct TRegistroC870> RegistroC870{this};
    Filhos<struct TRegistroC880> RegistroC880{this};
    Filhos<struct TRegistroC890> RegistroC890{this};

    // Tests the start of the period and not the date of the coupons: a period that starts on 30
    // April 2015 gives false, and one that starts on 1 May 2015 gives true. Being static, it needs
    // no record to be asked.
    static bool Vigente(const Geracao& geracao) { return geracao.DT_INI >= QDate(2015, 5, 1); }
    void Escrever(Linha& linha) const override
    {
        linha << Zeros(COD_MOD, 2) << Zeros(NR_SAT, 9) << DT_DOC << Zeros(DOC_INI, 6) << Zeros(DOC_FIM, 6);
    }
};

/// An item of those coupons, taxed on its value.
struct TRegistroC870 : Registro {
    static constexpr Codigo codigo{"C870"};
    TextoDoRegistro COD_ITEM, CFOP;
    Currency VL_ITEM, VL_DESC;
    TVEVaCstPis CST_PIS{};
    Currency VL_BC_PIS, ALIQ_PIS, VL_PIS;
    TVEVaCstCofins CST_COFINS{};
    Currency VL_BC_COFINS, ALIQ_COFINS, VL_COFINS;
    TextoDoRegistro COD_CTA;

    void Escrever(Linha& linha) const override
    {
        // VL_DESC follows the item value here and has no counterpart in C880, so the fields after
        // it sit one place further along than on that line.
        linha << COD_ITEM << Zeros(CFOP, 4) << VL_ITEM << VL_DESC << CST_PIS << VL_BC_PIS << Casas(ALIQ_PIS, 4)
              << VL_PIS << CST_COFINS << VL_BC_COFINS << Casas(ALIQ_COFINS, 4) << VL_COFINS << COD_CTA;
    }
};

/// An item of those coupons, taxed on its quantity.
struct TRegistroC880 : Registro {
    static constexpr Codigo codigo{"C880"};
    TextoDoRegistro COD_ITEM, CFOP;
    Currency VL_ITEM;
    TVEVaCstPis CST_PIS{};
    Currency QUANT_BC_PIS, ALIQ_PIS_QUANT, VL_PIS;
    TVEVaCstCofins CST_COFINS{};
    Currency QUANT_BC_COFINS, ALIQ_COFINS_QUANT, VL_COFINS;
    TextoDoRegistro COD_CTA;

    void Escrever(Linha& linha) const override
    {
        // The quantities pass 3 to Valor and the unit rates pass 4, so the two must not be mixed
        // up when fields are moved. All of them are plain Currency, which leaves no way to mark
        // one as not informed.
        linha << COD_ITEM << Zeros(CFOP, 4) << VL_ITEM << CST_PIS << Valor(QUANT_BC_PIS, 3) << Valor(ALIQ_PIS_QUANT, 4)
              << VL_PIS << CST_COFINS << Valor(QUANT_BC_COFINS, 3) << Valor(ALIQ_COFINS_QUANT, 4) << VL_COFINS
              << COD_CTA;
    }
};

// Hangs from C860 and takes all but its code from Processo, unlike C830, the equivalent under
// C800.
struct TRegistroC890 : Processo {
    static constexpr Codigo codigo{"C890"};
};

} // namespace velvora::sped::contribuicoes
