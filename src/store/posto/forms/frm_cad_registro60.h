// The register of the reductions Z and their partial totalizers.
#pragma once

#include "ui/campos_de_periodo.h"
#include "ui/frm_cad_padrao.h"

namespace velvora {

class ReducoesZ;

class TFrmCadRegistro60 : public ui::TFrmCadPadrao {
public:
    // `hoje` only sets up the period's fields and is not kept.
    TFrmCadRegistro60(Prompts& prompts, ReducoesZ& reducoes, QDate hoje);

private:
    void DescreveReducao(ui::Painel& reducao);
    void DescreveLista(ui::Painel& lista, QDate hoje);
    void DescreveTotalizadores(ui::Painel& totalizadores);
    void FormShow() override { Pesquisa(); }
    void ActExcluirExecute() override;
    void Pesquisa();
    void GravaTotalizador();
    void RemoveTotalizador();

    // Owns both datasets shown here, so it must outlive the form.
    ReducoesZ& reducoes_;
    ui::CamposDePeriodo periodo_;
    // Like valor_, tied to no dataset field: it holds what is typed until GravaTotalizador passes
    // it on and clears it.
    ui::Controle* situacao_ = nullptr;
    ui::Controle* valor_ = nullptr;
};

} // namespace velvora
