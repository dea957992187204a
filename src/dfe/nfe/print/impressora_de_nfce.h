// The print layout of the NFC-e: the consumer's receipt, whole or summarised, and that of a cancelled sale. With no
// note, each operation takes the first of the component's list.
#pragma once

#include "dfe/nfe/danfe.h"
#include "report/document.h"
#include "report/output.h"

namespace velvora::nfe {

class TVEVaNFeDANFCeFortes final : public TVEVaNFeDANFEClass {
public:
    explicit TVEVaNFeDANFCeFortes(report::Output& saida) : TVEVaNFeDANFEClass("TVEVaNFeDANFCeFortes"), saida_(saida) {}

    void ImprimirDANFE(const TNFe* nota = nullptr) override;
    void ImprimirDANFEResumido(const TNFe* nota = nullptr) override;
    void ImprimirDANFECancelado(const TNFe* nota = nullptr) override;
    void ImprimirDANFEPDF(const TNFe* nota = nullptr) override;
    void ImprimirDANFEResumidoPDF(const TNFe* nota = nullptr) override;

private:
    class CupomDaNFCe Cupom(const TNFe* nota) const;
    void ImprimirVenda(const report::Document& documento);

    report::Output& saida_;
};

} // namespace velvora::nfe
