// C100 to C199: notes of goods, one by one or consolidated by item.
#pragma once

#include "sped/contribuicoes/comum.h"

namespace velvora::sped::contribuicoes {

/// A document of goods.
struct TRegistroC100 : Registro {
    // The code that identifies the register. It is static and constexpr, so it belongs to the type
    // and takes no room in each record.
    static constexpr Codigo codigo{"C100"};
    TVEVaIndTipoOper IND_OPER{};
    TVEVaEmitente IND_EMIT{};
    TextoDoRegistro COD_PART, COD_MOD;
    // Decides which of the other fields reach the line. Amounts may stay filled on an annulled
    // document, as Escrever leaves them out by itself.
    TVEVaCodSit COD_SIT{};
    TextoDoRegistro SER, NUM_DOC, CHV_NFE;
    QDate DT_DOC, DT_E_S;
    Currency VL_DOC;
    // Written through CodigoDoPagamento and not directly, since the code of tpSemPagamento depends
    // on the period.
    TVEVaIndPgto IND_PGTO{};
    Currency VL_DESC, VL_ABAT_NT, VL_MERC;
    TVEVaIndFrt IND_FRT{};
    Currency VL_FRT, VL_SEG, VL_OUT_DA, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST, VL_IPI, VL_PIS, VL_COFINS,
        VL_PIS_ST, VL_COFINS_ST;
    // Each list receives the address of this record when it is constructed, to know its parent.
    // The word struct inside the template argument declares the child type on the spot, which lets
    // the parent come before the definitions below.
    Filhos<struct TRegistroC110> RegistroC110{this};
    Filhos<struct TRegistroC111> RegistroC111{this};
    Filhos<struct TRegistroC120> RegistroC120{this};
    Filhos<struct TRegistroC170> RegistroC170{this};
    Filhos<struct TRegistroC175> RegistroC175{this};

    // Defined in registros_c100.cpp, because it needs the payment rule kept there. The children
    // write their own lines and are not touched by it.
    void Escrever(Linha& linha) const override;
};

/// A complementary text of the document.
struct TRegistroC110 : Registro {
    static constexpr Codigo codigo{"C110"};
    TextoDoRegistro COD_INF, TXT_COMPL;

    void Escrever(Linha& linha) const override { linha << COD_INF << TXT_COMPL; }
};

// Fields and writing come from Processo; the type adds its own register code. C188 and C198 do the
// same under other parents.
struct TRegistroC111 : Processo {
    static constexpr Codigo codigo{"C111"};
};

/// The import declaration behind the document.
struct TRegistroC120 : Registro {
    static constexpr Codigo codigo{"C120"};
    TVEVaDoctoImporta COD_DOC_IMP{};
    TextoDoRegistro NUM_DOC__IMP;
    Currency PIS_IMP, COFINS_IMP;
    TextoDoRegistro NUM_ACDRAW;

    void Escrever(Linha& linha) const override
    {
        // NUM_ACDRAW goes through Zeros with a width of 20 here, whereas C199 writes the field of
        // the same name as it is held.
        linha << COD_DOC_IMP << NUM_DOC__IMP << PIS_IMP << COFINS_IMP << Zeros(NUM_ACDRAW, 20);
    }
};

/// An item of the document.
struct TRegistroC170 : Registro {
    static constexpr Codigo codigo{"C170"};
    TextoDoRegistro NUM_ITEM, COD_ITEM, DESCR_COMPL;
    // Optional, so a quantity that was not informed differs from a quantity of zero. The plain
    // Currency fields cannot make that distinction.
    std::optional<double> QTD;
    TextoDoRegistro UNID;
    Currency VL_ITEM, VL_DESC;
    TVEVaIndMovFisica IND_MOV{};
    TVEVaCstIcms CST_ICMS{};
    TextoDoRegistro CFOP, COD_NAT;
    // The ICMS and IPI figures are plain Currency values and go to the line without a number of
    // decimals of their own, unlike the PIS and COFINS ones further down.
    Currency VL_BC_ICMS, ALIQ_ICMS, VL_ICMS, VL_BC_ICMS_ST, ALIQ_ST, VL_ICMS_ST;
    // Unset, this is iaMensal and gives "0"; an item without a period of assessment has to be set
    // to iaVazio.
    TVEVaApuracaoIPI IND_APUR{};
    TVEVaCstIpi CST_IPI{};
    TextoDoRegistro COD_ENQ;
    Currency VL_BC_IPI, ALIQ_IPI, VL_IPI;
    TVEVaCstPis CST_PIS{};
    // The base and the rates are optional because the tax has two forms: a percentage on a value
    // (VL_BC_PIS and ALIQ_PIS_PERC) or an amount per unit on a quantity (QUANT_BC_PIS and
    // ALIQ_PIS_R). The resulting VL_PIS is present in both, so it is not optional. COFINS below
    // follows the same pattern.
    std::optional<Currency> VL_BC_PIS;
    std::optional<double> ALIQ_PIS_PERC, QUANT_BC_PIS, ALIQ_PIS_R;
    Currency VL_PIS;
    TVEVaCstCofins CST_COFINS{};
    std::optional<Currency> VL_BC_COFINS;
    std::optional<double> ALIQ_COFINS_PERC, QUANT_BC_COFINS, ALIQ_COFINS_R;
    Currency VL_COFINS;
    TextoDoRegistro COD_CTA;

