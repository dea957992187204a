// The station's one row of options: whether there is a pump concentrator, and how it is reached.
#pragma once

#include "ui/frm_padrao.h"

namespace velvora {

class TDmPosto;

class TFrmConfigPosto : public ui::TFrmPadrao {
public:
    explicit TFrmConfigPosto(TDmPosto& posto);

private:
    void FormShow() override;
    void FormClose() override;
    void Confirma();

    TDmPosto& posto_;
};

} // namespace velvora
