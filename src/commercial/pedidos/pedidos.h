// Orders, the one document of every outgoing movement: sales, quotes, pre-sales, DAVs and fiscal coupons. The kind
// comes from the order's classification. Each Dados_ operation reopens its dataset and answers whether it has rows.
//
//     pedidos.Incluir();
//     pedidos.DefineCliente(7);
//     pedidos.IncluiItem({.produto = 12, .quantidade = 3});
//     pedidos.Finalizar();
#pragma once

#include "commercial/documentos/documento_de_mercadorias.h"

namespace velvora {

// classificacao.TIPO and pedido.TIPO_PEDIDO
enum class TipoDePedido { Pedido, Orcamento, PreVenda, Dav, Servico };

// Orders by their date of issue (DATA_ENTREGA), for the fiscal files.
struct PeriodoDePedidos {
    enum class Selecao { CuponsConfirmados, Cupons, Todos }; // the coupons of a fiscal printer, or every order

    QDate inicio;
    QDate fim;
    QString caixa = {}; // empty for every cash desk
    Selecao selecao = Selecao::Todos;
};

struct NovoItem {
    int produto = 0;
    double quantidade = 1;
    Currency descontoUnitario = 0; // a negative one raises the price
    QString descricao = {};        // the product's when empty
    int cor = 0;
    int tamanho = 0;
};

class Pedidos : public DocumentoDeMercadorias {
public:
    static constexpr int digitosDoNumeroSequencial = 10;
    static constexpr int digitosDoNumeroInformado = 6;

    explicit Pedidos(Contexto& ctx);

    enum class Chave { Id, Coo };
    bool Dados_Pedido(int valor, Chave chave = Chave::Id);
    bool Dados_Pedido(const PeriodoDePedidos& periodo);
    bool Dados_PedidoItens(int idPedido);
    bool Dados_PedidoItens(const PeriodoDePedidos& periodo);
    // With `somenteVinculados`, the cheque and card payments linked to a card transaction, unconfirmed ones first.
    bool Dados_PedidoFP(int idPedido, bool somenteVinculados = false);
    bool Dados_PedidoCompItem(int idPedido, int idItem);

    // ---- The header.
    // That of the classification now chosen; the order's own when it is not registered.
    TipoDePedido Tipo() const;
    // Asks until the user gives an unused number or gives up. An order that is already stored is saved.
    bool InformaNumped();
    // Throws Recusa for a missing required field.
    void VerificaCampos() const;
    // Checks and saves the edit in progress, if there is one.
    void GravaCabecalhoPedido();
    // Throws Recusa for an unknown contact.
    void DefineCliente(int idContato);
    void PreencheDadosCliente(const Row& contato);
    void CalculaTotalPedido() { CalculaTotal(); }
    void AlteraData(QDate data);
    // From then on the order cannot be reopened.
    void MarcaImpresso();
    // The twelve sums of bases and amounts over the lines that are not cancelled, named as their columns.
    Row RetornaValoresTributarios(int idPedido) const;

    // ---- The lines. Each operation saves the line and the order's totals, or neither.
    // Throws Recusa for a product that this kind of order may not sell.
    void ConfereProduto(const Row& produto) const;
    // At the product's sale price, or the returned note's unit value in a return to the supplier, less the discount.
    void IncluiItem(const NovoItem& item);
    double PrecoDoItem(const Row& produto) const;
    void CancelaItem();
    void ExcluiItem();

    // ---- The state.
    void ExigeAberto() const override;
    // ConfereFinalizacao is these two, between which the window shows the payment page.
    void ConfereLancamento() const;
    void ConferePagamento() const;
    void ConfereFinalizacao() const override;
    void ConfereReabertura() const override;
    void ConfereCancelamento() const override;
    void ConfereExclusao() const override;

    ClientDataSet& CdsPedidos = cabecalho_;
    // New rows of these belong to the current order, and those of the composition to its current line.
    ClientDataSet& CdsPedidoItens = itens_;
    ClientDataSet CdsPedidoFP;
    ClientDataSet CdsPedidoCompItem;

    // While set, posting an order or a line only renews its record digest.
    bool xAtMD5 = false;
    // While set, a line may exceed the stock.
    bool xSolucaoPendentes = false;

private:
    void NovoPedido();
    void AntesDeGravarPedido();
    void CopiaClassificacao();
    void NumeraPreVendaEDav(TipoDePedido tipo);

    void NovaLinha();
    void AntesDeGravarItem();
    void ValidaItem() const;
    bool NotaEletronica() const;
    Row TributacaoDoItem() const;
    void CalculaItem(const Row& produto, const Row& tributacao);
    // A return to the supplier (a classification of DEVOLUCAO) is booked under the classification's CFOP, with the
    // returned note's taxes.
    bool Devolucao() const;
    Row CompraDevolvida(const Value& produto) const;
    void CalculaDevolucao(const Row& classificacao, const Row& tributacao);
    void CopiaDadosDoCupom(ClientDataSet& destino) const;
    double CargaTributaria() const;

    bool AbreItens(int id) override { return Dados_PedidoItens(id); }
    void Totaliza() override;
    Efeitos EfeitosDoFechamento() const override;
};

} // namespace velvora
