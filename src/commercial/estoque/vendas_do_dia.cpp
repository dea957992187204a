/*
 * Keeps the day's sales in linked datasets, from the totals down to one coupon. Scrolling in
 * totais runs AbreCaixa, which opens the payment forms and coupons of that row, and scrolling in
 * cupons runs AbreCupom for the items and payments. Atualiza reloads the top level.
 */
#include "commercial/estoque/vendas_do_dia.h"

#include "base/relogio.h"
#include "shell/contexto.h"

namespace velvora {

namespace {

// The stored valor_total is net, so the discount is added back, except for cancelled orders. Two
// orders of 90 with a discount of 10 each, the second cancelled, give valor_total 190, desconto
// 10, cancelados 90 and valor_liquido 90.
constexpr char proc_acompanhamento_venda[] =
    "select idempresa as id_empresa, coalesce(caixa, '') as caixa,"
    " sum(valor_total + iif(cancelado = 'S', 0, coalesce(desconto, 0))) as valor_total,"
    " sum(iif(cancelado = 'S', 0, coalesce(desconto, 0))) as desconto,"
    " sum(iif(cancelado = 'S', valor_total, 0)) as cancelados,"
    " sum(iif(cancelado = 'S', 0, valor_total)) as valor_liquido, count(*) as quant_cupons"
    " from pedido where data_entrega >= :hoje and data_entrega < :amanha and (confirmada = 'S' or cancelado = 'S')"
    " group by 1, 2 order by 1, 2";

// Uses the same coalesce as the totals, so that an order with a null caixa is found under the row
// that groups it.
constexpr char doCaixaHoje[] = "where p.idempresa = :empresa and coalesce(p.caixa, '') = :caixa"
                               " and p.data_entrega >= :hoje and p.data_entrega < :amanha";

Params Hoje(const Contexto& ctx)
{
    const QDate hoje = ctx.relogio.DataAtual();
    // The end is exclusive: an order at 23:59 today counts, one at midnight tomorrow does not.
    return {{"hoje", hoje}, {"amanha", hoje.addDays(1)}};
}

} // namespace

VendasDoDia::VendasDoDia(Contexto& ctx)
    : totais(ctx.db), formasDePagamento(ctx.db), cupons(ctx.db), itensDoCupom(ctx.db), pagamentosDoCupom(ctx.db),
      ctx_(ctx)
{
    totais.AfterScroll = [this] { AbreCaixa(); };
    cupons.AfterScroll = [this] { AbreCupom(); };
}

void VendasDoDia::Atualiza()
{
    // Taken before Open replaces the rows. On the first call there is no current row, and nothing
    // is looked up.
    const Row exibido = totais.Current();
    totais.Open(proc_acompanhamento_venda, Hoje(ctx_));
    if (exibido.Exists())
        totais.Locate({{"ID_EMPRESA", exibido["ID_EMPRESA"]}, {"CAIXA", exibido["CAIXA"]}});
}

void VendasDoDia::AbreCaixa()
{
    Params caixa = Hoje(ctx_);
    caixa.insert(caixa.end(), {{"empresa", totais["ID_EMPRESA"]}, {"caixa", totais["CAIXA"]}});

    // Payment forms count only confirmed orders that were not cancelled; the coupons below include
    // cancelled ones.
    formasDePagamento.Open(
        Sql("select f.descricao, sum(f.valor) as valor from pedido p join pedido_formapag f on f.idpedido = p.id")
            .Add(doCaixaHoje, caixa)
            .Add("and p.confirmada = 'S' and p.cancelado = 'N' group by f.descricao"));
    cupons.Open(Sql("select p.id, p.coo, p.data_entrega, p.cliente, p.valor_total, p.cancelado from pedido p")
                    .Add(doCaixaHoje, caixa)
                    .Add("order by p.id"));
}

void VendasDoDia::AbreCupom()
{
    const Params cupom{{"cupom", cupons["ID"]}};
    // "id + 0" has the engine sort the few rows found: ordered by "id" itself, it walks the whole primary key.
    itensDoCupom.Open("select idproduto, descricao, quantidade, valor, desconto, valor_total, cancelado"
                      " from pedido_itens where idpedido = :cupom order by id + 0",
                      cupom);
    pagamentosDoCupom.Open("select p.coo, f.descricao, f.valor from pedido p"
                           " join pedido_formapag f on f.idpedido = p.id where p.id = :cupom order by f.id",
                           cupom);
}

} // namespace velvora
