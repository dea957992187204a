// M100 to M410: the assessment of PIS.
#pragma once

#include "sped/contribuicoes/apuracao.h"

namespace velvora::sped::contribuicoes {

/// A PIS credit of the period.
struct TRegistroM100 : Registro {
    static constexpr Codigo codigo{"M100"};
    TextoDoRegistro COD_CRED;
    TVEVaIndCredOri IND_CRED_ORI{};
    // An optional tells a value that was not given from a zero: an empty VL_BC_PIS and one of 0
    // reach Valor as different arguments.
    std::optional<Currency> VL_BC_PIS;
    // Doubles, so they are not held to the four decimals of a Currency; the number of decimals is
    // settled when the line is written.
    std::optional<double> ALIQ_PIS, QUANT_BC_PIS, ALIQ_PIS_QUANT;
    // None of these is worked out here. Credit, adjustments and balance are written as they stand,
    // so they must agree with one another before the line is formed.
    Currency VL_CRED, VL_AJUS_ACRES, VL_AJUS_REDUC, VL_CRED_DIF, VL_CRED_DISP;
    TVEVaIndDescCred IND_DESC_CRED{};
    std::optional<Currency> VL_CRED_DESC;
    Currency SLD_CRED;
    Filhos<struct TRegistroM105> RegistroM105{this};
    Filhos<struct TRegistroM110> RegistroM110{this};

    void Escrever(Linha& linha) const override
    {
        // QUANT_BC_PIS passes through Valor with 2 and 3 here but through Casas with 3 in M105 and
        // M210, so the same name does not mean the same form.
        linha << COD_CRED << IND_CRED_ORI << Valor(VL_BC_PIS) << Casas(ALIQ_PIS, 4) << Valor(QUANT_BC_PIS, 2, 3)
              << Casas(ALIQ_PIS_QUANT, 4) << VL_CRED << VL_AJUS_ACRES << VL_AJUS_REDUC << VL_CRED_DIF << VL_CRED_DISP
              << IND_DESC_CRED << Valor(VL_CRED_DESC) << SLD_CRED;
    }
};

/// A base of the credit.
struct TRegistroM105 : Registro {
    static constexpr Codigo codigo{"M105"};
    TVEVaNatBcCred NAT_BC_CRED{};
    TVEVaCstPis CST_PIS{};
    std::optional<Currency> VL_BC_PIS_TOT, VL_BC_PIS_CUM, VL_BC_PIS_NC, VL_BC_PIS;
    std::optional<double> QUANT_BC_PIS_TOT, QUANT_BC_PIS;
    TextoDoRegistro DESC_CRED;

    void Escrever(Linha& linha) const override
    {
        linha << NAT_BC_CRED << CST_PIS << Valor(VL_BC_PIS_TOT) << Valor(VL_BC_PIS_CUM) << Valor(VL_BC_PIS_NC)
              << Valor(VL_BC_PIS) << Casas(QUANT_BC_PIS_TOT, 3) << Casas(QUANT_BC_PIS, 3) << DESC_CRED;
    }
};

// Fields and writing are left to Ajuste, shared with M220. The two differ in their details: M115
// and M225 write the CST in different forms.
struct TRegistroM110 : Ajuste {
    static constexpr Codigo codigo{"M110"};
    Filhos<struct TRegistroM115> RegistroM115{this};
};

/// The detail of an adjustment to the credit. Here a missing CST is written "00".
struct TRegistroM115 : Registro {
    static constexpr Codigo codigo{"M115"};
    Currency DET_VALOR_AJ;
    TVEVaCstPis CST_PIS{};
    // Plain Currency rather than an optional, so there is no separate state for a value that was
    // not given.
    Currency DET_BC_CRED, DET_ALIQ;
    QDate DT_OPER_AJ;
    TextoDoRegistro DESC_AJ, COD_CTA, INFO_COMPL;

