#include "commercial/relatorios/print/vendas.h"
#include "report/export.h"
#include "sample_db/amostra.h"
#include "support/bare_statement.h"
#include "support/database/instalacao_de_teste.h"
#include "support/goal.h"
#include "support/pico_do_heap.h"

namespace velvora {
namespace {

const Periodo marco{{2024, 3, 1}, {2024, 3, 31}};

void CriaVendas(Connection& db, int pedidos)
{
    Transaction transacao(db);
    amostra::CriaAmostra(db);
    for (int i = 0; i < pedidos; ++i) {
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
        CriarEmpresa();
        CriaVendas(db, pedidos);
    }
};

template <int pedidos>
Loja& LojaCom()
{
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

// The floor: through the client library alone, the seller, the month's sales and their items.
template <int pedidos>
void SoBuscar(benchmark::State& state)
{
    const QString banco = LojaCom<pedidos>().db.Settings().path;
    bench::BareStatement vendedor(banco, "select nome, perc_comissao from funcionario where id = 1");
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
        pico = std::max(pico, bench::PicoDoHeap([&] {
                            benchmark::DoNotOptimize(
                                report::ToPdf(RelatorioDeComissoes(loja.ctx, {.periodo = marco, .idVendedor = 1})));
                        }));
    }
    state.counters["figure"] = pico;
}

const bench::GrowthGoal linear{"report.sales", 11, Relatorio<5'000>, Relatorio<500>};
const bench::Goal consultas{"report.rows", 20, Relatorio<5'000>, SoBuscar<5'000>};
const bench::Goal memoria{"report.memory", 11, PicoDeMemoria<50'000>, PicoDeMemoria<5'000>};

} // namespace
} // namespace velvora
