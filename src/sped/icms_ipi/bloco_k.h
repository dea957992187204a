// Block K: production and stock control, part of the file from 2016 on. Unlike the other blocks,
// its checks throw and so end the generation.
#pragma once

#include "sped/bloco.h"
#include "sped/icms_ipi/comum.h"

namespace velvora::sped::icms_ipi {

struct TRegistroK001 : TOpenBlocos {
    static constexpr Codigo codigo{"K001"};
    Filhos<struct TRegistroK100> RegistroK100{this};
};

/// A period of stock and production control.
struct TRegistroK100 : Registro {
    static constexpr Codigo codigo{"K100"};
    QDate DT_INI, DT_FIN;
    Filhos<struct TRegistroK200> RegistroK200{this};
    Filhos<struct TRegistroK210> RegistroK210{this};
    Filhos<struct TRegistroK220> RegistroK220{this};
    Filhos<struct TRegistroK230> RegistroK230{this};
    Filhos<struct TRegistroK250> RegistroK250{this};
    Filhos<struct TRegistroK260> RegistroK260{this};
    Filhos<struct TRegistroK270> RegistroK270{this};
    Filhos<struct TRegistroK280> RegistroK280{this};

    void Conferir(const Geracao& geracao) override;
    void Escrever(Linha& linha) const override { linha << DT_INI << DT_FIN; }
};

/// An item's stock at the end of the period.
struct TRegistroK200 : Registro {
    static constexpr Codigo codigo{"K200"};
    QDate DT_EST;
    TextoDoRegistro COD_ITEM;
    double QTD = 0;
    TVEVaIndEstoque IND_EST{};
    TextoDoRegistro COD_PART;

    void Conferir(const Geracao& geracao) override;
    void Escrever(Linha& linha) const override { linha << DT_EST << COD_ITEM << Casas(QTD, 3) << IND_EST << COD_PART; }
};

/// An order to take an item apart.
struct TRegistroK210 : Registro {
    static constexpr Codigo codigo{"K210"};
    QDate DT_INI_OS, DT_FIN_OS;
    TextoDoRegistro COD_DOC_OS, COD_ITEM_ORI;
    double QTD_ORI = 0;
    Filhos<struct TRegistroK215> RegistroK215{this};

    void Conferir(const Geracao& geracao) override;
    void Escrever(Linha& linha) const override
    {
        linha << DT_INI_OS << DT_FIN_OS << COD_DOC_OS << COD_ITEM_ORI << Casas(QTD_ORI, 3);
    }
};

/// An item obtained by taking it apart.
struct TRegistroK215 : Registro {
    static constexpr Codigo codigo{"K215"};
    TextoDoRegistro COD_ITEM_DES;
    double QTD_DES = 0;

    void Escrever(Linha& linha) const override { linha << COD_ITEM_DES << Casas(QTD_DES, 3); }
};

/// Stock moved from one item to another.
struct TRegistroK220 : Registro {
    static constexpr Codigo codigo{"K220"};
    QDate DT_MOV;
    TextoDoRegistro COD_ITEM_ORI, COD_ITEM_DEST;
    double QTD = 0;

    void Conferir(const Geracao& geracao) override;
    void Escrever(Linha& linha) const override { linha << DT_MOV << COD_ITEM_ORI << COD_ITEM_DEST << Casas(QTD, 3); }
};

/// A production order.
struct TRegistroK230 : Registro {
    static constexpr Codigo codigo{"K230"};
    QDate DT_INI_OP, DT_FIN_OP;
    TextoDoRegistro COD_DOC_OP, COD_ITEM;
    double QTD_ENC = 0;
    Filhos<struct TRegistroK235> RegistroK235{this};

    void Conferir(const Geracao& geracao) override;
    void Escrever(Linha& linha) const override
    {
        linha << DT_INI_OP << DT_FIN_OP << COD_DOC_OP << COD_ITEM << Casas(QTD_ENC, 3);
    }
};

/// An input consumed by the order.
struct TRegistroK235 : Registro {
    static constexpr Codigo codigo{"K235"};
    QDate DT_SAIDA;
    TextoDoRegistro COD_ITEM;
    double QTD = 0;
    TextoDoRegistro COD_INS_SUBST;

