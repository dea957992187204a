// The PIS and COFINS details that blocks C and D write alike under their utility, transport and telephone documents.
#pragma once

#include "sped/contribuicoes/comum.h"

namespace velvora::sped::contribuicoes {

/// The PIS credit on a bill received.
struct PisDeContaRecebida : Registro {
    TVEVaCstPis CST_PIS{};
    Currency VL_ITEM;
    TVEVaNatBcCred NAT_BC_CRED{};
    Currency VL_BC_PIS, ALIQ_PIS, VL_PIS;
    TextoDoRegistro COD_CTA;

    void Escrever(Linha& linha) const override
    {
        linha << CST_PIS << VL_ITEM << NAT_BC_CRED << VL_BC_PIS << Casas(ALIQ_PIS, 4) << VL_PIS << COD_CTA;
    }
};

/// The COFINS credit on a bill received.
struct CofinsDeContaRecebida : Registro {
    TVEVaCstCofins CST_COFINS{};
    Currency VL_ITEM;
    TVEVaNatBcCred NAT_BC_CRED{};
    Currency VL_BC_COFINS, ALIQ_COFINS, VL_COFINS;
    TextoDoRegistro COD_CTA;

    void Escrever(Linha& linha) const override
    {
        linha << CST_COFINS << VL_ITEM << NAT_BC_CRED << VL_BC_COFINS << Casas(ALIQ_COFINS, 4) << VL_COFINS << COD_CTA;
    }
};

/// The PIS on a day's documents issued.
struct PisConsolidado : Registro {
    TVEVaCstPis CST_PIS{};
    Currency VL_ITEM, VL_BC_PIS, ALIQ_PIS, VL_PIS;
    TextoDoRegistro COD_CTA;

    void Escrever(Linha& linha) const override
    {
        linha << CST_PIS << VL_ITEM << VL_BC_PIS << Casas(ALIQ_PIS, 4) << VL_PIS << COD_CTA;
    }
};

/// The COFINS on a day's documents issued.
struct CofinsConsolidada : Registro {
    TVEVaCstCofins CST_COFINS{};
    Currency VL_ITEM, VL_BC_COFINS, ALIQ_COFINS, VL_COFINS;
    TextoDoRegistro COD_CTA;

    void Escrever(Linha& linha) const override
    {
        linha << CST_COFINS << VL_ITEM << VL_BC_COFINS << Casas(ALIQ_COFINS, 4) << VL_COFINS << COD_CTA;
    }
};

} // namespace velvora::sped::contribuicoes
