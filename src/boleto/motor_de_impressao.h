// What the component knows of a print engine: its settings, its file names and three operations.
// The engine that draws the slips is in print/, so that remittances and returns need no display.
#pragma once

#include <QString>

namespace velvora::boleto {

class TVEVaBoleto;

enum TVEVaBolLayOut {
    lPadrao,        ///< payer's receipt and compensation slip
    lCarne,         ///< booklet: three slips with a stub to a page
    lFatura,        ///< prints as lPadrao
    lPadraoEntrega, ///< lPadrao under a delivery receipt
};

enum TVEVaBoletoFCFiltro { fiNenhum, fiPDF, fiHTML };

class TVEVaBoletoFCClass {
public:
    TVEVaBoletoFCClass() = default;
    virtual ~TVEVaBoletoFCClass();
    Q_DISABLE_COPY_MOVE(TVEVaBoletoFCClass)

    TVEVaBolLayOut LayOut = lPadrao;
    TVEVaBoletoFCFiltro Filtro = fiNenhum; ///< where Imprimir goes: preview or printer, or a file
    QString NomeArquivo;
    bool MostrarPreview = true;
    bool MostrarSetup = true;
    bool MostrarProgresso = true;
    QString PrinterName;   ///< empty for the default printer
    QString SoftwareHouse; ///< runs up the left margin of the standard layout

    void SetNumCopias(int copias) { numCopias_ = qMax(copias, 1); }
    int NumCopias() const { return numCopias_; }

    /// "Logos" in the program's folder, until another is set.
    void SetDirLogo(const QString& pasta);
    QString DirLogo() const;
    /// The bank's three digits and ".bmp", in DirLogo.
    QString ArquivoLogo() const;

    /// NomeArquivo, in the program's folder unless it names another. When it names no file,
    /// "boleto.pdf" or "boleto.html".
    QString ArquivoDeSaida(TVEVaBoletoFCFiltro filtro) const;

    void Imprimir() { Produzir(Filtro); }
    void GerarPDF() { Produzir(fiPDF); }
    void GerarHTML() { Produzir(fiHTML); }

protected:
    /// The component has at least one title.
    virtual void Emitir(const TVEVaBoleto& boleto, TVEVaBoletoFCFiltro destino) = 0;

private:
    friend class TVEVaBoleto;

    const TVEVaBoleto& ExigirBoleto() const;
    void Produzir(TVEVaBoletoFCFiltro destino);

    TVEVaBoleto* boleto_ = nullptr;
    QString dirLogo_;
    int numCopias_ = 1;
};

} // namespace velvora::boleto
