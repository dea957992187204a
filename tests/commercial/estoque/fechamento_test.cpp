/*
 * Checks the monthly stock closing: which periods it accepts, what it counts and what it writes.
 * Products come first and then an initial closing, which fixes their opening balance; sales and
 * purchases are written straight into the tables. `FechamentoDeEstoque` refuses a period on
 * construction and writes in `Executa`, whose result is read back as the balance before 1 March or
 * as the company's stock.
 */
#include "commercial/estoque/fechamento.h"
#include "data/digest.h"
#include "shell/rotinas/estoque.h"
#include "support/database/instalacao_de_teste.h"

namespace velvora {
namespace {

using test::Contem;

// Today is 15/03/2024.
class Fechamento : public test::TesteComBanco {
protected:
    int Produto(int grupo, double estoque)
    {
        return db.Insert("produtos", {{"DESCRICAO", "X"}, {"GRUPO", grupo}, {"ESTOQUE", estoque}});
    }

    // `pedido` is written over the defaults afterwards, so a test can turn one field of a sale
    // that would otherwise count. Sales fall on the last day of February and purchases on the
    // first, which tries both ends of the period.
    void Vende(int produto, double quantidade, const Params& pedido = {}, const char* itemCancelado = "N")
    {
        const int id = db.Insert("pedido", {{"IDEMPRESA", 1}, {"CONFIRMADA", "S"}, {"DATA_PEDIDO", fevereiro.fim}});
        if (!pedido.empty())
            db.Update("pedido", {{"ID", id}}, pedido);
        db.Insert("pedido_itens",
                  {{"IDPEDIDO", id}, {"IDPRODUTO", produto}, {"QUANTIDADE", quantidade}, {"CANCELADO", itemCancelado}});
    }

    void Compra(int produto, double quantidade, const char* itemCancelado = "N")
    {
        const int id = db.Insert("compras", {{"IDEMPRESA", 1}, {"CONFIRMADA", "S"}, {"DATA_COMPRA", fevereiro.inicio}});
        db.Insert("compras_itens",
                  {{"IDCOMPRA", id}, {"IDPRODUTO", produto}, {"QUANTIDADE", quantidade}, {"CANCELADO", itemCancelado}});
    }

    QString Recusado(const PedidoDeFechamento& pedido)
    {
        return test::MensagemLancada<Recusa>([&] { FechamentoDeEstoque(ctx, pedido); });
    }

    double Fechado(int produto) { return EstoqueFechamentoAnterior(ctx, produto, {2024, 3, 1}); }

