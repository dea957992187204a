/*
 * Compares purchases and sales per product over a period. The products are chosen first, and they
 * alone decide which rows are printed. Purchases and sales are then each summed by product in one
 * query and held in a hash by product id, so filling the table needs no query per row. Products
 * that did not move in the period are printed with zeros.
 */
#include "commercial/relatorios/print/giro_de_estoque.h"

#include "commercial/financeiro/valores.h"
#include "commercial/relatorios/print/cabecalho.h"
#include "shell/contexto.h"

#include <QHash>

namespace velvora {

using namespace report;

namespace {

// Both members start at zero, which is what a product without documents in the period shows.
struct Giro {
    double quantidade = 0;
    Currency valor;
};

// Each text ends in the date column, because PorProduto appends "between" directly after it. Both
// must name the document d and its lines i, as the rest of that query uses these aliases. Any
// further condition belongs in PorProduto, not at the end here.
constexpr char itensVendidos[] = "pedido d join pedido_itens i on i.idpedido = d.id where d.data_pedido";
constexpr char itensComprados[] = "compras d join compras_itens i on i.idcompra = d.id where d.data_compra";

// The standing lines of the confirmed documents, less their discounts.
QHash<int, Giro> PorProduto(const Contexto& ctx, const char* itens, const Periodo& periodo)
{
    // The discount is taken from the whole line, not from each unit, and a null one counts as
    // zero: 3 units at 10.00 with a discount of 2.50 add 27.50. Both the document and the line
    // must be uncancelled, so a cancelled line leaves the rest of its document counted.
    const QString sql = QString("select i.idproduto, sum(i.quantidade) as quantidade, "
                                "sum(i.quantidade * i.valor - coalesce(i.desconto, 0)) as valor "
                                "from %1 between :inicio and :fim and d.confirmada = 'S' and d.cancelado = 'N' "
                                "and i.cancelado = 'N' group by i.idproduto")
                            .arg(itens);
    QHash<int, Giro> giros;
    // The grouping gives one row per product, so no entry overwrites another. Products outside the
    // filter are summed too but are never looked up.
    for (const Row& soma : ctx.db.Select(sql, {{"inicio", periodo.inicio}, {"fim", periodo.fim}}))
        giros[soma["IDPRODUTO"].Int()] = {soma["QUANTIDADE"].Float(), EmCentavos(soma["VALOR"].Float())};
    return giros;
}

Query Produtos(const Contexto& ctx, const FiltroDeGiro& filtro)
{
    Sql sql("select id, descricao, unidade from produtos where controlar_estoque = 'S'");
    // Zero leaves a filter out. When both group and product are given, the product must also
    // belong to the group.
    if (filtro.idGrupo > 0)
        sql.Add("and grupo = :grupo", {{"grupo", filtro.idGrupo}});
    if (filtro.idProduto > 0)
        sql.Add("and id = :produto", {{"produto", filtro.idProduto}});
    sql.Add(filtro.ordem == FiltroDeGiro::Ordem::Codigo ? "order by id" : "order by descricao collate unicode");
    return ctx.db.Select(sql);
}

} // namespace

Document GiroDeEstoque(const Contexto& ctx, const FiltroDeGiro& filtro)
{
    const Query produtos = Produtos(ctx, filtro);
    // The refusal depends on the products found, not on their movement: a period without any
    // purchase or sale still gives a report.
    if (produtos.IsEmpty())
        throw Recusa("Não foram encontrados dados para relatorio!!!");
    // Kept const on purpose of the lookups below: on a const QHash, operator[] answers a default
    // value for a missing id and inserts nothing.
    const QHash<int, Giro> compras = PorProduto(ctx, itensComprados, filtro.periodo);
    const QHash<int, Giro> vendas = PorProduto(ctx, itensVendidos, filtro.periodo);

    Listing relatorio(Cabecalho(ctx, "Giro de estoque", filtro.periodo));
    Table& tabela = relatorio.AddTable({Column::Integer("Código"), Column::Text("Descrição"), Column::Code("Un."),
                                        Column::Quantity("Qtde. comprada").Sum(), Column::Money("Valor comprado").Sum(),
                                        Column::Quantity("Qtde. vendida").Sum(), Column::Money("Valor vendido").Sum()});
    for (const Row& produto : produtos) {
        const int id = produto["ID"].Int();
        const Giro comprado = compras[id];
        const Giro vendido = vendas[id];
        tabela.Row({id, produto["DESCRICAO"].Text(), produto["UNIDADE"].Text(), comprado.quantidade, comprado.valor,
                    vendido.quantidade, vendido.valor});
    }
    return relatorio.Finish();
}

} // namespace velvora
