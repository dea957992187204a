// F100 to F211: other operations, fixed assets, opening stock and real estate.
#pragma once

#include "sped/contribuicoes/comum.h"

namespace velvora::sped::contribuicoes {

/// Any other revenue or cost.
struct TRegistroF100 : Registro {
    static constexpr Codigo codigo{"F100"};
    TVEVaIndTpOperacaoReceita IND_OPER{};
    TextoDoRegistro COD_PART, COD_ITEM;
    QDate DT_OPER;
    Currency VL_OPER;
    TVEVaCstPis CST_PIS{};
    Currency VL_BC_PIS, ALIQ_PIS, VL_PIS;
    TVEVaCstCofins CST_COFINS{};
    Currency VL_BC_COFINS, ALIQ_COFINS, VL_COFINS;
    TVEVaNatBcCred NAT_BC_CRED{};
    TVEVaIndOrigCred IND_ORIG_CRED{};
    TextoDoRegistro COD_CTA, COD_CCUS, DESC_DOC_OPER;
    // The child type is numbered F111 although its parent is F100; the link between them is this
    // member and not the code.
    Filhos<struct TRegistroF111> RegistroF111{this};

    void Escrever(Linha& linha) const override
    {
        // Bases and rates alike use a mask with four decimals, while VL_PIS and VL_COFINS are
        // streamed plainly. F120 and F130 stream the base plainly and give four places to the rate
        // only, so their lines are no model for this one.
        linha << IND_OPER << COD_PART << COD_ITEM << DT_OPER << VL_OPER << CST_PIS << ComMascara(VL_BC_PIS, u"0.0000")
              << ComMascara(ALIQ_PIS, u"0.0000") << VL_PIS << CST_COFINS << ComMascara(VL_BC_COFINS, u"0.0000")
              << ComMascara(ALIQ_COFINS, u"0.0000") << VL_COFINS << NAT_BC_CRED << IND_ORIG_CRED << COD_CTA << COD_CCUS
              << DESC_DOC_OPER;
    }
};

// Adds only its code to Processo.
struct TRegistroF111 : Processo {
    static constexpr Codigo codigo{"F111"};
};

/// The credit on the depreciation of fixed assets.
struct TRegistroF120 : Registro {
    static constexpr Codigo codigo{"F120"};
    TVEVaNatBcCred NAT_BC_CRED{};
    // IND_ORIG_CRED is text here and in F130, but has the type TVEVaIndOrigCred in F100, so code
    // that fills these records cannot treat the field the same way in all three.
    TextoDoRegistro IDENT_BEM_IMOB, IND_ORIG_CRED, IND_UTIL_BEM_IMOB;
    Currency VL_OPER_DEP, PARC_OPER_NAO_BC_CRED;
    TVEVaCstPis CST_PIS{};
    Currency VL_BC_PIS, ALIQ_PIS, VL_PIS;
    TVEVaCstCofins CST_COFINS{};
    Currency VL_BC_COFINS, ALIQ_COFINS, VL_COFINS;
    TextoDoRegistro COD_CTA, COD_CCUS, DESC_BEM_IMOB;
    Filhos<struct TRegistroF129> RegistroF129{this};

    void Escrever(Linha& linha) const override
    {
        // PARC_OPER_NAO_BC_CRED, the part that gives no credit, is written beside the depreciation
        // value but not subtracted from it. With 1000 and 200 set, VL_BC_PIS still has to be
        // filled with 800 by whoever builds the record.
        linha << NAT_BC_CRED << IDENT_BEM_IMOB << IND_ORIG_CRED << IND_UTIL_BEM_IMOB << VL_OPER_DEP
              << PARC_OPER_NAO_BC_CRED << CST_PIS << VL_BC_PIS << Casas(ALIQ_PIS, 4) << VL_PIS << CST_COFINS
              << VL_BC_COFINS << Casas(ALIQ_COFINS, 4) << VL_COFINS << COD_CTA << COD_CCUS << DESC_BEM_IMOB;
    }
};

// Hangs from the depreciation record F120; F139 plays the same part for purchases.
struct TRegistroF129 : Processo {
    static constexpr Codigo codigo{"F129"};
};

/// The credit on the purchase of fixed assets.
struct TRegistroF130 : Registro {
    static constexpr Codigo codigo{"F130"};
    TVEVaNatBcCred NAT_BC_CRED{};
    // MES_OPER_AQUIS is text and not a QDate, so it reaches the line exactly as it was filled,
    // with no date formatting.
    TextoDoRegistro IDENT_BEM_IMOB, IND_ORIG_CRED, IND_UTIL_BEM_IMOB, MES_OPER_AQUIS;
    Currency VL_OPER_AQUIS, PARC_OPER_NAO_BC_CRED, VL_BC_CRED;
    int IND_NR_PARC = 0;
    TVEVaCstPis CST_PIS{};
    Currency VL_BC_PIS, ALIQ_PIS, VL_PIS;
    TVEVaCstCofins CST_COFINS{};
    Currency VL_BC_COFINS, ALIQ_COFINS, VL_COFINS;
    TextoDoRegistro COD_CTA, COD_CCUS, DESC_BEM_IMOB;
    Filhos<struct TRegistroF139> RegistroF139{this};

