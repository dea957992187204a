/*
 * Works out and stores what each product had in stock at the end of a month, for the current
 * company. Constructing a FechamentoDeEstoque checks the period and picks the products, so Executa
 * only ever runs on a request that was accepted. Executa starts from the previous month's closing,
 * adds confirmed purchases, subtracts confirmed orders, and writes the result to the closing
 * table, to the present stock or to both, as the request's flags say. The chain of months has to
 * begin with GravaFechamentoInicial, because a month is refused while the one before it has no
 * closing.
 */
#include "commercial/estoque/fechamento.h"

#include "base/datas.h"
#include "base/erro.h"
#include "base/relogio.h"
#include "data/digest.h"
#include "data/transaction.h"
#include "shell/contexto.h"
#include "shell/rotinas/estoque.h"

#include <QHash>

namespace velvora {

namespace {

constexpr char etapa[] = "Fechando o estoque dos produtos";

// The upper limit is exclusive: `depois` is the day after the period's last, so a purchase on the
// last day counts whatever its time. A cancelled line is left out even when its purchase stands.
constexpr char entradasDoPeriodo[] =
    "select i.idproduto, sum(i.quantidade) from compras c join compras_itens i on i.idcompra = c.id"
    " where c.data_compra >= :inicio and c.data_compra < :depois and c.idempresa = :empresa"
    " and c.confirmada = 'S' and c.cancelado = 'N' and i.cancelado = 'N' group by i.idproduto";
constexpr char saidasDoPeriodo[] =
    "select i.idproduto, sum(i.quantidade) from pedido p join pedido_itens i on i.idpedido = p.id"
    " where p.data_pedido >= :inicio and p.data_pedido < :depois and p.idempresa = :empresa"
    " and p.confirmada = 'S' and p.cancelado = 'N' and i.cancelado = 'N' group by i.idproduto";

// Exact to four decimals, so that no binary residue is carried from month to month.
using QuantidadePorProduto = QHash<int, Currency>;

QString Mes(QDate dia)
{
    return FormatarData(dia, u"mm");
}

QString Ano(QDate dia)
{
    return FormatarData(dia, u"yyyy");
}

// Reads by position, so its queries must give the product first and the quantity second. A product
// that came twice would keep only its last row, which is why the period queries group by product.
QuantidadePorProduto PorProduto(const Query& linhas)
{
    QuantidadePorProduto quantidades;
    for (const Row& linha : linhas)
        quantidades[linha.At(0).Int()] = linha.At(1).Money();
    return quantidades;
}

// Serves two ends: the month before gives the opening quantities, and the month itself tells which
// products are already closed.
QuantidadePorProduto FechadoNoMes(const Contexto& ctx, QDate dia)
{
    return PorProduto(ctx.db.Select(
        "select id_produto, quantidade from fechamento_est where idempresa = :empresa and ano = :ano and mes = :mes",
        {{"empresa", ctx.IdEmpresaAtual}, {"ano", Ano(dia)}, {"mes", Mes(dia)}}));
}

// One statement, which draws the key itself: a closing writes one of these for every product, so its text and
// parameters are made once and only the product's values change.
class GravacaoDoFechamento {
public:
    GravacaoDoFechamento(const Contexto& ctx, const QString& mes, const QString& ano)
        : ctx_(ctx),
          parametros_{{"empresa", ctx.IdEmpresaAtual}, {"produto", 0}, {"mes", mes}, {"ano", ano}, {"quantidade", 0.0}}
    {
    }

