// The register of the product groups and of each group's subgroups.
#pragma once

#include "ui/frm_cad_padrao.h"

namespace velvora {

class TDmProdutos;
class TDmViduDad;

class TFrmCadGrupo : public ui::TFrmCadPadrao {
public:
    explicit TFrmCadGrupo(TDmViduDad& dados);

private:
    void DescreveGrupos(ui::Painel& pagina);
    void DescreveSubGrupos(ui::Painel& pagina);
    void FormShow() override;
    void FormClose() override;

    TDmProdutos& produtos_;
};

} // namespace velvora
