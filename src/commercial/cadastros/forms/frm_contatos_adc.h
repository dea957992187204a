// The further people to talk to at one contact.
#pragma once

#include "ui/frm_cad_padrao.h"

namespace velvora {

class TDmViduDad;

class TFrmContatosADC : public ui::TFrmCadPadrao {
public:
    TFrmContatosADC(TDmViduDad& dados, int idContato);

private:
    void FormShow() override;
    void FormClose() override;

    TDmViduDad& dados_;
    const int sIDContato;
};

} // namespace velvora
