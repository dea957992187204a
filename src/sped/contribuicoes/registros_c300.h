// C380 to C499: consumer notes and fiscal printers.
#pragma once

#include "sped/contribuicoes/comum.h"

namespace velvora::sped::contribuicoes {

/// Which of an item's five contribution fields are left empty when they are zero.
struct CamposNulos {
    // All five start out false, so a handler that changes none of them gets every zero written.
    // With only QUANT_BC and ALIQ_QUANT true, an item of base 100, quantity 0 and unit rate 0 has
    // its two quantity fields left empty, while its base, rate and amount are still written.
    bool VL_BC = false, ALIQ = false, QUANT_BC = false, ALIQ_QUANT = false, VL = false;
};

/// The base of a fiscal printer's totals per item, whose empty fields a handler may choose (see TEventsBloco_C).
struct ItemDeECF : Registro {
    /// Set by the block while it writes, and only when there is a handler.
    std::optional<CamposNulos> nulos;

protected:
    // Writes five adjoining fields in parameter order, between those the caller writes before and
    // after. Without nulos each number reaches Casas as it came, absent or not. With nulos the
    // ausente mark of all five is cleared first, so an empty optional counts as zero and its flag
    // decides: a missing base comes out empty if VL_BC is true and as a zero if it is false. The
    // numbers are taken by value, so the record's own optionals stay as they were. All five share
    // one type, so swapped arguments would still compile.
    void EscreverContribuicao(Linha& linha, Numero base, Numero aliquota, Numero quantidade, Numero aliquotaPorUnidade,
                              Numero valor) const;
};

/// Consumer sale notes, consolidated.
struct TRegistroC380 : Registro {
    static constexpr Codigo codigo{"C380"};
    TextoDoRegistro COD_MOD;
    QDate DT_DOC_INI, DT_DOC_FIN;
    int NUM_DOC_INI = 0, NUM_DOC_FIN = 0;
    Currency VL_DOC, VL_DOC_CANC;
    // The struct keyword inside the template argument declares the child type in the enclosing
    // namespace, which lets the parent stand before its children. Without it the name would be
    // unknown at this point. The container is given the address of this record.
    Filhos<struct TRegistroC381> RegistroC381{this};
    Filhos<struct TRegistroC385> RegistroC385{this};

    void Escrever(Linha& linha) const override
    {
        linha << Zeros(COD_MOD, 2) << DT_DOC_INI << DT_DOC_FIN << Opcional(Zeros(NUM_DOC_INI, 6))
              << Opcional(Zeros(NUM_DOC_FIN, 6)) << VL_DOC << VL_DOC_CANC;
    }
};

/// The PIS on one item of those notes.
struct TRegistroC381 : Registro {
    static constexpr Codigo codigo{"C381"};
    TVEVaCstPis CST_PIS{};
    TextoDoRegistro COD_ITEM;
    Currency VL_ITEM;
    // An empty optional and one that holds 0 are different states, so a number that was not
    // informed must be left unset rather than set to zero.
    std::optional<Currency> VL_BC_PIS;
    std::optional<double> ALIQ_PIS, QUANT_BC_PIS, ALIQ_PIS_QUANT;
    std::optional<Currency> VL_PIS;
    TextoDoRegistro COD_CTA;

    void Escrever(Linha& linha) const override
    {
        // This record does not derive from ItemDeECF, so the flags of CamposNulos have no effect
        // on it and its optionals go straight to Valor and Casas. The item code stands before the
        // value here, unlike in C481.
        linha << CST_PIS << COD_ITEM << VL_ITEM << Valor(VL_BC_PIS) << Casas(ALIQ_PIS, 4) << Valor(QUANT_BC_PIS, 2, 3)
              << Casas(ALIQ_PIS_QUANT, 4) << Valor(VL_PIS) << COD_CTA;
    }
};

/// The COFINS on one item of those notes.
struct TRegistroC385 : Registro {
    static constexpr Codigo codigo{"C385"};
    TVEVaCstCofins CST_COFINS{};
    TextoDoRegistro COD_ITEM;
    Currency VL_ITEM;
    std::optional<Currency> VL_BC_COFINS;
    std::optional<double> ALIQ_COFINS, QUANT_BC_COFINS, ALIQ_COFINS_QUANT;
    std::optional<Currency> VL_COFINS;
    TextoDoRegistro COD_CTA;

