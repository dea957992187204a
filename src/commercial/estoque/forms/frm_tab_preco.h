// The price table: lists products by code, reference, group or supplier, for their prices to be typed over or
// readjusted together.
#pragma once

#include "ui/frm_padrao.h"

namespace velvora {

class TDmProdutos;
class TDmViduDad;
enum class ProdutosARecalcular;

class TFrmTabPreco : public ui::TFrmPadrao {
public:
    explicit TFrmTabPreco(TDmViduDad& dados);

private:
    enum class Selecao { Codigo, Referencia, Grupo, Fornecedor };

    void DescreveSelecao();
    void DescreveReajuste();
    void FormShow() override;
    void FormClose() override;

    Selecao SelecaoEscolhida() const;
    Sql ProdutosSelecionados() const;
    void Reajusta();
    void Recalcula(ProdutosARecalcular escopo);

    TDmViduDad& dados_;
    TDmProdutos& produtos_;
    ui::Acao& ActLocalizar;
    ui::Acao& ActReajustar;
    ui::Acao& ActEncerrar;

    ui::Controle* selecao_ = nullptr;
    ui::Controle* codigo_ = nullptr;
    ui::Controle* grupo_ = nullptr;
    ui::Controle* subgrupo_ = nullptr;
    ui::Controle* fornecedor_ = nullptr;
    ui::Controle* reajustarTodos_ = nullptr;
    ui::Controle* variacao_ = nullptr;
    ui::Controle* percentual_ = nullptr;
    ui::Controle* preco_ = nullptr;
};

} // namespace velvora