    void Conferir(const Geracao& geracao) override;
    void Escrever(Linha& linha) const override { linha << DT_SAIDA << COD_ITEM << Casas(QTD, 3) << COD_INS_SUBST; }
};

/// An item made by a third party.
struct TRegistroK250 : Registro {
    static constexpr Codigo codigo{"K250"};
    QDate DT_PROD;
    TextoDoRegistro COD_ITEM;
    double QTD = 0;
    Filhos<struct TRegistroK255> RegistroK255{this};

    void Conferir(const Geracao& geracao) override;
    void Escrever(Linha& linha) const override { linha << DT_PROD << COD_ITEM << Casas(QTD, 3); }
};

/// An input consumed by the third party.
struct TRegistroK255 : Registro {
    static constexpr Codigo codigo{"K255"};
    QDate DT_CONS;
    TextoDoRegistro COD_ITEM;
    double QTD = 0;
    TextoDoRegistro COD_INS_SUBST;

    void Escrever(Linha& linha) const override { linha << DT_CONS << COD_ITEM << Casas(QTD, 3) << COD_INS_SUBST; }
};

/// An item reprocessed or repaired.
struct TRegistroK260 : Registro {
    static constexpr Codigo codigo{"K260"};
    TextoDoRegistro COD_OP_OS, COD_ITEM;
    QDate DT_SAIDA;
    double QTD_SAIDA = 0;
    QDate DT_RET;
    double QTD_RET = 0;
    Filhos<struct TRegistroK265> RegistroK265{this};

    void Conferir(const Geracao& geracao) override;
    void Escrever(Linha& linha) const override
    {
        linha << COD_OP_OS << COD_ITEM << DT_SAIDA << Casas(QTD_SAIDA, 3) << DT_RET << Casas(QTD_RET, 3);
    }
};

/// An input consumed or returned in the repair.
struct TRegistroK265 : Registro {
    static constexpr Codigo codigo{"K265"};
    TextoDoRegistro COD_ITEM;
    double QTD_CONS = 0, QTD_RET = 0;

    void Escrever(Linha& linha) const override { linha << COD_ITEM << Casas(QTD_CONS, 3) << Casas(QTD_RET, 3); }
};

/// A correction to an entry of an earlier period.
struct TRegistroK270 : Registro {
    static constexpr Codigo codigo{"K270"};
    QDate DT_INI_AP, DT_FIN_AP;
    TextoDoRegistro COD_OP_OS, COD_ITEM;
    double QTD_COR_POS = 0, QTD_COR_NEG = 0;
    TextoDoRegistro ORIGEM;
    Filhos<struct TRegistroK275> RegistroK275{this};

    void Escrever(Linha& linha) const override
    {
        linha << DT_INI_AP << DT_FIN_AP << COD_OP_OS << COD_ITEM << Casas(QTD_COR_POS, 3) << Casas(QTD_COR_NEG, 3)
              << ORIGEM;
    }
};

/// A correction to an input of that entry.
struct TRegistroK275 : Registro {
    static constexpr Codigo codigo{"K275"};
    TextoDoRegistro COD_ITEM;
    double QTD_COR_POS = 0, QTD_COR_NEG = 0;
    TextoDoRegistro COD_INS_SUBST;

    void Escrever(Linha& linha) const override
    {
        linha << COD_ITEM << Casas(QTD_COR_POS, 3) << Casas(QTD_COR_NEG, 3) << COD_INS_SUBST;
    }
};

/// A correction to an earlier stock.
struct TRegistroK280 : Registro {
    static constexpr Codigo codigo{"K280"};
    QDate DT_EST;
    TextoDoRegistro COD_ITEM;
    double QTD_COR_POS = 0, QTD_COR_NEG = 0;
    TVEVaIndEstoque IND_EST{};
    TextoDoRegistro COD_PART;

    void Conferir(const Geracao& geracao) override;
    void Escrever(Linha& linha) const override
    {
        linha << DT_EST << COD_ITEM << Casas(QTD_COR_POS, 3) << Casas(QTD_COR_NEG, 3) << IND_EST << COD_PART;
    }
};

class TBloco_K : public TVEVaSPED {
public:
    explicit TBloco_K(ArquivoSped& arquivo);

private:
    bool Incluido(const Geracao& geracao) const override;
};

} // namespace velvora::sped::icms_ipi
