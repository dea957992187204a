#include "shell/rotinas/expediente.h"

namespace velvora {

TotaisDoCaixa TotaisCaixaDia(const Contexto& ctx, QDate dia)
{
    const Row totais = ctx.db.SelectRow("select sum(iif(dc = 'D', valor, 0)) as debitos, "
                                        "sum(iif(dc = 'C', valor, 0)) as creditos from caixa_mov where data_mov = :dia",
                                        {{"dia", dia}});
    return {totais["DEBITOS"].Money(), totais["CREDITOS"].Money()};
}

int QuantidadeCompromissos(const Contexto& ctx, int dias)
{
    const QDate hoje = ctx.relogio.DataAtual();
    const auto sql = "select count(*) from agenda where data between :inicio and :fim and concluido = 'N'";
    return ctx.db.Scalar(sql, {{"inicio", hoje}, {"fim", hoje.addDays(dias)}}).Int();
}

QString NumeroMesa(const Contexto& ctx, int mesa)
{
    return ctx.db.Scalar("select numero_mesa from mesas_abertas where id = :id", {{"id", mesa}}).Text();
}

void AtualizaStatusMesa(const Contexto& ctx, int mesa, int status)
{
    ctx.db.Update("mesas_abertas", {{"ID", mesa}}, {{"STATUS", status}});
}

} // namespace velvora
