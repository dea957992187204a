// The EFD-Contribuições (PIS/COFINS) file, in the layouts 001 to 003:
//
//     sped.Bloco_C.New<TRegistroC001>().IND_MOV = TVEVaIndMov::imComDados;
//     sped.Bloco_C.New<TRegistroC010>().CNPJ = cnpj;
//     auto& nota = sped.Bloco_C.New<TRegistroC100>(); // hangs under the last establishment
//     ...
//     sped.SaveFileTXT();
#pragma once

#include "sped/arquivo_sped.h"
#include "sped/contribuicoes/bloco_0.h"
#include "sped/contribuicoes/bloco_1.h"
#include "sped/contribuicoes/bloco_a.h"
#include "sped/contribuicoes/bloco_c.h"
#include "sped/contribuicoes/bloco_d.h"
#include "sped/contribuicoes/bloco_f.h"
#include "sped/contribuicoes/bloco_i.h"
#include "sped/contribuicoes/bloco_m.h"
#include "sped/contribuicoes/bloco_p.h"

namespace velvora::sped::contribuicoes {

class TVEVaSPEDPisCofins final : public ArquivoSped {
public:
    explicit TVEVaSPEDPisCofins(const Relogio& relogio) : ArquivoSped(relogio) {}

    static QString About();

    TBloco_0 Bloco_0{*this};
    TBloco_A Bloco_A{*this};
    TBloco_C Bloco_C{*this};
    TBloco_D Bloco_D{*this};
    TBloco_F Bloco_F{*this};
    TBloco_I Bloco_I{*this}; ///< in the file from 2014 on, when it has data
    TBloco_M Bloco_M{*this};
    TBloco_P Bloco_P{*this, Bloco_0}; ///< in the file when block 0 has written a 0145
    TBloco_1 Bloco_1{*this};

    TEventsBloco_C& EventsBloco_C = Bloco_C.Events;

    // For writing a file piecemeal, after IniciaGeracao. Each first writes the blocks before its own.
    void WriteBloco_0() { WriteBloco(Bloco_0); }
    void WriteBloco_A(bool fechaBloco) { WriteBloco(Bloco_A, fechaBloco); }
    void WriteBloco_C(bool fechaBloco) { WriteBloco(Bloco_C, fechaBloco); }
    void WriteBloco_D() { WriteBloco(Bloco_D); }
    void WriteBloco_F() { WriteBloco(Bloco_F); }
    void WriteBloco_I(bool fechaBloco = true);
    void WriteBloco_M() { WriteBloco(Bloco_M); }
    void WriteBloco_P() { WriteBloco(Bloco_P); }
    void WriteBloco_1() { WriteBloco(Bloco_1); }

    /// Empties every block. A generation under way ends too, since its counts are gone.
    void LimpaRegistros() { CancelaGeracao(); }
};

} // namespace velvora::sped::contribuicoes
