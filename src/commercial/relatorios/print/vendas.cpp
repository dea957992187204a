/*
 * Lists orders, fiscal coupons and electronic invoices, and reports a seller's sales with their
 * commissions. The three document lists share one query, whose order lets them put cancelled
 * documents in a group at the end. The commission report takes each order's rounded commission as
 * the fixed figure and, when lines are wanted, shares it among them instead of adding up line
 * commissions. Its orders and its lines are selected by the same condition, so the lines loaded
 * beforehand belong to the orders printed.
 */
#include "commercial/relatorios/print/vendas.h"

#include "base/arredondamento.h"
#include "commercial/relatorios/print/cabecalho.h"
#include "shell/rotinas/comissao.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <unordered_map>

namespace velvora {

using namespace report;

namespace {

Query PedidosDoPeriodo(const Contexto& ctx, const Periodo& periodo, const QString& condicao,
                       DocumentosFiscais quais = DocumentosFiscais::Ambos)
{
    // The condition goes into the SQL text after "and", so it must be a complete expression
    // written in the code, with brackets around any "or" of its own.
    Sql sql("select pedido_num, cliente, data_pedido, data_entrega, valor_total, chave_nfe, coo, numero_doc, cancelado "
            "from pedido where data_pedido between :inicio and :fim and " +
                condicao,
            {{"inicio", periodo.inicio}, {"fim", periodo.fim}});
    // With Ambos no condition is added, so standing and cancelled documents both come.
    if (quais != DocumentosFiscais::Ambos)
        sql.Add("and cancelado = :cancelado", {{"cancelado", SimNao(quais == DocumentosFiscais::Cancelados)}});
    // SeparaCancelados depends on cancelado being the first sort key. The id settles the order of
    // documents of the same day.
    return ctx.db.Select(sql.Add("order by cancelado, data_pedido, id"));
}

// Cancelled documents come last, with a total of their own.
void SeparaCancelados(Table& tabela, const Query& pedidos, const Row& pedido)
{
    // As cancelled rows sort last, the last row tells whether there are any; if not, no group
    // headings are printed. It must be called inside the loop, where the query has at least one
    // row, and before the document's own row is added, so that the row falls under its heading.
    if (pedidos.Last()["CANCELADO"].Flag())
        tabela.Group(pedido["CANCELADO"].Flag() ? "Cancelados" : "Não cancelados");
}

Sql DasVendas(const QString& consulta, const FiltroDeComissoes& filtro)
{
    // The text passed in must name the orders p and have no where of its own, since one is
    // appended; it may end in a join, as that of ItensDasVendas does. The classification is tested
    // with exists, so it cannot multiply the rows. A null cancelado counts as not cancelled.
    return Sql(consulta + " where p.data_pedido between :inicio and :fim and p.id_vendedor = :vendedor "
                          "and p.confirmada = 'S' and p.cancelado is distinct from 'S' and exists (select 1 from "
                          "classificacao c where c.id = p.id_classificacao and c.gerar_movimento = 'S')",
               {{"inicio", filtro.periodo.inicio}, {"fim", filtro.periodo.fim}, {"vendedor", filtro.idVendedor}});
}

using ItensPorPedido = std::unordered_map<int, std::vector<Row>>;

// In one pass: asking order by order, in the report's sequence, jumps all over the table.
ItensPorPedido ItensDasVendas(const Contexto& ctx, const FiltroDeComissoes& filtro)
{
    // Cancelled lines are left out in the join, so an order whose lines are all cancelled has no
    // entry in the map.
    Sql sql = DasVendas("select i.idpedido, i.idproduto, i.descricao, i.quantidade, i.valor, i.valor_total "
                        "from pedido p join pedido_itens i on i.idpedido = p.id and i.cancelado = 'N'",
                        filtro);
    ItensPorPedido itens;
    // Ordering by line id keeps each order's lines in that sequence inside its vector.
    for (const Row& item : ctx.db.Select(sql.Add("order by i.id")))
        itens[item["IDPEDIDO"].Int()].push_back(item);
    return itens;
}

Query VendasDoVendedor(const Contexto& ctx, const FiltroDeComissoes& filtro)
{
    Sql sql = DasVendas("select p.id, p.pedido_num, p.data_pedido, p.cliente, p.valor_total from pedido p", filtro);
    sql.Add("order by");
    // Each order ends in p.id, so that ties always print alike. Since the report covers one
    // seller, sorting by seller comes down to sorting by order id.
    switch (filtro.ordem) {
    case FiltroDeComissoes::Ordem::Data: sql.Add("p.data_pedido, p.id"); break;
    case FiltroDeComissoes::Ordem::Cliente: sql.Add("p.cliente collate unicode, p.data_pedido, p.id"); break;
    case FiltroDeComissoes::Ordem::Vendedor: sql.Add("p.id_vendedor, p.id"); break;
    }
    return ctx.db.Select(sql);
}

double PercentualDoItem(const Contexto& ctx, const Row& vendedor, const Row& pedido, const Row& item)
{
    // The product's own rate and the rate by price band are answered directly; only the employee
    // mode leaves the switch for the line below.
    switch (ctx.config.TipoComissao) {
    case ModoDeComissao::DoProduto: return PercComissaoProduto(ctx, item["IDPRODUTO"].Int());
    case ModoDeComissao::PorFaixa: return ComissaoPorFaixa(ctx, item["IDPRODUTO"].Int(), item["VALOR"].Money());
    case ModoDeComissao::DoFuncionario: break;
    }
    // The seller's rate counts in full or by half depending on the order's date: 5 percent becomes
    // 2.5 when TemComissaoIntegral answers no.
    return vendedor["PERC_COMISSAO"].Float() * (ctx.config.TemComissaoIntegral(pedido["DATA_PEDIDO"].Date()) ? 1 : 0.5);
}

// `total`, a whole number of places of `casas` decimals, shared out in proportion to the weights: each share is its
// exact part cut down, and the places that the cutting left go to the shares that came nearest to one more. So the
// shares add up to the total, and none is a whole place from its exact part.
std::vector<Currency> Reparte(Currency total, const std::vector<double>& pesos, int casas)
{
    const size_t n = pesos.size();
    // Without weights there is no one to give the total to, and the loops below would divide by n.
    if (n == 0)
        return {};
    // The smallest amount a share can move by, in raw Currency units; with two decimals it stands
    // for 0.01. casas must not exceed the decimals that Currency holds, or the step would become
    // zero.
    const qint64 passo = Currency::escala / qint64(std::pow(10, casas));
    // From here on the work is in whole places, so no fraction can get lost. The total must
    // already be rounded to casas, because this division drops anything smaller.
    const qint64 lugares = total.Bruto() / passo;
    const double soma = std::accumulate(pesos.begin(), pesos.end(), 0.0);

    std::vector<qint64> partes(n);
    std::vector<double> restos(n);
    // Counts the places still to hand out. For 0.10 with weights 5, 3 and 3 the exact parts are
    // 4.55, 2.73 and 2.73 places, cut to 4, 2 and 2. The two left go to the second and third,
    // giving 0.04, 0.03 and 0.03.
    qint64 falta = lugares;
    for (size_t i = 0; i < n; ++i) {
        // When all weights are zero the total is split evenly, which avoids dividing by zero: 0.02
        // over two such lines gives 0.01 each.
        const double exata = double(lugares) * (soma == 0 ? 1.0 / double(n) : pesos[i] / soma);
        partes[i] = qint64(std::floor(exata));
        restos[i] = exata - double(partes[i]);
        falta -= partes[i];
    }
    std::vector<size_t> ordem(n);
    std::iota(ordem.begin(), ordem.end(), 0);
    // Sorts positions rather than shares, largest remainder first, so that the shares keep the
    // order of the weights. Being stable, it favours the earlier line on a tie: 10.00 over three
    // equal weights gives 3.34, 3.33 and 3.33 on every run.
    std::ranges::stable_sort(ordem, std::greater(), [&](size_t i) { return restos[i]; });
    // Cutting down leaves up to one place a share; the doubles' own rounding may leave one too many.
    for (size_t k = 0; falta > 0; ++k, --falta)
        ++partes[ordem[k % n]];
    // Takes back places given in excess, starting with the smallest remainder, the share with the
    // least claim to one.
    for (size_t k = 0; falta < 0; ++k, ++falta)
        --partes[ordem[n - 1 - k % n]];

    std::vector<Currency> valores;
    for (const qint64 parte : partes)
        valores.push_back(Currency::DeBruto(parte * passo));
    return valores;
}

// The order's commission as the report shows it, shared among its lines by what each earns at its rate, so that the
// lines add up to the order and the orders to the total. The shares also carry the order's discounts and additions,
// which the commission on the order's whole value counts and its lines' values do not.
void ImprimeItens(const Contexto& ctx, Table& tabela, const Row& vendedor, const Row& pedido,
                  const std::vector<Row>& itens, Currency comissao)
{
    std::vector<double> percentuais, ganhos;
    for (const Row& item : itens) {
        percentuais.push_back(PercentualDoItem(ctx, vendedor, pedido, item));
        // These are only weights, so they stay unrounded. Lines of 100.00 and 300.00 at 5 percent
        // weigh 5 and 15; if the order's commission is 18.00 after a discount, they show 4.50 and
        // 13.50.
        ganhos.push_back(item["VALOR_TOTAL"].Float() * percentuais.back() / 100);
    }
    // Uses the number of decimals of the commission itself, as Reparte needs a total that is whole
    // at that precision. The shares come back in the order of the lines, so one index serves all
    // three vectors below.
    const std::vector<Currency> partes = Reparte(comissao, ganhos, CasasDaComissao(ctx));
    for (size_t i = 0; i < itens.size(); ++i) {
        const Row& item = itens[i];
        tabela.SubRow({item["DESCRICAO"].Text(), item["QUANTIDADE"].Float(), item["VALOR"].Float(),
                       item["VALOR_TOTAL"].Float(), percentuais[i], partes[i]});
    }
}

} // namespace

Document ListaDePedidos(const Contexto& ctx, const Periodo& periodo, bool confirmados)
{
    // Only orders without a coupon or invoice number are listed here, whether the number is null
    // or blank; those with one belong to the two lists below.
    const Query pedidos = PedidosDoPeriodo(ctx, periodo,
                                           QString("coalesce(coo, 0) = 0 and coalesce(numero_doc, '') = '' and ") +
                                               (confirmados ? "confirmada = 'S'" : "confirmada = 'N'"));
    Listing relatorio(Cabecalho(ctx, "Pedidos e Orçamentos", periodo, confirmados ? "Confirmados" : "Não confirmados"));
    Table& tabela = relatorio.AddTable({Column::Code("Pedido"), Column::Date("Data"), Column::Text("Cliente"),
                                        Column::Date("Entrega"), ColunaDeValor(ctx, "Valor").Sum()});
    for (const Row& pedido : pedidos) {
        SeparaCancelados(tabela, pedidos, pedido);
        tabela.Row({pedido["PEDIDO_NUM"].Text(), pedido["DATA_PEDIDO"].Date(), pedido["CLIENTE"].Text(),
                    pedido["DATA_ENTREGA"].Date(), pedido["VALOR_TOTAL"].Money()});
    }
    return relatorio.Finish();
}

Document ListaDeCupons(const Contexto& ctx, const Periodo& periodo, DocumentosFiscais quais)
{
    // A null coo fails this comparison, so orders without a coupon drop out with no further test.
    const Query cupons = PedidosDoPeriodo(ctx, periodo, "coo > 0", quais);
    Listing relatorio(Cabecalho(ctx, "Cupons Fiscais Emitidos", periodo));
    Table& tabela = relatorio.AddTable({Column::Number("COO", "000000"), Column::Code("Pedido"), Column::Date("Data"),
                                        Column::Text("Cliente"), ColunaDeValor(ctx, "Valor").Sum()});
    for (const Row& cupom : cupons) {
        SeparaCancelados(tabela, cupons, cupom);
        tabela.Row({cupom["COO"].Int(), cupom["PEDIDO_NUM"].Text(), cupom["DATA_PEDIDO"].Date(),
                    cupom["CLIENTE"].Text(), cupom["VALOR_TOTAL"].Money()});
    }
    return relatorio.Finish();
}

Document ListaDeNotas(const Contexto& ctx, const Periodo& periodo, DocumentosFiscais quais)
{
    // A null number fails this test too, so only orders that carry one are listed. An order with
    // both a coupon and an invoice number appears in both lists.
    const Query notas = PedidosDoPeriodo(ctx, periodo, "numero_doc <> ''", quais);
    // On its side, to make room for the access key column.
    Listing relatorio(Cabecalho(ctx, "NFe/NFCe Emitidas", periodo), Paper::A4Landscape());
    Table& tabela = relatorio.AddTable({Column::Code("Número"), Column::Code("Pedido"), Column::Date("Data"),
                                        Column::Text("Cliente"), Column::Code("Chave de acesso"),
                                        ColunaDeValor(ctx, "Valor").Sum()});
    for (const Row& nota : notas) {
        SeparaCancelados(tabela, notas, nota);
        tabela.Row({nota["NUMERO_DOC"].Text(), nota["PEDIDO_NUM"].Text(), nota["DATA_PEDIDO"].Date(),
                    nota["CLIENTE"].Text(), nota["CHAVE_NFE"].Text(), nota["VALOR_TOTAL"].Money()});
    }
    return relatorio.Finish();
}

Document RelatorioDeComissoes(const Contexto& ctx, const FiltroDeComissoes& filtro)
{
    const Row vendedor =
        ctx.db.SelectRow("select nome, perc_comissao from funcionario where id = :id", {{"id", filtro.idVendedor}});
    // Reached also when no seller was chosen and the id matches no employee. A seller without
    // sales in the period passes and gets an empty table.
    if (!vendedor.Exists())
        throw Recusa("É necessário selecionar o vendedor!");

    Listing relatorio(Cabecalho(ctx, "Vendas e Comissões", filtro.periodo, "Vendedor: " + vendedor["NOME"].Text()));
    Table& tabela = relatorio.AddTable({Column::Date("Data"), Column::Code("Pedido"), Column::Text("Cliente"),
                                        ColunaDeValor(ctx, "Valor").Sum(), ColunaDeValor(ctx, "Comissão").Sum()});
    if (filtro.comItens)
        tabela.SubColumns({Column::Text("Produto"), Column::Quantity("Quantidade"), ColunaDeValor(ctx, "Unitário"),
                           ColunaDeValor(ctx, "Total"), Column::Money("%"), ColunaDeValor(ctx, "Comissão")});
    {
        // The rows read are let go once they are in the table, before its pages are laid out.
        ItensPorPedido itens = filtro.comItens ? ItensDasVendas(ctx, filtro) : ItensPorPedido();
        for (const Row& pedido : VendasDoVendedor(ctx, filtro)) {
            // Worked out once per order and used both for its row and for the shares of its lines,
            // so the two cannot differ.
            const Currency comissao = ComissaoDoPedidoArredondada(ctx, pedido["ID"].Int());
            tabela.Row({pedido["DATA_PEDIDO"].Date(), pedido["PEDIDO_NUM"].Text(), pedido["CLIENTE"].Text(),
                        pedido["VALOR_TOTAL"].Money(), comissao});
            // For an order without standing lines the map's [] gives an empty vector; Reparte then
            // answers no shares and only the order's row is printed.
            if (filtro.comItens)
                ImprimeItens(ctx, tabela, vendedor, pedido, itens[pedido["ID"].Int()], comissao);
        }
    }
    return relatorio.Finish();
}

} // namespace velvora
