#include "shell/rotinas/estoque.h"

#include "base/datas.h"
#include "data/transaction.h"

namespace velvora {
namespace {

Row LinhaDeEstoque(const Contexto& ctx, int produto)
{
    return ctx.db.SelectRow("select quantidade from estoque where idproduto = :produto and idempresa = :empresa",
                            {{"produto", produto}, {"empresa", ctx.IdEmpresaAtual}});
}

Sql FechamentosDoMes(const Contexto& ctx, QDate dia)
{
    return Sql(
        "select first 1 quantidade from fechamento_est where idempresa = :empresa and ano = :ano and mes = :mes",
        {{"empresa", ctx.IdEmpresaAtual}, {"ano", FormatarData(dia, u"yyyy")}, {"mes", FormatarData(dia, u"mm")}});
}

} // namespace

double EstoqueEmpresa(const Contexto& ctx, int produto)
{
    return LinhaDeEstoque(ctx, produto).At(0).Float();
}

bool EstoqueSuficiente(const Contexto& ctx, int produto, double quantidade)
{
    const Row linha = LinhaDeEstoque(ctx, produto);
    const Value saldo =
        linha.Exists() ? linha.At(0) : ctx.db.Scalar("select estoque from produtos where id = :id", {{"id", produto}});
    // To four decimals: what is left of 0.3 after selling 0.1 must still cover 0.2.
    return saldo.Money() >= Currency(quantidade);
}

bool AtualizaEstoque(const Contexto& ctx, int produto, double quantidade)
{
    return ctx.db.Update("estoque", {{"IDPRODUTO", produto}, {"IDEMPRESA", ctx.IdEmpresaAtual}},
                         {{"QUANTIDADE", quantidade}}) > 0;
}

void GravaEstoque(const Contexto& ctx, int produto, double quantidade)
{
    if (!AtualizaEstoque(ctx, produto, quantidade))
        ctx.db.Insert("estoque",
                      {{"IDEMPRESA", ctx.IdEmpresaAtual}, {"IDPRODUTO", produto}, {"QUANTIDADE", quantidade}});
}

void GeraEstoqueEmpresa(const Contexto& ctx, int produto, int empresa, double quantidade)
{
    Sql semEstoque("select p.id, p.estoque from produtos p where not exists "
                   "(select 1 from estoque e where e.idproduto = p.id and e.idempresa = :empresa)",
                   {{"empresa", empresa}});
    if (produto > todosOsProdutos)
        semEstoque.Add("and p.id = :produto", {{"produto", produto}});

    Transaction transacao(ctx.db);
    for (const Row& linha : ctx.db.Select(semEstoque))
        ctx.db.Insert("estoque", {{"IDEMPRESA", empresa},
                                  {"IDPRODUTO", linha["ID"]},
                                  {"QUANTIDADE", quantidade > 0 ? quantidade : linha["ESTOQUE"].Float()}});
    transacao.Commit();
}

bool MesFechado(const Contexto& ctx, QDate dia)
{
    return !ctx.db.Select(FechamentosDoMes(ctx, dia)).IsEmpty();
}

double EstoqueFechamentoAnterior(const Contexto& ctx, int produto, QDate dia)
{
    Sql fechamento = FechamentosDoMes(ctx, DeslocaMes(dia, -1));
    return ctx.db.Select(fechamento.Add("and id_produto = :produto", {{"produto", produto}})).First().At(0).Float();
}

} // namespace velvora
