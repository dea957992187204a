// The cheque search. It opens on the current month's cheques that are still to be deposited.
#pragma once

#include "ui/campos_de_periodo.h"
#include "ui/frm_padrao.h"

namespace velvora {

struct Contexto;

ui::Opcoes OpcoesDeStatusDoCheque();

class TFrmCheques : public ui::TFrmPadrao {
public:
    explicit TFrmCheques(Contexto& ctx);

    // The chosen cheque; 0 when none was.
    int sIdCheque = 0;

private:
    void DescreveLista();

    void FormShow() override { Localiza(); }
    void Localiza();

    ClientDataSet cheques_;
    ui::CamposDePeriodo periodo_;
    ui::Controle* porCadastro_ = nullptr;
    ui::Controle* status_ = nullptr;
    ui::Controle* busca_ = nullptr;
    ui::Controle* nome_ = nullptr;
    ui::Grade* lista_ = nullptr;
};

} // namespace velvora
