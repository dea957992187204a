/*
 * Runs sales orders, purchases and service orders through closing, reopening and deletion against
 * a test database and checks the rows left behind. Fechamento prepares a small shop and holds one
 * document object of each kind, all working through the same ctx. Its tests enter documents with
 * the Lanca helpers, act on them and compare table rows read back as text. Estacao adds a second
 * connection for the stale-data and concurrency tests. Expected balances and counts build on the
 * prepared shop, so changing its products or payment terms shifts the numbers here. MesDeAmostra
 * instead checks totals over a generated month of business.
 */
#include "data/digest.h"
#include "sample_db/mes_de_negocios.h"
#include "support/documentos/loja_de_teste.h"

#include <future>

namespace velvora::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Another workstation on the same database.
struct Estacao {
    explicit Estacao(InstalacaoDeTeste& loja)
        : db(loja.db.Settings()), ctx(loja.instalacao, db, loja.relogio, loja.prompts)
    {
        // The new context gets the shop's company and options, so both workstations act for the
        // same company under the same rules.
        ctx.IdEmpresaAtual = loja.ctx.IdEmpresaAtual;
        ctx.config = loja.ctx.config;
    }

    // Declaration order matters: ctx is built on db, and pedidos on ctx.
    Connection db;
    Contexto ctx;
    Pedidos pedidos{ctx};
};

class Fechamento : public TesteComBanco {
protected:
    // The document members below are constructed before this body runs, so they exist before the
    // options are set. Tests also call Configurar midway and expect the same objects to obey the
    // new options.
    Fechamento() { Configurar(PreparaLoja(db)); }

    // Ordered by product, so the first entry is product 1's balance, the second product 2's, and
    // so on. Fractions are rendered with a decimal comma.
    QStringList Saldos() { return Linhas(db, "select quantidade from estoque order by idproduto"); }

    // Snapshot of the tables that closing and reopening write to. The order by id makes two
    // snapshots comparable as plain lists; a table missing from here could change unnoticed.
    QStringList Tudo()
    {
        QStringList linhas;
        for (const QString tabela :
             {"pedido", "compras", "ord_servico", "produtos", "estoque", "movimento_est", "contas"})
            linhas << Linhas(db, "select * from " + tabela + " order by id");
        return linhas;
    }

    // Makes the database refuse each of the writes in turn, and then lets the action succeed.
    void FalhaEmCadaPasso(const std::vector<std::pair<QString, QString>>& escritas, const std::function<void()>& acao)
    {
        // Taken once, because after each refused attempt the database must be back in exactly this
        // state, which is also the starting point of the next attempt.
        const QStringList antes = Tudo();
        for (const auto& [escrita, condicao] : escritas) {
            // The pair {"insert on contas", "new.serie = 3"} gives "before insert on contas as
            // begin if (new.serie = 3) then exception injetada; end". The exception must already
            // exist in the database.
            db.ExecuteDirect(QString("create trigger falha before %1 as begin if (%2) then exception injetada; end")
                                 .arg(escrita, condicao));
            // Matching the injected text proves that the planned write was reached and failed,
            // rather than some earlier check refusing the action.
            EXPECT_THAT(MensagemLancada(acao), Contem("disco cheio")) << escrita;
            EXPECT_EQ(Tudo(), antes) << escrita;
            // Each round reuses the same trigger name, and the final successful call needs the
            // writes unobstructed.
            db.ExecuteDirect("drop trigger falha");
        }
        // Leaves the action done, which callers rely on: a document must be finalised here before
        // its reopening can be tested.
        acao();
        EXPECT_NE(Tudo(), antes);
    }

    Pedidos pedidos{ctx};
    Compras compras{ctx};
    OrdensDeServico ordens{ctx};
};

