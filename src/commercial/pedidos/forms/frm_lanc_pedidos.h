// Where orders, quotes, pre-sales and DAVs are entered, finalised, reopened, cancelled and printed. A whole sale goes
// by keyboard: F2, customer, seller, then code and quantity for each item, and F8 twice.
#pragma once

#include "commercial/documentos/forms/frm_lancamento.h"

namespace velvora {

class Pedidos;

class TFrmLancPedidos : public TFrmLancamento {
public:
    TFrmLancPedidos(TDmViduDad& dados, report::Output& saida);

private:
    // What the code box has settled about the next item.
    struct ProximoItem {
        int produto = 0;
        bool descricaoEditavel = false;
        int cor = 0;
        int tamanho = 0;
        QString nomeDaCor;
        QString textoDoTamanho;
    };

    // frm_lanc_pedidos_leiaute.cpp
    void DescreveLancamento(ui::Painel& pagina);
    void DescreveItens(ui::Painel& pagina);
    void DescrevePagamento(ui::Painel& pagina);
    void DescreveEntrega(ui::Painel& pagina);
    void DescreveContas(ui::Painel& pagina);
    void DescreveSituacao(ui::Painel& painel);

    // frm_lanc_pedidos.cpp
    void FormShow() override;
    void ActIncluirExecute() override;
    void ActExcluirExecute() override;
    void ActConfirmarExecute() override;
    void AbreCondicoes();
    void SaiDoCliente();
    void ConsultaCliente();
    void SaiDoVendedor();
    void CalculaTotalPedido();
    void AtualizaComissao();
    void FinalizaPedido();
    void AlteraNumero();
    void AlteraData();
    void ExigePedido() const;
    void Pesquisa();
    void Imprime();

    // frm_lanc_pedidos_itens.cpp
    void LeCodigo();
    void PesquisaProduto();
    int ProdutoNaCorETamanho(int produto);
    void SaiDoDesconto();
    void LeQuantidade();
    QString DescricaoDoItem() const;
    void LimpaItem();
    bool PodeAlterarItem(const QString& pergunta);

    Pedidos& pedidos_;
    ProximoItem proximo_;
    Currency comissao_;

    ui::Painel* lancamento_ = nullptr;
    ui::Painel* pagamento_ = nullptr;
    ui::Controle* codigo_ = nullptr;
    ui::Controle* descricao_ = nullptr;
    ui::Controle* valorUnitario_ = nullptr;
    ui::Controle* desconto_ = nullptr;
    ui::Controle* quantidade_ = nullptr;
    ui::Controle* comissaoPaga_ = nullptr;
    ui::Controle* totalComComissao_ = nullptr;
};

} // namespace velvora
