// The agenda of appointments. It opens on everybody's open appointments of the current month.
#pragma once

#include "ui/frm_cad_padrao.h"

namespace velvora {

class TDmViduDad;

class TFrmAgendaCompromissos : public ui::TFrmCadPadrao {
public:
    explicit TFrmAgendaCompromissos(TDmViduDad& dados);

private:
    void DescrevePesquisa(ui::Painel& pagina);
    void DescreveLancamento(ui::Painel& pagina);

    void FormShow() override;
    void FormClose() override;
    bool PorExecutor() const;
    void Localiza();

    TDmViduDad& dados_;
    ui::Controle* inicio_ = nullptr;
    ui::Controle* fim_ = nullptr;
    ui::Controle* tipoDePesquisa_ = nullptr;
    ui::Controle* executor_ = nullptr;
    ui::Controle* concluido_ = nullptr;
    ui::Grade* lista_ = nullptr;
};

} // namespace velvora
