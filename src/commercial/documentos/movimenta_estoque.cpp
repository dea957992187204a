#include "commercial/documentos/movimenta_estoque.h"

#include "base/arredondamento.h"
#include "data/digest.h"
#include "data/transaction.h"
#include "shell/rotinas/estoque.h"
#include "shell/rotinas/precos.h"

#include <map>

namespace velvora {
namespace {

// Finer than any unit of sale, and coarse enough that what goes out and comes back leaves no binary residue.
constexpr int casasDoSaldo = 6;

struct Movimento {
    int produto;
    double quantidade;
};

double ComSinal(TipoMovimento tipo, double quantidade)
{
    return tipo == TipoMovimento::Saida ? -quantidade : quantidade;
}

// A statement's list of values stays well below the engine's limit.
constexpr qsizetype produtosPorConsulta = 500;

// What decides whether each product moves, for all the lines in one statement for every few hundred products.
std::map<int, Row> Naturezas(const Contexto& ctx, const std::vector<Row>& itens)
{
    std::vector<int> produtos;
    for (const Row& item : itens)
        if (!item["CANCELADO"].Flag())
            produtos.push_back(item["IDPRODUTO"].Int());
    std::ranges::sort(produtos);
    produtos.erase(std::ranges::unique(produtos).begin(), produtos.end());

    std::map<int, Row> naturezas;
    for (qsizetype inicio = 0; inicio < qsizetype(produtos.size()); inicio += produtosPorConsulta) {
        Sql consulta("select id, controlar_estoque, combustivel, tipoprod from produtos where id in (");
        QStringList marcas;
        for (qsizetype i = inicio; i < std::min(inicio + produtosPorConsulta, qsizetype(produtos.size())); ++i) {
            marcas << QString(":p%1").arg(i);
            consulta.params.push_back({QString("p%1").arg(i), produtos[size_t(i)]});
        }
        consulta.text += marcas.join(", ") + ')';
        for (const Row& produto : ctx.db.Select(consulta))
            naturezas.emplace(produto["ID"].Int(), produto);
    }
    return naturezas;
}

void AcrescentaMovimentos(const Contexto& ctx, const Row& item, const std::map<int, Row>& naturezas,
                          std::vector<Movimento>& movimentos)
{
    const int id = item["IDPRODUTO"].Int();
    const double quantidade = item["QUANTIDADE"].Float();
    const auto natureza = naturezas.find(id);
    // A fuel's stock follows the pumps' totalizers.
    if (item["CANCELADO"].Flag() || natureza == naturezas.end())
        return;
    const Row& produto = natureza->second;
    if (!produto["CONTROLAR_ESTOQUE"].Flag() || produto["COMBUSTIVEL"].Flag())
        return;

    const bool composto = produto["TIPOPROD"].As<TipoDeProduto>() == TipoDeProduto::Composto;
    if (!composto || ctx.config.ControlarEstoqueComposto)
        movimentos.push_back({id, quantidade});
    if (!composto)
        return;
    for (const Row& componente :
         ctx.db.Select("select id_produto, quantidade from produto_composto where id = :id", {{"id", id}}))
        movimentos.push_back({componente["ID_PRODUTO"].Int(), componente["QUANTIDADE"].Float() * quantidade});
}

// The product's row is locked too: it is about to be written, and it stands for a stock row that does not exist yet.
// Both rows are read whole, so that their digests are worked out here and written with their new values.
Row EstoqueTravado(const Contexto& ctx, int produto)
{
    const Params chave{{"produto", produto}, {"empresa", ctx.IdEmpresaAtual}};
    const QString sql = "select * from estoque where idproduto = :produto and idempresa = :empresa with lock";
    const Row saldo = ctx.db.SelectRow(sql, chave);
    if (saldo.Exists())
        return saldo;
    GeraEstoqueEmpresa(ctx, produto, ctx.IdEmpresaAtual);
    return ctx.db.SelectRow(sql, chave);
}

// The digest of the row once `valores` are written to it; none for a row that does not exist, and is not written.
QString DigestComValores(Row linha, const Params& valores)
{
    if (!linha.Exists())
        return {};
    for (const Param& valor : valores)
        linha = linha.With(valor.name, valor.value);
    return MD5Registro(linha);
}

void Move(const Contexto& ctx, TipoMovimento tipo, const Movimento& movimento)
{
    const auto [produto, quantidade] = movimento;
    const Row doProduto = ctx.db.SelectRow("select * from produtos where id = :id with lock", {{"id", produto}});
    const Row doEstoque = EstoqueTravado(ctx, produto);
    const double saldo = ArredondarMeioPar(doEstoque["QUANTIDADE"].Float() + ComSinal(tipo, quantidade), casasDoSaldo);

    const Params doProdutoNovo{{"ESTOQUE", saldo},
                               {"DATA_ESTOQUE", ctx.relogio.DataAtual()},
                               {"HORA_ESTOQUE", ctx.relogio.HoraAtual()},
                               {"SINCRONIZADO", "N"}};
    Params escrita = doProdutoNovo;
    escrita.push_back({"digest", DigestComValores(doProduto, doProdutoNovo)});
    escrita.push_back({"id", produto});
    ctx.db.Execute("update produtos set estoque = :ESTOQUE, data_estoque = :DATA_ESTOQUE, "
                   "hora_estoque = :HORA_ESTOQUE, sincronizado = :SINCRONIZADO, md5registro = :digest where id = :id",
                   escrita);
    ctx.db.Execute("update estoque set quantidade = :saldo, md5registro = :digest "
                   "where idproduto = :produto and idempresa = :empresa",
                   {{"saldo", saldo},
                    {"digest", DigestComValores(doEstoque, {{"QUANTIDADE", saldo}})},
                    {"produto", produto},
                    {"empresa", ctx.IdEmpresaAtual}});
    Grava_TabMovEst(ctx, tipo, produto, quantidade);
}

} // namespace

void Movimenta_Estoque(const Contexto& ctx, TipoMovimento tipo, const std::vector<Row>& itens)
{
    Transaction transacao(ctx.db);
    std::vector<Movimento> movimentos;
    const std::map<int, Row> naturezas = Naturezas(ctx, itens);
    for (const Row& item : itens)
        AcrescentaMovimentos(ctx, item, naturezas, movimentos);

    // Every workstation takes its locks in the same order, so none can deadlock with another.
    std::ranges::stable_sort(movimentos, {}, &Movimento::produto);
    for (const Movimento& movimento : movimentos)
        Move(ctx, tipo, movimento);
    transacao.Commit();
}

void Grava_TabMovEst(const Contexto& ctx, TipoMovimento tipo, int produto, double quantidade)
{
    // The table keeps no digest, and one statement draws the key and writes the row.
    ctx.db.Execute("insert into movimento_est (id, idproduto, idempresa, quantidade, data, hora) "
                   "values (gen_id(movimento_est_id, 1), :produto, :empresa, :quantidade, :dia, :hora)",
                   {{"produto", produto},
                    {"empresa", ctx.IdEmpresaAtual},
                    {"quantidade", ComSinal(tipo, quantidade)},
                    {"dia", ctx.relogio.DataAtual()},
                    {"hora", ctx.relogio.HoraAtual()}});
}

} // namespace velvora