TEST_F(Fechamento, AFailureAtAnyStepLeavesNothingBehind)
{
    // Must come before the first trigger, whose body names this exception.
    db.ExecuteDirect("create exception injetada 'disco cheio'");
    LancaPedido(pedidos, {{.produto = 1}, {.produto = 2}});
    LancaCompra(compras, 2, 10);
    LancaOrdem(ordens, {{QTime(8, 0), QTime(9, 0)}});

    for (const auto& [documento, tabela] :
         {std::pair<Documento*, QString>{&pedidos, "pedido"}, {&compras, "compras"}, {&ordens, "ord_servico"}}) {
        // The conditions pick late rows on purpose. For the order, product 1 has already been
        // written when product 2 fails, and two instalments already exist when the third fails, so
        // there is partial work to undo.
        std::vector<std::pair<QString, QString>> escritas{{"update on " + tabela, "true"}};
        // A service order moves no stock here, so triggers on the product tables would never fire
        // and its action would succeed where a failure is expected.
        if (documento != &ordens)
            escritas.insert(escritas.end(), {{"update on produtos", "new.id = 2"},
                                             {"update on estoque", "new.idproduto = 2"},
                                             {"insert on movimento_est", "new.idproduto = 2"}});
        escritas.push_back({"insert on contas", "new.serie = 3"});
        FalhaEmCadaPasso(escritas, [alvo = documento] { alvo->Finalizar(); });
        // Reopening touches the same tables but deletes the accounts instead of inserting them.
        // Replacing back() works only while the accounts entry is the last one pushed.
        escritas.back() = {"delete on contas", "old.serie = 3"};
        FalhaEmCadaPasso(escritas, [alvo = documento] { alvo->Reabrir(); });
    }
    // After each document was closed and reopened, the balances are the shop's initial ones again.
    EXPECT_THAT(Saldos(), ElementsAre("120", "200", "85", "150", "300", "4"));
    EXPECT_FALSE(db.Exists("select 1 from contas"));
}

TEST_F(Fechamento, OnlyControlledGoodsMoveAndComposedOnesMoveTheirComponents)
{
    db.Update("produtos", {{"ID", 6}}, {{"TIPOPROD", 1}});
    db.Insert("produto_composto", {{"ID", 6}, {"ID_PRODUTO", 1}, {"QUANTIDADE", 3}});
    db.Insert("produto_composto", {{"ID", 6}, {"ID_PRODUTO", 2}, {"QUANTIDADE", 0.5}});
    db.Update("produtos", {{"ID", 3}}, {{"CONTROLAR_ESTOQUE", "N"}});
    db.Update("produtos", {{"ID", 4}}, {{"COMBUSTIVEL", "S"}});
    // Without a balance row for product 2, closing still has to arrive at 199 for it below.
    db.Delete("estoque", {{"IDPRODUTO", 2}});
    Configurar({{"CONTROLAR_ESTCOMP", "N"}});

    LancaPedido(pedidos, {{.produto = 5}, {.produto = 6, .quantidade = 2}, {.produto = 3}, {.produto = 4}});
    pedidos.CancelaItem();
    pedidos.Finalizar();
    // Two units of product 6 take 2 x 3 = 6 of product 1 (120 to 114) and 2 x 0.5 = 1 of product 2
    // (200 to 199). Product 6 keeps its own 4 while CONTROLAR_ESTCOMP is N.
    EXPECT_THAT(Saldos(), ElementsAre("114", "199", "85", "150", "300", "4"));
    EXPECT_THAT(Linhas(db, "select idproduto, quantidade from movimento_est order by id"), ElementsAre("1 -6", "2 -1"));

    Configurar({{"CONTROLAR_ESTCOMP", "S"}});
    LancaPedido(pedidos, {{.produto = 6}});
    pedidos.Finalizar();
    // One more unit takes 3 and 0.5 from the components, and with the option at S also 1 from
    // product 6 itself, 4 to 3.
    EXPECT_THAT(Saldos(), ElementsAre("111", "198,5", "85", "150", "300", "3"));
    // The balance is held both in produtos and in estoque, and the two must agree.
    EXPECT_EQ(Linhas(db, "select estoque from produtos order by id"), Saldos());
}

