// Block H: the inventory.
#pragma once

#include "sped/registro.h"
#include "sped/sef2/codigos.h"

namespace velvora::sped::sef2 {

// The lists name record types that are defined further down, so `struct` declares each one in
// place; each list is handed the address of this record.
struct TRegistroSEFH001 : Registro {
    static constexpr Codigo codigo{"H001"};
    TSEFIIIndicadorConteudo IND_DAD = icSemConteudo; ///< without content the whole block is left out
    Filhos<struct TRegistroSEFH020> RegistroH020{this};
    Filhos<struct TRegistroSEFH030> RegistroH030{this};
    Filhos<struct TRegistroSEFH040> RegistroH040{this};
    Filhos<struct TRegistroSEFH050> RegistroH050{this};
    Filhos<struct TRegistroSEFH060> RegistroH060{this};

    // Looks at the flag alone, not at the lists: while IND_DAD stays icSemConteudo, the answer is
    // false even when the lists hold records. The flag has no table of codes, so it is written as
    // its position, 0 with content and 1 without.
    bool TemDados() const override { return IND_DAD == icContConteudo; }
    void Escrever(Linha& linha) const override { linha << IND_DAD; }
};

/// The inventory's totals.
struct TRegistroSEFH020 : Registro {
    static constexpr Codigo codigo{"H020"};
    int IND_DT = 0;
    QDate DT_INV;
    Currency VL_ESTQ, VL_ICMS_REC, VL_IPI_REC, VL_PIS_REC, VL_COFINS_REC, VL_TRIB_NC, VL_ESTQ_NC;
    TextoDoRegistro NUM_LCTO, COD_INF_OBS;

    void Escrever(Linha& linha) const override
    {
        // The order here is the order of the fields in the line. The amounts share one type, so
        // two of them swapped would still compile.
        linha << IND_DT << DT_INV << VL_ESTQ << VL_ICMS_REC << VL_IPI_REC << VL_PIS_REC << VL_COFINS_REC << VL_TRIB_NC
              << VL_ESTQ_NC << NUM_LCTO << COD_INF_OBS;
    }
};

/// An item in stock.
struct TRegistroSEFH030 : Registro {
    static constexpr Codigo codigo{"H030"};
    int IND_POSSE = 0;
    TextoDoRegistro COD_PART;
    int IND_ITEM = 0, COD_NCM = 0;
    TextoDoRegistro COD_ITEM, UNID;
    Currency VL_UNIT, QTD, VL_ITEM, VL_ICMS_REC_I, VL_IPI_REC_I, VL_PIS_REC_I, VL_COFINS_REC_I, VL_TRIB_NC_I;
    TextoDoRegistro COD_INF_OBS;

    void Escrever(Linha& linha) const override
    {
        // An integer cannot hold leading zeros, so the widths restore them: a COD_NCM of 1012100
        // goes out as 01012100. VL_IPI_REC_I is the one amount that passes through Opcional and
        // Casas.
        linha << Zeros(IND_POSSE, 1) << COD_PART << Zeros(IND_ITEM, 1) << Zeros(COD_NCM, 8) << COD_ITEM
              << Zeros(UNID, 2) << VL_UNIT << QTD << VL_ITEM << VL_ICMS_REC_I << Opcional(Casas(VL_IPI_REC_I, 2))
              << VL_PIS_REC_I << VL_COFINS_REC_I << VL_TRIB_NC_I << COD_INF_OBS;
    }
};

/// A subtotal by possession.
struct TRegistroSEFH040 : Registro {
    static constexpr Codigo codigo{"H040"};
    int IND_POSSE = 0;
    Currency VL_SUB_POSSE;

    void Escrever(Linha& linha) const override { linha << Zeros(IND_POSSE, 1) << VL_SUB_POSSE; }
};

/// A subtotal by kind of item.
struct TRegistroSEFH050 : Registro {
    static constexpr Codigo codigo{"H050"};
    int IND_ITEM = 0;
    Currency VL_SUB_ITEM;

    void Escrever(Linha& linha) const override { linha << Zeros(IND_ITEM, 1) << VL_SUB_ITEM; }
};

/// A subtotal by NCM code.
struct TRegistroSEFH060 : Registro {
    static constexpr Codigo codigo{"H060"};
    int COD_NCM = 0;
    Currency VL_SUB_NCM;

    // The same width of 8 as in H030, so that a subtotal and its items show the same code.
    void Escrever(Linha& linha) const override { linha << Zeros(COD_NCM, 8) << VL_SUB_NCM; }
};

} // namespace velvora::sped::sef2
