// Block P: the social security contribution on gross revenue.
#pragma once

#include "sped/bloco.h"
#include "sped/contribuicoes/comum.h"

namespace velvora::sped::contribuicoes {

// Has two separate branches: P010 holds the figures of each establishment, and P200 holds those of
// the whole period, outside any establishment.
struct TRegistroP001 : TOpenBlocos {
    static constexpr Codigo codigo{"P001"};
    Filhos<struct TRegistroP010> RegistroP010{this};
    Filhos<struct TRegistroP200> RegistroP200{this};
};

struct TRegistroP010 : Estabelecimento<'P'> {
    static constexpr Codigo codigo{"P010"};
    Filhos<struct TRegistroP100> RegistroP100{this};
};

/// The contribution on the revenue of one activity.
struct TRegistroP100 : Registro {
    static constexpr Codigo codigo{"P100"};
    // Each P100 carries its own dates; they are not taken from the period of the file.
    QDate DT_INI, DT_FIM;
    Currency VL_REC_TOT_EST;
    TextoDoRegistro COD_ATIV_ECON;
    Currency VL_REC_ATIV_ESTAB, VL_EXC, VL_BC_CONT, ALIQ_CONT, VL_CONT_APU;
    TextoDoRegistro COD_CTA, INFO_COMPL;
    Filhos<struct TRegistroP110> RegistroP110{this};
    Filhos<struct TRegistroP199> RegistroP199{this};

    void Escrever(Linha& linha) const override
    {
        // Base, rate and contribution are written as filled. Nothing here derives one from
        // another, so the caller must keep them consistent.
        linha << DT_INI << DT_FIM << VL_REC_TOT_EST << COD_ATIV_ECON << VL_REC_ATIV_ESTAB << VL_EXC << VL_BC_CONT
              << Valor(ALIQ_CONT, 4) << VL_CONT_APU << COD_CTA << INFO_COMPL;
    }
};

/// A breakdown of one field of P100.
struct TRegistroP110 : Registro {
    static constexpr Codigo codigo{"P110"};
    // Both go out exactly as given, without the zero padding that I200 applies to its fields of
    // the same names.
    TextoDoRegistro NUM_CAMPO, COD_DET;
    Currency DET_VALOR;
    TextoDoRegistro INF_COMPL;

    void Escrever(Linha& linha) const override { linha << NUM_CAMPO << COD_DET << DET_VALOR << INF_COMPL; }
};

/// A lawsuit or administrative process.
struct TRegistroP199 : Registro {
    static constexpr Codigo codigo{"P199"};
    TextoDoRegistro NUM_PROC, IND_PROC;

    void Escrever(Linha& linha) const override { linha << NUM_PROC << IND_PROC; }
};

/// The period's contribution, consolidated.
struct TRegistroP200 : Registro {
    static constexpr Codigo codigo{"P200"};
    // Text, not a date: no conversion is made, so it must already have the form that the layout
    // wants.
    TextoDoRegistro PER_REF;
    Currency VL_TOT_CONT_APU, VL_TOT_AJ_REDUC, VL_TOT_AJ_ACRES, VL_TOT_CONT_DEV;
    TextoDoRegistro COD_REC;
    Filhos<struct TRegistroP210> RegistroP210{this};

    void Escrever(Linha& linha) const override
    {
        // The adjustments under P210 are not summed here. If they amount to 50.00, the matching
        // total must be set to 50.00 by the caller.
        linha << PER_REF << VL_TOT_CONT_APU << VL_TOT_AJ_REDUC << VL_TOT_AJ_ACRES << VL_TOT_CONT_DEV << COD_REC;
    }
};

/// An adjustment to it.
struct TRegistroP210 : Registro {
    static constexpr Codigo codigo{"P210"};
    TextoDoRegistro IND_AJ;
    Currency VL_AJ;
    TextoDoRegistro COD_AJ, NUM_DOC, DESCR_AJ;
    QDate DT_REF;

    void Escrever(Linha& linha) const override { linha << IND_AJ << VL_AJ << COD_AJ << NUM_DOC << DESCR_AJ << DT_REF; }
};

class TBloco_P : public TVEVaSPED {
public:
    // Only a reference to bloco0 is kept, so that block must outlive this one.
    TBloco_P(ArquivoSped& arquivo, const TVEVaSPED& bloco0);

private:
    // The block's own data play no part: with no 0145 counted in block 0 it is left out even when
    // filled, and with one it is included even when empty. Block 0 must have its 0145 registers
    // before this is asked.
    bool Incluido(const Geracao&) const override { return bloco0_.Count("0145") > 0; }

    const TVEVaSPED& bloco0_;
};

} // namespace velvora::sped::contribuicoes