    void Escrever(Linha& linha) const override
    {
        // The order of the operands is the order of the columns, so a field added or moved here
        // shifts those after it. Decimals are set per field: 5 for QTD, 4 for the PIS and COFINS
        // rates, 3 for the taxed quantities and 2 for the bases.
        linha << NUM_ITEM << COD_ITEM << DESCR_COMPL << Casas(QTD, 5) << UNID << VL_ITEM << VL_DESC << IND_MOV
              << CST_ICMS << Zeros(CFOP, 4) << COD_NAT << VL_BC_ICMS << ALIQ_ICMS << VL_ICMS << VL_BC_ICMS_ST << ALIQ_ST
              << VL_ICMS_ST << IND_APUR << CST_IPI << COD_ENQ << VL_BC_IPI << ALIQ_IPI << VL_IPI << CST_PIS
              << Casas(VL_BC_PIS, 2) << Casas(ALIQ_PIS_PERC, 4) << Casas(QUANT_BC_PIS, 3) << Casas(ALIQ_PIS_R, 4)
              << VL_PIS << CST_COFINS << Casas(VL_BC_COFINS, 2) << Casas(ALIQ_COFINS_PERC, 4)
              << Casas(QUANT_BC_COFINS, 3) << Casas(ALIQ_COFINS_R, 4) << VL_COFINS << COD_CTA;
    }
};

/// The totals of an NFC-e for one CFOP, CST and rate.
struct TRegistroC175 : Registro {
    static constexpr Codigo codigo{"C175"};
    TextoDoRegistro CFOP;
    // More is optional here than in C170: the value of the operation, the discount and even the
    // tax amounts can be left unset.
    std::optional<Currency> VL_OPR, VL_DESC;
    TVEVaCstPis CST_PIS{};
    std::optional<Currency> VL_BC_PIS;
    std::optional<double> ALIQ_PIS, QUANT_BC_PIS, ALIQ_PIS_QUANT;
    std::optional<Currency> VL_PIS;
    TVEVaCstCofins CST_COFINS{};
    std::optional<Currency> VL_BC_COFINS;
    std::optional<double> ALIQ_COFINS, QUANT_BC_COFINS, ALIQ_COFINS_QUANT;
    std::optional<Currency> VL_COFINS;
    TextoDoRegistro COD_CTA, INFO_COMPL;

