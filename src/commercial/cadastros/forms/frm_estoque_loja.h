// The stock of one product in every company.
#pragma once

#include "ui/frm_padrao.h"

namespace velvora {

struct Contexto;

class TFrmEstoqueLoja : public ui::TFrmPadrao {
public:
    TFrmEstoqueLoja(Contexto& ctx, int idProduto);

private:
    void FormShow() override;

    const int sIDProduto;
    ClientDataSet estoques_;
};

} // namespace velvora
