// F500 to F800: consolidated receipts, withholdings, deductions and inherited credits.
#pragma once

#include "sped/contribuicoes/comum.h"

namespace velvora::sped::contribuicoes {

/// What follows the amount in F500 and F550.
struct ReceitaPorValor : Registro {
    TVEVaCstPis CST_PIS{};
    Currency VL_DESC_PIS, VL_BC_PIS, ALIQ_PIS, VL_PIS;
    TVEVaCstCofins CST_COFINS{};
    Currency VL_DESC_COFINS, VL_BC_COFINS, ALIQ_COFINS, VL_COFINS;
    TextoDoRegistro COD_MOD;
    int CFOP = 0;
    TextoDoRegistro COD_CTA, INFO_COMPL;

    // Judged by the first day of the period, 1 January 2012 included: a DT_INI of 31 December 2011
    // gives false, the next day true. F500 and F550 inherit the test; F510 and F525 repeat the
    // date, so a new one has to be entered in all three places.
    static bool Vigente(const Geracao& geracao) { return geracao.DT_INI >= QDate(2012, 1, 1); }
    void Escrever(Linha& linha) const override
    {
        // Continues a line on which F500 or F550 has already put its amount. Values are told apart
        // by position, so a term moved here shifts the ones behind it in both records. Bases take
        // two decimals and rates four, while the other amounts go out in the line's own form.
        linha << CST_PIS << VL_DESC_PIS << Casas(VL_BC_PIS, 2) << Casas(ALIQ_PIS, 4) << VL_PIS << CST_COFINS
              << VL_DESC_COFINS << Casas(VL_BC_COFINS, 2) << Casas(ALIQ_COFINS, 4) << VL_COFINS << COD_MOD
              << Opcional(Zeros(CFOP, 4)) << COD_CTA << INFO_COMPL;
    }
};

/// Receipts on a cash basis, taxed on their value.
struct TRegistroF500 : ReceitaPorValor {
    static constexpr Codigo codigo{"F500"};
    Currency VL_REC_CAIXA;
    // The word struct inside the argument declares TRegistroF509 in the namespace ahead of its
    // definition below, so Filhos has to accept a type that is still incomplete here.
    Filhos<struct TRegistroF509> RegistroF509{this};

    // The amount is streamed while the argument is evaluated, so it stands before the shared
    // fields. The qualified name calls the base directly; a plain Escrever would be this override
    // again and recurse without end.
    void Escrever(Linha& linha) const override { ReceitaPorValor::Escrever(linha << VL_REC_CAIXA); }
};

struct TRegistroF509 : ProcessoSemLeiaute {
    static constexpr Codigo codigo{"F509"};
};

/// Receipts on a cash basis, taxed on their quantity. Its forms are not those of F560.
struct TRegistroF510 : Registro {
    static constexpr Codigo codigo{"F510"};
    Currency VL_REC_CAIXA;
    TVEVaCstPis CST_PIS{};
    Currency VL_DESC_PIS, QUANT_BC_PIS, ALIQ_PIS_QUANT, VL_PIS;
    TVEVaCstCofins CST_COFINS{};
    Currency VL_DESC_COFINS, QUANT_BC_COFINS, ALIQ_COFINS_QUANT, VL_COFINS;
    TextoDoRegistro COD_MOD;
    int CFOP = 0;
    TextoDoRegistro COD_CTA, INFO_COMPL;
    Filhos<struct TRegistroF519> RegistroF519{this};

    static bool Vigente(const Geracao& geracao) { return geracao.DT_INI >= QDate(2012, 1, 1); }
    void Escrever(Linha& linha) const override
    {
        // Quantities, rates and CFOP are formed without the Casas and Opcional that F560 applies,
        // so sharing one body between the two records would change what one of them writes.
        linha << VL_REC_CAIXA << CST_PIS << VL_DESC_PIS << QUANT_BC_PIS << ALIQ_PIS_QUANT << VL_PIS << CST_COFINS
              << VL_DESC_COFINS << QUANT_BC_COFINS << ALIQ_COFINS_QUANT << VL_COFINS << COD_MOD << Zeros(CFOP, 4)
              << COD_CTA << INFO_COMPL;
    }
};

struct TRegistroF519 : ProcessoSemLeiaute {
    static constexpr Codigo codigo{"F519"};
};

/// Where the cash receipts came from.
struct TRegistroF525 : Registro {
    static constexpr Codigo codigo{"F525"};
    Currency VL_REC;
    TVEVaInd_Rec IND_REC{};
    TextoDoRegistro CNPJ_CPF, NUM_DOC, COD_ITEM;
    Currency VL_REC_DET;
    TVEVaCstPis CST_PIS{};
    TVEVaCstCofins CST_COFINS{};
    TextoDoRegistro INFO_COMPL, COD_CTA;

