// The settings of the CF-e extract that is laid out as a page. The layout itself needs a display and lies in print/.
#pragma once

#include "dfe/sat/extrato.h"

namespace velvora::sat {

enum TVEVaSATExtratoFiltro { fiNenhum, fiPDF, fiHTML };

/// In millimetres.
struct TVEVaSATExtratoMargem {
    int Topo = 2;
    int Esquerda = 2;
    int Fundo = 4;
    int Direita = 2;
};

class TVEVaSATExtratoFortesClass : public TVEVaSATExtratoClass {
public:
    static constexpr int kBobinaDe80mm = 302;

    int LarguraBobina = kBobinaDe80mm; ///< In pixels of 1/96 inch.
    TVEVaSATExtratoMargem Margens;
    int EspacoFinal = 0; ///< In pixels.

    bool MostrarPreview = false;
    bool MostrarSetup = false;
    QString PrinterName; ///< Empty for the default printer.

    /// Any but fiNenhum writes NomeArquivo, relative to the program's folder, and prints nothing.
    TVEVaSATExtratoFiltro Filtro = fiNenhum;
    QString NomeArquivo;
};

} // namespace velvora::sat
