// The employees register. It opens empty; F6 lists everybody.
#pragma once

#include "ui/frm_cad_padrao.h"

namespace velvora {

class TDmViduDad;

class TFrmCadFunc : public ui::TFrmCadPadrao {
public:
    explicit TFrmCadFunc(TDmViduDad& dados);

private:
    void DescreveDadosPrincipais(ui::Painel& pagina);
    void DescreveOutrosDados(ui::Painel& pagina);
    void DescreveLista(ui::Painel& pagina);

    void FormShow() override;
    void FormClose() override;
    void ActConfirmarExecute() override;

    TDmViduDad& dados_;
};

} // namespace velvora
