// The register of the bank accounts that slips are paid into.
#pragma once

#include "ui/frm_cad_padrao.h"

namespace velvora {

class TDmViduDad;

class TFrmCadBancos : public ui::TFrmCadPadrao {
public:
    explicit TFrmCadBancos(TDmViduDad& dados);

private:
    void DescreveDados(ui::Painel& pagina);

    void FormShow() override;
    void FormClose() override;
    void ActConfirmarExecute() override;

    TDmViduDad& dados_;
};

} // namespace velvora
