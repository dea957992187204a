/*
 * Builds the text and parameters of the product list's query without running it: a fixed select, a
 * condition for each filter in use, and the order at the end.
 */
#include "commercial/cadastros/pesquisa_de_produtos.h"

#include "shell/contexto.h"
#include "shell/rotinas/precos.h"

namespace velvora {

Sql PesquisaDeProdutos(const Contexto& ctx, const FiltroDeProdutos& filtro)
{
    // The company is tested in the join and not in the where, so a product without a stock row
    // there is still listed, with a null quantity.
    Sql sql("select p.id, p.ean13, p.descricao, p.referencia, p.unidade, p.cst_interno, p.cfop_interno, e.quantidade,"
            " p.preco_venda, p.ippt, p.iat, p.aliquota_icms, p.id_cor, p.id_tamanho, c.nome, t.metragem"
            " from produtos p"
            " left join estoque e on e.idproduto = p.id and e.idempresa = :empresa"
            " left join produto_cores c on c.id = p.id_cor"
            " left join produto_tamanho t on t.id = p.id_tamanho"
            " where p.ativo = 'T'",
            {{"empresa", ctx.IdEmpresaAtual}});
    if (filtro.somenteDeMesa)
        sql.Add("and p.tipoprod = :tipo and p.item_a_compor = 'N'", {{"tipo", TipoDeProduto::Simples}});
    if (!filtro.comCombustiveis)
        sql.Add("and p.combustivel = 'N'");
    // An unset code adds no condition, while a code of 0 does filter, for id 0.
    if (filtro.codigo)
        sql.Add("and p.id = :codigo", {{"codigo", *filtro.codigo}});
    // Blind to case, since a description from a supplier's note keeps its lower-case letters.
    if (!filtro.descricao.isEmpty())
        sql.Add("and upper(p.descricao) like :descricao", {{"descricao", '%' + filtro.descricao.toUpper() + '%'}});
    return sql.Add("order by p.descricao collate unicode");
}

} // namespace velvora
