// Goes through products by their bar codes, to recompute the sale price from the costs and to add to the stock.
#pragma once

#include "ui/frm_padrao.h"

namespace velvora::report {
class Output;
}

namespace velvora {

class TDmProdutos;
class TDmViduDad;

class TfrmAjustePreco : public ui::TFrmPadrao {
public:
    TfrmAjustePreco(TDmViduDad& dados, report::Output& saida);

private:
    void DescreveProduto(ui::Painel& grupo);
    void FormShow() override;
    void FormClose() override;

    void ProcuraProduto();
    void PesquisaProduto();
    void Salva();
    void Recomeca();

    TDmViduDad& dados_;
    TDmProdutos& produtos_;
    report::Output& saida_;
    ui::Controle* ean_ = nullptr;
    ui::Controle* entrada_ = nullptr;
};

} // namespace velvora
