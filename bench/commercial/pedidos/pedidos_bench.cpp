/*
 * Times the finalising of one order of a hundred lines in two ways: through Pedidos, and through
 * bare statements that write the same rows. Both run on a shop kept for the whole process, and
 * both go through Measure, which reopens the order after each round so that the next finds it
 * open. Before the bare statements are timed, the rows that each way leaves are read back and
 * compared, and a difference skips the benchmark. A second goal repeats the finalising through
 * Pedidos with a hundred times the stored orders, to show what history costs.
 */
#include "data/digest.h"
#include "support/bare_statement.h"
#include "support/documentos/loja_de_teste.h"
#include "support/goal.h"

namespace velvora::bench {
namespace {

constexpr int lines = 100;
// Also the number of items and of movements that StoreOrder gives each stored order.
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
        // The stored orders go round the products in turn: with 1'000 of them each product gets 10
        // orders and so 30 movements, with 100'000 it gets 3'000.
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

    // Finalizar and Reabrir take no order number, so they act on the order that this object holds.
    // Loading another through it would change what is measured.
    Pedidos orders{ctx};
    int order = 0;
};

template <int storedOrders>
Shop& ShopWith()
{
    // One shop for each number of stored orders. Finalise<1'000> and SendBare share the same one,
    // so each must leave its order open.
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

/// What finalising leaves in the rows that it writes: each product's stock in both of its places, the movements, and
/// the order's row and its accounts.
QStringList Written(Shop& shop)
{
    const QString sql = "select p.id, p.estoque, e.quantidade, (select sum(m.quantidade) from movimento_est m "
                        "where m.idproduto = p.id) from produtos p join estoque e on e.idproduto = p.id "
                        "where e.idempresa = 1 order by p.id";
    QStringList rows;
    for (const Row& row : shop.db.Select(sql))
        rows << QString("%1 %2 %3 %4").arg(row.At(0).Text(), row.At(1).Text(), row.At(2).Text(), row.At(3).Text());
    // Every column but the keys and the digests, as our code reads it.
    const auto columns = [&](const Row& row) {
        QStringList values;
        for (qsizetype i = 0; i < row.Values().size(); ++i) {
            const QString name = row.Fields()[i].name;
            // New accounts take new keys from a generator, so two finalisings of the same order
            // never agree on them.
            if (name != "ID" && name != digestColumn)
                values << name + '=' + row.At(int(i)).Text();
        }
        return values.join(' ');
    };
    rows << columns(shop.db.SelectRow("select * from pedido where id = :id", {{"id", shop.order}}));
    // Adding 0 keeps the engine from using the key's index for the order. The accounts come out as
    // they were created, so instalments are compared one to one.
    for (const Row& account :
         shop.db.Select("select * from contas where idpedido = :id order by id + 0", {{"id", shop.order}}))
        rows << columns(account);
    return rows;
}

// The floor, through the client library alone: the order's row read and written with its digest, its items read, and
// for each line five statements, the stock row read and written with its digest, the product's row read and written
// with its digest, and the movement; then the accounts of its contact. A digest is the MD5 of the row's bytes as
// fetched.
void SendBare(benchmark::State& state)
{
    Shop& shop = ShopWith<1'000>();
    const QString database = shop.db.Settings().path;
    // The statements below are built on this one, and its Commit ends the work of them all. The
    // lock keeps the row from changing between its reading and its update.
    BareStatement order(database, "select * from pedido where id = ? with lock");
    BareStatement confirm(order, "update pedido set confirmada = 'S', md5registro = ? where id = ?");
    BareStatement items(order, "select idproduto, quantidade from pedido_itens where idpedido = ?");
    // The key and the quantity come first so that they can be read as columns 0 and 1; e.* brings
    // the rest of the row for the digest.
    BareStatement stock(order, "select e.id, e.quantidade, e.* from estoque e "
                               "where e.idproduto = ? and e.idempresa = 1 with lock");
    BareStatement writeStock(order, "update estoque set quantidade = ?, md5registro = ? where id = ?");
    BareStatement product(order, "select * from produtos where id = ? with lock");
    BareStatement writeProduct(order, "update produtos set estoque = ?, data_estoque = ?, hora_estoque = ?, "
                                      "sincronizado = 'N', md5registro = ? where id = ?");
    BareStatement move(order, "insert into movimento_est (id, idproduto, idempresa, quantidade, data, hora) "
                              "values (gen_id(movimento_est_id, 1), ?, 1, ?, ?, ?)");
    BareStatement account(order, "insert into contas (id, idcontato, contato, data_lanc, idpedido, idos, tipo, "
                                 "numconta, serie, data_venc, valor_conta, idempresa) "
                                 "values (gen_id(contas_id, 1), ?, ?, ?, ?, 0, 0, ?, ?, ?, ?, 1)");
    const QDate day = shop.relogio.DataAtual();
    const QByteArray today = day.toString(Qt::ISODate).toUtf8();
    const QByteArray now = shop.relogio.Agora().toString("yyyy-MM-dd hh:mm:ss").toUtf8();
    // The row is selected with *, so its columns are found by name, once and outside the timed
    // work.
    const int client = order.Column("IDCLIENTE"), name = order.Column("CLIENTE"), total = order.Column("VALOR_TOTAL");
    const auto finalise = [&] {
        int contact = 0;
        QByteArray contactName;
        qint64 cents = 0;
        order.Run({shop.order}, [&] {
            contact = int(*order.Number(client));
            contactName = std::get<QByteArray>(order.At(name));
            // Rounded to whole cents, since a decimal amount held as a double can fall just under
            // its cent when multiplied.
            cents = std::llround(*order.Number(total) * 100);
        });
        // The digest is of the row just fetched, so this must follow order.Run.
        confirm.Run({order.Digest(), shop.order});
        std::vector<std::pair<int, double>> lines;
        items.Run({shop.order}, [&] { lines.emplace_back(int(*items.Number(0)), *items.Number(1)); });
        // The query asks for no order; sorting by product fixes the one in which rows are locked
        // and written.
        std::ranges::sort(lines);
        for (const auto& [id, quantity] : lines) {
            int stockId = 0;
            double balance = 0;
            // Selling 2 of a stock of 1'000 leaves a balance of 998, written to both the stock and
            // the product, and a movement of -2.
            stock.Run({id}, [&] { stockId = int(*stock.Number(0)), balance = *stock.Number(1) - quantity; });
            writeStock.Run({balance, stock.Digest(), stockId});
            product.Run({id});
            writeProduct.Run({balance, today, now, product.Digest(), id});
            move.Run({id, -quantity, today, now});
        }
        // An instalment every thirty days, the first taking the cents that do not divide.
        const QByteArray number = QByteArray::number(shop.order).rightJustified(10, '0');
        for (int i = 1; i <= instalments; ++i) {
            // For 1'970.00, 197'000 cents give 65'666 each and 2 over: the first instalment is
            // 656.68, the others 656.66, and the sum is exact.
            const qint64 share = cents / instalments + (i == 1 ? cents % instalments : 0);
            account.Run({contact, contactName, today, shop.order, number, i,
                         day.addDays(30 * i).toString(Qt::ISODate).toUtf8(), double(share) / 100});
        }
        // Until this commit the rows stay locked and unseen by the shop's own connection, which
        // reads and reopens the order next.
        order.Commit();
    };

    // Each result must be read before Reabrir undoes it, and the order reopened before the other
    // way runs, so that both start from the same stock. The last Reabrir leaves it open for
    // Measure.
    shop.orders.Finalizar();
    const QStringList ours = Written(shop);
    shop.orders.Reabrir();
    finalise();
    const QStringList floors = Written(shop);
    shop.orders.Reabrir();
    if (floors != ours) {
        // Prints just the first pair that differs. Lists that differ only in length print nothing,
        // but are refused all the same.
        for (qsizetype i = 0; i < std::min(ours.size(), floors.size()); ++i) {
            if (ours[i] != floors[i]) {
                std::fprintf(stderr, "ours: %s\nthe floor's: %s\n", qPrintable(ours[i]), qPrintable(floors[i]));
                break;
            }
        }
        return state.SkipWithError("the client library does not write the rows that finalising writes");
    }

    Measure(state, shop, finalise);
}

const Goal finalise{"order.finalise", 3, Finalise<1'000>, SendBare};
// The order is the same in both shops, so the time between them is owed to the stored orders.
const GrowthGoal history{"order.history", 1.5, Finalise<100'000>, Finalise<1'000>};

} // namespace
} // namespace velvora::bench
