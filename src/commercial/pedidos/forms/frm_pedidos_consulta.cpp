/*
 * Describes the order search to the generic document search form, which receives the query, the
 * search kinds and the grid columns as data and gives the chosen id back through sIDPedido. What
 * is added here is today's date as the starting period and the zero padding of a typed order
 * number when the text field is left.
 */
#include "commercial/pedidos/forms/frm_pedidos_consulta.h"

#include "base/texto.h"
#include "commercial/pedidos/pedidos.h"

namespace velvora {

TFrmPedidosConsulta::TFrmPedidosConsulta(Contexto& ctx)
    : TFrmConsultaDeDocumentos(
          ctx,
          {.titulo = "Consulta de Pedidos",
           .select = "select id, pedido_num, data_pedido, data_entrega, valor_total, cliente from pedido",
           .colunaDaData = "data_pedido",
           .colunaDaOutraData = "data_entrega",
           .legendaDaOutraData = "Data Entrega Pedido",
           .tipos = {{"0 - Código do Pedido", Busca::Id, "id"},
                     {"1 - Número do Pedido", Busca::Numero, "pedido_num"},
                     {"2 - Código do Cliente", Busca::CodigoNoPeriodo, "idcliente"},
                     {"3 - Nome do Cliente", Busca::NomeNoPeriodo, "cliente"},
                     {"4 - Código do Vendedor", Busca::CodigoNoPeriodo, "id_vendedor"}},
           .colunas = {{"Número", "PEDIDO_NUM"},
                       {"Cliente", "CLIENTE"},
                       {"Cadastro", "DATA_PEDIDO"},
                       {"Entrega", "DATA_ENTREGA"},
                       {"Valor Total", "VALOR_TOTAL"}}},
          sIDPedido)
{
    texto_->AoSair = [this] { CompletaNumero(); };
}

void TFrmPedidosConsulta::FormShow()
{
    TFrmConsultaDeDocumentos::FormShow();
    // Set after the base class has prepared the form, so today is the period that stands when the
    // window opens.
    periodo_.Define({ctx_.relogio.DataAtual(), ctx_.relogio.DataAtual()});
    texto_->Foca();
}

void TFrmPedidosConsulta::CompletaNumero()
{
    // Codes and names must stay as typed; only the order number is stored with leading zeros.
    if (BuscaEscolhida() != Busca::Numero)
        return;
    // The width must match the way the number was stored: 123 becomes 0000000123 with sequential
    // numbering and 000123 with typed numbers.
    texto_->Define(ZerosEsquerda(texto_->Texto(), ctx_.config.NumPedidoSequencial ? Pedidos::digitosDoNumeroSequencial
                                                                                  : Pedidos::digitosDoNumeroInformado));
}

} // namespace velvora
