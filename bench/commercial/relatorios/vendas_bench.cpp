/*
 * Times and weighs the monthly sales report, built from a test database and rendered to PDF,
 * against smaller runs of itself and against a bare fetch of the same rows. The benchmarks take
 * their data from one shop per number of sales, filled on first use and then kept, so runs of the
 * same size share a database. The bare fetch first reads the PDF back as text and compares it with
 * its own rows, and gives no timing if they differ. The goals at the end pair each measured
 * function with its yardstick.
 */
#include "commercial/relatorios/print/vendas.h"
#include "report/export.h"
#include "sample_db/amostra.h"
#include "support/bare_statement.h"
#include "support/database/instalacao_de_teste.h"
#include "support/goal.h"
#include "support/pico_do_heap.h"
#include "support/texto_do_pdf.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <cstdio>
#include <map>
#include <optional>

namespace velvora {
namespace {

const Periodo marco{{2024, 3, 1}, {2024, 3, 31}};

// Each sale has three items of 2 x 25.90 = 51.80, which add up to its 155.40. The report and the
// check both count on one sale line and three item lines per sale, so a change in the items here
// also changes the expected line count in SoBuscar.
void CriaVendas(Connection& db, int pedidos)
{
    Transaction transacao(db);
    amostra::CriaAmostra(db);
    for (int i = 0; i < pedidos; ++i) {
        // i % 31 gives offsets 0 to 30, so the dates run from 1 to 31 March and no sale falls
        // outside marco, whatever the number of sales.
        const int pedido = db.Insert("pedido", {{"IDEMPRESA", 1},
                                                {"ID_CLASSIFICACAO", 1},
                                                {"IDCLIENTE", 1},
                                                {"CLIENTE", "MARIA APARECIDA DA CONCEIÇÃO"},
                                                {"ID_VENDEDOR", 1},
                                                {"DATA_PEDIDO", marco.inicio.addDays(i % 31)},
                                                {"CONFIRMADA", "S"},
                                                {"VALOR_TOTAL", 155.4}});
        for (const int produto : {1, 2, 3})
            db.Insert("pedido_itens", {{"IDPEDIDO", pedido},
                                       {"IDPRODUTO", produto},
                                       {"DESCRICAO", "ARROZ AGULHINHA TIPO 1 5KG"},
                                       {"QUANTIDADE", 2},
                                       {"VALOR", 25.9},
                                       {"VALOR_TOTAL", 51.8}});
    }
    transacao.Commit();
}

struct Loja : test::InstalacaoDeTeste {
    explicit Loja(int pedidos)
    {
        // The sales are filed under IDEMPRESA 1, so the company comes before them.
        CriarEmpresa();
        CriaVendas(db, pedidos);
    }
};

template <int pedidos>
Loja& LojaCom()
{
    // Each value of pedidos has its own static, filled on the first call. Callers fetch it before
    // their timed loop, so the inserts stay out of the figures.
    static Loja loja(pedidos);
    return loja;
}

// From the database to the PDF: the sales and commissions report with its items.
template <int pedidos>
void Relatorio(benchmark::State& state)
{
    Loja& loja = LojaCom<pedidos>();
    for (auto _ : state)
        benchmark::DoNotOptimize(report::ToPdf(RelatorioDeComissoes(loja.ctx, {.periodo = marco, .idVendedor = 1})));
}

/// The report's rows as pdftotext lays them out, each row's cells: every line whose last cell is an amount, so the
/// sales, their items and the grand total, but not the headings. The commissions, which follow the company's rule
/// for them, are left out: a sale's last cell, an item's last two and the grand total's last.
std::optional<std::vector<QStringList>> LinhasDoPdf(const QByteArray& pdf)
{
    const std::optional<QString> texto = bench::TextoDoPdf(pdf);
    if (!texto)
        return std::nullopt;
    // Cells are parted by two or more spaces, so the single spaces inside a description do not
    // split it. An amount looks like 155,40 or 777.000,00.
    static const QRegularExpression celulas(" {2,}"), valor("^-?[0-9.]+,[0-9]{2}$");
    std::vector<QStringList> linhas;
    for (const QString& linha : texto->split('\n')) {
        const QStringList lidas = linha.trimmed().split(celulas, Qt::SkipEmptyParts);
        if (lidas.isEmpty() || !valor.match(lidas.back()).hasMatch())
            continue;
        // A sale starts with its date, which has slashes; an item starts with its description and
        // has six cells, the last two being commissions. The grand total has fewer cells and loses
        // just one.
        const bool item = lidas.size() >= 6 && !lidas.front().contains('/');
        linhas.push_back(lidas.mid(0, lidas.size() - (item ? 2 : 1)));
    }
    return linhas;
}

// The floor: through the client library alone, the seller, the month's sales and their items. Before it is timed, it
// checks that the report's PDF, read by pdftotext, shows every sale and item that it fetched, in order and nothing
// else, and the sales' grand total.
template <int pedidos>
void SoBuscar(benchmark::State& state)
{
    const QString banco = LojaCom<pedidos>().db.Settings().path;
    bench::BareStatement vendedor(banco, "select nome, perc_comissao from funcionario where id = 1");
    // Both queries share this filter, so the items belong to the sales fetched. Its dates repeat
    // marco and must change with it. "Is distinct from" keeps sales whose cancelado is null, which
    // a plain <> would drop.
    const char filtro[] =
        " where p.data_pedido between '2024-03-01' and '2024-03-31' and p.id_vendedor = 1 and "
        "p.confirmada = 'S' and p.cancelado is distinct from 'S' and exists (select 1 from classificacao c "
        "where c.id = p.id_classificacao and c.gerar_movimento = 'S')";
    const QByteArray sqlDasVendas = QByteArray("select p.id, p.pedido_num, p.data_pedido, p.cliente, "
                                               "p.valor_total from pedido p") +
                                    filtro + " order by p.data_pedido, p.id";
    const QByteArray sqlDosItens = QByteArray("select i.idpedido, i.idproduto, i.descricao, i.quantidade, i.valor, "
                                              "i.valor_total from pedido p join pedido_itens i on i.idpedido = p.id") +
                                   filtro + " and i.cancelado = 'N' order by i.id";
    bench::BareStatement vendas(vendedor, sqlDasVendas.constData());
    bench::BareStatement itens(vendedor, sqlDosItens.constData());

    // Static, so the costly comparison runs once per size even though the benchmark library may
    // call this function several times; its result, good or bad, holds for the later calls.
    static const bool mesmas = [&] {
        const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
        const auto casas = [&](double numero, int quantas) { return brasil.toString(numero, 'f', quantas); };
        const auto centavos = [](double reais) { return std::llround(reais * 100); };
        const auto texto = [](const bench::BareStatement::Value& valor) {
            const auto* bytes = std::get_if<QByteArray>(&valor);
            return bytes ? QString::fromUtf8(*bytes).trimmed() : QString();
        };

        // Items arrive by their own id and sales by date, so the items are grouped by sale first
        // and then placed under each sale as it is read.
        std::map<qint64, std::vector<QStringList>> itensDaVenda;
        itens.Run({}, [&] {
            const double total = *itens.Number(5);
            itensDaVenda[qint64(*itens.Number(0))].push_back(
                {texto(itens.At(2)), casas(*itens.Number(3), 3), casas(*itens.Number(4), 2), casas(total, 2)});
        });
        std::vector<QStringList> esperadas;
        qint64 somaDasVendas = 0;
        vendas.Run({}, [&] {
            const double total = *vendas.Number(4);
            // Firebird counts days from 17 November 1858, which is Julian day 2,400,001 for QDate:
            // 60,370 becomes 2,460,371, or 01/03/2024.
            QStringList venda{QDate::fromJulianDay(qint64(*vendas.Number(2)) + 2'400'001).toString("dd/MM/yyyy"),
                              texto(vendas.At(1)), texto(vendas.At(3)), casas(total, 2)};
            // A blank cell leaves nothing in the PDF's text, so it must not be expected here
            // either.
            venda.removeAll(QString());
            esperadas.push_back(venda);
            // Summed in whole cents, so that thousands of additions gather no rounding error:
            // 5,000 sales of 155.40 make 777.000,00.
            somaDasVendas += centavos(total);
            for (const QStringList& item : itensDaVenda[qint64(*vendas.Number(0))])
                esperadas.push_back(item);
        });
        esperadas.push_back({"Total geral", casas(somaDasVendas / 100.0, 2)});

        Loja& loja = LojaCom<pedidos>();
        const auto doPdf =
            LinhasDoPdf(report::ToPdf(RelatorioDeComissoes(loja.ctx, {.periodo = marco, .idVendedor = 1})));
        if (!doPdf) {
            std::fprintf(stderr, "pdftotext did not read the report\n");
            return false;
        }
        // Finds the first line where the two lists part; both iterators reach their ends only when
        // the lists are equal.
        const auto [nossa, dele] = std::ranges::mismatch(*doPdf, esperadas);
        if (nossa != doPdf->end() || dele != esperadas.end())
            std::fprintf(stderr, "the report's line %s, the floor's %s\n",
                         nossa == doPdf->end() ? "(none)" : qPrintable(nossa->join(" | ")),
                         dele == esperadas.end() ? "(none)" : qPrintable(dele->join(" | ")));
        // The count guards against both sides missing the same rows, which equality alone would
        // accept: 5,000 sales need 20,001 lines.
        return std::ssize(esperadas) == pedidos * 4 + 1 && *doPdf == esperadas;
    }();
    if (!mesmas)
        return state.SkipWithError("the report does not show the floor's rows");
    for (auto _ : state) {
        for (bench::BareStatement* consulta : {&vendedor, &vendas, &itens})
            consulta->Run();
    }
}

// The most heap that the report held at once, from the database to the PDF.
template <int pedidos>
void PicoDeMemoria(benchmark::State& state)
{
    Loja& loja = LojaCom<pedidos>();
    double pico = 0;
    for (auto _ : state) {
        // Keeps the highest peak of all rounds, not the last one or an average.
        pico = std::max(pico, bench::PicoDoHeap([&] {
                            benchmark::DoNotOptimize(
                                report::ToPdf(RelatorioDeComissoes(loja.ctx, {.periodo = marco, .idVendedor = 1})));
                        }));
    }
    state.counters["figure"] = pico;
}

// Ten times the sales may cost at most eleven times as much, so growth must stay close to linear;
// the memory goal asks the same of the heap's peak.
const bench::GrowthGoal linear{"report.sales", 11, Relatorio<5'000>, Relatorio<500>};
const bench::Goal consultas{"report.rows", 20, Relatorio<5'000>, SoBuscar<5'000>};
const bench::Goal memoria{"report.memory", 11, PicoDeMemoria<50'000>, PicoDeMemoria<5'000>};

} // namespace
} // namespace velvora