    void Escrever(Linha& linha) const override
    {
        // Three fields set this line apart from F120: the month of purchase, the credit base
        // VL_BC_CRED and the number of instalments. VL_BC_CRED is separate from VL_BC_PIS and
        // VL_BC_COFINS, and none is derived from another here, so all three must be set.
        linha << NAT_BC_CRED << IDENT_BEM_IMOB << IND_ORIG_CRED << IND_UTIL_BEM_IMOB << MES_OPER_AQUIS << VL_OPER_AQUIS
              << PARC_OPER_NAO_BC_CRED << VL_BC_CRED << Zeros(IND_NR_PARC, 1) << CST_PIS << VL_BC_PIS
              << Casas(ALIQ_PIS, 4) << VL_PIS << CST_COFINS << VL_BC_COFINS << Casas(ALIQ_COFINS, 4) << VL_COFINS
              << COD_CTA << COD_CCUS << DESC_BEM_IMOB;
    }
};

// Hangs from the purchase record F130, with the fields and line of Processo.
struct TRegistroF139 : Processo {
    static constexpr Codigo codigo{"F139"};
};

/// The presumed credit on the opening stock.
struct TRegistroF150 : Registro {
    static constexpr Codigo codigo{"F150"};
    TVEVaNatBcCred NAT_BC_CRED{};
    Currency VL_TOT_EST;
    int EST_IMP = 0;
    // The stock bases are held once for both taxes, so this record has no VL_BC_PIS or
    // VL_BC_COFINS. Neither base is computed from the other when the line is written.
    Currency VL_BC_EST, VL_BC_MEN_EST;
    TVEVaCstPis CST_PIS{};
    Currency ALIQ_PIS, VL_CRED_PIS;
    TVEVaCstCofins CST_COFINS{};
    Currency ALIQ_COFINS, VL_CRED_COFINS;
    TextoDoRegistro DESC_EST, COD_CTA;

    void Escrever(Linha& linha) const override
    {
        // EST_IMP is an int and goes through Valor between two amounts. After the bases, each tax
        // has just code, rate and credit, and the description comes before the account, the
        // opposite of F120.
        linha << NAT_BC_CRED << VL_TOT_EST << Valor(EST_IMP) << VL_BC_EST << VL_BC_MEN_EST << CST_PIS
              << Casas(ALIQ_PIS, 4) << VL_CRED_PIS << CST_COFINS << Casas(ALIQ_COFINS, 4) << VL_CRED_COFINS << DESC_EST
              << COD_CTA;
    }
};

/// A real-estate unit sold.
struct TRegistroF200 : Registro {
    static constexpr Codigo codigo{"F200"};
    TextoDoRegistro IND_OPER, UNID_IMOB, IDENT_EMP, DESC_UNID_IMOB, NUM_CONT, CPF_CNPJ_ADQU;
    QDate DT_OPER;
    Currency VL_TOT_VEND, VL_REC_ACUM, VL_TOT_REC;
    TVEVaCstPis CST_PIS{};
    Currency VL_BC_PIS, ALIQ_PIS, VL_PIS;
    TVEVaCstCofins CST_COFINS{};
    // PERC_REC_RECEB shares this declaration with the COFINS amounts but is a percentage of its
    // own. It is written after VL_COFINS and without Casas, unlike the rates.
    Currency VL_BC_COFINS, ALIQ_COFINS, VL_COFINS, PERC_REC_RECEB;
    TextoDoRegistro IND_NAT_EMP, INF_COMP;
    // The only child held in Unico; the other two use Filhos. Making it match its neighbours would
    // change the type that code filling F200 works with.
    Unico<struct TRegistroF205> RegistroF205{this};
    Filhos<struct TRegistroF210> RegistroF210{this};
    Filhos<struct TRegistroF211> RegistroF211{this};

