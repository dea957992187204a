// Asks for the period and the fuel of the LMC book, and previews it.
#pragma once

#include "commercial/relatorios/forms/frm_de_relatorio.h"

namespace velvora {

class TFrmLivroLMC : public TFrmDeRelatorio {
public:
    TFrmLivroLMC(TDmViduDad& dados, report::Output& saida);

private:
    report::Document Gera() override;

    ui::Controle* combustivel_ = nullptr;
};

} // namespace velvora
