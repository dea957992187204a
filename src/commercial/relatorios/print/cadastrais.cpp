/*
 * Prints contacts, the price list, the stock valuation and postal labels. The three lists query
 * the database through the context, fill one table row by row and let Listing finish the document.
 * The price list and the stock report share one query, so they show the same products in the same
 * order. The labels work differently: they read no data themselves and draw the rows that the
 * caller gives them, one band each.
 */
#include "commercial/relatorios/print/cadastrais.h"

#include "base/documentos/formatar.h"
#include "commercial/financeiro/valores.h"
#include "commercial/relatorios/print/cabecalho.h"
#include "report/labels.h"
#include "shell/contexto.h"

namespace velvora {

using namespace report;

namespace {

// The inner join drops products without a stock row in the current company, while a row with
// quantity zero still counts. A product appears once for each matching stock row, so the lists
// rely on there being one per product and company. Both purchase and sale prices are fetched, and
// each report picks what it shows.
Query ProdutosComEstoque(const Contexto& ctx)
{
    return ctx.db.Select("select p.id, p.descricao, p.unidade, p.preco_compra, p.preco_venda, e.quantidade "
                         "from produtos p join estoque e on e.idproduto = p.id and e.idempresa = :empresa "
                         "order by p.descricao collate unicode",
                         {{"empresa", ctx.IdEmpresaAtual}});
}

void DesenhaEtiqueta(Band& etiqueta, const Row& destinatario)
{
    constexpr double margem = 6;
    // The margin is taken off both sides, so a band 99 wide leaves 87 for text.
    const double largura = etiqueta.width() - 2 * margem;
    const auto texto = [&](const char* coluna) { return destinatario[coluna].Text().trimmed(); };
    // The prefix is added only when there is a code, so that "CEP" is not printed alone. The third
    // line of the address is then blank.
    const QString cep = texto("CEP").isEmpty() ? "" : "CEP " + FormatarCEP(texto("CEP"));

    // The name box runs from 4 to 13 and the address box starts at 14, so neither covers the
    // other. Moving or enlarging one means checking the other. The name sits at the bottom of its
    // box, close to the address.
    etiqueta.Text({margem, 4, largura, 9}, texto("NOME"), Style(10).Bold().Bottom());
    etiqueta.Text({margem, 14, largura, 20},
                  QStringList{texto("ENDERECO"), texto("CIDADE") + " - " + texto("UF"), cep}.join('\n'), Style(10));
}

} // namespace

Document ListaDeContatos(const Contexto& ctx, const QString& tipoContato)
{
    Sql sql("select id, nome, cidade_end, telefone from contato");
    // Contacts of type 'A' come with either kind: "C" selects types C and A. An empty type adds no
    // condition at all, so every contact is listed.
    if (!tipoContato.isEmpty())
        sql.Add("where tipo_contato in (:tipo, 'A')", {{"tipo", tipoContato}});
    const Query contatos = ctx.db.Select(sql.Add("order by nome collate unicode"));

    // This caption has to agree with the filter above. Any type other than empty or "C" is titled
    // as suppliers, so a new type needs a case of its own here.
    const QString quais = tipoContato.isEmpty() ? "Clientes e fornecedores"
                          : tipoContato == "C"  ? "Clientes"
                                                : "Fornecedores";
    Listing relatorio(Cabecalho(ctx, "Contatos Cadastrados", quais));
    Table& tabela = relatorio.AddTable(
        {Column::Integer("Código"), Column::Text("Nome"), Column::Text("Cidade"), Column::Code("Telefone")});
    for (const Row& contato : contatos)
        tabela.Row(
            {contato["ID"].Int(), contato["NOME"].Text(), contato["CIDADE_END"].Text(), contato["TELEFONE"].Text()});
    // The count comes from the query that filled the table, so it matches the rows printed.
    relatorio.AddSummary({{"Contatos", QString::number(contatos.ContaRegistros()), true}});
    return relatorio.Finish();
}

// The purchase price is left out, since customers are shown this list.
Document TabelaDePreco(const Contexto& ctx)
{
    const Query produtos = ProdutosComEstoque(ctx);
    Listing relatorio(Cabecalho(ctx, "Tabela de Preço"));
    Table& tabela = relatorio.AddTable({Column::Integer("Código"), Column::Text("Descrição"), Column::Code("Un."),
                                        Column::Quantity("Estoque"), ColunaDeValor(ctx, "Preço de venda")});
    for (const Row& produto : produtos)
        tabela.Row({produto["ID"].Int(), produto["DESCRICAO"].Text(), produto["UNIDADE"].Text(),
                    produto["QUANTIDADE"].Float(), produto["PRECO_VENDA"].Float()});
    // Only the number of products is summed up; adding quantities or unit prices of different
    // products would say nothing on a price list.
    relatorio.AddSummary({{"Produtos", QString::number(produtos.ContaRegistros()), true}});
    return relatorio.Finish();
}

Document RelatorioDeEstoque(const Contexto& ctx)
{
    Listing relatorio(Cabecalho(ctx, "Relatorio de Estoque"));
    // The unit cost and unit price have no total, unlike the quantity and the two amounts worked
    // out from them.
    Table& tabela = relatorio.AddTable({Column::Integer("Código"), Column::Text("Descrição"), Column::Code("Un."),
                                        Column::Quantity("Quantidade").Sum(), ColunaDeValor(ctx, "Custo"),
                                        ColunaDeValor(ctx, "Venda"), Column::Money("Total custo").Sum(),
                                        Column::Money("Total venda").Sum()});
    for (const Row& produto : ProdutosComEstoque(ctx)) {
        const double quantidade = produto["QUANTIDADE"].Float();
        const double custo = produto["PRECO_COMPRA"].Float();
        const double venda = produto["PRECO_VENDA"].Float();
        // Each product's amounts go through EmCentavos before they enter the table, so the totals
        // add up the printed values and not the raw products. With 3 units bought at 2.50 and sold
        // at 4.00, the row shows 7.50 and 12.00.
        tabela.Row({produto["ID"].Int(), produto["DESCRICAO"].Text(), produto["UNIDADE"].Text(), quantidade, custo,
                    venda, EmCentavos(quantidade * custo), EmCentavos(quantidade * venda)});
    }
    return relatorio.Finish();
}

Document EtiquetasDePostagem(const std::vector<Row>& destinatarios)
{
    // The index that the callback receives goes straight into the vector, so it must lie between 0
    // and the size less one. The vector is captured by reference and has to stay unchanged while
    // the labels are drawn.
    return Labels("Etiquetas para postagem", {}, static_cast<int>(destinatarios.size()),
                  [&](Band& etiqueta, int indice) { DesenhaEtiqueta(etiqueta, destinatarios[indice]); });
}

} // namespace velvora
