// The register of classifications, which give an order or a purchase its kind, fiscal model and effect on the stock.
#pragma once

#include "ui/frm_cad_padrao.h"

namespace velvora {

class Cadastros;
class TDmViduDad;

class TFrmCadClassPedido : public ui::TFrmCadPadrao {
public:
    explicit TFrmCadClassPedido(TDmViduDad& dados);

private:
    void FormShow() override;
    void FormClose() override;
    void ActConfirmarExecute() override;
    /// Again whenever the kind of movement changes, or `sempre`.
    void ListaNaturezas(bool sempre = false);

    Cadastros& cadastros_;
    bool saidasPrimeiro_ = false;
    ui::Grade* lista_ = nullptr;
};

} // namespace velvora
