// The search and the report of service orders, both by period and status.
#pragma once

#include "commercial/servicos/ordens_de_servico.h"
#include "ui/campos_de_periodo.h"
#include "ui/frm_padrao.h"

namespace velvora::report {
class Output;
}

namespace velvora {

class TDmViduDad;

// The six that an order can have, as "0 - Lançada" and so on.
ui::Opcoes OpcoesDeStatusOS();

// Starts on the current month and every status.
class TFrmFiltroDeOrdens : public ui::TFrmPadrao {
protected:
    TFrmFiltroDeOrdens(Contexto& ctx, const QString& titulo);

    Periodo Dias() const { return periodo_.Valor(); }
    StatusOS Status() const { return status_->Valor().As<StatusOS>(); }

private:
    ui::CamposDePeriodo periodo_;
    ui::Controle* status_ = nullptr;
};

// The order under the cursor stays the current row of CdsOS.
class TFrmConsOrdServ : public TFrmFiltroDeOrdens {
public:
    explicit TFrmConsOrdServ(TDmViduDad& dados);

private:
    ui::Grade* grade_ = nullptr;
};

class TFrmRelOrdServ : public TFrmFiltroDeOrdens {
public:
    TFrmRelOrdServ(Contexto& ctx, report::Output& saida);
};

} // namespace velvora
