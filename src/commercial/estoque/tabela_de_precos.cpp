/*
 * Builds the product queries of the price table and applies a percentage to the rows they list.
 * The query functions differ only in the condition they give to ProdutosOnde, which sets the
 * columns and the order. ReajustaPrecos does not check the percentage again, so it has to come
 * from LePercentualDeReajuste.
 */
#include "commercial/estoque/tabela_de_precos.h"

#include "base/erro.h"
#include "base/numeros.h"
#include "data/transaction.h"

namespace velvora {

namespace {

// The condition becomes part of the SQL text, so values belong in `valores`, as named parameters.
Sql ProdutosOnde(const QString& condicao, const Params& valores)
{
    return Sql("select * from produtos where " + condicao + " order by descricao", valores);
}

} // namespace

Sql PrecosPorCodigo(const Value& codigo)
{
    return ProdutosOnde("id = :codigo", {{"codigo", codigo}});
}

Sql PrecosPorReferencia(const QString& referencia)
{
    return ProdutosOnde("referencia = :referencia", {{"referencia", referencia}});
}

Sql PrecosPorGrupo(int grupo, int subgrupo)
{
    if (subgrupo == 0)
        return ProdutosOnde("grupo = :grupo", {{"grupo", grupo}});
    // A product may carry the subgroup in any of three columns. The brackets keep the alternatives
    // within the group.
    return ProdutosOnde("grupo = :grupo and (subgrupo = :subgrupo or subgrupo1 = :subgrupo or subgrupo2 = :subgrupo)",
                        {{"grupo", grupo}, {"subgrupo", subgrupo}});
}

Sql PrecosPorFornecedor(int fornecedor)
{
    return ProdutosOnde("id in (select idproduto from produto_fornecedor where idfornecedor = :fornecedor)",
                        {{"fornecedor", fornecedor}});
}

double LePercentualDeReajuste(const QString& digitado)
{
    if (digitado.trimmed().isEmpty())
        throw Recusa("É necessário informar o percentual de reajuste!!!");
    const std::optional<double> percentual = LerDouble(digitado);
    if (!percentual)
        throw Recusa("Erro ao informar o percentual. Válido apenas numeros.");
    if (*percentual > 100)
        throw Recusa("Reajuste não pode ser superior a 100%!!!");
    if (*percentual <= 0)
        throw Recusa("Reajuste não pode ser 0%. Verifique!!!");
    return *percentual;
}

void ReajustaPrecos(ClientDataSet& tabela, TipoDePreco preco, Variacao variacao, double percentual,
                    const Progresso& progresso)
{
    if (tabela.IsEmpty())
        throw Recusa("É necessário selecionar os produtos a serem reajustados!!!");
    const char* coluna = preco == TipoDePreco::Compra ? "PRECO_COMPRA" : "PRECO_VENDA";
    const double fator = FatorPercentual(variacao, percentual);

    Transaction transacao(tabela.Db());
    tabela.ForEach([&] {
        tabela.Edit();
        // The result keeps its extra decimals: a factor of 1.1 takes 10.05 to 11.055.
        tabela.Set(coluna, tabela[coluna].Float() * fator);
        progresso("Reajustando os preços", tabela.RowIndex() + 1, tabela.RecordCount());
    });
    progresso("Gravando os preços", 0, 0);
    // Writes the changed rows in one go; if it fails, the Commit below is not reached.
    GravaDados(tabela);
    tabela.First();
    transacao.Commit();
}

} // namespace velvora
