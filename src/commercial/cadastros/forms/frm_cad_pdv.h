// The register of the cash desks and the identity of their fiscal printers.
#pragma once

#include "ui/frm_cad_padrao.h"

namespace velvora {

class TDmViduDad;

class TFrmCadPDV : public ui::TFrmCadPadrao {
public:
    explicit TFrmCadPDV(TDmViduDad& dados);

private:
    void FormShow() override;
    void FormClose() override;

    TDmViduDad& dados_;
    // Not the shared CdsEmpresa: choosing a company there would also swap the configuration row in use.
    ClientDataSet empresas_;
};

} // namespace velvora
