#include "shell/rotinas/posto.h"

namespace velvora {
namespace {

Sql SomaDeLitros(const FiltroDeAbastecimentos& filtro)
{
    Sql sql("select sum(litros) from abastecimentos where num_bico = :bico and idproduto = :produto "
            "and status_abastec = :status",
            {{"bico", filtro.bico}, {"produto", filtro.produto}, {"status", filtro.status}});
    const bool noDia = filtro.dias == FiltroDeAbastecimentos::Dias::NoDia;
    return sql.Add(noDia ? "and data_abast = :dia" : "and data_abast >= :dia", {{"dia", filtro.dia}});
}

} // namespace

int QuantidadeBicos(const Contexto& ctx)
{
    return ctx.db.Scalar("select count(*) from bicos_abastec").Int();
}

bool ExisteBico(const Contexto& ctx, const QString& bico)
{
    return ctx.db.Exists("select 1 from bicos_abastec where bico_concentrador = :bico", {{"bico", bico}});
}

bool ExisteBomba(const Contexto& ctx, int numero)
{
    return ctx.db.Exists("select 1 from bombas_abastec where bomba_numero = :numero", {{"numero", numero}});
}

bool ExisteTanque(const Contexto& ctx, int numero)
{
    return ctx.db.Exists("select 1 from tanques_abastec where tanque_numero = :numero", {{"numero", numero}});
}

QString BicoProduto(const Contexto& ctx, int produto)
{
    const auto sql = "select b.bico_concentrador from bicos_abastec b join tanques_abastec t on t.id = b.id_tanque "
                     "where t.id_produto = :produto order by b.id";
    return ctx.db.Scalar(sql, {{"produto", produto}}).Text();
}

double RetornaCapacidadeTanque(const Contexto& ctx, int produto)
{
    // "id + 0" has the engine sort the few rows found: ordered by "id" itself, it walks the whole primary key.
    const auto sql = "select capacidade from tanques_abastec where id_produto = :produto order by id + 0";
    return ctx.db.Scalar(sql, {{"produto", produto}}).Float();
}

double EstoqueTanqueBico(const Contexto& ctx, const QString& bico)
{
    const auto sql = "select e.quantidade from bicos_abastec b join tanques_abastec t on t.id = b.id_tanque "
                     "join estoque e on e.idproduto = t.id_produto where b.bico_concentrador = :bico order by e.id";
    return ctx.db.Scalar(sql, {{"bico", bico}}).Float();
}

QString TextoDoStatus(StatusAbastecimento status)
{
    switch (status) {
    case StatusAbastecimento::Pendente: return "PENDENTE";
    case StatusAbastecimento::Afericao: return "AFERICAO";
    case StatusAbastecimento::EmitidoNF: return "EMITIDO NF";
    case StatusAbastecimento::EmitidoCF: return "EMITIDO CF";
    }
    return {};
}

double LitrosBicoDia(const Contexto& ctx, const FiltroDeAbastecimentos& filtro)
{
    return ctx.db.Select(SomaDeLitros(filtro)).First().At(0).Float();
}

double LitrosBicoHorario(const Contexto& ctx, const FiltroDeAbastecimentos& filtro, Horario horario, QTime hora)
{
    Sql sql = SomaDeLitros(filtro);
    sql.Add("and cast(hora_abastec as time)").Add(horario == Horario::Ate ? "<= :hora" : ">= :hora", {{"hora", hora}});
    return ctx.db.Select(sql).First().At(0).Float();
}

double SomaVespebBico(const Contexto& ctx, int idBico, QDate dia)
{
    const auto sql = "select sum(vespeb) from placas_abastec where data = :dia and id_bico = :bico";
    return ctx.db.Scalar(sql, {{"dia", dia}, {"bico", idBico}}).Float();
}

std::vector<Encerrante> CarregaEncerrantesPedido(const Contexto& ctx, int pedido, Encerrantes agrupamento)
{
    Sql sql("select t.tanque_numero, bo.bomba_numero, bi.bico_concentrador, a.automatico, "
            "min(i.ei) as ei, max(i.ef) as ef from pedido_itens i "
            "join tanques_abastec t on t.id = i.id_tanque join bombas_abastec bo on bo.id = i.id_bomba "
            "join bicos_abastec bi on bi.id = i.id_bico join abastecimentos a on a.id = i.id_abastecimento "
            "where i.idpedido = :pedido",
            {{"pedido", pedido}});
    sql.Add(agrupamento == Encerrantes::PorItem ? "group by i.id, 1, 2, 3, 4" : "group by 1, 2, 3, 4");

    std::vector<Encerrante> encerrantes;
    for (const Row& linha : ctx.db.Select(sql))
        encerrantes.push_back({linha["TANQUE_NUMERO"].Int(), linha["BOMBA_NUMERO"].Int(),
                               linha["BICO_CONCENTRADOR"].Text(), linha["EI"].Float(), linha["EF"].Float(),
                               linha["AUTOMATICO"].Flag()});
    return encerrantes;
}

} // namespace velvora
