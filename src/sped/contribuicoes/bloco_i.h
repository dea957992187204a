// Block I: the revenue of financial institutions. It may be filled and written in several passes; each pass frees
// what it wrote under the establishments, so references to those registers end there.
#pragma once

#include "sped/bloco.h"
#include "sped/contribuicoes/comum.h"

namespace velvora::sped::contribuicoes {

/// In this block the origin of a process takes one position, even when there is none.
struct ProcessoDoBlocoI : Processo {
    void Escrever(Linha& linha) const override { (linha << NUM_PROC).RFill(TextoDoCodigo(IND_PROC), 1); }
};

struct TRegistroI001 : TOpenBlocos {
    static constexpr Codigo codigo{"I001"};
    Filhos<struct TRegistroI010> RegistroI010{this};
};

struct TRegistroI010 : Estabelecimento<'I'> {
    static constexpr Codigo codigo{"I010"};
    int IND_ATIV = 0;
    TextoDoRegistro INFO_COMPL;
    Filhos<struct TRegistroI100> RegistroI100{this};

    void Escrever(Linha& linha) const override { linha << Zeros(CNPJ, 14) << Zeros(IND_ATIV, 2) << INFO_COMPL; }
};

/// The revenue of one CST and rate.
struct TRegistroI100 : Registro {
    static constexpr Codigo codigo{"I100"};
    Currency VL_REC;
    TVEVaCstPisCofins CST_PIS_COFINS{};
    Currency VL_TOT_DED_GER, VL_TOT_DED_ESP, VL_BC_PIS, ALIQ_PIS, VL_PIS, VL_BC_COFINS, ALIQ_COFINS, VL_COFINS;
    TextoDoRegistro INFO_COMPL;
    Filhos<struct TRegistroI199> RegistroI199{this};
    Filhos<struct TRegistroI200> RegistroI200{this};

    void Escrever(Linha& linha) const override
    {
        linha << VL_REC << CST_PIS_COFINS << VL_TOT_DED_GER << VL_TOT_DED_ESP << VL_BC_PIS << Valor(ALIQ_PIS, 2, 8)
              << VL_PIS << VL_BC_COFINS << Valor(ALIQ_COFINS, 2, 8) << VL_COFINS << INFO_COMPL;
    }
};

struct TRegistroI199 : ProcessoDoBlocoI {
    static constexpr Codigo codigo{"I199"};
};

/// A part of the revenue or of its deductions.
struct TRegistroI200 : Registro {
    static constexpr Codigo codigo{"I200"};
    TextoDoRegistro NUM_CAMPO, COD_DET;
    Currency DET_VALOR;
    TextoDoRegistro COD_CTA, INFO_COMPL;
    Filhos<struct TRegistroI299> RegistroI299{this};
    Filhos<struct TRegistroI300> RegistroI300{this};

    void Escrever(Linha& linha) const override
    {
        linha << Zeros(NUM_CAMPO, 2) << Zeros(COD_DET, 5) << DET_VALOR << COD_CTA << INFO_COMPL;
    }
};

struct TRegistroI299 : ProcessoDoBlocoI {
    static constexpr Codigo codigo{"I299"};
};

/// That part, broken down by account.
struct TRegistroI300 : Registro {
    static constexpr Codigo codigo{"I300"};
    TextoDoRegistro COD_COMP;
    Currency DET_VALOR;
    TextoDoRegistro COD_CTA, INFO_COMPL;
    Filhos<struct TRegistroI399> RegistroI399{this};

    void Escrever(Linha& linha) const override { linha << COD_COMP << DET_VALOR << COD_CTA << INFO_COMPL; }
};

struct TRegistroI399 : ProcessoDoBlocoI {
    static constexpr Codigo codigo{"I399"};
};

class TBloco_I : public TVEVaSPED {
public:
    explicit TBloco_I(ArquivoSped& arquivo);

    /// Whether the layout of a period that starts on that day has this block.
    static bool Existe(QDate inicio) { return inicio >= QDate(2014, 1, 1); }

private:
    bool Incluido(const Geracao& geracao) const override { return Existe(geracao.DT_INI) && (TemDados() || exigido_); }

    friend class TVEVaSPEDPisCofins;
    bool exigido_ = false; ///< asked for by name, it is written even without data
};

} // namespace velvora::sped::contribuicoes
