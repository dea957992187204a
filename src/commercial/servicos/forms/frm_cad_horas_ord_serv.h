// Who worked on a service order, when, and what was done.
#pragma once

#include "ui/frm_padrao.h"

namespace velvora {

class OrdensDeServico;
class TDmViduDad;

class TFrmCadHorasOrdServ : public ui::TFrmPadrao {
public:
    TFrmCadHorasOrdServ(TDmViduDad& dados, int idOS);

private:
    void FormShow() override;
    void FormClose() override;
    void Inclui();
    void Exclui();
    void Cancela();

    TDmViduDad& dados_;
    OrdensDeServico& ordens_;
    int sIDOS;
};

} // namespace velvora
