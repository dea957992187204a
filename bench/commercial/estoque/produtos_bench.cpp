#include "commercial/cadastros/forms/frm_produtos.h"
#include "commercial/cadastros/pesquisa_de_produtos.h"
#include "commercial/dm_vidu_dad.h"
#include "commercial/estoque/fechamento.h"
#include "report/output.h"
#include "support/bare_statement.h"
#include "support/database/instalacao_de_teste.h"
#include "support/goal.h"

#include <QApplication>
#include <QTimer>

namespace velvora::bench {
namespace {

constexpr int catalogo = 100'000;
constexpr int lojaPequena = 2'000;
constexpr char procurado[] = "Nº 7";

struct Loja : test::InstalacaoDeTeste {
    explicit Loja(int produtos)
    {
        CriarEmpresa();
        Transaction transacao(db);
        for (int id = 1; id <= produtos; ++id) {
            db.Execute("insert into produtos (id, descricao, unidade, preco_venda) values (:id, :nome, 'UN', 12.9)",
                       {{"id", id}, {"nome", QString("PRODUTO DE LIMPEZA Nº %1").arg(id)}});
            db.Execute("insert into estoque (id, idempresa, idproduto, quantidade) values (:id, 1, :id, 40)",
                       {{"id", id}});
        }
        transacao.Commit();
    }

    // January is closed, and in February each product was bought once and sold once.
    void MovimentaFevereiro()
    {
        GravaFechamentoInicial(ctx, "01", "2024");
        db.Insert("compras", {{"IDEMPRESA", 1}, {"CONFIRMADA", "S"}, {"DATA_COMPRA", QDate(2024, 2, 5)}});
        db.Insert("pedido", {{"IDEMPRESA", 1}, {"CONFIRMADA", "S"}, {"DATA_PEDIDO", QDate(2024, 2, 6)}});
        db.Execute("insert into compras_itens (id, idcompra, idproduto, quantidade) select id, 1, id, 9 from produtos");
        db.Execute("insert into pedido_itens (id, idpedido, idproduto, quantidade) select id, 1, id, 4 from produtos");
    }
};

Loja& LojaGrande()
{
    static Loja loja(catalogo);
    return loja;
}

// From creating the window to its being painted with what was found: with no text, the whole list.
Side NaJanela(const char* texto)
{
    return [texto](benchmark::State& state) {
        TDmViduDad dados(LojaGrande().ctx);
        report::DesktopOutput saida;
        for (auto _ : state) {
            TFrmProdutos janela(dados, saida);
            janela.textoInicial = texto;
            QTimer::singleShot(0, &janela, [&] {
                janela.grab();
                janela.Close();
            });
            janela.ShowModal();
        }
    };
}

void PesquisaNoBanco(benchmark::State& state)
{
    Loja& loja = LojaGrande();
    for (auto _ : state)
        loja.db.Select(PesquisaDeProdutos(loja.ctx, {.descricao = procurado}));
}

// The floor of the list: the same statement through the client library alone, fetching every row.
void ListaNoBanco(benchmark::State& state)
{
    Loja& loja = LojaGrande();
    const Sql lista = PesquisaDeProdutos(loja.ctx, {});
    BareStatement todos(loja.db.Settings().path, QString(lista.text).replace(":empresa", "?").toUtf8().constData());
    for (auto _ : state)
        todos.Run({loja.ctx.IdEmpresaAtual});
    if (todos.Fetched() != catalogo)
        state.SkipWithError("the statement did not fetch every product");
}

template <int produtos>
Loja& LojaEmFevereiro()
{
    static Loja loja(produtos);
    if (!VerificaFechamentoInicial(loja.ctx))
        loja.MovimentaFevereiro();
    return loja;
}

void DesfazFevereiro(Loja& loja)
{
    loja.db.Delete("fechamento_est", {{"MES", "02"}});
    // Reading the table clears away the deleted rows, which the next run would otherwise pay for.
    loja.db.Scalar("select count(*) from fechamento_est");
}

template <int produtos>
void FechaOMes(benchmark::State& state)
{
    Loja& loja = LojaEmFevereiro<produtos>();
    for (auto _ : state) {
        FechamentoDeEstoque(loja.ctx, {.inicio = {2024, 2, 1}, .fim = {2024, 2, 29}, .gravarNoProduto = true})
            .Executa();
        state.PauseTiming();
        DesfazFevereiro(loja);
        state.ResumeTiming();
    }
}

// The floor: through the client library alone, the statements that a closing cannot do without. It reads the
// products, January's closing and February's purchases and sales by product, then writes each product's closing
// and its stock, with its digest, and commits.
template <int produtos>
void FechaComOsComandos(benchmark::State& state)
{
    Loja& loja = LojaEmFevereiro<produtos>();
    const QString banco = loja.db.Settings().path;
    BareStatement escolhidos(banco, "select id from produtos where ativo = 'T' order by id");
    BareStatement anterior(escolhidos, "select id_produto, quantidade from fechamento_est "
                                       "where idempresa = 1 and ano = '2024' and mes = '01'");
    BareStatement entradas(escolhidos, "select i.idproduto, sum(i.quantidade) from compras c join compras_itens i "
                                       "on i.idcompra = c.id where c.data_compra >= '2024-02-01' and "
                                       "c.data_compra < '2024-03-01' and c.idempresa = 1 and c.confirmada = 'S' "
                                       "and c.cancelado = 'N' and i.cancelado = 'N' group by i.idproduto");
    BareStatement saidas(escolhidos, "select i.idproduto, sum(i.quantidade) from pedido p join pedido_itens i "
                                     "on i.idpedido = p.id where p.data_pedido >= '2024-02-01' and "
                                     "p.data_pedido < '2024-03-01' and p.idempresa = 1 and p.confirmada = 'S' "
                                     "and p.cancelado = 'N' and i.cancelado = 'N' group by i.idproduto");
    BareStatement fecha(escolhidos, "insert into fechamento_est (id, idempresa, id_produto, mes, ano, quantidade) "
                                    "values (gen_id(fechamento_est_id, 1), 1, ?, '02', '2024', ?)");
    BareStatement guarda(escolhidos, "update estoque set quantidade = ?, md5registro = ? "
                                     "where idproduto = ? and idempresa = 1");
    const QByteArray resumo(32, 'F');
    for (auto _ : state) {
        for (BareStatement* leitura : {&escolhidos, &anterior, &entradas, &saidas})
            leitura->Run();
        for (int produto = 1; produto <= produtos; ++produto) {
            fecha.Run({produto, 45.0});
            guarda.Run({45.0, resumo, produto});
        }
        escolhidos.Commit();
        state.PauseTiming();
        DesfazFevereiro(loja);
        state.ResumeTiming();
    }
}

const Goal pesquisa{"products.search", 2, NaJanela(procurado), PesquisaNoBanco};
const Goal lista{"products.list", 2, NaJanela(""), ListaNoBanco};
const Goal fechamento{"stock.close", 2, FechaOMes<10 * lojaPequena>, FechaComOsComandos<10 * lojaPequena>};
const Goal crescimento{"stock.growth", 11, FechaOMes<10 * lojaPequena>, FechaOMes<lojaPequena>};

} // namespace
} // namespace velvora::bench
