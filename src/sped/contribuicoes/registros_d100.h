// D100 to D359: transport of goods and passengers.
#pragma once

#include "sped/contribuicoes/detalhes.h"

namespace velvora::sped::contribuicoes {

/// A transport document received.
struct TRegistroD100 : Registro {
    static constexpr Codigo codigo{"D100"};
    // Held as text, while D500 keeps its field of the same name in the type TVEVaIndOper, so the
    // two cannot be assigned to each other as they stand.
    TextoDoRegistro IND_OPER;
    TVEVaIndEmit IND_EMIT{};
    TextoDoRegistro COD_PART, COD_MOD;
    TVEVaCodSit COD_SIT{};
    TextoDoRegistro SER, SUB, NUM_DOC, CHV_CTE;
    QDate DT_DOC, DT_A_P;
    TextoDoRegistro TP_CT_e, CHV_CTE_REF;
    Currency VL_DOC, VL_DESC;
    TVEVaIndFrt IND_FRT{};
    Currency VL_SERV, VL_BC_ICMS, VL_ICMS, VL_NT;
    TextoDoRegistro COD_INF, COD_CTA;
    Filhos<struct TRegistroD101> RegistroD101{this};
    Filhos<struct TRegistroD105> RegistroD105{this};
    Filhos<struct TRegistroD111> RegistroD111{this};

    void Conferir(const Geracao& geracao) override
    {
        // Hands over the accepted models as one string parted by spaces, together with this
        // record's codigo. The same list is repeated in D200, so a model added to one usually has
        // to be added to the other.
        ConferirModelo(geracao, codigo, COD_MOD, u"07 08 8B 09 10 11 26 27 57");
    }
    void Escrever(Linha& linha) const override;
};

/// The PIS credit on the freight.
struct TRegistroD101 : Registro {
    static constexpr Codigo codigo{"D101"};
    TVEVaNaturezaFrtContratado IND_NAT_FRT{};
    Currency VL_ITEM;
    TVEVaCstPis CST_PIS{};
    TVEVaNatBcCred NAT_BC_CRED{};
    Currency VL_BC_PIS, ALIQ_PIS, VL_PIS;
    TextoDoRegistro COD_CTA;

    void Escrever(Linha& linha) const override
    {
        // The nature of the freight opens the line and the credit's nature follows the tax code,
        // the reverse of C396, where NAT_BC_CRED comes before it. VL_PIS is written as stored and
        // is not worked out from base and rate.
        linha << IND_NAT_FRT << VL_ITEM << CST_PIS << NAT_BC_CRED << VL_BC_PIS << Casas(ALIQ_PIS, 4) << VL_PIS
              << COD_CTA;
    }
};

/// The COFINS credit on the freight.
struct TRegistroD105 : Registro {
    static constexpr Codigo codigo{"D105"};
    TVEVaNaturezaFrtContratado IND_NAT_FRT{};
    Currency VL_ITEM;
    TVEVaCstCofins CST_COFINS{};
    TVEVaNatBcCred NAT_BC_CRED{};
    Currency VL_BC_COFINS, ALIQ_COFINS, VL_COFINS;
    TextoDoRegistro COD_CTA;

    void Escrever(Linha& linha) const override
    {
        // Same shape as D101 with the COFINS fields in place of the PIS ones. The two status codes
        // have different types, so neither can be swapped for the other by mistake.
        linha << IND_NAT_FRT << VL_ITEM << CST_COFINS << NAT_BC_CRED << VL_BC_COFINS << Casas(ALIQ_COFINS, 4)
              << VL_COFINS << COD_CTA;
    }
};

// Hangs from the single document D100, beside its two credits, and adds only its code to Processo.
struct TRegistroD111 : Processo {
    static constexpr Codigo codigo{"D111"};
};

/// A day's transport documents issued, by number range.
struct TRegistroD200 : Registro {
    static constexpr Codigo codigo{"D200"};
    TextoDoRegistro COD_MOD;
    TVEVaCodSit COD_SIT{};
    TextoDoRegistro SER, SUB;
    // The first and last number bound the range that one record stands for, so a single document
    // is written with both ends equal.
    int NUM_DOC_INI = 0, NUM_DOC_FIN = 0, CFOP = 0;
    QDate DT_REF;
    Currency VL_DOC, VL_DESC;
    Filhos<struct TRegistroD201> RegistroD201{this};
    Filhos<struct TRegistroD205> RegistroD205{this};
    Filhos<struct TRegistroD209> RegistroD209{this};

