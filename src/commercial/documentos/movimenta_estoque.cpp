#include "commercial/documentos/movimenta_estoque.h"

#include "base/arredondamento.h"
#include "data/transaction.h"
#include "shell/rotinas/estoque.h"
#include "shell/rotinas/precos.h"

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

void AcrescentaMovimentos(const Contexto& ctx, const Row& item, std::vector<Movimento>& movimentos)
{
    const int id = item["IDPRODUTO"].Int();
    const double quantidade = item["QUANTIDADE"].Float();
    const Row produto =
        ctx.db.SelectRow("select controlar_estoque, combustivel, tipoprod from produtos where id = :id", {{"id", id}});
    // A fuel's stock follows the pumps' totalizers.
    if (item["CANCELADO"].Flag() || !produto["CONTROLAR_ESTOQUE"].Flag() || produto["COMBUSTIVEL"].Flag())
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
double SaldoTravado(const Contexto& ctx, int produto)
{
    ctx.db.SelectRow("select id from produtos where id = :id with lock", {{"id", produto}});
    const Row saldo =
        ctx.db.SelectRow("select quantidade from estoque where idproduto = :produto and idempresa = :empresa with lock",
                         {{"produto", produto}, {"empresa", ctx.IdEmpresaAtual}});
    if (saldo.Exists())
        return saldo["QUANTIDADE"].Float();
    GeraEstoqueEmpresa(ctx, produto, ctx.IdEmpresaAtual);
    return EstoqueEmpresa(ctx, produto);
}

void Move(const Contexto& ctx, TipoMovimento tipo, const Movimento& movimento)
{
    const auto [produto, quantidade] = movimento;
    const double saldo = ArredondarMeioPar(SaldoTravado(ctx, produto) + ComSinal(tipo, quantidade), casasDoSaldo);
    ctx.db.Update("produtos", {{"ID", produto}},
                  {{"ESTOQUE", saldo},
                   {"DATA_ESTOQUE", ctx.relogio.DataAtual()},
                   {"HORA_ESTOQUE", ctx.relogio.HoraAtual()},
                   {"SINCRONIZADO", "N"}});
    AtualizaEstoque(ctx, produto, saldo);
    Grava_TabMovEst(ctx, tipo, produto, quantidade);
}

} // namespace

void Movimenta_Estoque(const Contexto& ctx, TipoMovimento tipo, const std::vector<Row>& itens)
{
    Transaction transacao(ctx.db);
    std::vector<Movimento> movimentos;
    for (const Row& item : itens)
        AcrescentaMovimentos(ctx, item, movimentos);

    // Every workstation takes its locks in the same order, so none can deadlock with another.
    std::ranges::stable_sort(movimentos, {}, &Movimento::produto);
    for (const Movimento& movimento : movimentos)
        Move(ctx, tipo, movimento);
    transacao.Commit();
}

void Grava_TabMovEst(const Contexto& ctx, TipoMovimento tipo, int produto, double quantidade)
{
    ctx.db.Insert("movimento_est", {{"IDPRODUTO", produto},
                                    {"IDEMPRESA", ctx.IdEmpresaAtual},
                                    {"QUANTIDADE", ComSinal(tipo, quantidade)},
                                    {"DATA", ctx.relogio.DataAtual()},
                                    {"HORA", ctx.relogio.HoraAtual()}});
}

} // namespace velvora
