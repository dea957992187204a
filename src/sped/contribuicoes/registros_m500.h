// M500 to M810: the assessment of COFINS.
#pragma once

#include "sped/contribuicoes/apuracao.h"

namespace velvora::sped::contribuicoes {

/// A COFINS credit of the period.
struct TRegistroM500 : Registro {
    static constexpr Codigo codigo{"M500"};
    TextoDoRegistro COD_CRED;
    TVEVaIndCredOri IND_CRED_ORI{};
    // Left empty when no base was given, which Valor can tell from a base of 0; VL_CRED and the
    // other plain amounts have no such state.
    std::optional<Currency> VL_BC_COFINS;
    std::optional<double> ALIQ_COFINS, QUANT_BC_COFINS, ALIQ_COFINS_QUANT;
    Currency VL_CRED, VL_AJUS_ACRES, VL_AJUS_REDUC, VL_CRED_DIFER, VL_CRED_DISP;
    TVEVaIndDescCred IND_DESC_CRED{};
    std::optional<Currency> VL_CRED_DESC;
    Currency SLD_CRED;
    Filhos<struct TRegistroM505> RegistroM505{this};
    Filhos<struct TRegistroM510> RegistroM510{this};

    void Escrever(Linha& linha) const override
    {
        // Field for field the order and forms of M100, under COFINS names. The two share no base
        // beyond Registro, so a changed form has to be entered in both. VL_CRED_DIFER stands where
        // M100 has VL_CRED_DIF.
        linha << COD_CRED << IND_CRED_ORI << Valor(VL_BC_COFINS) << Casas(ALIQ_COFINS, 4)
              << Valor(QUANT_BC_COFINS, 2, 3) << Casas(ALIQ_COFINS_QUANT, 4) << VL_CRED << VL_AJUS_ACRES
              << VL_AJUS_REDUC << VL_CRED_DIFER << VL_CRED_DISP << IND_DESC_CRED << Valor(VL_CRED_DESC) << SLD_CRED;
    }
};

/// A base of the credit.
struct TRegistroM505 : Registro {
    static constexpr Codigo codigo{"M505"};
    TVEVaNatBcCred NAT_BC_CRED{};
    TVEVaCstCofins CST_COFINS{};
    std::optional<Currency> VL_BC_COFINS_TOT, VL_BC_COFINS_CUM, VL_BC_COFINS_NC, VL_BC_COFINS;
    std::optional<double> QUANT_BC_COFINS_TOT, QUANT_BC_COFINS;
    TextoDoRegistro DESC_CRED;

    void Escrever(Linha& linha) const override
    {
        // The four amounts go through Valor and the two quantities through Casas with three
        // decimals, as in M105; M500 itself forms its quantity differently.
        linha << NAT_BC_CRED << CST_COFINS << Valor(VL_BC_COFINS_TOT) << Valor(VL_BC_COFINS_CUM)
              << Valor(VL_BC_COFINS_NC) << Valor(VL_BC_COFINS) << Casas(QUANT_BC_COFINS_TOT, 3)
              << Casas(QUANT_BC_COFINS, 3) << DESC_CRED;
    }
};

// M510 and M620 both take their fields from Ajuste and differ in code and in the type of their
// details.
struct TRegistroM510 : Ajuste {
    static constexpr Codigo codigo{"M510"};
    Filhos<struct TRegistroM515> RegistroM515{this};
};

/// The detail of an adjustment to the credit. Here a missing CST is written "00".
struct TRegistroM515 : Registro {
    static constexpr Codigo codigo{"M515"};
    Currency DET_VALOR_AJ;
    // The empty braces matter here: a CST that is not set must hold a defined value, since it is
    // turned into text when the line is written.
    TVEVaCstCofins CST_COFINS{};
    Currency DET_BC_CRED, DET_ALIQ;
    QDate DT_OPER_AJ;
    TextoDoRegistro DESC_AJ, COD_CTA, INFO_COMPL;

