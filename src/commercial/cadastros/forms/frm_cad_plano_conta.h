// The register of the chart of accounts.
#pragma once

#include "ui/frm_cad_padrao.h"

namespace velvora {

class TDmViduDad;

class TFrmCadPlanoConta : public ui::TFrmCadPadrao {
public:
    explicit TFrmCadPlanoConta(TDmViduDad& dados);

private:
    void FormShow() override;
    void FormClose() override;
    void ActConfirmarExecute() override;

    TDmViduDad& dados_;
};

} // namespace velvora