    void Escrever(Linha& linha) const override
    {
        linha << IND_OPER << UNID_IMOB << IDENT_EMP << DESC_UNID_IMOB << NUM_CONT << CPF_CNPJ_ADQU << DT_OPER
              << VL_TOT_VEND << VL_REC_ACUM << VL_TOT_REC << CST_PIS << VL_BC_PIS << Casas(ALIQ_PIS, 4) << VL_PIS
              << CST_COFINS << VL_BC_COFINS << Casas(ALIQ_COFINS, 4) << VL_COFINS << PERC_REC_RECEB << IND_NAT_EMP
              << INF_COMP;
    }
};

/// The cost incurred on the unit, which gives no credit under the cumulative regime.
struct TRegistroF205 : Registro {
    static constexpr Codigo codigo{"F205"};
    Currency VL_CUS_INC_ACUM_ANT, VL_CUS_INC_PER_ESC, VL_CUS_INC_ACUM, VL_EXC_BC_CUS_INC_ACUM, VL_BC_CUS_INC;
    TVEVaCstPis CST_PIS{};
    Currency ALIQ_PIS, VL_CRED_PIS_ACUM, VL_CRED_PIS_DESC_ANT, VL_CRED_PIS_DESC, VL_CRED_PIS_DESC_FUT;
    TVEVaCstCofins CST_COFINS{};
    Currency ALIQ_COFINS, VL_CRED_COFINS_ACUM, VL_CRED_COFINS_DESC_ANT, VL_CRED_COFINS_DESC, VL_CRED_COFINS_DESC_FUT;

    // Static, so whether the record applies is decided from the period's data alone, before any
    // F205 exists.
    static bool Vigente(const Geracao& geracao);
    void Escrever(Linha& linha) const override
    {
        // The five cost figures come first, then a PIS and a COFINS block of the same shape: code,
        // rate, accumulated credit, credit discounted before, credit discounted now and credit
        // left for the future. The running totals are written as given and not carried from one
        // figure to the next, so they must already agree when the record is filled.
        linha << VL_CUS_INC_ACUM_ANT << VL_CUS_INC_PER_ESC << VL_CUS_INC_ACUM << VL_EXC_BC_CUS_INC_ACUM << VL_BC_CUS_INC
              << CST_PIS << Casas(ALIQ_PIS, 4) << VL_CRED_PIS_ACUM << VL_CRED_PIS_DESC_ANT << VL_CRED_PIS_DESC
              << VL_CRED_PIS_DESC_FUT << CST_COFINS << Casas(ALIQ_COFINS, 4) << VL_CRED_COFINS_ACUM
              << VL_CRED_COFINS_DESC_ANT << VL_CRED_COFINS_DESC << VL_CRED_COFINS_DESC_FUT;
    }
};

/// The cost budgeted for the unit.
struct TRegistroF210 : Registro {
    static constexpr Codigo codigo{"F210"};
    Currency VL_CUS_ORC, VL_EXC, VL_CUS_ORC_AJU, VL_BC_CRED;
    TVEVaCstPis CST_PIS{};
    Currency ALIQ_PIS, VL_CRED_PIS_UTIL;
    TVEVaCstCofins CST_COFINS{};
    Currency ALIQ_COFINS, VL_CRED_COFINS_UTIL;

    void Escrever(Linha& linha) const override
    {
        // One credit base, VL_BC_CRED, stands before both taxes, so each tax adds only its code,
        // rate and credit used. The adjusted cost is written as stored and not taken from
        // VL_CUS_ORC and VL_EXC.
        linha << VL_CUS_ORC << VL_EXC << VL_CUS_ORC_AJU << VL_BC_CRED << CST_PIS << Casas(ALIQ_PIS, 4)
              << VL_CRED_PIS_UTIL << CST_COFINS << Casas(ALIQ_COFINS, 4) << VL_CRED_COFINS_UTIL;
    }
};

// Hangs from the unit sold, F200, and not from its budgeted cost F210, despite the neighbouring
// number.
struct TRegistroF211 : Processo {
    static constexpr Codigo codigo{"F211"};
};

} // namespace velvora::sped::contribuicoes
