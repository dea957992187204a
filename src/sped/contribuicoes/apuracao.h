// The lines that the assessments of PIS and of COFINS have in common.
#pragma once

#include "sped/contribuicoes/comum.h"

namespace velvora::sped::contribuicoes {

/// An adjustment to a credit (M110, M510) or to a contribution (M220, M620).
struct Ajuste : Registro {
    TVEVaIndAJ IND_AJ{};
    Currency VL_AJ;
    TVEVaCodAj COD_AJ{};
    TextoDoRegistro NUM_DOC, DESCR_AJ;
    QDate DT_REF;

    void Escrever(Linha& linha) const override { linha << IND_AJ << VL_AJ << COD_AJ << NUM_DOC << DESCR_AJ << DT_REF; }
};

/// The period's contribution, consolidated.
struct Consolidacao : Registro {
    Currency VL_TOT_CONT_NC_PER, VL_TOT_CRED_DESC, VL_TOT_CRED_DESC_ANT, VL_TOT_CONT_NC_DEV, VL_RET_NC, VL_OUT_DED_NC,
        VL_CONT_NC_REC, VL_TOT_CONT_CUM_PER, VL_RET_CUM, VL_OUT_DED_CUM, VL_CONT_CUM_REC, VL_TOT_CONT_REC;

    void Escrever(Linha& linha) const override
    {
        linha << VL_TOT_CONT_NC_PER << VL_TOT_CRED_DESC << VL_TOT_CRED_DESC_ANT << VL_TOT_CONT_NC_DEV << VL_RET_NC
              << VL_OUT_DED_NC << VL_CONT_NC_REC << VL_TOT_CONT_CUM_PER << VL_RET_CUM << VL_OUT_DED_CUM
              << VL_CONT_CUM_REC << VL_TOT_CONT_REC;
    }
};

/// The amount due under one revenue code.
struct DebitoPorReceita : Registro {
    TextoDoRegistro NUM_CAMPO, COD_REC;
    Currency VL_DEBITO;

    void Escrever(Linha& linha) const override { linha << Zeros(NUM_CAMPO, 2) << Zeros(COD_REC, 6) << VL_DEBITO; }
};

/// What a cooperative leaves out of its base.
struct ExclusaoDeCooperativa : Registro {
    TVEVaIndTipCoop IND_TIP_COOP{};
    Currency VL_BC_CONT_ANT_EXC_COOP, VL_EXC_COOP_GER, VL_EXC_ESP_COOP, VL_BC_CONT;

    static bool Vigente(const Geracao& geracao);
    void Escrever(Linha& linha) const override
    {
        linha << IND_TIP_COOP << VL_BC_CONT_ANT_EXC_COOP << VL_EXC_COOP_GER << VL_EXC_ESP_COOP << VL_BC_CONT;
    }
};

/// A contribution deferred on sales to public bodies that are not yet paid.
struct Diferimento : Registro {
    TextoDoRegistro CNPJ;
    Currency VL_VEND, VL_NAO_RECEB, VL_CONT_DIF, VL_CRED_DIF;
    TextoDoRegistro COD_CRED;

    void Escrever(Linha& linha) const override
    {
        linha << CNPJ << VL_VEND << VL_NAO_RECEB << VL_CONT_DIF << VL_CRED_DIF << COD_CRED;
    }
};

/// A contribution deferred in an earlier period and due in this one.
struct DiferidoAnterior : Registro {
    TVEVaCodCont COD_CONT{};
    Currency VL_CONT_APUR_DIFER;
    TVEVaNatCredDesc NAT_CRED_DESC{};
    Currency VL_CRED_DESC_DIFER, VL_CONT_DIFER_ANT;
    TextoDoRegistro PER_APUR;
    QDate DT_RECEB;

    void Escrever(Linha& linha) const override
    {
        linha << COD_CONT << VL_CONT_APUR_DIFER << NAT_CRED_DESC << VL_CRED_DESC_DIFER << VL_CONT_DIFER_ANT << PER_APUR
              << DT_RECEB;
    }
};

/// One nature of the revenue that bears no contribution.
struct ReceitaSemContribuicao : Registro {
    TextoDoRegistro NAT_REC;
    Currency VL_REC;
    TextoDoRegistro COD_CTA, DESC_COMPL;

    void Escrever(Linha& linha) const override { linha << NAT_REC << VL_REC << COD_CTA << DESC_COMPL; }
};

} // namespace velvora::sped::contribuicoes