    void Escrever(Linha& linha) const override
    {
        linha << CST_COFINS << COD_ITEM << VL_ITEM << Valor(VL_BC_COFINS) << Casas(ALIQ_COFINS, 4)
              << Valor(QUANT_BC_COFINS, 2, 3) << Casas(ALIQ_COFINS_QUANT, 4) << Valor(VL_COFINS) << COD_CTA;
    }
};

/// A consumer note of a purchase that gives credit.
struct TRegistroC395 : Registro {
    static constexpr Codigo codigo{"C395"};
    TextoDoRegistro COD_MOD, COD_PART, SER, SUB_SER, NUM_DOC;
    QDate DT_DOC;
    Currency VL_DOC;
    Filhos<struct TRegistroC396> RegistroC396{this};

    void Escrever(Linha& linha) const override
    {
        linha << COD_MOD << COD_PART << SER << SUB_SER << NUM_DOC << DT_DOC << VL_DOC;
    }
};

/// An item of that note.
struct TRegistroC396 : Registro {
    static constexpr Codigo codigo{"C396"};
    TextoDoRegistro COD_ITEM;
    Currency VL_ITEM, VL_DESC;
    TVEVaNatBcCred NAT_BC_CRED{};
    TVEVaCstPis CST_PIS{};
    // These are plain amounts and not optionals as in C381, so the record cannot tell an amount
    // that was never set from a zero.
    Currency VL_BC_PIS, ALIQ_PIS, VL_PIS;
    TVEVaCstCofins CST_COFINS{};
    Currency VL_BC_COFINS, ALIQ_COFINS, VL_COFINS;
    TextoDoRegistro COD_CTA;

    void Escrever(Linha& linha) const override
    {
        // NAT_BC_CRED is written once, ahead of the PIS group, and serves both taxes. The rates
        // take four places, while the amounts are streamed without a wrapper.
        linha << COD_ITEM << VL_ITEM << VL_DESC << NAT_BC_CRED << CST_PIS << VL_BC_PIS << Casas(ALIQ_PIS, 4) << VL_PIS
              << CST_COFINS << VL_BC_COFINS << Casas(ALIQ_COFINS, 4) << VL_COFINS << COD_CTA;
    }
};

/// A fiscal printer.
struct TRegistroC400 : Registro {
    static constexpr Codigo codigo{"C400"};
    TextoDoRegistro COD_MOD, ECF_MOD, ECF_FAB;
    int ECF_CX = 0;
    Filhos<struct TRegistroC405> RegistroC405{this};
    Filhos<struct TRegistroC489> RegistroC489{this};

    void Escrever(Linha& linha) const override { linha << COD_MOD << ECF_MOD << ECF_FAB << Zeros(ECF_CX, 3); }
};

/// A daily reduction (Z) of the printer.
struct TRegistroC405 : Registro {
    static constexpr Codigo codigo{"C405"};
    QDate DT_DOC;
    int CRO = 0, CRZ = 0, NUM_COO_FIN = 0;
    Currency GT_FIN, VL_BRT;
    Filhos<struct TRegistroC481> RegistroC481{this};
    Filhos<struct TRegistroC485> RegistroC485{this};

    void Escrever(Linha& linha) const override
    {
        linha << DT_DOC << Zeros(CRO, 3) << Zeros(CRZ, 6) << Zeros(NUM_COO_FIN, 6) << GT_FIN << VL_BRT;
    }
};

/// The day's PIS on one item.
struct TRegistroC481 : ItemDeECF {
    static constexpr Codigo codigo{"C481"};
    TVEVaCstPis CST_PIS{};
    Currency VL_ITEM;
    std::optional<Currency> VL_BC_PIS;
    std::optional<double> ALIQ_PIS, QUANT_BC_PIS, ALIQ_PIS_QUANT;
    std::optional<Currency> VL_PIS;
    TextoDoRegistro COD_ITEM, COD_CTA;

