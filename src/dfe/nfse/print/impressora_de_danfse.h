// The DANFSe layout of the program: the printed form of an NFS-e, to the preview, the printer or a PDF file for each
// note. The service that owns the NFS-e component creates one at start-up and links it.
#pragma once

#include "base/erro.h"
#include "dfe/nfse/danfse.h"
#include "report/document.h"
#include "report/output.h"

namespace velvora::nfse {

class EVEVaNFSeDANFSeFR : public Erro {
public:
    using Erro::Erro;
};

class TVEVaNFSeDANFSeFR final : public TVEVaNFSeDANFSeClass {
public:
    explicit TVEVaNFSeDANFSeFR(report::Output& saida) : TVEVaNFSeDANFSeClass("TVEVaNFSeDANFSeFR"), saida_(saida) {}

    /// The form is drawn by the program, so this only switches it on: a blank one, or a design file (".fr3") that
    /// does not exist, is an error.
    static constexpr const char* kEmbutido = "embutido";
    QString FastFile = kEmbutido;
    int EspessuraBorda = 1;

    /// The pages of that note, or of every note of the component's list in its order, which may be none.
    report::Document PrepararRelatorio(const TNFSe* nota = nullptr) const;

    void ImprimirDANFSe(const TNFSe* nota = nullptr) override;
    /// One file for each note, holding that note's pages only: the note given, or every note of the list. Gives the
    /// first file written.
    QString ImprimirDANFSePDF(const TNFSe* nota = nullptr) override;

    /// Where the PDF of a note goes: named as the component names the note's files, in PathPDF or else in the
    /// component's PathSalvar().
    QString ArquivoPDFDaNota(const TNFSe& nota) const;

private:
    TVEVaNFSe& Componente() const;
    std::vector<const TNFSe*> Notas(const TNFSe* nota) const;
    report::Document Desenhar(const TNFSe& nota) const;

    report::Output& saida_;
};

} // namespace velvora::nfse
