// The fixed sections of the portrait DANFE, in the arrangement that the tax authority prescribes. A section that the
// note does not have is an empty band.
#pragma once

#include "dfe/nfe/print/dados_do_danfe.h"
#include "report/paginator.h"

namespace velvora::nfe {

class QuadrosDoDANFE {
public:
    QuadrosDoDANFE(const DadosDoDANFE& dados, double largura) : dados_(dados), nota_(dados.nota), largura_(largura) {}

    /// The receipt that the recipient signs, with the line at which it is torn off.
    report::Band Canhoto() const;
    /// Heads every page: the emitter, the number, the key and the protocol.
    report::Band Identificacao(report::PageNumber folha) const;
    report::Band Destinatario() const;
    report::Band Local(const QString& titulo, const TLocal& local) const;
    report::Band Fatura() const;
    report::Band CalculoDoImposto() const;
    report::Band Transporte() const;
    report::Band CalculoDoISSQN() const;

private:
    void Emitente(report::Band& quadro, const QRectF& caixa) const;
    void Titulo(report::Band& quadro, const QRectF& caixa, report::PageNumber folha) const;
    void Chave(report::Band& quadro, const QRectF& caixa) const;
    void Duplicatas(report::Band& quadro) const;

    const DadosDoDANFE& dados_;
    const TNFe& nota_;
    double largura_;
};

} // namespace velvora::nfe