    void Escrever(Linha& linha) const override
    {
        // The percentage rates pass two figures to Valor, 4 and 8, while the rates per quantity
        // pass just 4. PIS and COFINS have to keep the same arguments to be written alike.
        linha << Zeros(CFOP, 4) << Valor(VL_OPR) << Valor(VL_DESC) << CST_PIS << Valor(VL_BC_PIS)
              << Valor(ALIQ_PIS, 4, 8) << Valor(QUANT_BC_PIS, 3) << Valor(ALIQ_PIS_QUANT, 4) << Valor(VL_PIS)
              << CST_COFINS << Valor(VL_BC_COFINS) << Valor(ALIQ_COFINS, 4, 8) << Valor(QUANT_BC_COFINS, 3)
              << Valor(ALIQ_COFINS_QUANT, 4) << Valor(VL_COFINS) << COD_CTA << INFO_COMPL;
    }
};

/// The NF-e sales of one item, consolidated.
struct TRegistroC180 : Registro {
    static constexpr Codigo codigo{"C180"};
    TextoDoRegistro COD_MOD;
    // The first and last dates of the span that the consolidation covers, since the record stands
    // for many documents and has no single date.
    QDate DT_DOC_INI, DT_DOC_FIN;
    TextoDoRegistro COD_ITEM, COD_NCM, EX_IPI;
    Currency VL_TOT_ITEM;
    // PIS and COFINS are detailed in separate child registers, C181 and C185, so each can be split
    // by its own CST. C188 holds the processes.
    Filhos<struct TRegistroC181> RegistroC181{this};
    Filhos<struct TRegistroC185> RegistroC185{this};
    Filhos<struct TRegistroC188> RegistroC188{this};

    void Escrever(Linha& linha) const override
    {
        // Fixed widths apply to the model, 2, and to the NCM, 8. The item code and EX_IPI are
        // written as held.
        linha << Zeros(COD_MOD, 2) << DT_DOC_INI << DT_DOC_FIN << COD_ITEM << Zeros(COD_NCM, 8) << EX_IPI
              << VL_TOT_ITEM;
    }
};

/// The PIS on those sales.
struct TRegistroC181 : Registro {
    static constexpr Codigo codigo{"C181"};
    TVEVaCstPis CST_PIS{};
    TextoDoRegistro CFOP;
    Currency VL_ITEM;
    std::optional<Currency> VL_DESC, VL_BC_PIS;
    // ALIQ_PIS belongs with VL_BC_PIS, and ALIQ_PIS_QUANT with QUANT_BC_PIS. Optional fields allow
    // one pair to be left unset while the other is filled.
    std::optional<double> ALIQ_PIS, QUANT_BC_PIS, ALIQ_PIS_QUANT;
    std::optional<Currency> VL_PIS;
    TextoDoRegistro COD_CTA;

    void Escrever(Linha& linha) const override
    {
        // Two helpers are mixed on purpose of the field: the rates go through Casas with 4
        // decimals, while the discount, the base, the quantity and the tax go through Valor.
        linha << CST_PIS << Zeros(CFOP, 4) << VL_ITEM << Valor(VL_DESC) << Valor(VL_BC_PIS) << Casas(ALIQ_PIS, 4)
              << Valor(QUANT_BC_PIS, 3) << Casas(ALIQ_PIS_QUANT, 4) << Valor(VL_PIS) << COD_CTA;
    }
};

/// The COFINS on those sales.
struct TRegistroC185 : Registro {
    static constexpr Codigo codigo{"C185"};
    TVEVaCstCofins CST_COFINS{};
    TextoDoRegistro CFOP;
    Currency VL_ITEM;
    std::optional<Currency> VL_DESC, VL_BC_COFINS;
    std::optional<double> ALIQ_COFINS, QUANT_BC_COFINS, ALIQ_COFINS_QUANT;
    std::optional<Currency> VL_COFINS;
    TextoDoRegistro COD_CTA;

    void Escrever(Linha& linha) const override
    {
        // Mirrors the line of C181 field by field, so a change to the formatting of one tax
        // normally concerns the other too.
        linha << CST_COFINS << Zeros(CFOP, 4) << VL_ITEM << Valor(VL_DESC) << Valor(VL_BC_COFINS)
              << Casas(ALIQ_COFINS, 4) << Valor(QUANT_BC_COFINS, 3) << Casas(ALIQ_COFINS_QUANT, 4) << Valor(VL_COFINS)
              << COD_CTA;
    }
};

struct TRegistroC188 : Processo {
    static constexpr Codigo codigo{"C188"};
};

/// The NF-e purchases and returns of one item, consolidated.
struct TRegistroC190 : Registro {
    static constexpr Codigo codigo{"C190"};
    TextoDoRegistro COD_MOD;
    QDate DT_REF_INI, DT_REF_FIN;
    TextoDoRegistro COD_ITEM, COD_NCM, EX_IPI;
    Currency VL_TOT_ITEM;
    // C191 and C195 carry the tax details, C198 the processes and C199 the import declarations;
    // sales under C180 have no counterpart to that last list.
    Filhos<struct TRegistroC191> RegistroC191{this};
    Filhos<struct TRegistroC195> RegistroC195{this};
    Filhos<struct TRegistroC198> RegistroC198{this};
    Filhos<struct TRegistroC199> RegistroC199{this};