    void Escrever(Linha& linha) const override
    {
        // The CST is turned into text first and then filled to two places. M225 streams the CST
        // directly, so the two bodies are not interchangeable.
        linha << DET_VALOR_AJ << Zeros(TextoDoCodigo(CST_PIS), 2) << Valor(DET_BC_CRED, 3) << Valor(DET_ALIQ, 4, 8)
              << DT_OPER_AJ << DESC_AJ << COD_CTA << INFO_COMPL;
    }
};

struct TRegistroM200 : Consolidacao {
    static constexpr Codigo codigo{"M200"};
    Filhos<struct TRegistroM205> RegistroM205{this};
    Filhos<struct TRegistroM210> RegistroM210{this};
};

struct TRegistroM205 : DebitoPorReceita {
    static constexpr Codigo codigo{"M205"};
};

/// The PIS of one kind of contribution and rate.
struct TRegistroM210 : Registro {
    static constexpr Codigo codigo{"M210"};
    TVEVaCodCont COD_CONT{};
    Currency VL_REC_BRT, VL_BC_CONT;
    std::optional<double> ALIQ_PIS, QUANT_BC_PIS, ALIQ_PIS_QUANT;
    Currency VL_CONT_APUR, VL_AJUS_ACRES, VL_AJUS_REDUC;
    // Optional, unlike VL_CONT_PER below: a deferral that was not given stays distinct from one of
    // zero.
    std::optional<Currency> VL_CONT_DIFER, VL_CONT_DIFER_ANT;
    Currency VL_CONT_PER;
    // Held in an Unico, whereas M220 and M230 sit in Filhos.
    Unico<struct TRegistroM211> RegistroM211{this};
    Filhos<struct TRegistroM220> RegistroM220{this};
    Filhos<struct TRegistroM230> RegistroM230{this};

    void Escrever(Linha& linha) const override
    {
        linha << COD_CONT << VL_REC_BRT << VL_BC_CONT << Casas(ALIQ_PIS, 4) << Casas(QUANT_BC_PIS, 3)
              << Casas(ALIQ_PIS_QUANT, 4) << VL_CONT_APUR << VL_AJUS_ACRES << VL_AJUS_REDUC << Valor(VL_CONT_DIFER)
              << Valor(VL_CONT_DIFER_ANT) << VL_CONT_PER;
    }
};

struct TRegistroM211 : ExclusaoDeCooperativa {
    static constexpr Codigo codigo{"M211"};
};

struct TRegistroM220 : Ajuste {
    static constexpr Codigo codigo{"M220"};
    Filhos<struct TRegistroM225> RegistroM225{this};
};

/// The detail of an adjustment to the contribution.
struct TRegistroM225 : Registro {
    static constexpr Codigo codigo{"M225"};
    Currency DET_VALOR_AJ;
    TVEVaCstPis CST_PIS{};
    Currency DET_BC_CRED, DET_ALIQ;
    QDate DT_OPER_AJ;
    TextoDoRegistro DESC_AJ, COD_CTA, INFO_COMPL;

    void Escrever(Linha& linha) const override
    {
        linha << DET_VALOR_AJ << CST_PIS << Valor(DET_BC_CRED, 3) << Valor(DET_ALIQ, 4, 8) << DT_OPER_AJ << DESC_AJ
              << COD_CTA << INFO_COMPL;
    }
};

struct TRegistroM230 : Diferimento {
    static constexpr Codigo codigo{"M230"};
};

struct TRegistroM300 : DiferidoAnterior {
    static constexpr Codigo codigo{"M300"};
};

/// The PIS on the payroll.
struct TRegistroM350 : Registro {
    static constexpr Codigo codigo{"M350"};
    Currency VL_TOT_FOL, VL_EXC_BC, VL_TOT_BC, ALIQ_PIS_FOL, VL_TOT_CONT_FOL;

    // Keyed to the payroll total alone: zero or a negative total gives false even when the other
    // amounts are filled, 0.01 gives true. The generation is unnamed because it plays no part.
    bool Presente(const Geracao&) const override { return VL_TOT_FOL > 0; }
    void Escrever(Linha& linha) const override
    {
        linha << VL_TOT_FOL << VL_EXC_BC << VL_TOT_BC << ALIQ_PIS_FOL << VL_TOT_CONT_FOL;
    }
};

/// Revenue that bears no PIS.
struct TRegistroM400 : Registro {
    static constexpr Codigo codigo{"M400"};
    TVEVaCstPis CST_PIS{};
    Currency VL_TOT_REC;
    TextoDoRegistro COD_CTA, DESC_COMPL;
    Filhos<struct TRegistroM410> RegistroM410{this};

    /// The first exact match, or null.
    TRegistroM410* LocalizaRegistroM410(const QString& natureza, const QString& conta, const QString& descricao) const;
    // The CST is streamed directly, as in M225, not filled with Zeros as in M115.
    void Escrever(Linha& linha) const override { linha << CST_PIS << VL_TOT_REC << COD_CTA << DESC_COMPL; }
};

struct TRegistroM410 : ReceitaSemContribuicao {
    static constexpr Codigo codigo{"M410"};
};

} // namespace velvora::sped::contribuicoes
