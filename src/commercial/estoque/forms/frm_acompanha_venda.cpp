/*
 * Shows the day's sales by store and cash desk, with the totals by form of payment, and reloads
 * them on a timer. The loads and the detail window both go through EntreAtualizacoes, which keeps
 * the timer stopped meanwhile, because they share the data sets of `vendas_`.
 */
#include "commercial/estoque/forms/frm_acompanha_venda.h"

#include "base/datas.h"
#include "base/relogio.h"
#include "commercial/estoque/forms/frm_detalhe_cupom.h"
#include "shell/contexto.h"

namespace velvora {

namespace {

constexpr std::chrono::seconds intervalo{10};

constexpr std::pair<const char*, const char*> resumoDoCaixa[] = {
    {"Total Bruto", "VALOR_TOTAL"}, {"Total de Descontos", "DESCONTO"}, {"Total Líquido", "VALOR_LIQUIDO"}};

} // namespace

TfrmAcompanhaVenda::TfrmAcompanhaVenda(Contexto& ctx, report::Output& saida)
    : TFrmPadrao(ctx.prompts, "Acompanhamento de Venda Diária. Data atual: " + FormatarData(ctx.relogio.DataAtual())),
      vendas_(ctx)
{
    const ui::Colunas totais{{"Loja", "ID_EMPRESA"},
                             {"Caixa", "CAIXA"},
                             ui::Coluna("Venda Bruta", "VALOR_TOTAL").Casas(2),
                             ui::Coluna("Descontos", "DESCONTO").Casas(2),
                             ui::Coluna("Cancelados", "CANCELADOS").Casas(2),
                             ui::Coluna("Venda Liquida", "VALOR_LIQUIDO").Casas(2)};
    Corpo().Bloco().Estica(60).Grade(vendas_.totais, totais).AoEscolher([this, &ctx, &saida] {
        EntreAtualizacoes([&] { ui::AbreFormModal<TFrmDetalheCupom>(ctx, saida, vendas_); });
    });
    Corpo().Bloco().Estica(35).Grade(vendas_.formasDePagamento,
                                     {{"Forma de Pagamento", "DESCRICAO"}, ui::Coluna("Valor", "VALOR").Casas(2)});

    ui::Painel& resumo = Corpo().Grupo().Dados(vendas_.totais);
    for (const auto& [legenda, coluna] : resumoDoCaixa)
        resumo.Campo(legenda, coluna).Formato("0.00").SomenteLeitura().Negrito().Largura(16);
    resumo.Campo("Total de Cupons", "QUANT_CUPONS").SomenteLeitura().Negrito();
    Rodape().Rotulo("Duplo Clique no Caixa Desejado para Ver o Detalhamento dos Cupons");

    relogio_.setInterval(intervalo);
    // A tick repeats the load made on showing the window. Since the timer starts again only after
    // the load, the ten seconds run from the end of one load to the start of the next, however
    // slow the query.
    connect(&relogio_, &QTimer::timeout, this, [this] { FormShow(); });
    Tamanho(940, 460);
}

void TfrmAcompanhaVenda::FormShow()
{
    EntreAtualizacoes([this] { vendas_.Atualiza(); });
}

void TfrmAcompanhaVenda::FormClose()
{
    // The timer lives as long as the form object, so it would go on querying after the window is
    // closed.
    relogio_.stop();
}

void TfrmAcompanhaVenda::EntreAtualizacoes(const ui::Tarefa& tarefa)
{
    // A modal window still processes timer events, so without this a refresh could replace the
    // receipts while the user is looking at them.
    relogio_.stop();
    Executa(tarefa);
    relogio_.start();
}

} // namespace velvora