TEST_F(Fechamento, RefusalsComeBeforeAnythingIsSaved)
{
    LancaPedido(pedidos, {{.produto = 1}});
    LancaCompra(compras, 1, 1);
    LancaOrdem(ordens, {{QTime(8, 0), QTime(9, 0)}});
    const std::initializer_list<Documento*> documentos{&pedidos, &compras, &ordens};

    // With zero instalments there is nothing to split the total into, so all three kinds of
    // document must refuse at the check.
    db.Update("forma_pagto", {{"ID", 2}}, {{"QUANT_PAGTOS", 0}});
    for (Documento* documento : documentos)
        EXPECT_THAT(MensagemLancada<Recusa>([&] { documento->ConfereFinalizacao(); }),
                    Contem("quantidade de pagamentos"));
    db.Update("forma_pagto", {{"ID", 2}}, {{"QUANT_PAGTOS", 3}});
    for (Documento* documento : documentos)
        documento->Finalizar();

    // The order and the purchase share their id, but not their accounts.
    db.Execute("update contas set status = 1 where serie = 2 and (tipo = 1 or idos > 0)");
    // Only the second instalments of the purchase and of the service order are now settled. The
    // sales order's accounts stay open, which is why it alone can be reopened below, while
    // deletion is refused for all three.
    const QStringList antes = Tudo();
    for (Documento* documento : documentos)
        EXPECT_THAT(MensagemLancada<Recusa>([&] { documento->Excluir(); }), Contem("Verifique"));
    EXPECT_THAT(MensagemLancada<Recusa>([&] { compras.Reabrir(); }), Contem("contas quitadas"));
    EXPECT_THAT(MensagemLancada<Recusa>([&] { ordens.Reabrir(); }), Contem("contas quitadas"));
    EXPECT_EQ(Tudo(), antes);
    pedidos.Reabrir();
    // Three documents with three instalments each made 9 accounts; reopening the order removed its
    // own 3.
    EXPECT_EQ(db.Scalar("select count(*) from contas"), 6);

    db.Insert("fechamento_est", {{"MES", "03"}, {"ANO", "2024"}, {"ID_PRODUTO", 1}, {"IDEMPRESA", 1}});
    EXPECT_THAT(MensagemLancada<Recusa>([&] { pedidos.Finalizar(); }), Contem("mes fechado"));
    EXPECT_THAT(MensagemLancada<Recusa>([&] { compras.Incluir(); }), Contem("mes fechado"));
}

TEST_F(Fechamento, AStaleWorkstationCannotTouchAFinalisedOrder)
{
    Estacao outra(*this);
    // Opened before the other side finalises it, so this station goes on holding the order as it
    // was while still open.
    outra.pedidos.Abrir(LancaPedido(pedidos, {{.produto = 1}}));
    pedidos.Finalizar();
    const QStringList antes = Tudo();

    EXPECT_THAT(MensagemLancada([&] { outra.pedidos.Finalizar(); }), Contem("já se encontra finalizado"));
    EXPECT_THAT(MensagemLancada([&] { outra.pedidos.IncluiItem({.produto = 2}); }),
                Contem("já se encontra finalizado"));
    EXPECT_THAT(MensagemLancada([&] { outra.pedidos.Cancelar(); }), Contem("pedido finalizado"));
    EXPECT_THAT(MensagemLancada([&] { outra.pedidos.Excluir(); }), Contem("Confirmado"));
    // The edit itself succeeds on the stale copy; the conflict has to surface when the header is
    // saved.
    outra.pedidos.CdsPedidos.Edit();
    outra.pedidos.CdsPedidos.Set("DESCONTO", 5);
    EXPECT_THAT(MensagemLancada([&] { outra.pedidos.GravaCabecalhoPedido(); }), Contem("outra estação"));
    EXPECT_EQ(Tudo(), antes);
}

TEST_F(Fechamento, WorkstationsRacingOverTheSameOrdersLoseNothing)
{
    constexpr int quantos = 12;
    // Even i enters products 1 then 2, odd i enters 2 then 1, so stations closing different orders
    // meet the same products in opposite sequence.
    for (int i = 0; i < quantos; ++i)
        LancaPedido(pedidos, {{.produto = 1 + i % 2}, {.produto = 2 - i % 2}});

    // From opposite ends, so they first fight over the products and then over the orders.
    const auto finalizaTodos = [this](bool deTras) {
        // Built inside the lambda, so each thread works through its own connection and context.
        Estacao estacao(*this);
        int finalizados = 0;
        for (int i = 1; i <= quantos; ++i) {
            try {
                estacao.pedidos.Abrir(deTras ? quantos + 1 - i : i);
                estacao.pedidos.Finalizar();
                // Reached only when Finalizar returned normally. Only Recusa is swallowed; another
                // exception, such as an unresolved database conflict, escapes and fails the test,
                // from the threads by way of get().
                ++finalizados;
            } catch (const Recusa&) {
                // Another one got there first.
            }
        }
        return finalizados;
    };
    auto primeira = std::async(std::launch::async, finalizaTodos, false);
    auto segunda = std::async(std::launch::async, finalizaTodos, false);
    // The three counts add up to 12 only if each order was closed exactly once, whoever won it.
    EXPECT_EQ(finalizaTodos(true) + primeira.get() + segunda.get(), quantos);
    // Each of the 12 orders takes one of each product: 120 - 12 = 108 and 200 - 12 = 188. A lost
    // update would leave a higher balance.
    EXPECT_THAT(Saldos().mid(0, 2), ElementsAre("108", "188"));
    EXPECT_EQ(db.Scalar("select count(*) from contas"), 3 * quantos);
}

