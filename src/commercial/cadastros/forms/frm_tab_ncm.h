// Finds an NCM code by its description. While the table is empty, it first offers to load it.
#pragma once

#include "ui/frm_padrao.h"

namespace velvora {

struct Contexto;

class TFrmTabNCM : public ui::TFrmPadrao {
public:
    explicit TFrmTabNCM(Contexto& ctx);

    /// Empty and 0 when nothing was chosen.
    QString sCodigo;
    int sExcecao = 0;

private:
    void FormShow() override;
    void CarregaTabela();
    void Localiza();

    Contexto& ctx_;
    ClientDataSet codigos_;
    ui::Controle* descricao_ = nullptr;
    ui::Grade* lista_ = nullptr;
};

} // namespace velvora
