// The print layout of the NF-e: the portrait DANFE, the sheet of an event and that of an inutilisation, to the
// preview, the printer or a PDF. Several notes or events go out as one document.
#pragma once

#include "base/erro.h"
#include "dfe/nfe/print/opcoes.h"
#include "report/document.h"
#include "report/output.h"

namespace velvora::nfe {

class EVEVaNFeDANFEFR : public Erro {
public:
    using Erro::Erro;
};

class TVEVaNFeDANFEFR final : public TVEVaNFeDANFEClass, public OpcoesDoRetrato {
public:
    explicit TVEVaNFeDANFEFR(report::Output& saida) : TVEVaNFeDANFEClass("TVEVaNFeDANFEFR"), saida_(saida) {}

    /// Every form is drawn by the program, so these only switch a form on: a blank one, or a design file
    /// (".fr3") that does not exist, is an error.
    static constexpr const char* kEmbutido = "embutido";
    QString FastFile = kEmbutido, FastFileEvento = kEmbutido, FastFileInutilizacao = kEmbutido;
    bool ShowDialog = false;

    /// With no note, those of the list, which may give no page at all.
    report::Document PrepararRelatorioDANFE(const TNFe* nota = nullptr);
    report::Document PrepararRelatorioEvento();
    report::Document PrepararRelatorioInutilizacao();

    void ImprimirDANFE(const TNFe* nota = nullptr) override;
    void ImprimirDANFEResumido(const TNFe* nota = nullptr) override;
    /// The file is named after the last note.
    void ImprimirDANFEPDF(const TNFe* nota = nullptr) override;
    void ImprimirEVENTO(const TNFe* = nullptr) override;
    void ImprimirEVENTOPDF(const TNFe* = nullptr) override;
    void ImprimirINUTILIZACAO(const TNFe* = nullptr) override;
    void ImprimirINUTILIZACAOPDF(const TNFe* = nullptr) override;

private:
    TVEVaNFe& Componente() const;
    std::vector<const TNFe*> Notas(const TNFe* nota) const;
    void Imprimir(const report::Document& documento);

    report::Output& saida_;
};

} // namespace velvora::nfe