    static bool Vigente(const Geracao& geracao) { return geracao.DT_INI >= QDate(2012, 1, 1); }
    void Escrever(Linha& linha) const override
    {
        // INFO_COMPL comes before COD_CTA, the reverse of F500 and F510.
        linha << VL_REC << IND_REC << CNPJ_CPF << NUM_DOC << COD_ITEM << VL_REC_DET << CST_PIS << CST_COFINS
              << INFO_COMPL << COD_CTA;
    }
};

/// Revenue on an accrual basis, taxed on its value.
struct TRegistroF550 : ReceitaPorValor {
    static constexpr Codigo codigo{"F550"};
    Currency VL_REC_COMP;
    Filhos<struct TRegistroF559> RegistroF559{this};

    void Escrever(Linha& linha) const override { ReceitaPorValor::Escrever(linha << VL_REC_COMP); }
};

struct TRegistroF559 : ProcessoSemLeiaute {
    static constexpr Codigo codigo{"F559"};
};

/// Revenue on an accrual basis, taxed on its quantity.
struct TRegistroF560 : Registro {
    static constexpr Codigo codigo{"F560"};
    Currency VL_REC_COMP;
    TVEVaCstPis CST_PIS{};
    Currency VL_DESC_PIS, QUANT_BC_PIS, ALIQ_PIS_QUANT, VL_PIS;
    TVEVaCstCofins CST_COFINS{};
    Currency VL_DESC_COFINS, QUANT_BC_COFINS, ALIQ_COFINS_QUANT, VL_COFINS;
    TextoDoRegistro COD_MOD;
    int CFOP = 0;
    TextoDoRegistro COD_CTA, INFO_COMPL;
    Filhos<struct TRegistroF569> RegistroF569{this};

    void Escrever(Linha& linha) const override
    {
        // A Currency counts ten-thousandths, so four decimals keep all of a rate, while three for
        // a quantity give up the last digit: 1.2345 has to be rounded.
        linha << VL_REC_COMP << CST_PIS << VL_DESC_PIS << Casas(QUANT_BC_PIS, 3) << Casas(ALIQ_PIS_QUANT, 4) << VL_PIS
              << CST_COFINS << VL_DESC_COFINS << Casas(QUANT_BC_COFINS, 3) << Casas(ALIQ_COFINS_QUANT, 4) << VL_COFINS
              << COD_MOD << Opcional(Zeros(CFOP, 4)) << COD_CTA << INFO_COMPL;
    }
};

struct TRegistroF569 : ProcessoSemLeiaute {
    static constexpr Codigo codigo{"F569"};
};

/// Contributions withheld at source.
struct TRegistroF600 : Registro {
    static constexpr Codigo codigo{"F600"};
    TVEVaIndNatRetFonte IND_NAT_RET{};
    QDate DT_RET;
    Currency VL_BC_RET, VL_RET;
    TextoDoRegistro COD_REC;
    TVEVaIndNatRec IND_NAT_REC{};
    TextoDoRegistro CNPJ;
    Currency VL_RET_PIS, VL_RET_COFINS;
    // Plain text, unlike the two enumerated indicators above, so this type sets no limit on its
    // values.
    TextoDoRegistro IND_DEC;

    void Escrever(Linha& linha) const override
    {
        // The base gets four decimals, all that a Currency has; the amounts withheld keep the
        // line's own form.
        linha << IND_NAT_RET << DT_RET << Casas(VL_BC_RET, 4) << VL_RET << COD_REC << IND_NAT_REC << CNPJ << VL_RET_PIS
              << VL_RET_COFINS << IND_DEC;
    }
};

/// Other deductions.
struct TRegistroF700 : Registro {
    static constexpr Codigo codigo{"F700"};
    TVEVaIndOrigemDiversas IND_ORI_DED{};
    TVEVaIndNatDeducao IND_NAT_DED{};
    Currency VL_DED_PIS, VL_DED_COFINS, VL_BC_OPER;
    TextoDoRegistro CNPJ, INF_COMP;

    void Escrever(Linha& linha) const override
    {
        linha << IND_ORI_DED << IND_NAT_DED << VL_DED_PIS << VL_DED_COFINS << VL_BC_OPER << CNPJ << INF_COMP;
    }
};

/// Credits received in a merger or a split.
struct TRegistroF800 : Registro {
    static constexpr Codigo codigo{"F800"};
    TextoDoRegistro IND_NAT_EVEN;
    QDate DT_EVEN;
    TextoDoRegistro CNPJ_SUCED, PA_CONT_CRED;
    // Enumerated here, whereas M100 and M500 hold their COD_CRED as text.
    TVEVaCodCred COD_CRED{};
    Currency VL_CRED_PIS, VL_CRED_COFINS, PER_CRED_CIS;

    void Escrever(Linha& linha) const override
    {
        linha << IND_NAT_EVEN << DT_EVEN << CNPJ_SUCED << PA_CONT_CRED << COD_CRED << VL_CRED_PIS << VL_CRED_COFINS
              << PER_CRED_CIS;
    }
};

} // namespace velvora::sped::contribuicoes
