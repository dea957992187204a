// The suppliers of one product, each with its last purchase.
#pragma once

#include "ui/frm_cad_padrao.h"

namespace velvora {

class TDmViduDad;

class TFrmCadProdFornecedor : public ui::TFrmCadPadrao {
public:
    TFrmCadProdFornecedor(TDmViduDad& dados, int idProduto);

private:
    void FormShow() override;
    void FormClose() override;

    TDmViduDad& dados_;
    const int sIDProduto;
    ClientDataSet fornecedores_;
    ui::Grade* lista_ = nullptr;
};

} // namespace velvora
