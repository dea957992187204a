/*
 * Turns the computed fuel movement into a printable listing. LivroLMC groups the entries by
 * product, EscreveCombustivel opens a table for each group, and EscreveDia fills it with a day's
 * row, the nozzle rows under it and any intervention notes.
 */
#include "store/posto/print/livro_lmc.h"

#include "base/exige.h"
#include "base/juntar.h"
#include "commercial/relatorios/print/cabecalho.h"
#include "data/connection.h"
#include "shell/contexto.h"
#include "store/posto/movimento_de_combustivel.h"

namespace velvora::posto {
namespace {

using report::Column;

// The values follow the order of the columns that EscreveCombustivel declares. Interventions are
// gathered first and written after the last nozzle, so that the notes don't split the day's nozzle
// rows.
void EscreveDia(report::Table& tabela, const MovimentoDoCombustivel& dia)
{
    tabela.Row(
        {dia.DATA_EMISSAO, dia.EST_ABERTURA, dia.VOL_ENTRADA, dia.VOL_DISPONIVEL, dia.VOL_SAIDA, dia.EST_ESCRITURAL});
    QStringList intervencoes;
    for (const MovimentoDoTanque& tanque : dia.tanques) {
        for (const MovimentoDoBico& bico : tanque.bicos) {
            tabela.SubRow(
                {tanque.NUM_TANQUE, bico.NUM_BICO, bico.VAL_ABERT, bico.VAL_FECHA, bico.VOL_AFERI, bico.VOL_VENDAS});
            if (!bico.NR_INTERV.isEmpty())
                intervencoes << Juntar({"Intervenção no bico " + bico.NUM_BICO, bico.MOT_INTERV, bico.NOM_INTERV},
                                       " - ");
        }
    }
    for (const QString& intervencao : intervencoes)
        tabela.Note(intervencao);
}

void EscreveCombustivel(report::Listing& livro, const QString& nome, const std::vector<MovimentoDoCombustivel>& dias)
{
    // Only receipts and sales are summed. Stocks are levels: a day that opens at 1000 and closes
    // at 800 is followed by one that opens at 800, and adding the two openings would count the
    // same fuel twice.
    report::Table& tabela = livro.AddTable(
        {Column::Date("Data"), Column::Quantity("Estoque de abertura"), Column::Quantity("Recebido").Sum(),
         Column::Quantity("Disponível"), Column::Quantity("Vendas").Sum(), Column::Quantity("Estoque de fechamento")},
        nome + " (litros)");
    tabela.totalLabel = "Total do período";
    tabela.SubColumns({Column::Integer("Tanque"), Column::Code("Bico"), Column::Quantity("Encerrante inicial"),
                       Column::Quantity("Encerrante final"), Column::Quantity("Aferições"),
                       Column::Quantity("Vendas no bico")});
    for (const MovimentoDoCombustivel& dia : dias)
        EscreveDia(tabela, dia);
}

} // namespace

report::Document LivroLMC(const Contexto& ctx, Periodo periodo, int produto)
{
    // The map puts the fuels in order of product id, and each list keeps the day order in which
    // the entries arrive.
    std::map<int, std::vector<MovimentoDoCombustivel>> porCombustivel;
    for (MovimentoDoCombustivel& dia : RetornaMovCombustivel(ctx.db, periodo, ctx.IdEmpresaAtual)) {
        if (produto == todosOsCombustiveis || produto == dia.ID_PRODUTO)
            porCombustivel[dia.ID_PRODUTO].push_back(std::move(dia));
    }
    // Also refuses a chosen product that didn't move, even if other fuels did.
    Exige(!porCombustivel.empty(), "Não há movimentação de combustível no período.");

    report::Listing livro(Cabecalho(ctx, "Livro de Movimentação de Combustíveis (LMC)", periodo));
    for (const auto& [id, dias] : porCombustivel) {
        // The break goes before each fuel but the first, so the book doesn't open with an empty
        // page.
        if (id != porCombustivel.begin()->first)
            livro.BreakPage();
        const QString nome = ctx.db.Scalar("select descricao from produtos where id = :id", {{"id", id}}).Text();
        EscreveCombustivel(livro, nome, dias);
    }
    return livro.Finish();
}

} // namespace velvora::posto
