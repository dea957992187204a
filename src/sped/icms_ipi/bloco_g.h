// Block G: the ICMS credit on fixed assets (CIAP), part of the file from 2011 on.
#pragma once

#include "sped/bloco.h"
#include "sped/icms_ipi/comum.h"

namespace velvora::sped::icms_ipi {

struct TRegistroG001 : TOpenBlocos {
    static constexpr Codigo codigo{"G001"};
    Filhos<struct TRegistroG110> RegistroG110{this};
};

/// The balance of ICMS credit on fixed assets over the file's period.
struct TRegistroG110 : Registro {
    static constexpr Codigo codigo{"G110"};
    TextoDoRegistro MODO_CIAP;
    Currency SALDO_IN_ICMS, SALDO_FN_ICMS, SOM_PARC, VL_TRIB_EXP, VL_TOTAL;
    double IND_PER_SAI = 0;
    Currency ICMS_APROP, SOM_ICMS_OC;
    Filhos<struct TRegistroG125> RegistroG125{this};

    void Escrever(Linha& linha) const override;
};

/// A movement of an asset.
struct TRegistroG125 : Registro {
    static constexpr Codigo codigo{"G125"};
    TextoDoRegistro COD_IND_BEM;
    QDate DT_MOV;
    TVEVaMovimentoBens TIPO_MOV{};
    Currency VL_IMOB_ICMS_OP, VL_IMOB_ICMS_ST, VL_IMOB_ICMS_FRT, VL_IMOB_ICMS_DIF;
    int NUM_PARC = 0;
    Currency VL_PARC_PASS, VL_PARC_APROP;
    Filhos<struct TRegistroG126> RegistroG126{this};
    Filhos<struct TRegistroG130> RegistroG130{this};

    void Escrever(Linha& linha) const override;
};

/// A credit instalment of an earlier period.
struct TRegistroG126 : Registro {
    static constexpr Codigo codigo{"G126"};
    QDate DT_INI, DT_FIN;
    int NUM_PARC = 0;
    Currency VL_PARC_PASS, VL_TRIB_OC, VL_TOTAL;
    double IND_PER_SAI = 0;
    Currency VL_PARC_APROP;

    static bool Vigente(const Geracao& geracao) { return Versao(geracao) >= TVEVaCodVer::vlVersao103; }
    void Escrever(Linha& linha) const override
    {
        linha << DT_INI << DT_FIN << Zeros(NUM_PARC, 3) << VL_PARC_PASS << VL_TRIB_OC << VL_TOTAL
              << Casas(IND_PER_SAI, 8) << VL_PARC_APROP;
    }
};

/// The document of the movement.
struct TRegistroG130 : Registro {
    static constexpr Codigo codigo{"G130"};
    TVEVaIndEmit IND_EMIT{};
    TextoDoRegistro COD_PART, COD_MOD, SERIE, NUM_DOC, CHV_NFE_CTE;
    QDate DT_DOC;
    Filhos<struct TRegistroG140> RegistroG140{this};

    void Escrever(Linha& linha) const override
    {
        linha << IND_EMIT << COD_PART << COD_MOD << SERIE << NUM_DOC << CHV_NFE_CTE << DT_DOC;
    }
};

/// An item of that document.
struct TRegistroG140 : Registro {
    static constexpr Codigo codigo{"G140"};
    TextoDoRegistro NUM_ITEM, COD_ITEM;

    void Conferir(const Geracao& geracao) override;
    void Escrever(Linha& linha) const override { linha << Zeros(NUM_ITEM, 3) << COD_ITEM; }
};

class TBloco_G : public TVEVaSPED {
public:
    explicit TBloco_G(ArquivoSped& arquivo);

private:
    bool Incluido(const Geracao& geracao) const override;
};

} // namespace velvora::sped::icms_ipi
