/*
 * Lets the user fetch one product after another by code or bar code, change its prices and costs,
 * and enter a quantity to add to its stock. Leaving the code box runs ProcuraProduto, which loads
 * the product into the data sets that the panel is bound to. Salva writes product and stock in one
 * transaction, and Recomeca then readies the window for the next code.
 */
#include "commercial/estoque/forms/frm_ajuste_preco.h"

#include "base/erro.h"
#include "base/texto.h"
#include "commercial/cadastros/dm_produtos.h"
#include "commercial/cadastros/ficha_do_produto.h"
#include "commercial/cadastros/forms/frm_produtos.h"
#include "commercial/dm_vidu_dad.h"
#include "data/transaction.h"
#include "shell/contexto.h"
#include "shell/rotinas/estoque.h"

namespace velvora {

namespace {

// Anything longer is a bar code.
constexpr int digitosDeUmCodigo = 4;
constexpr int digitosDeUmGtin = 14;

} // namespace

TfrmAjustePreco::TfrmAjustePreco(TDmViduDad& dados, report::Output& saida)
    : TFrmPadrao(dados.ctx.prompts, "Ajuste de Preços"), dados_(dados), produtos_(*dados.produtos), saida_(saida)
{
    Corpo().Campo("EAN", ean_).Limite(digitosDeUmGtin).Largura(18).AoSair([this] { ProcuraProduto(); });
    DescreveProduto(Corpo().Grupo("Produto").HabilitadoSe([this] { return !produtos_.CdsProdutos.IsEmpty(); }));
    BotoesConfirmaCancela(NovaAcao("Salvar", ui::icone::Salvar, [this] { Salva(); }), AcaoDeFechar("Sair"));
}

void TfrmAjustePreco::DescreveProduto(ui::Painel& grupo)
{
    // One width for every box, so that the rows form columns.
    constexpr int coluna = 15;
    grupo.Dados(produtos_.CdsProdutos).Campo("Descrição", "DESCRICAO").Maiusculas();
    grupo.Linha().Moeda("Preço de Compra", "PRECO_COMPRA").Largura(coluna);
    grupo.Campo("Margem", "MARGEM_LUCRO").Largura(coluna);
    grupo.Moeda("Preço de Venda", "PRECO_VENDA").Negrito().Largura(coluna);
    grupo.Linha().Campo("Frete", "FRETE").Largura(coluna).Campo("Custos Op.", "CUSTO_OPER").Largura(coluna);
    grupo.Campo("Outras desp.", "OUTRAS_DESP").Largura(coluna).Campo("Aliq.S.Simples", "ALIQ_SSIMPLES").Largura(coluna);
    grupo.Linha().Moeda("Preço Promocional", "PRECO_PROMOCAO").Largura(coluna);
    grupo.Data("Inicio da Promoção", "DT_INI_PROMO").Largura(coluna);
    grupo.Data("Fim da Promoção", "DT_FIM_PROMO").Largura(coluna);
    grupo.Linha().Dados(produtos_.CdsEstoque).Numero("Quantidade", "QUANTIDADE", 3).SomenteLeitura().Largura(coluna);
    // Not bound to a data set, unlike the quantity beside it: Salva reads this value and adds it
    // to the stock itself.
    grupo.Numero("Entrada", entrada_, 3).Largura(coluna);
}

void TfrmAjustePreco::FormShow()
{
    Recomeca();
}

void TfrmAjustePreco::FormClose()
{
    // The data sets belong to the data module, which the window only borrows, so they would stay
    // open after it.
    produtos_.CdsProdutos.Close();
    produtos_.CdsEstoque.Close();
}

void TfrmAjustePreco::ProcuraProduto()
{
    const QString digitado = ean_->Texto().trimmed();
    if (digitado.isEmpty())
        return PesquisaProduto();

    // The count of digits decides the search: "0012" has four and looks for product 12, while a
    // text with five or more is looked up as typed.
    const QString digitos = SomenteNumeros(digitado);
    const bool achou = digitos.size() > digitosDeUmCodigo ? produtos_.Dados_Produto(digitado)
                                                          : produtos_.Dados_Produto(digitos.toInt());
    if (!achou)
        throw Recusa("Produto não encontrado!");
}

void TfrmAjustePreco::PesquisaProduto()
{
    if (!prompts_.PerguntaConfirmacao("Pesquisar produtos?"))
        return;
    const int escolhido = EscolheProduto(dados_, saida_);
    // The box takes the code only when the product loads, so an abandoned search leaves it as it
    // was.
    if (produtos_.Dados_Produto(escolhido))
        ean_->Define(QString::number(escolhido));
}

void TfrmAjustePreco::Salva()
{
    ClientDataSet& produto = produtos_.CdsProdutos;
    const Contexto& ctx = dados_.ctx;

    Transaction transacao(ctx.db);
    // A product that was not edited keeps its price, so entering stock alone recalculates nothing.
    if (produto.IsEditing()) {
        produto.Set("PRECO_VENDA", PrecoComEncargos(produto));
        GravaDados(produto);
    }
    // Added to the stock as it is now, since a sale may have changed what the window shows.
    const int id = produto["ID"].Int();
    // If the window shows 10, a sale has since taken 2 and the entry is 5, the stock becomes 8 + 5
    // = 13. Zero leaves the stock alone, and a negative entry lowers it. A refusal here comes
    // before Commit, so the new price is not kept either.
    if (const double entrada = entrada_->Valor().Float();
        entrada != 0 && !AtualizaEstoque(ctx, id, EstoqueEmpresa(ctx, id) + entrada))
        throw Recusa(semEstoqueNaFilial);
    transacao.Commit();
    Recomeca();
}

void TfrmAjustePreco::Recomeca()
{
    produtos_.Dados_Produto(0);
    entrada_->Define(0);
    ean_->Limpa();
    // Focus comes last, on a box already cleared, so the next code is not added to the previous
    // one.
    ean_->Foca();
}

} // namespace velvora
