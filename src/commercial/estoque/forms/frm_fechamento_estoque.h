// Closes the stock of one month, for all products, a group or one product.
#pragma once

#include "ui/frm_padrao.h"

namespace velvora::report {
class Output;
}

namespace velvora {

struct PedidoDeFechamento;
class TDmViduDad;

class TFrmFechamentoEstoque : public ui::TFrmPadrao {
public:
    TFrmFechamentoEstoque(TDmViduDad& dados, report::Output& saida);

private:
    // Kept in the order of the radio options, whose values are read back as this type.
    enum class Alcance { Geral, Grupo, Produto };

    void FormShow() override;
    Alcance AlcanceEscolhido() const;
    void PesquisaProduto();
    PedidoDeFechamento Pedido() const;
    void Confirma();

    TDmViduDad& dados_;
    // Only handed on to the product search.
    report::Output& saida_;
    // The product last chosen in the search, 0 until then. Pedido uses it only for the scope
    // Produto.
    int sIDProduto = 0;

    // The constructor fills these pointers as it lays out the form.
    ui::Controle* alcance_ = nullptr;
    ui::Controle* grupo_ = nullptr;
    ui::Controle* produto_ = nullptr;
    ui::Controle* inicio_ = nullptr;
    ui::Controle* fim_ = nullptr;
    ui::Controle* gravarFechamento_ = nullptr;
    ui::Controle* gravarNoProduto_ = nullptr;
};

} // namespace velvora
