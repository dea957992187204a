/*
 * Prints lists of accounts and charges, the financial result of a period and the cash of a day.
 * Two of the lists only lay out rows handed to them, while the other reports run their own
 * queries. In the period result, one shared condition picks the documents for both the
 * classification totals and the commissions, which keeps the figures comparable. The cash report
 * prints its movements from one query and takes its totals from TotaisCaixaDia. Reports that
 * refuse do so before a listing is started.
 */
#include "commercial/relatorios/print/financeiros.h"

#include "base/numeros.h"
#include "commercial/financeiro/caixa.h"
#include "commercial/financeiro/valores.h"
#include "commercial/relatorios/print/cabecalho.h"
#include "shell/rotinas/comissao.h"
#include "shell/rotinas/expediente.h"

namespace velvora {

using namespace report;

namespace {

const QMarginsF margensDasListas{10, 10, 10, 10};
// Wider than tall, for the seven columns of ListaDeContas; the margins are shared with the list of
// charges.
const Paper cartaDeitada{{279, 216}, margensDasListas};
// Kept as char16_t because FormatarNumero takes it in this form. The cash report converts the same
// mask to QString for its columns, so table and summary show amounts alike.
constexpr char16_t emReais[] = u"R$ ,0.00";

// Number and series make up the printed document, so number 1042 with series 2 reads "1042 - 2".
QString Documento(const Row& conta)
{
    return conta["NUMCONTA"].Text() + " - " + conta["SERIE"].Text();
}

// The amount columns of the three account lists go through here, so a change in how they are
// brought to cents applies to all of them.
Currency Valor(const Row& conta, const char* coluna)
{
    return EmCentavos(conta[coluna].Float());
}

Query ContasDe(const Contexto& ctx, const ContasDoRelatorio& filtro)
{
    // The left join keeps accounts that have no contact; their name is then null. The contact's
    // name comes as NOME, the column that RelatorioDeContas reads.
    Sql sql("select c.*, x.nome from contas c left join contato x on x.id = c.idcontato "
            "where c.tipo = :tipo and c.status = :status",
            {{"tipo", filtro.tipo}, {"status", filtro.status}});
    // This piece ends with the column name and the next one begins with "between", so the two must
    // stay together and in this order. Settled accounts are picked by settlement date; open and
    // renegotiated ones by entry date.
    sql.Add(filtro.status == StatusConta::Quitada ? "and c.data_quit" : "and c.data_lanc");
    sql.Add("between :inicio and :fim", {{"inicio", filtro.periodo.inicio}, {"fim", filtro.periodo.fim}});
    // Zero means all contacts and adds no condition.
    if (filtro.idContato > 0)
        sql.Add("and c.idcontato = :contato", {{"contato", filtro.idContato}});
    return ctx.db.Select(sql.Add("order by c.data_venc, c.id"));
}

QString NomeDo(StatusConta status)
{
    // The status value is the index, so the names have to stand in the order of the enum: value 1
    // gives "Quitadas". A value outside the three makes at() throw instead of reading past the
    // array.
    constexpr std::array nomes{"Em aberto", "Quitadas", "Renegociadas"};
    return nomes.at(static_cast<size_t>(status));
}

// The standing orders or purchases of the period whose classification moves money.
Sql Movimentados(const QString& colunas, const QString& tabela, const QString& data, const Periodo& periodo)
{
    // Table, columns and date column are put into the text, since names cannot be bound, and must
    // therefore come from the code; the dates are bound. Callers refer to the document as d and
    // the classification as c. A null cancelado counts as not cancelled, which a plain <> 'S'
    // would leave out.
    return Sql(QString("select %1 from %2 d join classificacao c on c.id = d.id_classificacao "
                       "where d.%3 between :inicio and :fim and c.gerar_movimento = 'S' "
                       "and d.cancelado is distinct from 'S'")
                   .arg(colunas, tabela, data),
               {{"inicio", periodo.inicio}, {"fim", periodo.fim}});
}

Query PorClassificacao(const Contexto& ctx, const QString& tabela, const QString& data, const Periodo& periodo)
{
    // Grouping is by description, so two classifications with the same description come out as one
    // line.
    return ctx.db.Select(Movimentados("c.descricao, sum(d.valor_total) as valor_total", tabela, data, periodo)
                             .Add("group by c.descricao order by c.descricao"));
}

// Answers their total.
Currency ImprimeClassificacoes(Listing& relatorio, const QString& titulo, const Query& classificacoes)
{
    // An empty query still adds the table with its title, so the report shows that one side had
    // nothing in the period.
    Table& tabela = relatorio.AddTable({Column::Text("Classificação"), Column::Money("Valor").Sum()}, titulo);
    tabela.totalLabel = "Total";
    Currency total;
    for (const Row& classificacao : classificacoes) {
        tabela.Row({classificacao["DESCRICAO"].Text(), classificacao["VALOR_TOTAL"].Money()});
        // Adds the same values that go into the cells, so the answer used in the summary agrees
        // with the total under the table.
        total += classificacao["VALOR_TOTAL"].Money();
    }
    return total;
}

} // namespace

Document ListaDeContas(const Contexto& ctx, const std::vector<Row>& contas, const Periodo& periodo)
{
    // The rows are not filtered here: the period serves only for the heading, and the caller must
    // pass the one that selected them. The contact's name is expected as CONTATO, not NOME as in
    // ContasDe. No column is totalled.
    Listing relatorio(Cabecalho(ctx, "Relatorio de Contas", periodo), cartaDeitada);
    Table& tabela = relatorio.AddTable({Column::Code("Nº Documento"), Column::Date("Emissão"),
                                        Column::Date("Vencimento"), Column::Text("Nome"), Column::Money("Valor conta"),
                                        Column::Date("Pagamento"), Column::Money("Valor Pago")});
    for (const Row& conta : contas)
        tabela.Row({Documento(conta), conta["DATA_LANC"].Date(), conta["DATA_VENC"].Date(), conta["CONTATO"].Text(),
                    Valor(conta, "VALOR_CONTA"), conta["DATA_QUIT"].Date(), Valor(conta, "VALOR_QUITATO")});
    return relatorio.Finish();
}

Document ListaDeCobrancas(const Contexto& ctx, const std::vector<Row>& cobrancas, const Periodo& periodo)
{
    Listing relatorio(Cabecalho(ctx, "Lista de Cobranças", periodo), Paper::A4Landscape(margensDasListas));
    // Charged and paid amounts both have totals, which lets the reader compare them at the foot.
    Table& tabela =
        relatorio.AddTable({Column::Code("Nº Documento"), Column::Text("Nome do cliente"), Column::Date("Vencimento"),
                            Column::Money("Valor fatura").Sum(), Column::Date("Pagamento"), Column::Date("Emissão"),
                            Column::Money("Valor Pago").Sum(), Column::Integer("Qtde.Parc.")});
    for (const Row& conta : cobrancas)
        tabela.Row({Documento(conta), conta["CONTATO"].Text(), conta["DATA_VENC"].Date(), Valor(conta, "VALOR_CONTA"),
                    conta["DATA_QUIT"].Date(), conta["DATA_LANC"].Date(), Valor(conta, "VALOR_QUITATO"),
                    conta["PARCELAS"].Text()});
    return relatorio.Finish();
}

Document RelatorioDeContas(const Contexto& ctx, const ContasDoRelatorio& filtro)
{
    // Read before the listing is built, so that an empty result refuses without producing a blank
    // report.
    const Query contas = ContasDe(ctx, filtro);
    if (contas.IsEmpty())
        throw Recusa("Nâo foram encontrados dados para o relatório!!!");

    const QString titulo = filtro.tipo == TipoConta::Receber ? "Contas a Receber" : "Contas a Pagar";
    Listing relatorio(Cabecalho(ctx, titulo, filtro.periodo, NomeDo(filtro.status)), Paper::A4Landscape());
    Table& tabela = relatorio.AddTable({Column::Code("Nº Documento"), Column::Text("Nome"), Column::Date("Emissão"),
                                        Column::Date("Vencimento"), Column::Date("Quitação"),
                                        Column::Money("Valor").Sum(), Column::Money("Acréscimo").Sum(),
                                        Column::Money("Juros").Sum(), Column::Money("Multa").Sum(),
                                        Column::Money("Desconto").Sum(), Column::Money("Valor Pago").Sum()});
    for (const Row& conta : contas)
        tabela.Row({Documento(conta), conta["NOME"].Text(), conta["DATA_LANC"].Date(), conta["DATA_VENC"].Date(),
                    conta["DATA_QUIT"].Date(), Valor(conta, "VALOR_CONTA"), Valor(conta, "VALOR_ACRESCIMO"),
                    Valor(conta, "JUROS"), Valor(conta, "MULTA"), Valor(conta, "VALOR_DESCONTO"),
                    Valor(conta, "VALOR_QUITATO")});
    return relatorio.Finish();
}

Document MovimentoFinanceiro(const Contexto& ctx, const Periodo& periodo)
{
    const Query entradas = PorClassificacao(ctx, "compras", "data_compra", periodo);
    const Query saidas = PorClassificacao(ctx, "pedido", "data_pedido", periodo);
    // One side is enough for a report. It refuses only when the period has neither purchases nor
    // sales.
    if (entradas.IsEmpty() && saidas.IsEmpty())
        throw Recusa("Não foram encontrados dados no período!!!");

    // Each order's as the commission report shows it, so that both give the same total.
    Currency comissoes;
    // Uses the same condition as the sales query above, so commissions are counted for exactly the
    // orders whose values are in that total. A condition added to one of them alone would distort
    // the result.
    for (const Row& pedido : ctx.db.Select(Movimentados("d.id", "pedido", "data_pedido", periodo)))
        comissoes += ComissaoDoPedidoArredondada(ctx, pedido["ID"].Int());

    Listing relatorio(Cabecalho(ctx, "Movimento Financeiro", periodo));
    // Each call adds a table as well as answering a total, so the order of these two lines is the
    // printed order, and both must run before the summary.
    const Currency compras = ImprimeClassificacoes(relatorio, "Entradas (compras)", entradas);
    const Currency vendas = ImprimeClassificacoes(relatorio, "Saídas (vendas)", saidas);
    // Commissions are taken off together with purchases: sales of 1000.00, purchases of 600.00 and
    // commissions of 50.00 leave 350.00.
    relatorio.AddSummary({{"Vendas (+)", vendas},
                          {"Compras (-)", compras},
                          {"Comissões (-)", comissoes},
                          {"Resultado do período", vendas - compras - comissoes, true}});
    return relatorio.Finish();
}

Document RelatorioDeCaixa(const Contexto& ctx, QDate dia)
{
    // Shared by the movement and opening queries, so both ask for the same day.
    const Params doDia{{"dia", dia}};
    Listing relatorio(Cabecalho(ctx, "Relatorio de Caixa", "Movimento do dia: " + FormatarData(dia)));
    const QString mascara = QString::fromUtf16(emReais);
    Table& tabela = relatorio.AddTable({Column::Date("Data"), Column::Text("Descrição"),
                                        Column::Number("Entradas", mascara), Column::Number("Saidas", mascara)});
    // "id + 0" has the engine sort the few rows found: ordered by "id" itself, it walks the whole primary key.
    for (const Row& movimento : ctx.db.Select("select * from caixa_mov where data_mov = :dia order by id + 0", doDia)) {
        const Currency valor = movimento["VALOR"].Money();
        // Answers the amount when the direction matches and it is above zero, and an empty cell
        // otherwise. A movement thus fills one column at most, and one of zero or less leaves both
        // blank although its row is printed.
        const auto se = [&](const char* direcao) { return movimento["DC"] == direcao && valor > 0 ? valor : Cell(); };
        tabela.Row(
            {movimento["DATA_MOV"].Date(), movimento["HISTORICO"].Text(), se(Direcao::Entrada), se(Direcao::Saida)});
    }

    // The pair comes with debits first and credits second. Swapping the names would still compile
    // but turn the balance around.
    const auto [debitos, creditos] = TotaisCaixaDia(ctx, dia);
    // If the day has several openings, the ordering puts the one with the lowest id first.
    const Currency abertura =
        ctx.db.Scalar("select valor_abertura from caixa where data_abertura = :dia order by id + 0", doDia).Money();
    // The balance starts from the opening amount: 100.00 at opening, 250.00 in and 80.00 out give
    // 270.00.
    relatorio.AddSummary({{"Valor de Abertura", FormatarNumero(emReais, abertura)},
                          {"Entradas", FormatarNumero(emReais, creditos)},
                          {"Saidas", FormatarNumero(emReais, debitos)},
                          {"Saldo do Periodo:", FormatarNumero(emReais, abertura + creditos - debitos), true}});
    return relatorio.Finish();
}

} // namespace velvora
