#include "shell/rotinas/comissao.h"

#include "base/arredondamento.h"

#include <algorithm>

namespace velvora {
namespace {

Currency ComissaoDoVendedor(const Contexto& ctx, int pedido)
{
    const Row venda = ctx.db.SelectRow("select p.valor_total, p.data_pedido, f.perc_comissao from pedido p "
                                       "join funcionario f on f.id = p.id_vendedor where p.id = :id",
                                       {{"id", pedido}});
    const double parte = ctx.config.TemComissaoIntegral(venda["DATA_PEDIDO"].Date()) ? 1 : 0.5;
    return Currency(venda["VALOR_TOTAL"].Float() * venda["PERC_COMISSAO"].Float() * parte / 100);
}

Currency ComissaoDosItens(const Contexto& ctx, int pedido, const auto& percentualDe)
{
    const auto itens =
        "select idproduto, valor, valor_total from pedido_itens where idpedido = :id and cancelado = 'N'";
    double comissao = 0;
    for (const Row& item : ctx.db.Select(itens, {{"id", pedido}}))
        comissao += item["VALOR_TOTAL"].Float() * percentualDe(item) / 100;
    return Currency(comissao);
}

} // namespace

double PercComissaoProduto(const Contexto& ctx, int produto)
{
    return ctx.db.Scalar("select perc_com from produtos where id = :id", {{"id", produto}}).Float();
}

double ComissaoPorFaixa(const Contexto& ctx, int produto, Currency valor)
{
    const Query faixas = ctx.db.Select(
        "select faixa_fim, comissao from tabela_comissao where idproduto = :id order by faixa_fim", {{"id", produto}});
    for (const Row& faixa : faixas)
        if (faixa["FAIXA_FIM"].Money() >= valor)
            return faixa["COMISSAO"].Float();
    return faixas.Last()["COMISSAO"].Float();
}

Currency CalculaComissaoPedido(const Contexto& ctx, int pedido)
{
    const auto doProduto = [&](const Row& item) { return PercComissaoProduto(ctx, item["IDPRODUTO"].Int()); };
    const auto daFaixa = [&](const Row& item) {
        return ComissaoPorFaixa(ctx, item["IDPRODUTO"].Int(), item["VALOR"].Money());
    };
    switch (ctx.config.TipoComissao) {
    case ModoDeComissao::DoFuncionario: return ComissaoDoVendedor(ctx, pedido);
    case ModoDeComissao::DoProduto: return ComissaoDosItens(ctx, pedido, doProduto);
    case ModoDeComissao::PorFaixa: return ComissaoDosItens(ctx, pedido, daFaixa);
    }
    return 0;
}

int CasasDaComissao(const Contexto& ctx)
{
    return std::min(ctx.paf.gDecimais, Currency::casas);
}

Currency ComissaoDoPedidoArredondada(const Contexto& ctx, int pedido)
{
    return Arredondar(CalculaComissaoPedido(ctx, pedido), CasasDaComissao(ctx), Arredondamento::MeioFora);
}

} // namespace velvora
