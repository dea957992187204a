// The print engine: lays the component's titles out on A4 and sends the pages to the preview, the
// printer, a PDF or an HTML file. Every page is formed first, so a faulty title prints nothing.
#pragma once

#include "base/prompts.h"
#include "boleto/motor_de_impressao.h"
#include "report/output.h"

class QImage;

namespace velvora::boleto {

class ImpressoraDeBoletos final : public TVEVaBoletoFCClass {
public:
    explicit ImpressoraDeBoletos(report::Output& saida) : saida_(saida) {}

    /// Supplies the bank's logo in place of the file ArquivoLogo.
    std::function<void(QImage& logo, int numeroBanco)> OnObterLogo;
    /// Told of each title, while MostrarProgresso is set.
    Progresso OnProgresso = SemProgresso;

private:
    void Emitir(const TVEVaBoleto& boleto, TVEVaBoletoFCFiltro destino) override;
    report::Document Paginar(const TVEVaBoleto& boleto) const;
    QImage CarregaLogo(int numeroBanco) const;

    report::Output& saida_;
};

} // namespace velvora::boleto