    void Escrever(Linha& linha) const override
    {
        // The item code follows the contribution fields here, while C491 puts it first, so the two
        // bodies cannot be exchanged. The method is const and only reads nulos, so the block has
        // to set it before this call.
        linha << CST_PIS << VL_ITEM;
        EscreverContribuicao(linha, VL_BC_PIS, ALIQ_PIS, QUANT_BC_PIS, ALIQ_PIS_QUANT, VL_PIS);
        linha << COD_ITEM << COD_CTA;
    }
};

/// The day's COFINS on one item.
struct TRegistroC485 : ItemDeECF {
    static constexpr Codigo codigo{"C485"};
    TVEVaCstCofins CST_COFINS{};
    Currency VL_ITEM;
    std::optional<Currency> VL_BC_COFINS;
    std::optional<double> ALIQ_COFINS, QUANT_BC_COFINS, ALIQ_COFINS_QUANT;
    std::optional<Currency> VL_COFINS;
    TextoDoRegistro COD_ITEM, COD_CTA;

    void Escrever(Linha& linha) const override
    {
        // Mirrors C481 field by field, so a change to the layout of one normally belongs in the
        // other too. The arguments must keep the order base, rate, quantity, rate per unit,
        // amount.
        linha << CST_COFINS << VL_ITEM;
        EscreverContribuicao(linha, VL_BC_COFINS, ALIQ_COFINS, QUANT_BC_COFINS, ALIQ_COFINS_QUANT, VL_COFINS);
        linha << COD_ITEM << COD_CTA;
    }
};

// Adds only its code to Processo, which supplies everything else. It hangs from C400, so it
// belongs to the printer as a whole and not to one daily reduction.
struct TRegistroC489 : Processo {
    static constexpr Codigo codigo{"C489"};
};

/// The sales of all fiscal printers, consolidated.
struct TRegistroC490 : Registro {
    static constexpr Codigo codigo{"C490"};
    QDate DT_DOC_INI, DT_DOC_FIN;
    TextoDoRegistro COD_MOD;
    Filhos<struct TRegistroC491> RegistroC491{this};
    Filhos<struct TRegistroC495> RegistroC495{this};
    Filhos<struct TRegistroC499> RegistroC499{this};

    // The model comes last on this line, after both dates, although C380 and C400 begin with it.
    void Escrever(Linha& linha) const override { linha << DT_DOC_INI << DT_DOC_FIN << COD_MOD; }
};

/// The period's PIS on one item.
struct TRegistroC491 : ItemDeECF {
    static constexpr Codigo codigo{"C491"};
    TextoDoRegistro COD_ITEM;
    TVEVaCstPis CST_PIS{};
    int CFOP = 0;
    Currency VL_ITEM;
    std::optional<Currency> VL_BC_PIS;
    std::optional<double> ALIQ_PIS, QUANT_BC_PIS, ALIQ_PIS_QUANT;
    std::optional<Currency> VL_PIS;
    TextoDoRegistro COD_CTA;

    void Escrever(Linha& linha) const override
    {
        // CFOP sits between the tax code and the value, a field that C481 does not have.
        // EscreverContribuicao then continues on the same line, so nothing may be streamed between
        // this statement and that call.
        linha << COD_ITEM << CST_PIS << Zeros(CFOP, 4) << VL_ITEM;
        EscreverContribuicao(linha, VL_BC_PIS, ALIQ_PIS, QUANT_BC_PIS, ALIQ_PIS_QUANT, VL_PIS);
        linha << COD_CTA;
    }
};

/// The period's COFINS on one item.
struct TRegistroC495 : ItemDeECF {
    static constexpr Codigo codigo{"C495"};
    TextoDoRegistro COD_ITEM;
    TVEVaCstCofins CST_COFINS{};
    int CFOP = 0;
    Currency VL_ITEM;
    std::optional<Currency> VL_BC_COFINS;
    std::optional<double> ALIQ_COFINS, QUANT_BC_COFINS, ALIQ_COFINS_QUANT;
    std::optional<Currency> VL_COFINS;
    TextoDoRegistro COD_CTA;

    void Escrever(Linha& linha) const override
    {
        linha << COD_ITEM << CST_COFINS << Zeros(CFOP, 4) << VL_ITEM;
        EscreverContribuicao(linha, VL_BC_COFINS, ALIQ_COFINS, QUANT_BC_COFINS, ALIQ_COFINS_QUANT, VL_COFINS);
        linha << COD_CTA;
    }
};

// A sibling of C491 and C495 under C490, with no field of its own beyond what Processo gives it.
struct TRegistroC499 : Processo {
    static constexpr Codigo codigo{"C499"};
};

} // namespace velvora::sped::contribuicoes
