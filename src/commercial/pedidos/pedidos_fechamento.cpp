// When an order may be finalised, reopened, cancelled or deleted, and what finalising it does.
#include "commercial/pedidos/pedidos.h"

#include "base/erro.h"

namespace velvora {

void Pedidos::ExigeAberto() const
{
    // Cancellation is tested first, so an order that is both cancelled and finalised is reported
    // as cancelled.
    if (Cancelado())
        throw Recusa("Este pedido já se encontra cancelado. Verifique!!!");
    if (Finalizado())
        throw Recusa("Este pedido já se encontra finalizado. Verifique!!!");
}

void Pedidos::ConfereLancamento() const
{
    RecusaMesFechado("DATA_PEDIDO");
    // Reads the type stored in the order, not the one Tipo() takes from the current
    // classification.
    if (CdsPedidos["TIPO_PEDIDO"].As<TipoDePedido>() == TipoDePedido::Orcamento)
        throw Recusa("Orçamentos não podem ser finalizados!!!");
    ExigeAberto();
    if (CdsPedidoItens.IsEmpty())
        throw Recusa("Não é permitido finalizar o pedido sem itens. Verifique!!!");
    // Zero is refused as well: products of 50.00 with a discount of 50.00 cannot be finalised.
    if (CdsPedidos["VALOR_TOTAL"].Money() <= 0)
        throw Recusa("Não é permitido finalizar o pedido com valores zerados ou negativos.");
    if (CdsPedidos["IDCLIENTE"].Int() == 0)
        throw Recusa("É necessário informar o cliente. Verifique");
}

void Pedidos::ConferePagamento() const
{
    // The classification must exist by now, because EfeitosDoFechamento reads from it whether
    // stock is to be moved.
    if (!Classificacao().Exists())
        throw Recusa("É necessário selecionar a classificação do pedido.");
    if (!FormaDePagamento(CdsPedidos["ID_FORMAPAG"]).Exists())
        throw Recusa("É necessário selecionar a forma de pagamento do pedido.");
    ConfereParcelas();
}

void Pedidos::ConfereFinalizacao() const
{
    ConfereLancamento();
    ConferePagamento();
}

void Pedidos::ConfereReabertura() const
{
    // A printed DAV is refused before anything else, so no other condition can make it changeable
    // again.
    if (CdsPedidos["DAV_IMPRESSO"].Int() == 1)
        throw Recusa("Não é permitido alterar DAV Impresso!!!");
    RecusaMesFechado("DATA_PEDIDO");
    if (!Finalizado())
        throw Recusa("Este pedido não esta finalizado. Verifique!!!");
    // Receivables that have already been moved block the reopening. They are found by this order's
    // id and the Receber type, the same pair that EfeitosDoFechamento gives them as origin.
    if (ExisteContaMovimentada(ctx_, Id(), TipoConta::Receber))
        throw Recusa("Não pode liberar pedido com contas quitadas. Verifique!!!");
    if (CdsPedidos["COO"].Int() > 0)
        throw Recusa("Não é permitido retirar confirmação de pedido com cupom fiscal emitido!");
}

void Pedidos::ConfereCancelamento() const
{
    // A finalised order has to be reopened first, which brings in the conditions of
    // ConfereReabertura.
    if (Finalizado())
        throw Recusa("Não pode cancelar pedido finalizado. Verifique!!!");
    if (ExisteContaMovimentada(ctx_, Id(), TipoConta::Receber))
        throw Recusa("Não pode cancelar pedido com contas quitadas. Verifique!!!");
}

void Pedidos::ConfereExclusao() const
{
    // Deletion needs an order that is neither cancelled nor finalised, and the test on its paid
    // receivables still applies after that.
    if (!Aberto())
        throw Recusa("Este pedido já se encontra cancelado ou Confirmado. Verifique!!!");
    if (ExisteContaQuitada(ctx_, Id(), TipoConta::Receber))
        throw Recusa("Há contas a receber geradas por este pedido que estão quitadas. Verifique!!!");
}

Pedidos::Efeitos Pedidos::EfeitosDoFechamento() const
{
    // A pre-sale or a DAV is no sale yet: the coupon that follows it moves the stock and the money.
    const Row pedido = CdsPedidos.Current();
    // Empty effects mean no stock movement and no receivables. Service orders stop here too,
    // because NumeraPreVendaEDav flags them as DAV.
    if (Tipo() == TipoDePedido::PreVenda || pedido["DAV"].Flag())
        return {};

    Efeitos efeitos{.itens = CdsPedidoItens.Rows()};
    // The lines are handed over in either case. Stock goes out only if the classification asks for
    // it, otherwise estoque keeps its default.
    if (Classificacao()["BAIXAR_ESTOQUE"].Flag())
        efeitos.estoque = TipoMovimento::Saida;
    // The payment form determines the receivables, counted from the registration date and adding
    // up to the order's total. The origin ties them to this order for the later checks on
    // reopening, cancelling and deleting.
    efeitos.contas = PelaFormaDePagamento(pedido["ID_FORMAPAG"], {.origem = {TipoConta::Receber, Id()},
                                                                  .idContato = pedido["IDCLIENTE"].Int(),
                                                                  .contato = pedido["CLIENTE"].Text(),
                                                                  .dataBase = pedido["DATA_PEDIDO"].Date(),
                                                                  .total = pedido["VALOR_TOTAL"].Float()});
    return efeitos;
}

} // namespace velvora