    void Escrever(Linha& linha) const override
    {
        linha << Zeros(COD_MOD, 2) << DT_REF_INI << DT_REF_FIN << COD_ITEM << Zeros(COD_NCM, 8) << EX_IPI
              << VL_TOT_ITEM;
    }
};

/// The PIS on those purchases.
struct TRegistroC191 : Registro {
    static constexpr Codigo codigo{"C191"};
    // Identifies the other party by CNPJ or CPF, so the details are split by supplier, which C181
    // and C185 do not do for sales.
    TextoDoRegistro CNPJ_CPF_PART;
    TVEVaCstPis CST_PIS{};
    // A number here and in C195, but text in C170, C175, C181 and C185. Left unset it is 0 and
    // still goes through Zeros with a width of 4.
    int CFOP = 0;
    Currency VL_ITEM;
    std::optional<Currency> VL_DESC, VL_BC_PIS;
    std::optional<double> ALIQ_PIS, QUANT_BC_PIS, ALIQ_PIS_QUANT;
    std::optional<Currency> VL_PIS;
    TextoDoRegistro COD_CTA;

    void Escrever(Linha& linha) const override
    {
        // The base and the quantity pass two figures to Valor, (2, 2) and (2, 3), where C181
        // passes none and 3. The formatting of one register cannot be copied to the other
        // unchanged.
        linha << CNPJ_CPF_PART << CST_PIS << Zeros(CFOP, 4) << VL_ITEM << Valor(VL_DESC) << Valor(VL_BC_PIS, 2, 2)
              << Casas(ALIQ_PIS, 4) << Valor(QUANT_BC_PIS, 2, 3) << Casas(ALIQ_PIS_QUANT, 4) << Valor(VL_PIS)
              << COD_CTA;
    }
};

/// The COFINS on those purchases. Unlike the PIS of C191, its amount is never empty.
struct TRegistroC195 : Registro {
    static constexpr Codigo codigo{"C195"};
    TextoDoRegistro CNPJ_CPF_PART;
    TVEVaCstCofins CST_COFINS{};
    int CFOP = 0;
    Currency VL_ITEM;
    std::optional<Currency> VL_DESC, VL_BC_COFINS;
    std::optional<double> ALIQ_COFINS, QUANT_BC_COFINS, ALIQ_COFINS_QUANT;
    Currency VL_COFINS;
    TextoDoRegistro COD_CTA;

    void Escrever(Linha& linha) const override
    {
        // VL_COFINS goes to the line directly because it is a plain Currency; the VL_PIS of C191
        // is optional and needs Valor.
        linha << CNPJ_CPF_PART << CST_COFINS << Zeros(CFOP, 4) << VL_ITEM << Valor(VL_DESC) << Valor(VL_BC_COFINS, 2, 2)
              << Casas(ALIQ_COFINS, 4) << Valor(QUANT_BC_COFINS, 2, 3) << Casas(ALIQ_COFINS_QUANT, 4) << VL_COFINS
              << COD_CTA;
    }
};

struct TRegistroC198 : Processo {
    static constexpr Codigo codigo{"C198"};
};

/// An import declaration behind those purchases.
struct TRegistroC199 : Registro {
    static constexpr Codigo codigo{"C199"};
    TVEVaDoctoImporta COD_DOC_IMP{};
    TextoDoRegistro NUM_DOC__IMP;
    // Held as plain amounts, so a declaration with no PIS or COFINS paid carries zero and cannot
    // be told apart from one left unfilled.
    Currency VL_PIS_IMP, VL_COFINS_IMP;
    TextoDoRegistro NUM_ACDRAW;

    void Escrever(Linha& linha) const override
    {
        linha << COD_DOC_IMP << NUM_DOC__IMP << VL_PIS_IMP << VL_COFINS_IMP << NUM_ACDRAW;
    }
};

} // namespace velvora::sped::contribuicoes
