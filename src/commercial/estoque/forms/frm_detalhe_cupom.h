// Today's coupons of the current cash desk, each with its items and payments.
#pragma once

#include "ui/frm_padrao.h"

namespace velvora::report {
class Output;
}

namespace velvora {

struct Contexto;
class VendasDoDia;

class TFrmDetalheCupom : public ui::TFrmPadrao {
public:
    TFrmDetalheCupom(Contexto& ctx, report::Output& saida, VendasDoDia& vendas);

private:
    void Imprime();

    Contexto& ctx_;
    report::Output& saida_;
    VendasDoDia& vendas_;
};

} // namespace velvora