    void Conferir(const Geracao& geracao) override
    {
        ConferirModelo(geracao, codigo, COD_MOD, u"07 08 8B 09 10 11 26 27 57");
    }
    void Escrever(Linha& linha) const override;
};

// Uses the same base as C601, which fixes its fields and its line.
struct TRegistroD201 : PisConsolidado {
    static constexpr Codigo codigo{"D201"};
};

// The COFINS side of the range, on the base shared with C605.
struct TRegistroD205 : CofinsConsolidada {
    static constexpr Codigo codigo{"D205"};
};

// Belongs to the whole number range of D200 and not to one document in it.
struct TRegistroD209 : Processo {
    static constexpr Codigo codigo{"D209"};
};

/// Passenger tickets, by number range.
struct TRegistroD300 : Registro {
    static constexpr Codigo codigo{"D300"};
    TextoDoRegistro COD_MOD, SER;
    // Starting values matter for these integers: without them a new record would hold
    // indeterminate numbers, and Escrever would put those on the line.
    int SUB = 0, NUM_DOC_INI = 0, NUM_DOC_FIN = 0, CFOP = 0;
    QDate DT_REF;
    Currency VL_DOC, VL_DESC;
    TVEVaCstPis CST_PIS{};
    Currency VL_BC_PIS, ALIQ_PIS, VL_PIS;
    TVEVaCstCofins CST_COFINS{};
    Currency VL_BC_COFINS, ALIQ_COFINS, VL_COFINS;
    TextoDoRegistro COD_CTA;
    Filhos<struct TRegistroD309> RegistroD309{this};

    void Conferir(const Geracao& geracao) override { ConferirModelo(geracao, codigo, COD_MOD, u"13 14 15 16 18"); }
    void Escrever(Linha& linha) const override
    {
        // Only SUB is wrapped in Opcional; the two ends of the range and CFOP go through Zeros
        // alone. Both taxes are written on this line itself, so D300 has no child for PIS or
        // COFINS as D200 does.
        linha << COD_MOD << SER << Opcional(Zeros(SUB, 3)) << Zeros(NUM_DOC_INI, 6) << Zeros(NUM_DOC_FIN, 6)
              << Zeros(CFOP, 4) << DT_REF << VL_DOC << VL_DESC << CST_PIS << VL_BC_PIS << Casas(ALIQ_PIS, 4) << VL_PIS
              << CST_COFINS << VL_BC_COFINS << Casas(ALIQ_COFINS, 4) << VL_COFINS << COD_CTA;
    }
};

// The only kind of child that D300 holds, since the taxes are part of the parent's line.
struct TRegistroD309 : Processo {
    static constexpr Codigo codigo{"D309"};
};

/// A day's passenger tickets of one fiscal printer.
struct TRegistroD350 : Registro {
    static constexpr Codigo codigo{"D350"};
    TextoDoRegistro COD_MOD, ECF_MOD, ECF_FAB;
    QDate DT_DOC;
    int CRO = 0, CRZ = 0, NUM_COO_FIN = 0;
    Currency GT_FIN, VL_BRT;
    TVEVaCstPis CST_PIS{};
    // Optional in this record but plain Currency in D300, because a ticket total here may be taxed
    // either on value or on quantity, and the fields of the unused way can stay unset.
    std::optional<Currency> VL_BC_PIS;
    std::optional<double> ALIQ_PIS, QUANT_BC_PIS, ALIQ_PIS_QUANT;
    std::optional<Currency> VL_PIS;
    TVEVaCstCofins CST_COFINS{};
    std::optional<Currency> VL_BC_COFINS;
    std::optional<double> ALIQ_COFINS, QUANT_BC_COFINS, ALIQ_COFINS_QUANT;
    std::optional<Currency> VL_COFINS;
    TextoDoRegistro COD_CTA;
    Filhos<struct TRegistroD359> RegistroD359{this};

    // Differs from the list of D300: 2E is accepted here and 18 is not, so the two must not be
    // merged.
    void Conferir(const Geracao& geracao) override { ConferirModelo(geracao, codigo, COD_MOD, u"2E 13 14 15 16"); }
    void Escrever(Linha& linha) const override
    {
        // GT_FIN and VL_BRT are given two places explicitly, while C405 streams its own pair
        // without a wrapper. Each tax then writes six fields in the same order: code, base, rate,
        // quantity, rate per unit, amount. This type is no ItemDeECF, so a handler's CamposNulos
        // does not reach those fields.
        linha << COD_MOD << ECF_MOD << ECF_FAB << DT_DOC << Zeros(CRO, 3) << Zeros(CRZ, 6) << Zeros(NUM_COO_FIN, 6)
              << Casas(GT_FIN, 2) << Casas(VL_BRT, 2) << CST_PIS << Valor(VL_BC_PIS) << Casas(ALIQ_PIS, 4)
              << Valor(QUANT_BC_PIS, 2, 3) << Casas(ALIQ_PIS_QUANT, 4) << Valor(VL_PIS) << CST_COFINS
              << Valor(VL_BC_COFINS) << Casas(ALIQ_COFINS, 4) << Valor(QUANT_BC_COFINS, 2, 3)
              << Casas(ALIQ_COFINS_QUANT, 4) << Valor(VL_COFINS) << COD_CTA;
    }
};

// The one child type of D350, with everything but its code coming from Processo.
struct TRegistroD359 : Processo {
    static constexpr Codigo codigo{"D359"};
};

} // namespace velvora::sped::contribuicoes
