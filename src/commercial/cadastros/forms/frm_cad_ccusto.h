// The register of the cost centres.
#pragma once

#include "ui/frm_cad_padrao.h"

namespace velvora {

class TDmViduDad;

class TFrmCadCCusto : public ui::TFrmCadPadrao {
public:
    explicit TFrmCadCCusto(TDmViduDad& dados);

private:
    void FormShow() override;
    void FormClose() override;

    TDmViduDad& dados_;
};

} // namespace velvora
