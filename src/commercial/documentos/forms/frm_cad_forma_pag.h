// The register of payment forms: their instalments, and whether they generate accounts.
#pragma once

#include "ui/frm_cad_padrao.h"

namespace velvora {

class Cadastros;
class TDmViduDad;

class TFrmCadFormaPag : public ui::TFrmCadPadrao {
public:
    explicit TFrmCadFormaPag(TDmViduDad& dados);

private:
    void FormShow() override;
    void FormClose() override;

    Cadastros& cadastros_;
    ui::Grade* lista_ = nullptr;
};

} // namespace velvora
