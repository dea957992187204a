// The order window's pages, actions and menus.
#include "commercial/pedidos/forms/frm_lanc_pedidos.h"

#include "commercial/cadastros/cadastros.h"
#include "commercial/cadastros/dm_clientes.h"
#include "commercial/cadastros/forms/frm_cad_produtos.h"
#include "commercial/cadastros/forms/frm_produtos.h"
#include "commercial/dm_vidu_dad.h"
#include "commercial/documentos/forms/frm_cad_class_pedido.h"
#include "commercial/documentos/forms/frm_cad_forma_pag.h"
#include "commercial/pedidos/pedidos.h"

namespace velvora {

using namespace ui;

// The base class is built before pedidos_, so its arguments come from dados.pedidos and not from
// the member. The body then builds the pages in the order their tabs appear. lancamento_ and
// pagamento_ are kept because finalising has to move between those two pages, while the other
// pages are only described once.
TFrmLancPedidos::TFrmLancPedidos(TDmViduDad& dados, report::Output& saida)
    : TFrmLancamento(dados, saida, "Lançamentos de Pedidos/Orçamentos", *dados.pedidos, dados.pedidos->CdsPedidos,
                     "pedido"),
      pedidos_(*dados.pedidos)
{
    ActPesquisar.AoExecutar([this] { Pesquisa(); });
    ActRelatorio.Legenda("F7 - &Imprimir").AoExecutar([this] { Imprime(); });

    lancamento_ = &Corpo().Aba("Lançamento");
    DescreveLancamento(*lancamento_);
    DescreveItens(*lancamento_);
    pagamento_ = &Corpo().Aba("Pagamento");
    DescrevePagamento(*pagamento_);
    DescreveEntrega(Corpo().Aba("Endereço de Entrega"));
    DescreveContas(Corpo().Aba("Contas a Receber"));
    DescreveSituacao(Rodape());
    BotoesHorizontais();

    // The commission is worked out again whenever another order becomes current. Otherwise the
    // value in comissao_ would still be that of the order shown before.
    AoRolar(DataWork, [this] { AtualizaComissao(); });
    // Neither value is a column of the order, so a refresh has to push them into their controls.
    // The second is only a display sum: a VALOR_TOTAL of 200.00 with a comissao_ of 10.00 shows
    // 210.00, and the order itself still holds 200.00.
    AoAtualizar([this] {
        comissaoPaga_->Define(comissao_);
        totalComComissao_->Define(DataWork["VALOR_TOTAL"].Money() + comissao_);
    });
    Tamanho(1180, 690);
}

void TFrmLancPedidos::DescreveLancamento(Painel& pagina)
{
    Painel& cliente = pagina.GrupoAoLado("Identificação do Cliente").HabilitadoSe(EstaAberto());
    cliente.Codigo("Cliente *", "IDCLIENTE", "Consultar Cliente", [this] { ConsultaCliente(); });
    cliente.AoSair([this] { SaiDoCliente(); });
    cliente.BotaoAoLado("Cadastro de Cliente", icone::Incluir, [this] {
        // The new contact's id goes through DefineCliente, which also copies the name, delivery
        // address and tax registrations. That leaves the order in edit, and nothing is stored
        // until the header is saved.
        CadastraContato([this](int id) { pedidos_.DefineCliente(id); }, TipoContato::Cliente);
    });
    cliente.Campo("Nome do Cliente", "CLIENTE").SomenteLeitura();
    // This field and the list below share ID_VENDEDOR: one takes the code, the other finds it by
    // name. A change in either is a change to the same value.
    cliente.Linha().Campo("Vendedor *", "ID_VENDEDOR").AoSair([this] { SaiDoVendedor(); });
    cliente.Lista("Nome do Vendedor", "ID_VENDEDOR", dados_.clientes->CdsFuncionarios, "ID", {"NOME"}).Estica();

    Painel& pedido = pagina.GrupoAoLado("Dados do Pedido");
    pedido.Campo("Pedido Nº *", "PEDIDO_NUM").SomenteLeitura().Largura(13);
    pedido.Campo("Num. DAV", "NUMDAV").SomenteLeitura().Largura(13);
    pedido.Campo("Num PV.", "NUMPV").SomenteLeitura().Largura(13);
    pedido.Linha().Campo("ID", "ID").SomenteLeitura().Largura(13);
    // The issue date and time live in DATA_ENTREGA and HORA_ENTREGA. DATA_PEDIDO and HORA_PEDIDO
    // hold the registration moment and are shown in the footer, so the two pairs must not be
    // swapped.
    pedido.Campo("Data Emissão", "DATA_ENTREGA").SomenteLeitura().Largura(13);
    pedido.Campo("Hora Emissão", "HORA_ENTREGA").SomenteLeitura().Largura(13);
}

void TFrmLancPedidos::DescreveItens(Painel& pagina)
{
    // Nothing is deleted unless PodeAlterarItem agrees, and it is given the question to put to the
    // user. Cancelling goes through the same gate with its own wording.
    Acao& excluir = NovaAcao("Excluir Item", icone::Excluir, [this] {
        if (PodeAlterarItem("Confirma a exclusão do item?"))
            pedidos_.ExcluiItem();
    });
    Acao& cancelar = NovaAcao("Cancelar item do pedido DAV", icone::Cancelar, [this] {
        if (PodeAlterarItem("Confirma o cancelamento do item?"))
            pedidos_.CancelaItem();
    });
    Grade& itens = pagina.Grade(pedidos_.CdsPedidoItens, {{"Código", "IDPRODUTO"},
                                                          {"Descrição", "DESCRICAO"},
                                                          Coluna("Quant", "QUANTIDADE").Casas(3),
                                                          {"Valor", "VALOR"},
                                                          {"Desc", "DESCONTO"},
                                                          {"Valor Total", "VALOR_TOTAL"},
                                                          {"CST", "CST"},
                                                          {"CFOP", "CFOP"},
                                                          Coluna("Base ICMS", "BASE_ICMS").Casas(2),
                                                          Coluna("Alíq. ICMS", "ALIQ_ICMS").Casas(2),
                                                          Coluna("Valor ICMS", "VALOR_ICMS").Casas(2),
                                                          {"Canc.", "CANCELADO"}});
    // The grid stays enabled, so that a long finalised order can still be scrolled through.
    itens.Menu({&excluir.Tecla(Qt::Key_Delete).HabilitadaSe(EstaAberto()), &cancelar.HabilitadaSe(EstaAberto())});
    // A cancelled line stays listed, in grey, although RetornaValoresTributarios leaves it out of
    // the order's tax sums. A default QColor is an invalid colour, which gives the other lines no
    // colour of their own.
    itens.CorDaLinha([](const Row& item) { return item["CANCELADO"].Flag() ? QColor(Qt::gray) : QColor(); });

    Painel& item = pagina.Grupo("Pesquisa de Itens");
    // The entry row works on members of the form and not on columns of CdsPedidoItens, so typing
    // here does not edit the line selected in the grid.
    item.Codigo("Código do Produto", codigo_, "...", [this] { PesquisaProduto(); }).Limite(14);
    item.AoEnter([this] { LeCodigo(); }).AoTeclar(Qt::Key_Escape, [this] { LimpaItem(); });
    // Any change to the code drops the product found for the previous one. If product 12 was read
    // and the text is then altered, produto is 0 until a code is read again, so the old product
    // cannot go in under the new text.
    item.AoMudar([this] { proximo_.produto = 0; });
    // The condition is a function and not a value, because descricaoEditavel belongs to the
    // product being entered and changes from one entry to the next.
    item.Campo("Descrição", descricao_).Estica().SomenteLeituraSe([this] { return !proximo_.descricaoEditavel; });
    // The mask is the one Pedidos gives its own money columns, so the price here and the amounts
    // of the order show the same decimals.
    item.Moeda("Valor Unit.", valorUnitario_).Formato(dados_.ctx.paf.gMascaraDec()).SomenteLeitura();
    item.Campo("Desc(R$)", desconto_).Largura(10).AoSair([this] { SaiDoDesconto(); });
    item.Campo("Quantidade", quantidade_).Largura(10).AoEnter([this] { LeQuantidade(); });
}

void TFrmLancPedidos::DescrevePagamento(Painel& pagina)
{
    // The three adjustable amounts share this handler, which runs on leaving the field and not on
    // each keystroke. The labels carry the signs of the sum: products of 100.00, discount 10.00,
    // surcharge 5.00 and other expenses 2.00 make 97.00. VALOR_TOTAL is read-only because it is
    // derived.
    const auto recalcula = [this] { CalculaTotalPedido(); };
    Painel& valores = pagina.Grupo("Finalização de Pagamentos").HabilitadoSe(EstaAberto());
    valores.Campo("Valor Produtos", "VALOR").SomenteLeitura();
    valores.Campo("Desconto (-)", "DESCONTO").AoSair(recalcula);
    valores.Campo("Acréscimo (+)", "ACRESCIMO").AoSair(recalcula);
    valores.Campo("Outras Despesas (+)", "OUTRAS_DESPESAS").AoSair(recalcula);
    valores.Campo("Valor Total (=)", "VALOR_TOTAL").SomenteLeitura().Negrito();
    // This control and the next have no column behind them. The refresh handler set in the
    // constructor fills them.
    valores.Espaco().Moeda("Comissão Paga", comissaoPaga_).SomenteLeitura();
    valores.Moeda("Total + Comissao", totalComComissao_).SomenteLeitura();

    Painel& condicoes = pagina.Linha().GrupoAoLado("Identificação de Pagamento").HabilitadoSe(EstaAberto());
    CodigoELista(condicoes, "Classificação *", "ID_CLASSIFICACAO", dados_.cadastros->CdsPedidoClass);
    // The registration window is modal, so AbreCondicoes runs only once it has closed, and the
    // list can then offer what was just registered. The payment form button below relies on the
    // same order.
    condicoes.BotaoAoLado("Cadastro de Classificação", icone::Incluir, [this] {
        AbreFormModal<TFrmCadClassPedido>(dados_);
        AbreCondicoes();
    });
    FormaDePagamento(condicoes.Linha(), "Forma de Pagamento *");
    condicoes.BotaoAoLado("Cadastro de Forma de Pagamento", icone::Incluir, [this] {
        AbreFormModal<TFrmCadFormaPag>(dados_);
        AbreCondicoes();
    });
    pagina.Radio("Forma de Pagamento", "TIPODOC", OpcoesDeTipoDeDocumento(), 3).HabilitadoSe(EstaAberto());

    // Unlike the groups above, this one is not tied to EstaAberto(), so being finalised does not
    // by itself disable the notes.
    Painel& adicionais = pagina.Grupo("Dados Adicionais da Nota");
    for (const char* coluna : {"OBSNFE_1", "OBSNFE_2", "OBSNFE_3", "OBSNFE_4"})
        adicionais.Linha().Campo({}, coluna);
}

void TFrmLancPedidos::DescreveEntrega(Painel& pagina)
{
    Painel& entrega = pagina.Grupo("Entrega").HabilitadoSe(EstaAberto());
    entrega.Campo("Endereço", "END_ENTREGA")
        .Campo("Número", "NUM_END_ENTREGA")
        .Campo("Complemento", "COMPL_END_ENTREGA");
    entrega.Linha().Campo("Bairro", "BAIRRO_END_ENTREGA").Campo("Cidade", "CID_END_ENTREGA");
    entrega.Lista("UF", "UF_END_ENTREGA", OpcoesDeUf()).Campo("CEP", "CEP_END_ENTREGA");
    // This is the same CLIENTE column that the first page shows read-only. A name typed here
    // replaces the order's customer name, which EfeitosDoFechamento also hands to the receivables,
    // while the contact's own record is not touched.
    entrega.Linha().Campo("Nome para Entrega", "CLIENTE");
    entrega.HabilitadoSe([this] { return dados_.ctx.config.PedidoEditarCliente; });
    // The button runs the window's general confirm handler, not a separate save of the address.
    entrega.Botao("Confirmar Endereço", icone::Confirmar, [this] { ActConfirmarExecute(); });
}

void TFrmLancPedidos::DescreveContas(Painel& pagina)
{
    pagina.Grade(pedidos_.CdsContasAux, {{"Data", "DATA_LANC"},
                                         {"Conta", "NUMCONTA"},
                                         {"Serie", "SERIE"},
                                         {"Vencimento", "DATA_VENC"},
                                         {"Quitação", "DATA_QUIT"},
                                         {"Valor", "VALOR_CONTA"},
                                         {"Desconto", "VALOR_DESCONTO"},
                                         {"Acrescimo", "VALOR_ACRESCIMO"},
                                         {"Valor Pago", "VALOR_QUITATO"}});
}

void TFrmLancPedidos::DescreveSituacao(Painel& painel)
{
    // The action is kept in a reference because the menu and the footer button both use it.
    // Sharing one object gives them the same shortcut and the same enabled state.
    Acao& finalizar = NovaAcao("F8 - Finalizar Pedido", icone::Dinheiro, [this] { FinalizaPedido(); });
    finalizar.Tecla(Qt::Key_F8).HabilitadaSe(EstaAberto());
    Acao& verProdutos =
        NovaAcao("Ver Produtos Cadastrados", icone::Pesquisar, [this] { AbreFormModal<TFrmProdutos>(dados_, saida_); });
    // One list feeds both the window's menu and the options button, so an entry added here appears
    // in both. The null entries divide the groups, and code that walks the list must expect them.
    const std::vector<Acao*> menu{
        &finalizar,
        &NovaAcao("Retornar Pedido Finalizado", icone::Desfazer, [this] { RetiraFechamento(); }),
        &NovaAcao("Cancelar Pedido", icone::Cancelar, [this] { CancelaDocumento(); }),
        nullptr,
        &NovaAcao("Alterar Número do pedido", icone::Alterar, [this] { AlteraNumero(); }),
        &NovaAcao("Alterar Data do Pedido", icone::Calendario, [this] { AlteraData(); }),
        &NovaAcao("F7 - &Imprimir Pedido", icone::Imprimir, [this] { Imprime(); }),
        nullptr,
        &verProdutos.Tecla(Qt::CTRL | Qt::Key_F1).SemValidar(),
        &NovaAcao("Cadastrar Produtos", icone::Incluir, [this] { AbreFormModal<TFrmCadProdutos>(dados_, saida_); }),
    };
    MenuDaJanela(menu);

    painel.Radio("Confirmado", "CONFIRMADA", OpcoesSimNao(), 0).SomenteLeitura();
    // Delivery can be marked by hand while the order is open. Confirmation and cancellation are
    // read-only at all times, because they change through actions that check the rules first.
    painel.Radio("Entregue", "ENTREGUE", OpcoesSimNao(), 0).SomenteLeituraSe([this] { return !pedidos_.Aberto(); });
    painel.Radio("Cancelado", "CANCELADO", OpcoesSimNao(), 0).SomenteLeitura();
    painel.Campo("Cupom Fiscal", "COO").SomenteLeitura();
    painel.Campo("Data/Hora Cadastro", "DATA_PEDIDO").SomenteLeitura().Campo({}, "HORA_PEDIDO").SomenteLeitura();
    // Changing a finalised order means reopening it, so this button calls the same
    // RetiraFechamento as the menu entry. ConfereReabertura holds the conditions for that.
    painel.Espaco().Botao(finalizar).Botao("Alterar Pedido", icone::Desfazer, [this] { RetiraFechamento(); });
    painel.BotaoDeMenu("&Opções", menu);
}

} // namespace velvora
