/*
 * Gathers the chosen products in a dataset in memory, which the grid shows, and turns it into a
 * list of ids on confirmation. Inclui looks each product up in the database and Confirma fills
 * Produtos, which the caller reads after the window closes.
 */
#include "fiscal/menu/forms/frm_lista_de_estoque.h"

#include "shell/contexto.h"

namespace velvora::fiscal {

TFrmListaDeEstoque::TFrmListaDeEstoque(Contexto& ctx, std::function<int()> escolheProduto)
    : TFrmPadrao(ctx.prompts, "Selecione Produtos Lista de Estoque"), db_(ctx.db),
      CdsListaEstoque(
          {{"IDPRODUTO", FieldType::Integer}, {"DESCRICAO", FieldType::Text, 50}, {"UNIDADE", FieldType::Text, 3}})
{
    Corpo().Grade(CdsListaEstoque, {{"Código", "IDPRODUTO"}, {"Descrição", "DESCRICAO"}, {"Unidade", "UNIDADE"}});

    // The search function moves into the action, because the constructor's parameter is gone by
    // the time F2 is pressed.
    ui::Acao& incluir =
        NovaAcao("Incluir", ui::icone::Incluir, [this, escolhe = std::move(escolheProduto)] { Inclui(escolhe()); });
    ui::Acao& excluir = NovaAcao("Excluir", ui::icone::Excluir, [this] { CdsListaEstoque.Delete(); });
    excluir.HabilitadaSe([this] { return !CdsListaEstoque.IsEmpty(); });
    Rodape()
        .Botao(incluir.Tecla(Qt::Key_F2), ui::FormaDoBotao::Grande)
        .Botao(excluir.Tecla(Qt::Key_F3), ui::FormaDoBotao::Grande);
    BotoesConfirmaCancela(NovaAcao("Confirmar", ui::icone::Confirmar, [this] { Confirma(); }),
                          AcaoDeFechar("Cancelar", ui::icone::Cancelar));
    Tamanho(680, 420);
}

void TFrmListaDeEstoque::Inclui(int idProduto)
{
    const Row produto = db_.SelectRow("select descricao, unidade from produtos where id = :id", {{"id", idProduto}});
    // An id without a product, such as the 0 of a search given up, and a product already listed
    // are passed over silently.
    if (!produto.Exists() || CdsListaEstoque.Locate("IDPRODUTO", idProduto))
        return;
    CdsListaEstoque.Append({{"IDPRODUTO", idProduto},
                            {"DESCRICAO", produto["DESCRICAO"].Text().left(50)},
                            {"UNIDADE", produto["UNIDADE"].Text().left(3)}});
    CdsListaEstoque.Post();
}

void TFrmListaDeEstoque::Confirma()
{
    // Gives Produtos a value even when the list is empty, so the caller can tell a confirmed empty
    // list from a cancelled one.
    Produtos.emplace();
    for (const Row& produto : CdsListaEstoque.Rows())
        Produtos->push_back(produto["IDPRODUTO"].Int());
    Close();
}

} // namespace velvora::fiscal
