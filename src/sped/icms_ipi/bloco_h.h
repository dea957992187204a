// Block H: the physical inventory.
#pragma once

#include "sped/bloco.h"
#include "sped/icms_ipi/comum.h"

namespace velvora::sped::icms_ipi {

// Root of the block: inventories hang from it, items from each inventory, and ICMS details from
// each item.
struct TRegistroH001 : TOpenBlocos {
    static constexpr Codigo codigo{"H001"};
    Filhos<struct TRegistroH005> RegistroH005{this};
};

/// An inventory.
struct TRegistroH005 : Registro {
    static constexpr Codigo codigo{"H005"};
    QDate DT_INV;
    Currency VL_INV;
    // Reaches the line only from version 104 and for periods ending on or after 01/07/2012.
    TVEVaMotInv MOT_INV{};
    Filhos<struct TRegistroH010> RegistroH010{this};

    void Escrever(Linha& linha) const override;
};

/// An item in stock.
struct TRegistroH010 : Registro {
    static constexpr Codigo codigo{"H010"};
    TextoDoRegistro COD_ITEM, UNID;
    // Kept as doubles and written with 3 decimal places for the quantity and 6 for the unit price.
    double QTD = 0, VL_UNIT = 0;
    Currency VL_ITEM;
    TVEVaIndProp IND_PROP{};
    TextoDoRegistro COD_PART, TXT_COMPL, COD_CTA;
    // Written only when the file starts in 2015 or later.
    double VL_ITEM_IR = 0;
    Filhos<struct TRegistroH020> RegistroH020{this};

    // A pointer to member, not a value: applied to an item, it yields that item's COD_ITEM.
    static constexpr auto chave = &TRegistroH010::COD_ITEM;
    void Escrever(Linha& linha) const override;
};

/// The ICMS on the item's stock.
struct TRegistroH020 : Registro {
    static constexpr Codigo codigo{"H020"};
    TextoDoRegistro CST_ICMS;
    Currency BC_ICMS, VL_ICMS;

    static bool Vigente(const Geracao& geracao)
    {
        // Tests the start date, whereas MOT_INV tests the end. A version 104 file from 01/06/2012
        // to 31/07/2012 writes the reason but has no H020.
        return Versao(geracao) >= TVEVaCodVer::vlVersao104 && geracao.DT_INI >= QDate(2012, 7, 1);
    }
    void Escrever(Linha& linha) const override { linha << CST_ICMS << BC_ICMS << VL_ICMS; }
};

class TBloco_H : public TVEVaSPED {
public:
    explicit TBloco_H(ArquivoSped& arquivo);
};

} // namespace velvora::sped::icms_ipi
