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

QuantidadePorProduto PorProduto(const Query& linhas)
{
    QuantidadePorProduto quantidades;
    for (const Row& linha : linhas)
        quantidades[linha.At(0).Int()] = linha.At(1).Money();
    return quantidades;
}

QuantidadePorProduto FechadoNoMes(const Contexto& ctx, QDate dia)
{
    return PorProduto(ctx.db.Select(
        "select id_produto, quantidade from fechamento_est where idempresa = :empresa and ano = :ano and mes = :mes",
        {{"empresa", ctx.IdEmpresaAtual}, {"ano", Ano(dia)}, {"mes", Mes(dia)}}));
}

} // namespace

bool VerificaFechamentoInicial(const Contexto& ctx)
{
    return ctx.db.Exists("select first 1 id from fechamento_est where idempresa = :empresa",
                         {{"empresa", ctx.IdEmpresaAtual}});
}

bool VerificaFechamentoAnterior(const Contexto& ctx, const QString& mes, const QString& ano)
{
    if (!VerificaFechamentoInicial(ctx))
        throw Recusa("É necessário efetuar a gravação do fechamento inicial!!!");
    return MesFechado(ctx, QDate(ano.toInt(), mes.toInt(), 1));
}

void GravaFechamentoInicial(const Contexto& ctx, const QString& mes, const QString& ano, const Progresso& progresso)
{
    Transaction transacao(ctx.db);
    const Query produtos = ctx.db.Select("select id, estoque from produtos order by descricao");
    int feitos = 0;
    for (const Row& produto : produtos) {
        GravaFechamentoProd(ctx, produto["ID"].Int(), mes, ano, produto["ESTOQUE"].Float());
        progresso(etapa, ++feitos, produtos.ContaRegistros());
    }
    transacao.Commit();
}

void GravaFechamentoProd(const Contexto& ctx, int idProduto, const QString& mes, const QString& ano, double quantidade)
{
    try {
        // One statement, which draws the key itself: a closing writes one of these for every product.
        ctx.db.Execute("insert into fechamento_est (id, idempresa, id_produto, mes, ano, quantidade) "
                       "values (gen_id(fechamento_est_id, 1), :empresa, :produto, :mes, :ano, :quantidade)",
                       {{"empresa", ctx.IdEmpresaAtual},
                        {"produto", idProduto},
                        {"mes", mes},
                        {"ano", ano},
                        {"quantidade", quantidade}});
    } catch (const Erro& causa) {
        throw Erro(QString("Erro ao gravar fechamento do produto: %1\n").arg(idProduto) + causa.Mensagem());
    }
}

FechamentoDeEstoque::FechamentoDeEstoque(const Contexto& ctx, const PedidoDeFechamento& pedido)
    : ctx_(ctx), pedido_(pedido)
{
    ConferePeriodo();
    EscolheProdutos();
}

void FechamentoDeEstoque::ConferePeriodo() const
{
    const QDate inicio = pedido_.inicio;
    const QDate fim = pedido_.fim;
    if (fim < inicio)
        throw Recusa("Período inválido. A data final deve ser maior que a inicial!!!");
    if (inicio.day() != 1 || fim != UltimoDiaMes(fim))
        throw Recusa("O período deve ser indicado com o primeiro e último dia do mês!!!");
    if (MesesIguais(inicio, ctx_.relogio.DataAtual()))
        throw Recusa("Não é permitido fechar o período atual!!!");
    if (!MesesIguais(inicio, fim))
        throw Recusa("Não é permitido fechamento em períodos superior a um mês!!!");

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
        if (!jaFechados.contains(produto["ID"].Int()))
            produtos_.push_back(produto["ID"].Int());
    }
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

    const QHash<int, Row> estoques = pedido_.gravarNoProduto ? EstoquesDaEmpresa() : QHash<int, Row>();

    const QString mes = Mes(pedido_.inicio);
    const QString ano = Ano(pedido_.inicio);
    int feitos = 0;
    for (const int produto : produtos_) {
        const double quantidade = (anterior[produto] + entradas[produto] - saidas[produto]).ToDouble();
        if (pedido_.gravarFechamento)
            GravaFechamentoProd(ctx_, produto, mes, ano, quantidade);
        if (pedido_.gravarNoProduto)
            GravaNoEstoque(estoques.value(produto, Row(nullptr)), produto, quantidade);
        progresso(etapa, ++feitos, std::ssize(produtos_));
    }
    transacao.Commit();
}

QHash<int, Row> FechamentoDeEstoque::EstoquesDaEmpresa() const
{
    QHash<int, Row> estoques;
    for (const Row& estoque :
         ctx_.db.Select("select * from estoque where idempresa = :empresa", {{"empresa", ctx_.IdEmpresaAtual}}))
        estoques.insert(estoque["IDPRODUTO"].Int(), estoque);
    return estoques;
}

// The stock and its digest in one statement, from the row read beforehand.
void FechamentoDeEstoque::GravaNoEstoque(const Row& estoque, int produto, double quantidade) const
{
    if (!estoque.Exists()) {
        GravaEstoque(ctx_, produto, quantidade);
        return;
    }
    const Row gravado = estoque.With("QUANTIDADE", quantidade);
    ctx_.db.Execute("update estoque set quantidade = :quantidade, md5registro = :resumo where id = :id",
                    {{"quantidade", quantidade}, {"resumo", MD5Registro(gravado)}, {"id", estoque["ID"]}});
}

} // namespace velvora