TEST_F(Fechamento, AServiceOrderSumsItsHoursAcrossMidnight)
{
    LancaOrdem(ordens, {{QTime(22, 0), QTime(2, 0)}, {QTime(8, 15), QTime(10, 45)}});
    ordens.Finalizar();
    // An end earlier than its start belongs to the next day: 22:00 to 02:00 is 4:00, plus 2:30
    // from the second entry gives 06:30. The start comes from the first entry, the end from the
    // last, and the texts are joined.
    EXPECT_THAT(Linhas(db, "select status, hora_inicio, hora_fim, tempo_gasto, valor_pago, realizado from ord_servico"),
                ElementsAre("5 22:00:00 10:45:00 06:30:00 150 Feito.Feito."));
    // Due dates advance by 30 days, not by calendar month, hence 13/06 after 14/05.
    EXPECT_THAT(Linhas(db, "select numconta, idos, data_venc, valor_conta from contas order by serie"),
                ElementsAre("0000000000 1 14/04/2024 50", "0000000000 1 14/05/2024 50", "0000000000 1 13/06/2024 50"));
    EXPECT_THAT(MensagemLancada([&] { ordens.ExcluiHoras(); }), Contem("OS fechada"));

    LancaOrdem(ordens, {{QTime(8, 0), QTime(9, 0)}}, {{"STATUS", StatusOS::NaoAprovada}});
    EXPECT_THAT(MensagemLancada([&] { ordens.Finalizar(); }), Contem("não aprovada"));
}

TEST_F(Fechamento, InstalmentsAreWholeCentsThatAddUpToTheTotal)
{
    struct Caso {
        double total;
        int parcelas;
        std::vector<double> valores;
    };
    // The split is done in cents and the first instalment takes the whole remainder: 100000 / 7 is
    // 14285 with 5 left over, giving 142.90 and six of 142.85. A total below one cent per
    // instalment leaves zeros, and 99.995 is rounded to 100.00 before splitting.
    for (const Caso& caso : std::vector<Caso>{{1249.90, 3, {416.64, 416.63, 416.63}},
                                              {100, 3, {33.34, 33.33, 33.33}},
                                              {1000, 7, {142.90, 142.85, 142.85, 142.85, 142.85, 142.85, 142.85}},
                                              {10, 4, {2.5, 2.5, 2.5, 2.5}},
                                              {0.02, 3, {0.02, 0, 0}},
                                              {99.995, 2, {50, 50}},
                                              {1249.90, 1, {1249.90}}}) {
        std::vector<double> valores;
        for (const Currency valor : ValoresDasParcelas(caso.total, caso.parcelas))
            valores.push_back(valor.ToDouble());
        EXPECT_EQ(valores, caso.valores) << caso.total << " em " << caso.parcelas;
    }

    Gerar_Contas(ctx, {.origem = {.tipo = TipoConta::Pagar, .documento = 7},
                       .idContato = 4,
                       .contato = "FORNECEDOR",
                       .dataBase = QDate(2024, 1, 10),
                       .total = 1249.90,
                       .parcelas = 3,
                       .prazos = "30/60/90"});
    // Terms count in days from the base date: 10/01/2024 plus 30, 60 and 90 days, across a leap
    // February.
    EXPECT_THAT(Linhas(db, "select serie, data_venc, valor_conta from contas order by serie"),
                ElementsAre("1 09/02/2024 416,64", "2 10/03/2024 416,63", "3 09/04/2024 416,63"));
    EXPECT_EQ(db.Scalar("select sum(valor_conta) from contas").Money(), Currency::DeCentavos(124990));
}

