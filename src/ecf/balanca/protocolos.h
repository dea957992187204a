// The families of scales, one row each: how a weight is asked for, waited for and read.
#pragma once

#include "ecf/balanca/respostas.h"
#include "ecf/device/ascii.h"

#include <chrono>

namespace velvora::ecf {

/// Settings store the ordinal.
enum TVEVaBALModelo {
    balNenhum,
    balFilizola,
    balToledo,
    balToledo2090,
    balToledo2180,
    balUrano,
    balLucasTec,
    balMagna,
    balDigitron,
    balMagellan,
    balUranoPOP,
    balLider,
    balRinnert,
    balMuller,
    balSaturno,
    balAFTS,
    balGenerica,
    balLibratek,
};

struct TVEVaBALClass {
    enum class Espera {
        PedirUmaVez,
        PedirAteEstabilizar,
        OuvirAteEstabilizar, ///< the scale sends by itself
        OuvirAteHaverPeso,
    };

    TVEVaBALModelo modelo;
    const char* ModeloStr;
    resposta::Interpretador* interpretar;
    Espera espera = Espera::PedirUmaVez;

    char pedido = ascii::ENQ;
    bool limpaAntesDePedir = true;
    std::chrono::milliseconds pausaAposPedir{200};

    /// For scales that do not say whether they are stable: how many frames, each ended by CR, are compared.
    int quadros = 0;
    /// For scales that may never fall silent: the byte that completes an answer.
    const char* fimDaResposta = nullptr;
    /// Where the weight lies, unless the owner says otherwise.
    int PosIni = 0;
    int PosFim = 0;
};

/// The generic protocol for balNenhum and for an unknown value.
const TVEVaBALClass& ProtocoloDe(TVEVaBALModelo modelo);

} // namespace velvora::ecf
