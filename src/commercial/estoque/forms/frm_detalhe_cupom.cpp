/*
 * Shows the receipts of a cash desk with their payments and items, and prints the current one. The
 * window loads nothing itself: it reads the data sets of the VendasDoDia lent by its caller, which
 * must outlive it, so the grids and the printed listing have the same source.
 */
#include "commercial/estoque/forms/frm_detalhe_cupom.h"

#include "commercial/estoque/vendas_do_dia.h"
#include "commercial/relatorios/print/cabecalho.h"
#include "report/output.h"
#include "shell/contexto.h"

namespace velvora {

TFrmDetalheCupom::TFrmDetalheCupom(Contexto& ctx, report::Output& saida, VendasDoDia& vendas)
    : TFrmPadrao(ctx.prompts, "Detalhamento de Cupom"), ctx_(ctx), saida_(saida), vendas_(vendas)
{
    Corpo().Grupo("Cupons").Estica(60).Grade(vendas.cupons, {{"No. Cupom", "COO"},
                                                             {"Data", "DATA_ENTREGA"},
                                                             {"Cliente", "CLIENTE"},
                                                             ui::Coluna("Valor Total", "VALOR_TOTAL").Casas(2),
                                                             {"Cancelado", "CANCELADO"}});
    Corpo()
        .GrupoAoLado("Pagamentos")
        .Estica(36)
        .Grade(vendas.pagamentosDoCupom,
               {{"No. Cupom", "COO"}, {"Forma", "DESCRICAO"}, ui::Coluna("Valor", "VALOR").Casas(2)});
    // The decimals of the unit price come from the configuration, so Imprime also builds that
    // column from the context.
    Corpo().Grupo("Itens").Grade(vendas.itensDoCupom, {{"Código", "IDPRODUTO"},
                                                       {"Descrição", "DESCRICAO"},
                                                       ui::Coluna("Valor Unit", "VALOR").Formato(ctx.paf.gMascaraDec()),
                                                       ui::Coluna("Quantidade", "QUANTIDADE").Casas(3),
                                                       ui::Coluna("Valor Total", "VALOR_TOTAL").Casas(2),
                                                       {"Cancelado", "CANCELADO"}});
    BotoesConfirmaCancela(NovaAcao("Imprimir Cupom", ui::icone::Imprimir, [this] { Imprime(); }), AcaoDeFechar("Sair"));
    Tamanho(1000, 540);
}

void TFrmDetalheCupom::Imprime()
{
    using report::Column;
    const ClientDataSet& cupom = vendas_.cupons;
    // The three values go in a single `arg` call, which replaces them all at once; in chained
    // calls, a customer's name containing "%1" could be taken for a placeholder.
    const QString identificacao =
        QString("Cupom %1 de %2 - %3")
            .arg(cupom["COO"].Text(), cupom.DisplayText("DATA_ENTREGA"), cupom["CLIENTE"].Text());
    report::Listing listagem(Cabecalho(ctx_, "Detalhamento de Cupom", identificacao));

    report::Table& itens =
        listagem.AddTable({Column::Integer("Código"), Column::Text("Descrição"), ColunaDeValor(ctx_, "Valor Unit"),
                           Column::Quantity("Quantidade"), Column::Money("Valor Total"), Column::Code("Cancelado")});
    // The values must follow the order of the columns above. Cancelled items are listed too, with
    // their mark.
    for (const Row& item : vendas_.itensDoCupom.Rows())
        itens.Row({item["IDPRODUTO"].Int(), item["DESCRICAO"].Text(), item["VALOR"].Float(), item["QUANTIDADE"].Float(),
                   item["VALOR_TOTAL"].Money(), item["CANCELADO"].Text()});

    // The total is the receipt's own and not a sum of the printed items, which may include
    // cancelled ones. A receipt paid in two forms gives three lines: the total, then each payment.
    std::vector<report::SummaryLine> resumo{{"Valor Total", cupom["VALOR_TOTAL"].Money(), true}};
    for (const Row& pagamento : vendas_.pagamentosDoCupom.Rows())
        resumo.push_back({pagamento["DESCRICAO"].Text(), pagamento["VALOR"].Money()});
    listagem.AddSummary(resumo);
    saida_.Preview(listagem.Finish());
}

} // namespace velvora
