// The window that writes the Sintegra file of the fiscal printers' sales in a period.
#pragma once

#include "fiscal/sintegra/sintegra_da_janela.h"
#include "ui/campos_de_periodo.h"
#include "ui/frm_padrao.h"

namespace velvora::fiscal {

// The constructor must run both Descreve methods before anything calls Pedido, which reads the
// controls without checking for null.
class TFrmSintegra : public ui::TFrmPadrao {
public:
    explicit TFrmSintegra(Contexto& ctx);

private:
    void DescreveIdentificacao(ui::Painel& grupo);
    void DescreveRegistros(ui::Painel& grupo);
    void EscolheArquivo();
    PedidoDeSintegra Pedido() const;
    void GeraArquivo();

    // Held by reference, so the context has to outlive the window.
    Contexto& ctx_;
    ui::CamposDePeriodo periodo_;
    // The controls are null until the layout is described, when each pointer is filled in. The
    // class uses them but does not delete them.
    ui::Controle* arquivo_ = nullptr;
    ui::Controle* estrutura_ = nullptr;
    ui::Controle* natureza_ = nullptr;
    ui::Controle* finalidade_ = nullptr;
    ui::Controle* registro60M_ = nullptr;
    ui::Controle* registro60D_ = nullptr;
    ui::Controle* registro60I_ = nullptr;
    ui::Controle* registro60R_ = nullptr;
    ui::Controle* registro61_ = nullptr;
    ui::Controle* registro61R_ = nullptr;
    ui::Controle* registro75_ = nullptr;
};

} // namespace velvora::fiscal
