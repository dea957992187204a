// Block A: the documents of services. It may be filled and written in several passes; each pass frees
// what it wrote under the establishments, so references to those registers end there.
#pragma once

#include "sped/bloco.h"
#include "sped/contribuicoes/comum.h"

namespace velvora::sped::contribuicoes {

// Root of the block's tree: the constructor of TBloco_A passes this type to its base.
// Establishments hang from it, documents from each establishment, and texts, processes, import
// payments and items from each document.
struct TRegistroA001 : TOpenBlocos {
    static constexpr Codigo codigo{"A001"};
    Filhos<struct TRegistroA010> RegistroA010{this};
};

// Has no line of its own: Estabelecimento forms it, and the letter is the block it belongs to.
struct TRegistroA010 : Estabelecimento<'A'> {
    static constexpr Codigo codigo{"A010"};
    Filhos<struct TRegistroA100> RegistroA100{this};
};

/// A service document.
struct TRegistroA100 : Registro {
    static constexpr Codigo codigo{"A100"};
    TVEVaIndOper IND_OPER{};
    TVEVaIndEmit IND_EMIT{};
    TextoDoRegistro COD_PART;
    // Only regular and cancelled yield a code in the line. With any other value the code stays
    // blank and the remaining fields are written as for a regular document.
    TVEVaCodSit COD_SIT{};
    TextoDoRegistro SER, SUB, NUM_DOC, CHV_NFSE;
    QDate DT_DOC, DT_EXE_SERV;
    Currency VL_DOC;
    TVEVaIndPgto IND_PGTO{};
    // On a cancelled document each amount is judged alone: with VL_DESC at 0 and VL_PIS at 1.65,
    // the first is left blank and the second is still written.
    Currency VL_DESC, VL_BC_PIS, VL_PIS, VL_BC_COFINS, VL_COFINS, VL_PIS_RET, VL_COFINS_RET, VL_ISS;
    // Each list is built with a pointer to the register that owns it. The element type is declared
    // in place and defined further down, so Filhos cannot need the complete type here.
    Filhos<struct TRegistroA110> RegistroA110{this};
    Filhos<struct TRegistroA111> RegistroA111{this};
    Filhos<struct TRegistroA120> RegistroA120{this};
    Filhos<struct TRegistroA170> RegistroA170{this};

    void Escrever(Linha& linha) const override;
};

/// A complementary text of the document.
struct TRegistroA110 : Registro {
    static constexpr Codigo codigo{"A110"};
    TextoDoRegistro COD_INF, TXT_COMPL;

    void Escrever(Linha& linha) const override { linha << COD_INF << TXT_COMPL; }
};

struct TRegistroA111 : Processo {
    static constexpr Codigo codigo{"A111"};
};

/// The contributions paid on an imported service.
struct TRegistroA120 : Registro {
    static constexpr Codigo codigo{"A120"};
    Currency VL_TOT_SERV, VL_BC_PIS, VL_PIS_IMP;
    QDate DT_PAG_PIS;
    Currency VL_BC_COFINS, VL_COFINS_IMP;
    QDate DT_PAG_COFINS;
    TVEVaLocalExecServico LOC_EXE_SERV{};

    void Escrever(Linha& linha) const override
    {
        // The order of this chain is the order of the fields in the line, so it must follow the
        // layout even where the members are regrouped.
        linha << VL_TOT_SERV << VL_BC_PIS << VL_PIS_IMP << DT_PAG_PIS << VL_BC_COFINS << VL_COFINS_IMP << DT_PAG_COFINS
              << LOC_EXE_SERV;
    }
};

/// An item of the document.
struct TRegistroA170 : Registro {
    static constexpr Codigo codigo{"A170"};
    // Nothing in this struct numbers the items; one left unset is written with 0.
    int NUM_ITEM = 0;
    TextoDoRegistro COD_ITEM, DESCR_COMPL;
    Currency VL_ITEM, VL_DESC;
    TVEVaNatBcCred NAT_BC_CRED{};
    TVEVaIndOrigCred IND_ORIG_CRED{};
    TVEVaCstPis CST_PIS{};
    Currency VL_BC_PIS, ALIQ_PIS, VL_PIS;
    TVEVaCstCofins CST_COFINS{};
    Currency VL_BC_COFINS, ALIQ_COFINS, VL_COFINS;
    TextoDoRegistro COD_CTA, COD_CCUS;

    void Escrever(Linha& linha) const override
    {
        // The two rates pass through Valor with 4, while the amounts go to the line in its default
        // form.
        linha << NUM_ITEM << COD_ITEM << DESCR_COMPL << VL_ITEM << VL_DESC << NAT_BC_CRED << IND_ORIG_CRED << CST_PIS
              << VL_BC_PIS << Valor(ALIQ_PIS, 4) << VL_PIS << CST_COFINS << VL_BC_COFINS << Valor(ALIQ_COFINS, 4)
              << VL_COFINS << COD_CTA << COD_CCUS;
    }
};

class TBloco_A : public TVEVaSPED {
public:
    explicit TBloco_A(ArquivoSped& arquivo);
};

} // namespace velvora::sped::contribuicoes