TEST_F(Fechamento, APurchaseLineUpdatesPricesAndRespectsTheTank)
{
    db.Insert("produto_fornecedor", {{"IDPRODUTO", 1}, {"IDFORNECEDOR", 4}});
    // Changes the price on the current purchase line, saves it and returns both stored prices,
    // preco_compra first.
    const auto compraA = [&](double preco) {
        compras.EditaItem();
        compras.CdsComprasItens.Set("VALOR", preco);
        compras.GravaItem();
        return Linhas(
            db, "select preco_compra, valor_compra from produtos p join produto_fornecedor f on f.idproduto = p.id");
    };
    LancaCompra(compras, 1, 10);
    // valor_compra follows the line at once, while preco_compra keeps 18.4 until ATUALIZAR_PRECO
    // is S.
    EXPECT_THAT(compraA(19), ElementsAre("18,4 19"));
    Configurar({{"ATUALIZAR_PRECO", "S"}});
    EXPECT_THAT(compraA(20), ElementsAre("20 20"));

    db.Update("produtos", {{"ID", 1}}, {{"COMBUSTIVEL", "S"}});
    db.Insert("tanques_abastec", {{"ID_PRODUTO", 1}, {"CAPACIDADE", 130}});
    // The purchase is not finalised, so the balance is still 120; with the 10 being bought it
    // exactly fills 130, which is allowed. At 129 the same line no longer fits.
    EXPECT_NO_THROW(compras.ConfereCapacidadeDoTanque());
    db.Execute("update tanques_abastec set capacidade = 129");
    EXPECT_THROW(compras.ConfereCapacidadeDoTanque(), Recusa);
}

TEST_F(Fechamento, NoStatementWalksAWholeKeyToOrderTheRowsThatAnIndexFinds)
{
    LancaPedido(pedidos, {{.produto = 1}, {.produto = 2}});
    pedidos.Finalizar();
    LancaCompra(compras, 1, 10);
    compras.Finalizar();

    // Every statement that the connection keeps prepared, the order's and the purchase's among them. A key walked in
    // order under a filter ("Full Scan" over a "Bitmap") reads the key of every row ever stored.
    QStringList tabelas;
    // The statements must have been run on this same connection beforehand, as the query sees only
    // what it still holds.
    for (const Row& instrucao : db.Select("select mon$sql_text, mon$explained_plan from mon$statements "
                                          "where mon$attachment_id = current_connection")) {
        const QString texto = instrucao["MON$SQL_TEXT"].Text();
        EXPECT_THAT(instrucao["MON$EXPLAINED_PLAN"].Text().toStdString(),
                    testing::Not(testing::ContainsRegex("Full Scan[[:space:]]+-> Bitmap")))
            << texto.toStdString();
        for (const char* tabela : {"from contas", "from compras_itens", "from pedido_itens"})
            if (texto.contains(tabela))
                tabelas << tabela;
    }
    tabelas.removeDuplicates();
    // Keeps the test from passing emptily: if statements on one of these tables were no longer
    // kept prepared, its plan would go unchecked.
    EXPECT_EQ(tabelas.size(), 3) << tabelas.join(", ").toStdString();
}

// Does not prepare the shop that Fechamento uses; the generator is given the bare ctx.
class MesDeAmostra : public TesteComBanco {};

TEST_F(MesDeAmostra, BalancesToTheLastAccount)
{
    amostra::CriaMesDeNegocios(ctx, 40);

    EXPECT_EQ(db.Scalar("select count(*) from pedido"), 40);
    // Lists orders whose receivables differ from the total. The join leaves out orders that have
    // no receivable at all.
    EXPECT_THAT(Linhas(db, "select p.id from pedido p join contas c on c.idpedido = p.id and c.tipo = 0 "
                           "group by p.id, p.valor_total having abs(sum(c.valor_conta) - p.valor_total) > 0.001"),
                IsEmpty());
    // Movements are signed, so their sum must equal what was bought minus what confirmed orders
    // sold.
    EXPECT_EQ(db.Scalar("select sum(quantidade) from movimento_est"),
              db.Scalar("select sum(i.quantidade) from compras_itens i").Float() -
                  db.Scalar("select sum(i.quantidade) from pedido_itens i join pedido p on p.id = i.idpedido "
                            "where p.confirmada = 'S'")
                      .Float());
    EXPECT_GE(db.Scalar("select min(quantidade) from estoque").Float(), 0);
    // Money that passed through the cash register must match what the accounts record as settled.
    EXPECT_EQ(db.Scalar("select sum(valor) from caixa_mov").Money(),
              db.Scalar("select sum(valor_quitato) from contas").Money());
    // Rows are read with select * so that the digest is checked against the complete row.
    for (const QString tabela : {"pedido", "pedido_itens", "produtos", "estoque"})
        for (const Row& linha : db.Select("select * from " + tabela))
            EXPECT_TRUE(DigestMatches(linha)) << tabela;
}

} // namespace
} // namespace velvora::test
