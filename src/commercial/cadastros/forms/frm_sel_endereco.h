// Offers the known addresses of a postal code. The chosen one is left current in the dataset.
#pragma once

#include "ui/frm_padrao.h"

namespace velvora {

class TFrmSelEndereco : public ui::TFrmPadrao {
public:
    TFrmSelEndereco(Prompts& prompts, ClientDataSet& enderecos);

    bool sOK = false;

private:
    void FormShow() override;
    bool eventFilter(QObject* alvo, QEvent* evento) override;

    ui::Grade& lista_;
};

} // namespace velvora
