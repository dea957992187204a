// The components of a composed product.
#pragma once

#include "ui/frm_cad_padrao.h"

namespace velvora {

class TDmViduDad;

class TFrmProdComposto : public ui::TFrmCadPadrao {
public:
    /// With no product nothing can be included.
    explicit TFrmProdComposto(TDmViduDad& dados, int idProduto = 0);

private:
    void FormShow() override;
    void FormClose() override;
    void ActIncluirExecute() override;

    TDmViduDad& dados_;
    const int sIdProduto;
    ClientDataSet componentes_;
};

} // namespace velvora
