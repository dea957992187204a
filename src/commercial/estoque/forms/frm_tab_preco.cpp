/*
 * Lists products by one of four criteria and changes their prices in three ways: typed into the
 * grid, adjusted by a percentage over the listed rows, or recalculated from the window menu.
 * ProdutosSelecionados turns the chosen criterion into the query that F2 opens in CdsTabela. The
 * grid shows that dataset and Reajusta changes it, so F2 has to come before F4. Recalcula does not
 * hand over the listing, and reads it again afterwards.
 */
#include "commercial/estoque/forms/frm_tab_preco.h"

#include "base/numeros.h"
#include "commercial/cadastros/dm_clientes.h"
#include "commercial/cadastros/dm_produtos.h"
#include "commercial/dm_vidu_dad.h"
#include "commercial/estoque/tabela_de_precos.h"
#include "shell/contexto.h"
#include "ui/form_mensagem.h"

namespace velvora {

namespace {

constexpr char reajustando[] = "Aguarde... Reajustando os preços!";

} // namespace

// The three actions are references, so they have to be bound here, before the body gives them keys
// and places them.
TFrmTabPreco::TFrmTabPreco(TDmViduDad& dados)
    : TFrmPadrao(dados.ctx.prompts, "Reajuste de Preços"), dados_(dados), produtos_(*dados.produtos),
      ActLocalizar(NovaAcao("F2 - Localizar", ui::icone::Pesquisar,
                            [this] { produtos_.CdsTabela.Open(ProdutosSelecionados()); })),
      ActReajustar(NovaAcao("F4 - Reajustar", ui::icone::Confirmar, [this] { Reajusta(); })),
      ActEncerrar(AcaoDeFechar("F10 - Encerrar"))
{
    ActLocalizar.Tecla(Qt::Key_F2);
    // The lambda reads reajustarTodos_ each time it runs; the pointer is filled only further down,
    // when the footer creates the check box.
    ActReajustar.Tecla(Qt::Key_F4).HabilitadaSe([this] { return reajustarTodos_->Valor().Flag(); });
    ActEncerrar.Tecla(Qt::Key_F10);

    DescreveSelecao();
    // Prices typed into the grid are saved when Return calls GravaDados.
    Corpo()
        .Grade(produtos_.CdsTabela, {{"Código", "ID"},
                                     {"Descrição", "DESCRICAO"},
                                     {"Unid.", "UNIDADE"},
                                     ui::Coluna("R$ Custo", "PRECO_COMPRA").Editavel(),
                                     ui::Coluna("R$ Venda", "PRECO_VENDA").Editavel()})
        .AoTeclar(Qt::Key_Return, [this] { GravaDados(produtos_.CdsTabela); });
    DescreveReajuste();
    // This box both enables F4 and shows the panel built by DescreveReajuste.
    Rodape().Marca("Reajustar todos os produtos selecionados", reajustarTodos_);
    BotoesConfirmaCancela(ActLocalizar, ActEncerrar);

    ui::Acao& todos = NovaAcao("Reajustar Preco de Venda com base na margem", ui::icone::Atualizar,
                               [this] { Recalcula(ProdutosARecalcular::Todos); });
    ui::Acao& compostos = NovaAcao("Reajustar Preços de venda de produtos composto", ui::icone::Atualizar,
                                   [this] { Recalcula(ProdutosARecalcular::Compostos); });
    MenuDaJanela({&todos.Tecla(Qt::CTRL | Qt::Key_T), &compostos.Tecla(Qt::CTRL | Qt::Key_S)});
    Tamanho(860, 560);
}

void TFrmTabPreco::DescreveSelecao()
{
    Corpo().Radio(" Selecionar por: ", selecao_,
                  ui::PorIndice({"0 - Código", "1 - Referência", "2 - Grupo/SubGrupo", "3 - Fornecedor"}), 2);
    Corpo().Inicial(Selecao::Grupo);

    ui::Painel& codigo = Corpo().GrupoAoLado(" Código do produto ");
    // Covers Codigo and Referencia, the first two values of Selecao, which share one text field.
    // Reordering the enum would break this comparison.
    codigo.VisivelSe([this] { return SelecaoEscolhida() <= Selecao::Referencia; });
    codigo.Campo("Código ou referência", codigo_).Limite(20);

    ui::Painel& grupo = Corpo().GrupoAoLado(" Grupo/SubGrupo");
    grupo.VisivelSe([this] { return SelecaoEscolhida() == Selecao::Grupo; });
    // A new group clears the subgroup chosen under the former one, which would otherwise still
    // narrow the query.
    grupo.Lista("Grupo", grupo_, produtos_.CdsGrupo, "ID", {"DESCRICAO"}).AoMudar([this] { subgrupo_->Limpa(); });
    grupo.Lista("SubGrupo", subgrupo_, produtos_.CdsSubGrupo, "ID", {"DESCRICAO"});

    ui::Painel& fornecedor = Corpo().GrupoAoLado(" Fornecedores ");
    fornecedor.VisivelSe([this] { return SelecaoEscolhida() == Selecao::Fornecedor; });
    fornecedor.Lista("Fornecedor", fornecedor_, dados_.clientes->CdsCliForAux, "ID", {"NOME"});
}

void TFrmTabPreco::DescreveReajuste()
{
    ui::Painel& reajuste = Corpo().Linha().Bloco().VisivelSe([this] { return reajustarTodos_->Valor().Flag(); });
    reajuste.Radio("Reajuste", variacao_, {{"Acréscimo", Variacao::Acrescimo}, {"Decréscimo", Variacao::Desconto}}, 0);
    reajuste.Campo("Percentual", percentual_).Largura(10);
    reajuste.Radio(" Preço ", preco_, {{"0 - Custo", TipoDePreco::Compra}, {"1 - Venda", TipoDePreco::Venda}}, 0);
    reajuste.Inicial(TipoDePreco::Venda).Espaco().Botao(ActReajustar, ui::FormaDoBotao::Grande);
}

void TFrmTabPreco::FormShow()
{
    // The grid starts without rows until F2 opens a selection.
    produtos_.CdsTabela.OpenEmpty();
    produtos_.Dados_Grupo();
    // The list starts on the current row of the groups, so they have to be loaded first. The same
    // goes for the suppliers below.
    grupo_->Define(produtos_.CdsGrupo["ID"]);
    dados_.clientes->Dados_CliFor(TipoContato::Fornecedor);
    fornecedor_->Define(dados_.clientes->CdsCliForAux["ID"]);
}

void TFrmTabPreco::FormClose()
{
    // The datasets are held by the modules, not by the form, so destroying the form would not
    // close them.
    for (ClientDataSet* dataset :
         {&produtos_.CdsTabela, &produtos_.CdsGrupo, &produtos_.CdsSubGrupo, &dados_.clientes->CdsCliForAux})
        dataset->Close();
}

TFrmTabPreco::Selecao TFrmTabPreco::SelecaoEscolhida() const
{
    return selecao_->Valor().As<Selecao>();
}

Sql TFrmTabPreco::ProdutosSelecionados() const
{
    switch (SelecaoEscolhida()) {
    // The same field serves two criteria: a code is turned into an integer, a reference is
    // searched as text.
    case Selecao::Codigo: return PrecosPorCodigo(ParaInteiro(codigo_->Texto()));
    case Selecao::Referencia: return PrecosPorReferencia(codigo_->Texto());
    case Selecao::Fornecedor: return PrecosPorFornecedor(fornecedor_->Valor().Int());
    // Leaves the switch for the return below, which also gives a result for a value outside the
    // enum.
    case Selecao::Grupo: break;
    }
    return PrecosPorGrupo(grupo_->Valor().Int(), subgrupo_->Valor().Int());
}

void TFrmTabPreco::Reajusta()
{
    // Read before the wait window opens, so a refused percentage ends the action with no price
    // touched.
    const double percentual = LePercentualDeReajuste(percentual_->Texto());
    ui::TFormMensagem espera(reajustando);
    espera.mostrar();
    ReajustaPrecos(produtos_.CdsTabela, preco_->Valor().As<TipoDePreco>(), variacao_->Valor().As<Variacao>(),
                   percentual, espera.Andamento());
}

void TFrmTabPreco::Recalcula(ProdutosARecalcular escopo)
{
    // Typed prices are saved first, because the recalculation is not given this dataset and the
    // Refresh after it reads the rows again.
    GravaDados(produtos_.CdsTabela);
    ui::TFormMensagem espera(reajustando);
    espera.mostrar();
    try {
        RecalculaPrecosVenda(dados_.ctx, escopo);
    } catch (const Recusa&) {
        // The products that it does not name were changed.
        produtos_.CdsTabela.Refresh();
        // Passed on so that the refusal still reaches the caller, with the listing already up to
        // date.
        throw;
    }
    produtos_.CdsTabela.Refresh();
}

} // namespace velvora
