// What the order window does with the order as a whole.
#include "commercial/pedidos/forms/frm_lanc_pedidos.h"

#include "commercial/cadastros/cadastros.h"
#include "commercial/cadastros/dm_clientes.h"
#include "commercial/cadastros/forms/frm_clientes.h"
#include "commercial/dm_vidu_dad.h"
#include "commercial/pedidos/forms/frm_pedidos_consulta.h"
#include "commercial/pedidos/pedidos.h"
#include "commercial/pedidos/print/impressao_do_pedido.h"
#include "report/output.h"
#include "shell/rotinas/comissao.h"

namespace velvora {

void TFrmLancPedidos::FormShow()
{
    // Starts with no order loaded; as in Pesquisa, a real order has an id above 0.
    pedidos_.Abrir(0);
    AbreCondicoes();
    dados_.clientes->Dados_Funcionario();
    Campo("IDCLIENTE").Foca();
}

void TFrmLancPedidos::AbreCondicoes()
{
    dados_.cadastros->Dados_PedidoClassificacao(MovimentoDaClassificacao::Saida);
    dados_.cadastros->Dados_FormaPagto();
}

void TFrmLancPedidos::ActIncluirExecute()
{
    // LimpaItem ends by focusing the code box, so it has to come before the customer box is given
    // the focus.
    LimpaItem();
    pedidos_.Incluir();
    Campo("IDCLIENTE").Foca();
}

void TFrmLancPedidos::ActExcluirExecute()
{
    // Checked first, so an order that may not be deleted is refused before any question.
    // ConfirmaExclusao is reached only after a Yes.
    pedidos_.ConfereExclusao();
    if (prompts_.PerguntaConfirmacao("Confirma a Exclusão deste pedido?") && ConfirmaExclusao())
        pedidos_.Excluir();
}

void TFrmLancPedidos::ActConfirmarExecute()
{
    // A missing field has to stop the confirmation before the base class carries it out. The
    // commission comes last because it is worked out from the order's id, not from the boxes.
    pedidos_.VerificaCampos();
    TFrmLancamento::ActConfirmarExecute();
    AtualizaComissao();
}

void TFrmLancPedidos::SaiDoCliente()
{
    // Outside editing, leaving the box must neither change the customer nor open the search.
    if (!DataWork.IsEditing())
        return;
    if (DataWork["IDCLIENTE"].IsNull())
        ConsultaCliente();
    else
        pedidos_.DefineCliente(DataWork["IDCLIENTE"].Int());
}

void TFrmLancPedidos::ConsultaCliente()
{
    if (const int cliente = EscolheCliente(dados_, saida_); cliente > 0) {
        pedidos_.DefineCliente(cliente);
        Campo("IDCLIENTE").Foca();
    }
}

void TFrmLancPedidos::SaiDoVendedor()
{
    const Value vendedor = DataWork["ID_VENDEDOR"];
    // An order may go without a seller, but a code that is given must exist. The throw also keeps
    // the focus from moving on to the items.
    if (!vendedor.IsNull() && !dados_.clientes->Dados_FuncionarioAux(vendedor.Int()))
        throw Recusa("Código o vendedor não encontrado!");
    codigo_->Foca();
}

void TFrmLancPedidos::CalculaTotalPedido()
{
    if (DataWork.IsEditing())
        pedidos_.CalculaTotalPedido();
}

void TFrmLancPedidos::AtualizaComissao()
{
    comissao_ = CalculaComissaoPedido(dados_.ctx, pedidos_.Id());
}

void TFrmLancPedidos::FinalizaPedido()
{
    pedidos_.ConfereLancamento();
    // The first F8 only brings up the payment, for the user to look over.
    if (!pagamento_->Selecionada())
        Campo("DESCONTO", &DataWork).Foca();
    else if (Finaliza())
        lancamento_->Seleciona();
}

void TFrmLancPedidos::AlteraNumero()
{
    ExigePedido();
    // Renumbering is held to the same conditions as deletion.
    pedidos_.ConfereExclusao();
    pedidos_.InformaNumped();
}

void TFrmLancPedidos::AlteraData()
{
    ExigePedido();
    const auto resposta = prompts_.PedirTexto("Alteração de data do pedido", "Informe a Data \"DD/MM/AAAA\":");
    if (!resposta)
        return;
    const QDate data = LerData(*resposta);
    if (!data.isValid())
        throw Recusa("Data inválida. Verifique!!!");
    pedidos_.AlteraData(data);
}

void TFrmLancPedidos::ExigePedido() const
{
    if (DataWork.IsEmpty())
        throw Recusa("É necessário selecionar o pedido. Verifique!!!");
}

void TFrmLancPedidos::Pesquisa()
{
    TFrmPedidosConsulta consulta(dados_.ctx);
    consulta.ShowModal();
    if (consulta.sIDPedido > 0) {
        pedidos_.Abrir(consulta.sIDPedido);
        // Drops an item half entered for the previous order, which would otherwise be added to
        // this one.
        LimpaItem();
    }
    lancamento_->Seleciona();
}

void TFrmLancPedidos::Imprime()
{
    if (DataWork.IsEmpty())
        return;
    // Saving is what gives a DAV its number.
    pedidos_.GravaCabecalhoPedido();
    saida_.Preview(ImpressaoDoPedido(dados_.ctx, pedidos_));
    // Marked only after the preview call has returned, so a printout that fails leaves the order
    // unmarked.
    pedidos_.MarcaImpresso();
}

} // namespace velvora