    void Grava(int produto, double quantidade)
    {
        // The indexes follow the order of the list in the constructor, 1 for the product and 4 for
        // the quantity; a change of order there must be repeated here.
        parametros_[1].value = produto;
        parametros_[4].value = quantidade;
        try {
            ctx_.db.Execute(sql_, parametros_);
        } catch (const Erro& causa) {
            // The product's number is put before the cause, since one closing writes many
            // products. The exception also ends the caller's loop before its Commit.
            throw Erro(QString("Erro ao gravar fechamento do produto: %1\n").arg(produto) + causa.Mensagem());
        }
    }

private:
    const Contexto& ctx_;
    const QString sql_ = "insert into fechamento_est (id, idempresa, id_produto, mes, ano, quantidade) "
                         "values (gen_id(fechamento_est_id, 1), :empresa, :produto, :mes, :ano, :quantidade)";
    Params parametros_;
};

} // namespace

bool VerificaFechamentoInicial(const Contexto& ctx)
{
    return ctx.db.Exists("select first 1 id from fechamento_est where idempresa = :empresa",
                         {{"empresa", ctx.IdEmpresaAtual}});
}

bool VerificaFechamentoAnterior(const Contexto& ctx, const QString& mes, const QString& ano)
{
    // No closing at all is an exception, while a month that is merely open returns false and
    // leaves the decision to the caller.
    if (!VerificaFechamentoInicial(ctx))
        throw Recusa("É necessário efetuar a gravação do fechamento inicial!!!");
    return MesFechado(ctx, QDate(ano.toInt(), mes.toInt(), 1));
}

void GravaFechamentoInicial(const Contexto& ctx, const QString& mes, const QString& ano, const Progresso& progresso)
{
    Transaction transacao(ctx.db);
    // The figure comes from the product's own row, not from `estoque`, and inactive products are
    // included, unlike in EscolheProdutos.
    const Query produtos = ctx.db.Select("select id, estoque from produtos order by descricao");
    GravacaoDoFechamento fechamento(ctx, mes, ano);
    int feitos = 0;
    for (const Row& produto : produtos) {
        fechamento.Grava(produto["ID"].Int(), produto["ESTOQUE"].Float());
        progresso(etapa, ++feitos, produtos.ContaRegistros());
    }
    transacao.Commit();
}

// Opens no transaction and checks neither the period nor an earlier row; both are left to the
// caller.
void GravaFechamentoProd(const Contexto& ctx, int idProduto, const QString& mes, const QString& ano, double quantidade)
{
    GravacaoDoFechamento(ctx, mes, ano).Grava(idProduto, quantidade);
}

FechamentoDeEstoque::FechamentoDeEstoque(const Contexto& ctx, const PedidoDeFechamento& pedido)
    : ctx_(ctx), pedido_(pedido)
{
    // The period comes first, because EscolheProdutos looks for closings in its starting month.
    ConferePeriodo();
    EscolheProdutos();
}

void FechamentoDeEstoque::ConferePeriodo() const
{
    const QDate inicio = pedido_.inicio;
    const QDate fim = pedido_.fim;
    if (fim < inicio)
        throw Recusa("Período inválido. A data final deve ser maior que a inicial!!!");
    // This alone lets through several whole months, such as 1 January to 31 March; the comparison
    // of the two months below refuses those.
    if (inicio.day() != 1 || fim != UltimoDiaMes(fim))
        throw Recusa("O período deve ser indicado com o primeiro e último dia do mês!!!");
    if (MesesIguais(inicio, ctx_.relogio.DataAtual()))
        throw Recusa("Não é permitido fechar o período atual!!!");
    if (!MesesIguais(inicio, fim))
        throw Recusa("Não é permitido fechamento em períodos superior a um mês!!!");

    // Month and year are both taken from the shifted date, so January asks for December of the
    // year before.
    const QDate anterior = DeslocaMes(inicio, -1);
    if (!VerificaFechamentoAnterior(ctx_, Mes(anterior), Ano(anterior)))
        throw Recusa("É preciso fechar período anterior!!!");
}

void FechamentoDeEstoque::EscolheProdutos()
{
    Sql sql("select id from produtos where ativo = 'T'");
    if (pedido_.grupo)
        sql.Add("and grupo = :grupo", {{"grupo", *pedido_.grupo}});
    if (pedido_.produto)
        sql.Add("and id = :produto", {{"produto", *pedido_.produto}});
    const Query escolhidos = ctx_.db.Select(sql.Add("order by id"));

    const QuantidadePorProduto jaFechados = FechadoNoMes(ctx_, pedido_.inicio);
    for (const Row& produto : escolhidos) {
        // Products already closed are skipped and never rewritten, so a month can be closed group
        // by group, and a later run over all products takes just those left.
        if (const int id = produto.At(0).Int(); !jaFechados.contains(id))
            produtos_.push_back(id);
    }
    // A selection that finds no product at all is not refused here; TemProdutos tells the caller
    // about it. The refusal is for products that were found and are all closed.
    if (!escolhidos.IsEmpty() && produtos_.empty())
        throw Recusa("O período indicado já esta fechado!!!");
}

void FechamentoDeEstoque::Executa(const Progresso& progresso) const
{
    Transaction transacao(ctx_.db);
    const Params periodo{
        {"inicio", pedido_.inicio}, {"depois", pedido_.fim.addDays(1)}, {"empresa", ctx_.IdEmpresaAtual}};
    const QuantidadePorProduto anterior = FechadoNoMes(ctx_, DeslocaMes(pedido_.inicio, -1));
    const QuantidadePorProduto entradas = PorProduto(ctx_.db.Select(entradasDoPeriodo, periodo));
    const QuantidadePorProduto saidas = PorProduto(ctx_.db.Select(saidasDoPeriodo, periodo));

    QHash<int, double> quantidades;
    quantidades.reserve(std::ssize(produtos_));
    // The sum is made in Currency and becomes a double only at the end. A product closed at 10,
    // with 5 bought and 3 sold, closes at 12. One that is absent from a map, for lack of movement
    // or of an earlier closing, takes the default value there.
    for (const int produto : produtos_)
        quantidades.insert(produto,
                           (anterior.value(produto) + entradas.value(produto) - saidas.value(produto)).ToDouble());
    // Prepared before the loop, so that the stock rows are read with one statement and not one for
    // each product.
    const QHash<int, EstoqueNovo> estoques =
        pedido_.gravarNoProduto ? EstoquesNovos(quantidades) : QHash<int, EstoqueNovo>();

    GravacaoDoFechamento fechamento(ctx_, Mes(pedido_.inicio), Ano(pedido_.inicio));
    const QString guarda = "update estoque set quantidade = :quantidade, md5registro = :resumo where id = :id";
    // Filled by position inside the loop: quantity, digest, key. The order here and the indexes
    // there must agree.
    Params guardado{{"quantidade", 0.0}, {"resumo", QString()}, {"id", 0}};
    int feitos = 0;
    for (const int produto : produtos_) {
        const double quantidade = quantidades.value(produto);
        if (pedido_.gravarFechamento)
            fechamento.Grava(produto, quantidade);
        if (pedido_.gravarNoProduto) {
            if (const auto novo = estoques.constFind(produto); novo != estoques.constEnd()) {
                guardado[0].value = quantidade;
                guardado[1].value = novo->resumo;
                guardado[2].value = novo->id;
                ctx_.db.Execute(guarda, guardado);
            } else {
                // No stock row was found for this product, so there is neither a key nor a digest
                // to update with.
                GravaEstoque(ctx_, produto, quantidade);
            }
        }
        progresso(etapa, ++feitos, std::ssize(produtos_));
    }
    transacao.Commit();
}

// Each stock row of the products being closed, with the digest of the row as it will be, taken while the row is at
// hand: the rows themselves are not kept through the writing.
QHash<int, FechamentoDeEstoque::EstoqueNovo>
FechamentoDeEstoque::EstoquesNovos(const QHash<int, double>& quantidades) const
{
    QHash<int, EstoqueNovo> estoques;
    estoques.reserve(quantidades.size());
    for (const Row& estoque :
         ctx_.db.Select("select * from estoque where idempresa = :empresa", {{"empresa", ctx_.IdEmpresaAtual}})) {
        const int produto = estoque["IDPRODUTO"].Int();
        // The query brings the company's whole stock; rows of products outside this closing are
        // dropped before a digest is computed. The digest takes the same quantity that Executa
        // writes, otherwise it would not match the stored row.
        if (const auto quantidade = quantidades.constFind(produto); quantidade != quantidades.constEnd())
            estoques.insert(produto, {estoque["ID"], MD5Registro(estoque.With("QUANTIDADE", *quantidade))});
    }
    return estoques;
}

} // namespace velvora
