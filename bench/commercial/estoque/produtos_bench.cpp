#include "commercial/cadastros/forms/frm_produtos.h"
#include "commercial/cadastros/pesquisa_de_produtos.h"
#include "commercial/dm_vidu_dad.h"
#include "commercial/estoque/fechamento.h"
#include "report/output.h"
#include "support/bare_statement.h"
#include "support/database/instalacao_de_teste.h"
#include "support/goal.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCryptographicHash>
#include <QTimer>

#include <map>
#include <unordered_map>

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

/// Each row that a window's grid shows: its product's code and description, in the grid's order.
using Mostradas = std::vector<std::pair<QString, QString>>;

Mostradas NaGrade(const char* texto)
{
    TDmViduDad dados(LojaGrande().ctx);
    report::DesktopOutput saida;
    TFrmProdutos janela(dados, saida);
    janela.textoInicial = texto;
    Mostradas mostradas;
    QTimer::singleShot(0, &janela, [&] {
        const QAbstractItemModel& grade = *janela.findChild<QAbstractItemView*>()->model();
        int codigo = -1, descricao = -1;
        for (int coluna = 0; coluna < grade.columnCount(); ++coluna) {
            const QString titulo = grade.headerData(coluna, Qt::Horizontal).toString();
            (titulo == "Cód.Interno" ? codigo : titulo == "Descrição" ? descricao : coluna) = coluna;
        }
        for (int linha = 0; linha < grade.rowCount(); ++linha)
            mostradas.emplace_back(grade.index(linha, codigo).data().toString(),
                                   grade.index(linha, descricao).data().toString());
        janela.Close();
    });
    janela.ShowModal();
    return mostradas;
}

