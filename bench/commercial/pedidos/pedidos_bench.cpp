#include "support/documentos/loja_de_teste.h"
#include "support/goal.h"

namespace velvora::bench {
namespace {

constexpr int lines = 100;
constexpr int instalments = 3;

// A shop with an open order of a hundred products, after so many stored orders of three lines and three accounts.
struct Shop : test::InstalacaoDeTeste {
    explicit Shop(int storedOrders)
    {
        CriarEmpresa();
        Configurar(test::PreparaLoja(db));
        db.Update("classificacao", {{"ID", 1}}, {{"MODELO", "65"}});

        Transaction transaction(db);
        std::vector<NovoItem> items;
        for (int i = 0; i < lines; ++i) {
            const int product = db.Insert("produtos", {{"DESCRICAO", QString("PRODUTO %1").arg(i)},
                                                       {"CODIGO_NCM", "21069010"},
                                                       {"PRECO_VENDA", 9.85},
                                                       {"CST_INTERNO", "000"},
                                                       {"ALIQUOTA_ICMS", 18}});
            db.Insert("estoque", {{"IDEMPRESA", 1}, {"IDPRODUTO", product}, {"QUANTIDADE", 1000}});
            items.push_back({.produto = product, .quantidade = 2});
        }
        for (int i = 0; i < storedOrders; ++i)
            StoreOrder(items[i % lines].produto);
        order = test::LancaPedido(orders, items);
        transaction.Commit();
    }

    void StoreOrder(int product)
    {
        const int id = db.ProximoID("pedido");
        db.Execute("insert into pedido (id, idempresa, id_classificacao, idcliente, id_vendedor, confirmada)"
                   " values (:id, 1, 1, 1, 1, 'S')",
                   {{"id", id}});
        for (int i = 0; i < instalments; ++i) {
            db.Execute("insert into pedido_itens (id, idpedido, idproduto, quantidade)"
                       " values (gen_id(pedido_itens_id, 1), :id, :product, 1)",
                       {{"id", id}, {"product", product}});
            db.Execute("insert into movimento_est (id, idproduto, idempresa, quantidade)"
                       " values (gen_id(movimento_est_id, 1), :product, 1, -1)",
                       {{"product", product}});
            db.Execute("insert into contas (id, idcontato, idempresa, idpedido, tipo)"
                       " values (gen_id(contas_id, 1), 1, 1, :id, 0)",
                       {{"id", id}});
        }
    }

    Pedidos orders{ctx};
    int order = 0;
};

template <int storedOrders>
Shop& ShopWith()
{
    static Shop shop(storedOrders);
    return shop;
}

void Measure(benchmark::State& state, Shop& shop, const std::function<void()>& finalise)
{
    for (auto _ : state) {
        finalise();
        state.PauseTiming();
        shop.orders.Reabrir();
        state.ResumeTiming();
    }
}

template <int storedOrders>
void Finalise(benchmark::State& state)
{
    Shop& shop = ShopWith<storedOrders>();
    Measure(state, shop, [&] { shop.orders.Finalizar(); });
}

// A digested row is written, read back and stamped.
void WriteDigested(Connection& db, const char* write, const char* read, const char* stamp, const Params& key)
{
    db.Execute(write, key);
    benchmark::DoNotOptimize(db.SelectRow(read, key));
    db.Execute(stamp, key);
}

void MoveBare(Connection& db, const Params& product)
{
    db.SelectRow("select controlar_estoque, combustivel, tipoprod from produtos where id = :id", product);
    db.SelectRow("select id from produtos where id = :id with lock", product);
    db.SelectRow("select quantidade from estoque where idproduto = :id and idempresa = 1 with lock", product);
    WriteDigested(db, "update produtos set estoque = 998, data_estoque = current_date where id = :id",
                  "select * from produtos where id = :id", "update produtos set md5registro = 'X' where id = :id",
                  product);
    WriteDigested(db, "update estoque set quantidade = 998 where idproduto = :id and idempresa = 1",
                  "select * from estoque where idproduto = :id and idempresa = 1",
                  "update estoque set md5registro = 'X' where idproduto = :id and idempresa = 1", product);
    db.Execute("insert into movimento_est (id, idproduto, idempresa, quantidade, data)"
               " values (gen_id(movimento_est_id, 1), :id, 1, -2, current_date)",
               product);
}

// The floor: the statements that finalising sends, with no dataset, rule, savepoint or digest computed around them.
void SendBare(benchmark::State& state)
{
    Shop& shop = ShopWith<1'000>();
    Connection& db = shop.db;
    const Params order{{"id", shop.order}};
    Measure(state, shop, [&] {
        Transaction transaction(db);
        db.SelectRow("select * from pedido where id = :id with lock", order);
        WriteDigested(db, "update pedido set confirmada = 'S' where id = :id", "select * from pedido where id = :id",
                      "update pedido set md5registro = 'X' where id = :id", order);
        for (const Row& item : db.Select("select * from pedido_itens where idpedido = :id", order))
            MoveBare(db, {{"id", item["IDPRODUTO"]}});
        for (int i = 0; i < instalments; ++i)
            db.Execute("insert into contas (id, idcontato, idempresa, idpedido, tipo, valor_conta)"
                       " values (gen_id(contas_id, 1), 1, 1, :id, 0, 656.67)",
                       order);
        transaction.Commit();
    });
}

const Goal finalise{"order.finalise", 3, Finalise<1'000>, SendBare};
const Goal history{"order.history", 1.5, Finalise<100'000>, Finalise<1'000>};

} // namespace
} // namespace velvora::bench
