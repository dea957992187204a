// The CF-e extract as a page, for a printer of the system (usually an 80 mm roll), the preview, or a PDF or HTML file.
#pragma once

#include "dfe/sat/extrato.h"
#include "report/output.h"

#include <QImage>

namespace velvora::sat {

enum TVEVaSATExtratoFiltro { fiNenhum, fiPDF, fiHTML };

/// In millimetres.
struct TVEVaSATExtratoMargem {
    int Topo = 2;
    int Esquerda = 2;
    int Fundo = 4;
    int Direita = 2;
};

class TVEVaSATExtratoFortes final : public TVEVaSATExtratoClass {
public:
    explicit TVEVaSATExtratoFortes(report::Output& saida) : saida_(saida) {}

    int LarguraBobina = 302; ///< In pixels of 1/96 inch: 80 mm.
    TVEVaSATExtratoMargem Margens;
    int EspacoFinal = 0; ///< In pixels.
    QImage PictureLogo;

    bool MostrarPreview = false;
    bool MostrarSetup = false;
    QString PrinterName; ///< Empty for the default printer.

    /// Any but fiNenhum writes NomeArquivo, relative to the program's folder, and prints nothing.
    TVEVaSATExtratoFiltro Filtro = fiNenhum;
    QString NomeArquivo;

private:
    void Imprimir(const ConteudoDoExtrato& conteudo) override;
    QString ArquivoDeSaida() const;

    report::Output& saida_;
};

} // namespace velvora::sat