// The floor of the search and of the list: the window's statement through the client library alone, fetching every
// row. Before it is timed, it checks that its rows are those that the window shows, each product's code and
// description in the same order.
Side NoBanco(const char* texto)
{
    return [texto](benchmark::State& state) {
        Loja& loja = LojaGrande();
        const Sql pesquisa = PesquisaDeProdutos(loja.ctx, {.descricao = texto});
        std::vector<BareStatement::Input> parametros{loja.ctx.IdEmpresaAtual};
        if (*texto)
            parametros.emplace_back('%' + QString(texto).toUpper().toUtf8() + '%');
        QString sql = pesquisa.text;
        sql.replace(":empresa", "?").replace(":descricao", "?");
        BareStatement consulta(loja.db.Settings().path, sql.toUtf8().constData());

        Mostradas buscadas;
        consulta.Run(parametros, [&] {
            const auto texto = [&](int coluna) { return QString::fromUtf8(std::get<QByteArray>(consulta.At(coluna))); };
            buscadas.emplace_back(QString::number(*consulta.Number(0)), texto(2).trimmed());
        });
        if (buscadas.empty() || buscadas != NaGrade(texto))
            return state.SkipWithError("the floor's rows are not those that the window shows");
        for (auto _ : state)
            consulta.Run(parametros);
    };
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

/// What a closing leaves: each product's closing quantity of February and its stock.
using Fechamento = std::map<int, std::pair<double, double>>;

Fechamento Fechado(Loja& loja)
{
    const QString banco = loja.db.Settings().path;
    BareStatement fechados(banco, "select id_produto, quantidade from fechamento_est "
                                  "where idempresa = 1 and ano = '2024' and mes = '02'");
    BareStatement estoques(fechados, "select idproduto, quantidade from estoque where idempresa = 1");
    Fechamento fechamento;
    fechados.Run({}, [&] { fechamento[int(*fechados.Number(0))].first = *fechados.Number(1); });
    estoques.Run({}, [&] { fechamento[int(*estoques.Number(0))].second = *estoques.Number(1); });
    return fechamento;
}

/// The stock as the shop was made, so that a closing's writing it shows.
void EstoqueInicial(Loja& loja)
{
    loja.db.Execute("update estoque set quantidade = 40");
    loja.db.Scalar("select count(*) from estoque");
}

// The floor: through the client library alone, the statements that a closing cannot do without. It reads the
// products, January's closing, February's purchases and sales by product and the stock rows, then writes each
// product's closing and its stock with a digest of its row, and commits. The digest is the MD5 of the row's bytes as
// fetched and of its new quantity.
class FechamentoDireto {
public:
    explicit FechamentoDireto(const QString& banco)
        : escolhidos_(banco, "select id from produtos where ativo = 'T' order by id"),
          anterior_(escolhidos_, "select id_produto, quantidade from fechamento_est "
                                 "where idempresa = 1 and ano = '2024' and mes = '01'"),
          entradas_(escolhidos_, "select i.idproduto, sum(i.quantidade) from compras c join compras_itens i "
                                 "on i.idcompra = c.id where c.data_compra >= '2024-02-01' and "
                                 "c.data_compra < '2024-03-01' and c.idempresa = 1 and c.confirmada = 'S' "
                                 "and c.cancelado = 'N' and i.cancelado = 'N' group by i.idproduto"),
          saidas_(escolhidos_, "select i.idproduto, sum(i.quantidade) from pedido p join pedido_itens i "
                               "on i.idpedido = p.id where p.data_pedido >= '2024-02-01' and "
                               "p.data_pedido < '2024-03-01' and p.idempresa = 1 and p.confirmada = 'S' "
                               "and p.cancelado = 'N' and i.cancelado = 'N' group by i.idproduto"),
          estoques_(escolhidos_, "select * from estoque where idempresa = 1"),
          fecha_(escolhidos_, "insert into fechamento_est (id, idempresa, id_produto, mes, ano, quantidade) "
                              "values (gen_id(fechamento_est_id, 1), 1, ?, '02', '2024', ?)"),
          guarda_(escolhidos_, "update estoque set quantidade = ?, md5registro = ? where id = ?")
    {
    }

    void Fecha()
    {
        std::vector<int> produtos;
        escolhidos_.Run({}, [&] { produtos.push_back(int(*escolhidos_.Number(0))); });
        std::unordered_map<int, double> quantidades;
        anterior_.Run({}, [&] { quantidades[int(*anterior_.Number(0))] += *anterior_.Number(1); });
        entradas_.Run({}, [&] { quantidades[int(*entradas_.Number(0))] += *entradas_.Number(1); });
        saidas_.Run({}, [&] { quantidades[int(*saidas_.Number(0))] -= *saidas_.Number(1); });
        const int id = estoques_.Column("ID"), produto = estoques_.Column("IDPRODUTO");
        std::unordered_map<int, std::pair<int, QByteArray>> estoques;
        estoques_.Run({}, [&] {
            estoques[int(*estoques_.Number(produto))] = {int(*estoques_.Number(id)), estoques_.Bytes()};
        });

        for (const int escolhido : produtos) {
            const double quantidade = quantidades[escolhido];
            fecha_.Run({escolhido, quantidade});
            auto& [estoque, linha] = estoques.at(escolhido);
            QCryptographicHash md5(QCryptographicHash::Md5);
            md5.addData(linha);
            md5.addData(QByteArrayView(reinterpret_cast<const char*>(&quantidade), sizeof quantidade));
            guarda_.Run({quantidade, md5.result().toHex(), estoque});
        }
        escolhidos_.Commit();
    }

private:
    BareStatement escolhidos_, anterior_, entradas_, saidas_, estoques_, fecha_, guarda_;
};

// Before it is timed, the floor's closing is checked against ours, from the same stock: every product's closing and
// stock.
template <int produtos>
void FechaComOsComandos(benchmark::State& state)
{
    Loja& loja = LojaEmFevereiro<produtos>();
    FechamentoDireto direto(loja.db.Settings().path);
    static const bool mesmo = [&] {
        EstoqueInicial(loja);
        FechamentoDeEstoque(loja.ctx, {.inicio = {2024, 2, 1}, .fim = {2024, 2, 29}, .gravarNoProduto = true})
            .Executa();
        const Fechamento nosso = Fechado(loja);
        DesfazFevereiro(loja);
        EstoqueInicial(loja);
        direto.Fecha();
        const Fechamento dele = Fechado(loja);
        DesfazFevereiro(loja);
        return std::ssize(nosso) == produtos && nosso == dele;
    }();
    if (!mesmo)
        return state.SkipWithError("the floor's closing is not ours");
    for (auto _ : state) {
        direto.Fecha();
        state.PauseTiming();
        DesfazFevereiro(loja);
        state.ResumeTiming();
    }
}

const Goal pesquisa{"products.search", 2, NaJanela(procurado), NoBanco(procurado)};
const Goal lista{"products.list", 2, NaJanela(""), NoBanco("")};
const Goal fechamento{"stock.close", 2, FechaOMes<10 * lojaPequena>, FechaComOsComandos<10 * lojaPequena>};
const GrowthGoal crescimento{"stock.growth", 11, FechaOMes<10 * lojaPequena>, FechaOMes<lojaPequena>};

} // namespace
} // namespace velvora::bench
