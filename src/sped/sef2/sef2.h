// Pernambuco's SEF2 file, in one of its two kinds: the fiscal entries (blocks 0, E, H and 9) or the extract of
// documents (0, C and 9). The blocks of the other kind are dropped unwritten.
#pragma once

#include "sped/arquivo_sped.h"
#include "sped/sef2/bloco_0.h"
#include "sped/sef2/bloco_c.h"
#include "sped/sef2/bloco_e.h"
#include "sped/sef2/bloco_h.h"

namespace velvora::sped::sef2 {

class TVEVaSEF2 final : public ArquivoSped {
public:
    class Bloco : public TVEVaSPED {
    public:
        using Condicao = std::function<bool()>;

        Bloco(ArquivoSped& arquivo, std::initializer_list<const TipoDeRegistro*> topo, Codigo encerramento,
              Condicao incluido, Escrita escrita = Escrita::DeUmaVez);

    private:
        friend class TVEVaSEF2;
        using TVEVaSPED::Escrita;

        bool Incluido(const Geracao&) const override { return incluido_(); }

        Condicao incluido_;
    };

    explicit TVEVaSEF2(const Relogio& relogio);

    static QString About();

    TVEVaSEF2Arquivo TipoArquivo = aSEF;
    Bloco Bloco_0, Bloco_C, Bloco_E, Bloco_H;

    // For writing a file piecemeal, after IniciaGeracao. Each first writes the blocks before its own.
    void WriteBloco_0() { WriteBloco(Bloco_0); }
    void WriteBloco_C(bool fechaBloco) { WriteBloco(Bloco_C, fechaBloco); }
    void WriteBloco_E() { WriteBloco(Bloco_E); }
    void WriteBloco_H() { WriteBloco(Bloco_H); }

private:
    /// Here a missing date is only reported.
    void ExigirPeriodo() const override;
    const char* AvisoDeDataFutura() const override;
};

} // namespace velvora::sped::sef2
