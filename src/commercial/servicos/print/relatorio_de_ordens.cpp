/*
 * Builds the printed listing of the service orders of a period, with the hours worked on each as
 * sub-rows. The orders come from the same OrdensDoPeriodo query that the order screen's dataset
 * uses, here sorted by customer, and the hours are fetched with one query per order.
 */
#include "commercial/servicos/print/relatorio_de_ordens.h"

#include "base/erro.h"
#include "commercial/relatorios/print/cabecalho.h"

namespace velvora {

report::Document RelatorioDeOrdensDeServico(const Contexto& ctx, const Periodo& periodo, StatusOS status)
{
    using report::Column;
    const Query ordens = ctx.db.Select(OrdensDoPeriodo(periodo, status).Add("order by contato, id"));
    // Refused before any layout is built, so no empty report comes out.
    if (ordens.IsEmpty())
        throw Recusa("Não foram encontrados dados para o relatório");

    const QString dias = "Período entre " + FormatarData(periodo.inicio) + " à " + FormatarData(periodo.fim);
    report::Listing relatorio(Cabecalho(ctx, "Relatório de Ordem de Serviços", dias));
    report::Table& tabela =
        relatorio.AddTable({Column::Code("Nº OS"), Column::Date("Data Abertura"), Column::Text("Nome do cliente"),
                            ColunaDeValor(ctx, "Valor OS"), Column::Date("Data Fechamento")});
    tabela.SubColumns({Column::Date("Data Trab."), Column::Date("Hora Inicio"), Column::Date("Hora final"),
                       Column::Date("Trabalhou"), Column::Text("Funcionario")});

    // "id + 0" has the engine sort the few rows found: ordered by "id" itself, it walks the whole primary key.
    const auto horasDaOrdem =
        "select h.data_trab, h.hora_inicio, h.hora_fim, h.tempo_gasto, f.nome from os_horas h "
        "left join funcionario f on f.id = h.id_funcionario where h.id_os = :id order by h.id + 0";
    // An order without hours still gets its row, just with no sub-rows. The left join likewise
    // keeps hours whose employee is not found.
    for (const Row& ordem : ordens) {
        tabela.Row({ordem["N_CONTROLE"].Text(), ordem["DATA_INICIO"].Date(), ordem["CONTATO"].Text(),
                    ordem["VALOR_PAGO"].Money(), ordem["DATA_FIM"].Date()});
        for (const Row& horas : ctx.db.Select(horasDaOrdem, {{"id", ordem["ID"]}})) {
            // Times go in as text of hours and minutes, so seconds are not shown.
            const auto hora = [&](const char* coluna) { return FormatarHora(horas[coluna].Time(), u"hh:nn"); };
            tabela.SubRow({horas["DATA_TRAB"].Date(), hora("HORA_INICIO"), hora("HORA_FIM"), hora("TEMPO_GASTO"),
                           horas["NOME"].Text()});
        }
    }
    return relatorio.Finish();
}

} // namespace velvora
