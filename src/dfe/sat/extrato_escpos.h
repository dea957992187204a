// The CF-e extract on a receipt printer, written in that printer's tag language.
#pragma once

#include "dfe/sat/extrato.h"

namespace velvora::escpos {
class TVEVaPosPrinter;
}

namespace velvora::sat {

enum TAutoSimNao { rAuto, rSim, rNao };

class TVEVaSATExtratoESCPOS final : public TVEVaSATExtratoClass {
public:
    escpos::TVEVaPosPrinter* PosPrinter = nullptr; ///< It must outlive the prints.
    bool ImprimeEmUmaLinha = true;
    bool ImprimeDescAcrescItem = true;
    bool UsaCodigoEanImpressao = false;
    TAutoSimNao ImprimeChaveEmUmaLinha = rAuto;

private:
    void Imprimir(const ConteudoDoExtrato& conteudo) override;
};

} // namespace velvora::sat
