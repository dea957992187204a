// Follows today's sales of each store and cash desk, refreshing by itself.
#pragma once

#include "commercial/estoque/vendas_do_dia.h"
#include "ui/frm_padrao.h"

#include <QTimer>

namespace velvora::report {
class Output;
}

namespace velvora {

class TfrmAcompanhaVenda : public ui::TFrmPadrao {
public:
    TfrmAcompanhaVenda(Contexto& ctx, report::Output& saida);

private:
    void FormShow() override;
    void FormClose() override;
    /// Runs the task with the timer stopped, and starts it again whatever happens.
    void EntreAtualizacoes(const ui::Tarefa& tarefa);

    VendasDoDia vendas_;
    QTimer relogio_;
};

} // namespace velvora
