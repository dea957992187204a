/*
 * Reads products and writes back their prices and satellite rows. RecalculaPrecosVenda drives the
 * bulk path: for each product whose margin can give a price, RecalculaProduto takes the cost from
 * CustoAtual, has AtualizaPrecoProduto store cost and sale price, and refreshes the values of the
 * components. PrecoDeVenda holds the price formula. No state is kept between calls beyond the
 * database itself.
 */
#include "shell/rotinas/precos.h"

#include "base/arredondamento.h"
#include "base/erro.h"
#include "data/transaction.h"

namespace velvora {
namespace {

constexpr char margemImpossivel[] = "No cálculo por divisão, a margem de lucro deve ser menor que 100%.";
constexpr int produtosCitadosNoErro = 20;

// Only division has a ceiling, since its margin is a share of the sale price; multiplication takes
// a margin of 150 as well. The bulk loop and PrecoDeVenda both ask here, so they cannot disagree.
bool MargemDaPreco(CalculoDePreco calculo, double margem)
{
    return calculo != CalculoDePreco::Divisao || margem < 100;
}

// The left join keeps a composition row whose product is missing; its purchase price is then null.
Query Componentes(const Contexto& ctx, int produto)
{
    return ctx.db.Select("select c.id_produto, c.quantidade, p.preco_compra from produto_composto c "
                         "left join produtos p on p.id = c.id_produto where c.id = :id",
                         {{"id", produto}});
}

Currency CustoAtual(const Contexto& ctx, const Row& produto)
{
    // A simple product keeps its stored cost. A composed one is summed again, so recalculation
    // replaces its PRECO_COMPRA.
    switch (produto["TIPOPROD"].As<TipoDeProduto>()) {
    case TipoDeProduto::Simples: return produto["PRECO_COMPRA"].Money();
    case TipoDeProduto::Composto: return Currency(CustoProdutoComposto(ctx, produto["ID"].Int()));
    }
    return 0;
}

void RecalculaProduto(const Contexto& ctx, const Row& produto)
{
    const int id = produto["ID"].Int();
    AtualizaPrecoProduto(ctx, id, ctx.config.TipoCalculoPreco, produto["MARGEM_LUCRO"].Money(),
                         CustoAtual(ctx, produto));
    // Runs for both types; without composition rows there is nothing to do. A price of 2.50 and a
    // quantity of 3 store 7.50.
    for (const Row& componente : Componentes(ctx, id))
        AtualizaValorComposicao(ctx, id, componente["ID_PRODUTO"].Int(),
                                componente["PRECO_COMPRA"].Money() * componente["QUANTIDADE"].Float());
}

QString CitarProdutos(const QStringList& codigos)
{
    const QString citados = codigos.mid(0, produtosCitadosNoErro).join(", ");
    // Zero or negative when the list fits, and then the codes stand alone. With 23 codes the text
    // cites 20 and ends in "e mais 3".
    const qsizetype restantes = codigos.size() - produtosCitadosNoErro;
    return restantes > 0 ? QString("%1 e mais %2").arg(citados).arg(restantes) : citados;
}

} // namespace

TipoDeProduto TipoProduto(const Contexto& ctx, int produto)
{
    return ctx.db.Scalar("select tipoprod from produtos where id = :id", {{"id", produto}}).As<TipoDeProduto>();
}

QString RetornaDescricaoProduto(const Contexto& ctx, int produto)
{
    return ctx.db.Scalar("select descricao from produtos where id = :id", {{"id", produto}}).Text();
}

Currency PrecoCompraProduto(const Contexto& ctx, int produto)
{
    return ctx.db.Scalar("select preco_compra from produtos where id = :id", {{"id", produto}}).Money();
}

double CustoProdutoComposto(const Contexto& ctx, int produto)
{
    double custo = 0;
    for (const Row& componente : Componentes(ctx, produto))
        custo += componente["QUANTIDADE"].Float() * componente["PRECO_COMPRA"].Float();
    return custo;
}

double PrecoDeVenda(CalculoDePreco calculo, double margem, double custo)
{
    // Must precede the division: a margin of 100 makes the divisor zero, and a larger one makes
    // the price negative.
    if (!MargemDaPreco(calculo, margem))
        throw Recusa(margemImpossivel);
    // With cost 80 and margin 20, multiplication gives 80 * 1.2 = 96 and division gives 80 / 0.8 =
    // 100, of which 20 is the margin.
    switch (calculo) {
    case CalculoDePreco::Multiplicacao: return custo * FatorPercentual(Variacao::Acrescimo, margem);
    case CalculoDePreco::Divisao: return custo / FatorPercentual(Variacao::Desconto, margem);
    }
    return 0;
}

void AtualizaPrecoProduto(const Contexto& ctx, int produto, CalculoDePreco calculo, Currency margem, Currency custo)
{
    // Worked out before the update, so a refused margin throws with the row untouched.
    const Currency venda(PrecoDeVenda(calculo, margem.ToDouble(), custo.ToDouble()));
    ctx.db.Update("produtos", {{"ID", produto}}, {{"PRECO_COMPRA", custo}, {"PRECO_VENDA", venda}});
}

void AtualizaPrecoCompraVenda(const Contexto& ctx, int produto, TipoDePreco tipo, Currency valor)
{
    // Changes one column; the other price is not recomputed from it.
    ctx.db.Update("produtos", {{"ID", produto}},
                  {{tipo == TipoDePreco::Compra ? "PRECO_COMPRA" : "PRECO_VENDA", valor}});
}

void AtualizaValorComposicao(const Contexto& ctx, int composto, int componente, Currency valor)
{
    ctx.db.Update("produto_composto", {{"ID", composto}, {"ID_PRODUTO", componente}}, {{"VALOR", valor}});
}

void RecalculaPrecosVenda(const Contexto& ctx, ProdutosARecalcular escopo)
{
    Sql produtos("select id, tipoprod, preco_compra, margem_lucro from produtos");
    if (escopo == ProdutosARecalcular::Compostos)
        produtos.Add("where tipoprod = :tipo", {{"tipo", TipoDeProduto::Composto}});

    QStringList semPreco;
    Transaction transacao(ctx.db);
    for (const Row& produto : ctx.db.Select(produtos.Add("order by id"))) {
        // Tested beforehand, because a Recusa from PrecoDeVenda would leave the loop before Commit
        // and lose the other products' new prices.
        if (MargemDaPreco(ctx.config.TipoCalculoPreco, produto["MARGEM_LUCRO"].Money().ToDouble()))
            RecalculaProduto(ctx, produto);
        else
            semPreco << produto["ID"].Text();
    }
    transacao.Commit();

    if (!semPreco.isEmpty())
        throw Recusa(QString("%1\nProdutos não reajustados: %2.").arg(margemImpossivel, CitarProdutos(semPreco)));
}

void AtualizaProdutoFornecedor(const Contexto& ctx, int produto, int fornecedor, QDate data, double valor)
{
    ctx.db.Update("produto_fornecedor", {{"IDPRODUTO", produto}, {"IDFORNECEDOR", fornecedor}},
                  {{"VALOR_COMPRA", valor}, {"DATA_ULTCOMPRA", data}});
}

void InsereAliquotaProduto(const Contexto& ctx, int produto, const AliquotaDoProduto& aliquota)
{
    ctx.db.Insert("produto_aliquota", {{"IDPRODUTO", produto},
                                       {"UF", aliquota.uf},
                                       {"CST", aliquota.cst},
                                       {"CFOP", aliquota.cfop},
                                       {"ALIQUOTA", aliquota.aliquota},
                                       {"REDUCAO_BASE", aliquota.reducaoBase},
                                       {"CSOSN", aliquota.csosn}});
}

int ProximoNumeroTamanho(const Contexto& ctx)
{
    return ctx.db.Scalar("select max(numero) from produto_tamanho").Int() + 1;
}

} // namespace velvora
