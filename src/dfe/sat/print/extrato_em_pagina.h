// The CF-e extract as a page, for a printer of the system (usually an 80 mm roll), the preview, or a PDF or HTML file.
#pragma once

#include "dfe/sat/opcoes_da_pagina.h"
#include "report/output.h"

#include <QImage>

namespace velvora::sat {

class TVEVaSATExtratoFortes final : public TVEVaSATExtratoFortesClass {
public:
    explicit TVEVaSATExtratoFortes(report::Output& saida) : saida_(saida) {}

    QImage PictureLogo;

private:
    void Imprimir(const ConteudoDoExtrato& conteudo) override;
    QString ArquivoDeSaida() const;

    report::Output& saida_;
};

} // namespace velvora::sat
