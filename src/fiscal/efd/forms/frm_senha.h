// Asks for the SPED generator's access password, until it is right or the user gives up.
#pragma once

#include "fiscal/efd/dm_sped.h"
#include "ui/frm_padrao.h"

namespace velvora::fiscal {

class TFrmSenha : public ui::TFrmPadrao {
public:
    explicit TFrmSenha(TDmSPED& sped);

    bool sOK = false;

private:
    ui::Controle* EdtSenha = nullptr;
};

} // namespace velvora::fiscal