    void Escrever(Linha& linha) const override
    {
        // TextoDoCodigo comes inside Zeros because the filling to two places works on the text of
        // the code; M625 leaves both out.
        linha << DET_VALOR_AJ << Zeros(TextoDoCodigo(CST_COFINS), 2) << Valor(DET_BC_CRED, 3) << Valor(DET_ALIQ, 4, 8)
              << DT_OPER_AJ << DESC_AJ << COD_CTA << INFO_COMPL;
    }
};

// Derives from the same Consolidacao as M200, so a change there alters the PIS and the COFINS
// totals alike.
struct TRegistroM600 : Consolidacao {
    static constexpr Codigo codigo{"M600"};
    Filhos<struct TRegistroM605> RegistroM605{this};
    Filhos<struct TRegistroM610> RegistroM610{this};
};

struct TRegistroM605 : DebitoPorReceita {
    static constexpr Codigo codigo{"M605"};
};

/// The COFINS of one kind of contribution and rate.
struct TRegistroM610 : Registro {
    static constexpr Codigo codigo{"M610"};
    TVEVaCodCont COD_CONT{};
    Currency VL_REC_BRT, VL_BC_CONT;
    std::optional<double> ALIQ_COFINS, QUANT_BC_COFINS, ALIQ_COFINS_QUANT;
    Currency VL_CONT_APUR, VL_AJUS_ACRES, VL_AJUS_REDUC;
    std::optional<Currency> VL_CONT_DIFER, VL_CONT_DIFER_ANT;
    Currency VL_CONT_PER;
    Unico<struct TRegistroM611> RegistroM611{this};
    Filhos<struct TRegistroM620> RegistroM620{this};
    Filhos<struct TRegistroM630> RegistroM630{this};

    void Escrever(Linha& linha) const override
    {
        // Nothing is summed here: VL_CONT_PER is written as set, whatever the adjustments and
        // deferrals before it hold.
        linha << COD_CONT << VL_REC_BRT << VL_BC_CONT << Casas(ALIQ_COFINS, 4) << Casas(QUANT_BC_COFINS, 3)
              << Casas(ALIQ_COFINS_QUANT, 4) << VL_CONT_APUR << VL_AJUS_ACRES << VL_AJUS_REDUC << Valor(VL_CONT_DIFER)
              << Valor(VL_CONT_DIFER_ANT) << VL_CONT_PER;
    }
};

struct TRegistroM611 : ExclusaoDeCooperativa {
    static constexpr Codigo codigo{"M611"};
};

struct TRegistroM620 : Ajuste {
    static constexpr Codigo codigo{"M620"};
    Filhos<struct TRegistroM625> RegistroM625{this};
};

/// The detail of an adjustment to the contribution.
struct TRegistroM625 : Registro {
    static constexpr Codigo codigo{"M625"};
    Currency DET_VALOR_AJ;
    TVEVaCstCofins CST_COFINS{};
    Currency DET_BC_CRED, DET_ALIQ;
    QDate DT_OPER_AJ;
    TextoDoRegistro DESC_AJ, COD_CTA, INFO_COMPL;

    void Escrever(Linha& linha) const override
    {
        // The CST goes to the line directly, without the filling of M515, while the base and rate
        // of the adjustment take the same forms as there.
        linha << DET_VALOR_AJ << CST_COFINS << Valor(DET_BC_CRED, 3) << Valor(DET_ALIQ, 4, 8) << DT_OPER_AJ << DESC_AJ
              << COD_CTA << INFO_COMPL;
    }
};

struct TRegistroM630 : Diferimento {
    static constexpr Codigo codigo{"M630"};
};

// Adds its code to DiferidoAnterior, as M300 does. The payroll record M350 that follows M300 has
// no counterpart here.
struct TRegistroM700 : DiferidoAnterior {
    static constexpr Codigo codigo{"M700"};
};

/// Revenue that bears no COFINS.
struct TRegistroM800 : Registro {
    static constexpr Codigo codigo{"M800"};
    TVEVaCstCofins CST_COFINS{};
    Currency VL_TOT_REC;
    TextoDoRegistro COD_CTA, DESC_COMPL;
    Filhos<struct TRegistroM810> RegistroM810{this};

    /// The first exact match, or null.
    TRegistroM810* LocalizaRegistroM810(const QString& natureza, const QString& conta, const QString& descricao) const;
    void Escrever(Linha& linha) const override { linha << CST_COFINS << VL_TOT_REC << COD_CTA << DESC_COMPL; }
};

struct TRegistroM810 : ReceitaSemContribuicao {
    static constexpr Codigo codigo{"M810"};
};

} // namespace velvora::sped::contribuicoes