    // February 2024 has 29 days; ending on the 28th would not be a whole month.
    PedidoDeFechamento fevereiro{{2024, 2, 1}, {2024, 2, 29}};
};

TEST_F(Fechamento, OnlyOneWholePastMonthAfterAClosedOne)
{
    Produto(1, 0);
    EXPECT_THAT(Recusado(fevereiro), Contem("fechamento inicial"));
    GravaFechamentoInicial(ctx, "02", "2023");

    // The thirteen months from January to January begin and end on proper days, so it is their
    // length that is refused. February fails because January 2024 was not closed.
    const std::pair<PedidoDeFechamento, const char*> casos[] = {
        {{{2024, 2, 1}, {2024, 1, 31}}, "Período inválido"},
        {{{2024, 1, 1}, {2024, 1, 30}}, "primeiro e último dia"},
        {{{}, {}}, "primeiro e último dia"},
        {{{2024, 3, 1}, {2024, 3, 31}}, "período atual"},
        {{{2023, 1, 1}, {2024, 1, 31}}, "superior a um mês"},
        {fevereiro, "fechar período anterior"},
    };
    for (const auto& [pedido, aviso] : casos)
        EXPECT_THAT(Recusado(pedido), Contem(aviso));
    EXPECT_TRUE(FechamentoDeEstoque(ctx, {{2023, 3, 1}, {2023, 3, 31}}).TemProdutos());
}

TEST_F(Fechamento, OnlyWhatMovedStockInTheMonthCounts)
{
    const int arroz = Produto(1, 10);
    GravaFechamentoInicial(ctx, "01", "2024");
    Compra(arroz, 5);
    // An end compared as midnight would lose this sale of 18:00 and close 15 instead of 10 + 5 -
    // 12 = 3.
    Vende(arroz, 12, {{"DATA_PEDIDO", QDateTime(fevereiro.fim, {18, 0})}});
    Compra(arroz, 100, "S");
    Vende(arroz, 200, {}, "S");
    // One field at a time is changed, so each sale of 400 has a single reason to be left out.
    for (const Param& fora :
         Params{{"CANCELADO", "S"}, {"CONFIRMADA", "N"}, {"IDEMPRESA", 2}, {"DATA_PEDIDO", QDate(2024, 3, 1)}})
        Vende(arroz, 400, {fora});

    fevereiro.gravarNoProduto = true;
    FechamentoDeEstoque(ctx, fevereiro).Executa();
    EXPECT_EQ(Fechado(arroz), 3);
    EXPECT_EQ(EstoqueEmpresa(ctx, arroz), 3);
}

// The stock row that exists is rewritten, and one that does not is made, each with a true digest.
TEST_F(Fechamento, TheClosingBecomesTheStockWithItsDigest)
{
    const int arroz = Produto(1, 10);
    const int feijao = Produto(1, 7);
    // The 99 must be replaced and not added to: 10 + 2,5 gives 12,5.
    db.Insert("estoque", {{"IDEMPRESA", 1}, {"IDPRODUTO", arroz}, {"QUANTIDADE", 99}, {"ESTOQUE_DIA", 4}});
    GravaFechamentoInicial(ctx, "01", "2024");
    Compra(arroz, 2.5);

    fevereiro.gravarNoProduto = true;
    FechamentoDeEstoque(ctx, fevereiro).Executa();
    EXPECT_EQ(EstoqueEmpresa(ctx, arroz), 12.5);
    EXPECT_EQ(EstoqueEmpresa(ctx, feijao), 7);
    for (const Row& estoque : db.Select("select * from estoque"))
        EXPECT_TRUE(DigestMatches(estoque)) << estoque["IDPRODUTO"].Int();
}

TEST_F(Fechamento, ClosingOneGroupLeavesTheOthersToBeClosed)
{
    Produto(1, 10);
    const int feijao = Produto(2, 7);
    GravaFechamentoInicial(ctx, "01", "2024");
    PedidoDeFechamento doGrupo = fevereiro;
    doGrupo.grupo = 1;

    FechamentoDeEstoque(ctx, doGrupo).Executa();
    EXPECT_THAT(Recusado(doGrupo), Contem("já esta fechado"));
    // A closing without a group takes up the products that remain; the two rows counted below show
    // that group 1 was not closed twice.
    FechamentoDeEstoque(ctx, fevereiro).Executa();
    EXPECT_EQ(Fechado(feijao), 7);
    EXPECT_EQ(db.Scalar("select count(*) from fechamento_est where mes = '02'"), 2);
    EXPECT_THAT(Recusado(fevereiro), Contem("já esta fechado"));
}

TEST_F(Fechamento, OneFailedRowUndoesTheRun)
{
    Produto(1, 10);
    const int excluido = Produto(1, 7);
    GravaFechamentoInicial(ctx, "01", "2024");
    // Built while both products exist, so the run still has the deleted one in hand and fails on
    // reaching it.
    const FechamentoDeEstoque fechamento(ctx, fevereiro);
    db.Delete("produtos", {{"ID", excluido}});

    EXPECT_THAT(test::MensagemLancada([&] { fechamento.Executa(); }), Contem("fechamento do produto: 2"));
    // Product 1 could be closed, yet its row must go too, or the month would no longer be open.
    EXPECT_FALSE(MesFechado(ctx, fevereiro.inicio));
}

} // namespace
} // namespace velvora
