#include "commercial/relatorios/print/vendas.h"
#include "report/export.h"
#include "sample_db/amostra.h"
#include "support/database/instalacao_de_teste.h"
#include "support/goal.h"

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

// From the database to the PDF: the sales and commissions report with its items.
bench::Side RelatorioDe(int pedidos)
{
    return [pedidos](benchmark::State& state) {
        test::InstalacaoDeTeste loja;
        loja.CriarEmpresa();
        CriaVendas(loja.db, pedidos);
        for (auto _ : state)
            benchmark::DoNotOptimize(
                report::ToPdf(RelatorioDeComissoes(loja.ctx, {.periodo = marco, .idVendedor = 1})));
    };
}

const bench::Goal linear{"report.sales", 12, RelatorioDe(5'000), RelatorioDe(500)};

} // namespace
} // namespace velvora
