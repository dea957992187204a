#include "shell/rotinas/documentos.h"

#include "base/datas.h"

namespace velvora {
namespace {

// Accounts that come from no document hold 0 in the place of its id, and must not be taken for document 0's.
Sql ContasDe(const char* comando, int documento, TipoConta tipo)
{
    return Sql(QString("%1 from contas where idpedido = :id and idpedido > 0 and tipo = :tipo").arg(comando),
               {{"id", documento}, {"tipo", tipo}});
}

Sql ContasDaOS(const char* comando, int ordemDeServico)
{
    return Sql(QString("%1 from contas where idos = :id and idos > 0").arg(comando), {{"id", ordemDeServico}});
}

bool AlgumaMovimentada(const Contexto& ctx, Sql contas)
{
    return !ctx.db.Select(contas.Add("and status > :emAberto", {{"emAberto", StatusConta::EmAberto}})).IsEmpty();
}

Query HorasDaOS(const Contexto& ctx, int ordemDeServico)
{
    // "id + 0" has the engine sort the few rows found: ordered by "id" itself, it walks the whole primary key.
    return ctx.db.Select("select tempo_gasto, realizado from os_horas where id_os = :id order by id + 0",
                         {{"id", ordemDeServico}});
}

} // namespace

double SomaItensPedido(const Contexto& ctx, int pedido)
{
    const auto sql = "select sum(valor_total) from pedido_itens where idpedido = :id and cancelado = 'N'";
    return ctx.db.Scalar(sql, {{"id", pedido}}).Float();
}

double SomaItensCompra(const Contexto& ctx, int compra)
{
    return ctx.db.Scalar("select sum(valor_total) from compras_itens where idcompra = :id", {{"id", compra}}).Float();
}

bool ExisteNumeroPedido(const Contexto& ctx, const QString& numero)
{
    return ctx.db.Exists("select 1 from pedido where pedido_num = :numero", {{"numero", numero}});
}

int QuantidadePagtosVinculados(const Contexto& ctx, int pedido)
{
    const auto sql =
        "select count(*) from pedido_formapag where idpedido = :id and tipo_documento in (1, 2) and vincular = 'S'";
    return ctx.db.Scalar(sql, {{"id", pedido}}).Int();
}

void ExcluiComposicaoItem(const Contexto& ctx, int pedido, int item)
{
    ctx.db.Delete("pedido_composicao_item", {{"ID_PEDIDO", pedido}, {"ID_ITEMPEDIDO", item}});
}

Timestamp TempoGastoOS(const Contexto& ctx, int ordemDeServico)
{
    QDateTime total = DiaZero().startOfDay(Qt::UTC);
    for (const Row& horas : HorasDaOS(ctx, ordemDeServico))
        total = total.addMSecs(horas["TEMPO_GASTO"].Moment().time.msecsSinceStartOfDay());
    return {total.date(), total.time()};
}

QString ServicosRealizadosOS(const Contexto& ctx, int ordemDeServico)
{
    QString servicos;
    for (const Row& horas : HorasDaOS(ctx, ordemDeServico))
        servicos += horas["REALIZADO"].Text();
    return servicos;
}

bool ExisteContaMovimentada(const Contexto& ctx, int documento, TipoConta tipo)
{
    return AlgumaMovimentada(ctx, ContasDe("select id", documento, tipo));
}

bool ExisteContaQuitada(const Contexto& ctx, int documento, TipoConta tipo)
{
    return AlgumaMovimentada(ctx, ContasDe("select id", documento, tipo).Add("and data_quit is not null"));
}

void ExcluiContas(const Contexto& ctx, int documento, TipoConta tipo)
{
    const Sql exclusao = ContasDe("delete", documento, tipo);
    ctx.db.Execute(exclusao.text, exclusao.params);
}

bool ExisteContaMovimentadaOS(const Contexto& ctx, int ordemDeServico)
{
    return AlgumaMovimentada(ctx, ContasDaOS("select id", ordemDeServico));
}

void ExcluiContasOS(const Contexto& ctx, int ordemDeServico)
{
    const Sql exclusao = ContasDaOS("delete", ordemDeServico);
    ctx.db.Execute(exclusao.text, exclusao.params);
}

} // namespace velvora
