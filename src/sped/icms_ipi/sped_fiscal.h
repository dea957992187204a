// The EFD ICMS/IPI file, in the layouts 001 to 011:
//
//     sped.Bloco_C.New<TRegistroC001>().IND_MOV = TVEVaIndMov::imComDados;
//     auto& nota = sped.Bloco_C.New<TRegistroC100>();
//     auto& item = sped.Bloco_C.New<TRegistroC170>(); // hangs under the last note
//     ...
//     sped.SaveFileTXT();
#pragma once

#include "sped/arquivo_sped.h"
#include "sped/icms_ipi/bloco_0.h"
#include "sped/icms_ipi/bloco_1.h"
#include "sped/icms_ipi/bloco_c.h"
#include "sped/icms_ipi/bloco_d.h"
#include "sped/icms_ipi/bloco_e.h"
#include "sped/icms_ipi/bloco_g.h"
#include "sped/icms_ipi/bloco_h.h"
#include "sped/icms_ipi/bloco_k.h"

namespace velvora::sped::icms_ipi {

class TVEVaSPEDFiscal final : public ArquivoSped {
public:
    explicit TVEVaSPEDFiscal(const Relogio& relogio) : ArquivoSped(relogio) {}

    static QString About();

    TBloco_0 Bloco_0{*this};
    TBloco_C Bloco_C{*this};
    TBloco_D Bloco_D{*this};
    TBloco_E Bloco_E{*this};
    TBloco_G Bloco_G{*this};
    TBloco_H Bloco_H{*this};
    TBloco_K Bloco_K{*this};
    TBloco_1 Bloco_1{*this};

    // For writing a file piecemeal, after IniciaGeracao. Each first writes the blocks before its own.
    void WriteBloco_0() { WriteBloco(Bloco_0); }
    void WriteBloco_C(bool fechaBloco) { WriteBloco(Bloco_C, fechaBloco); }
    void WriteBloco_D() { WriteBloco(Bloco_D); }
    void WriteBloco_E() { WriteBloco(Bloco_E); }
    void WriteBloco_G() { WriteBloco(Bloco_G); }
    void WriteBloco_H() { WriteBloco(Bloco_H); }
    void WriteBloco_K() { WriteBloco(Bloco_K); }
    void WriteBloco_1() { WriteBloco(Bloco_1); }

private:
    void Falhar(const QString& mensagem) const override { throw EVEVaSPEDFiscalException(mensagem); }
    void RecusarVazio(const QString& mensagem) const override { Falhar(mensagem); }
};

} // namespace velvora::sped::icms_ipi
