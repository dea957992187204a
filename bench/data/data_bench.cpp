#include "support/bare_statement.h"
#include "support/database/historia_do_esquema.h"
#include "support/database/instalacao_de_teste.h"
#include "support/goal.h"
#include "support/same_rows.h"

#include "data/create_database.h"
#include "data/firebird/services.h"
#include "data/schema/schema.h"
#include "data/schema/seeds.h"
#include "data/schema_upgrade.h"
#include "data/transaction.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <filesystem>

namespace velvora::bench {
namespace {

constexpr int products = 100'000;
constexpr char allProducts[] = "select * from produtos";

Connection& Catalogue()
{
    static test::InstalacaoDeTeste shop;
    if (!shop.db.Exists(allProducts)) {
        Transaction transaction(shop.db);
        for (int id = 1; id <= products; ++id) {
            shop.db.Execute("insert into produtos (id, descricao, referencia, ean13, unidade, codigo_ncm, cst_interno,"
                            " cfop_interno, preco_compra, preco_venda, estoque, data_estoque, md5registro)"
                            " values (:id, :name, :reference, :code, 'UN', '21069010', '000', '5102', 7.5, 12.9, 40,"
                            " date '2024-03-15', '0123456789ABCDEF0123456789ABCDEF')",
                            {{"id", id},
                             {"name", QString("PRODUTO DE LIMPEZA Nº %1").arg(id)},
                             {"reference", id},
                             {"code", 7'890'000'000'000 + qint64{id}}});
        }
        transaction.Commit();
    }
    return shop.db;
}

void OpenDataSet(benchmark::State& state)
{
    Connection& db = Catalogue();
    for (auto _ : state)
        ClientDataSet(db, "produtos").Open(allProducts);
}

// Before it is timed, the floor checks that it fetches the dataset's rows, value for value.
void FetchBare(benchmark::State& state)
{
    BareStatement statement(Catalogue().Settings().path, allProducts);
    static const bool same = [&] {
        ClientDataSet dataset(Catalogue(), "produtos");
        dataset.Open(allProducts);
        return SameRows(dataset.Rows(), Fetch(statement));
    }();
    if (!same)
        return state.SkipWithError("the floor's rows are not the dataset's");
    for (auto _ : state)
        statement.Run();
}

void LookUp(benchmark::State& state)
{
    Connection& db = Catalogue();
    int id = 0;
    for (auto _ : state) {
        const Value price = db.Scalar("select preco_venda from produtos where id = :id", {{"id", id++ % products + 1}});
        benchmark::DoNotOptimize(price);
    }
}

// Before it is timed, the floor checks that it finds every product's price that the look-up finds.
void LookUpBare(benchmark::State& state)
{
    BareStatement statement(Catalogue().Settings().path, "select preco_venda from produtos where id = ?");
    static const bool same = [&] {
        Connection& db = Catalogue();
        for (int product = 1; product <= products; ++product) {
            const Value price = db.Scalar("select preco_venda from produtos where id = :id", {{"id", product}});
            const auto fetched = Fetch(statement, {product});
            if (fetched.size() != 1 || !Same(price, fetched.front().front()))
                return false;
        }
        return true;
    }();
    if (!same)
        return state.SkipWithError("the floor's prices are not the look-up's");
    int id = 0;
    for (auto _ : state)
        statement.Run({id++ % products + 1});
}

// A shop's database of this version with 4,000 service orders, whose RPS numbers either keep the unique index or, in
// pairs, break it, so that the index is left out at every opening.
constexpr int orders = 4'000;

QString ShopOfOrders(bool breakingTheIndex)
{
    static std::vector<std::unique_ptr<test::InstalacaoDeTeste>> shops;
    auto& shop = *shops.emplace_back(std::make_unique<test::InstalacaoDeTeste>());
    Connection& db = shop.db;
    if (breakingTheIndex)
        db.ExecuteDirect("drop index " + db.Scalar("select trim(rdb$index_name) from rdb$indices where "
                                                   "rdb$relation_name = 'ORD_SERVICO' and rdb$unique_flag = 1 and "
                                                   "rdb$expression_source is not null")
                                             .Text());
    Transaction transaction(db);
    for (int id = 1; id <= orders; ++id)
        db.Execute("insert into ord_servico (id, idempresa, rps_nfse) values (:id, 1, :rps)",
                   {{"id", id}, {"rps", breakingTheIndex ? id % (orders / 2) + 1 : id}});
    transaction.Commit();
    db.Close();
    return db.Settings().path;
}

// Each round opens the database as the program's start does.
void OpenOrders(benchmark::State& state, const QString& path, bool leftOut)
{
    static const bool checked = [&] {
        Connection db({path});
        return UpgradeSchema(db).leftOut.size() == (leftOut ? 1 : 0) &&
               db.Scalar("select max(version) from schema_version").Int() == schema::version;
    }();
    if (!checked)
        return state.SkipWithError("the opening did not tell what it should");
    for (auto _ : state) {
        Connection db({path});
        benchmark::DoNotOptimize(UpgradeSchema(db));
    }
}

void OpenOrdersBreakingTheIndex(benchmark::State& state)
{
    static const QString path = ShopOfOrders(true);
    OpenOrders(state, path, true);
}

void OpenOrdersKeepingTheIndex(benchmark::State& state)
{
    static const QString path = ShopOfOrders(false);
    OpenOrders(state, path, false);
}

// A shop's database of last week's release with many products, made once, which each round upgrades anew.
constexpr int productsOfLastWeek = 200'000;

const QTemporaryDir& Upgrades()
{
    static const QTemporaryDir folder;
    return folder;
}

QString LastWeeksShop()
{
    static const QString made = [] {
        const QString path = Upgrades().filePath("semana.fdb");
        test::BuildDatabase(path, test::ReleaseNamed("16-00002781").statements, 2,
                            QString("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                                    "insert into produtos (id, descricao) values (:i, 'PRODUTO DE LIMPEZA ' || :i); "
                                    "i = i + 1; end end^\n")
                                .arg(productsOfLastWeek));
        return path;
    }();
    return made;
}

// A fresh copy of last week's database at `path`, out of the round's time.
void Fresh(benchmark::State& state, const QString& path)
{
    state.PauseTiming();
    QFile::remove(path);
    QFile::copy(LastWeeksShop(), path);
    state.ResumeTiming();
}

// The program's start: the upgrade on a copy, with the full validation of the copy, and its delivery.
void UpgradeLastWeeks(benchmark::State& state)
{
    const QString path = Upgrades().filePath("loja.fdb");
    for (auto _ : state) {
        Fresh(state, path);
        Connection db({path});
        benchmark::DoNotOptimize(UpgradeSchema(db));
    }
}

// The bare work: the opening, a copy of the file as cp makes it, the same changes on the copy with forced writes off
// (the structure's, then the code tables'),
// the engine's full validation of it, and its rename over the file.
void CopyChangeAndValidate(benchmark::State& state)
{
    static const QStringList statements = [] {
        const QString path = Upgrades().filePath("plano.fdb");
        QFile::copy(LastWeeksShop(), path);
        Connection db({path});
        return UpgradeSchema(db).statements;
    }();
    if (statements.isEmpty())
        return state.SkipWithError("last week's database lacks nothing");
    const QString path = Upgrades().filePath("loja.fdb"), copy = Upgrades().filePath("copia.fdb");
    for (auto _ : state) {
        Fresh(state, path);
        {
            Connection db({path});
        }
        std::filesystem::copy_file(path.toStdString(), copy.toStdString(),
                                   std::filesystem::copy_options::overwrite_existing);
        {
            Connection db({copy});
            db.SetForcedWrites(false);
            Transaction transaction(db);
            for (const QString& statement : statements)
                db.ExecuteDirect(statement);
            transaction.Commit();
            Transaction codes(db);
            for (const schema::Seed& seed : schema::Seeds())
                if (seed.table != "SCHEMA_VERSION" && !db.Exists(QString("select first 1 1 from %1").arg(seed.table)))
                    InsertSeed(db, seed);
            codes.Commit();
            db.SetForcedWrites(true);
        }
        benchmark::DoNotOptimize(firebird::ValidationErrors({copy}));
        std::rename(copy.toLocal8Bit().constData(), path.toLocal8Bit().constData());
    }
}

const Goal open{"data.open", 2, OpenDataSet, FetchBare};
const Goal lookup{"data.lookup", 2, LookUp, LookUpBare};
// Against the same opening of the database whose rows keep the index: the rows that break it cost no more than the
// work of naming them.
const Goal openBroken{"data.open.index_left_out", 2, OpenOrdersBreakingTheIndex, OpenOrdersKeepingTheIndex};
// Against a copy as cp makes it, the same changes and the engine's full validation: the upgrade's own work, its
// lock, its work folder, its mark and its syncs, costs at most half as much again.
const Goal upgrade{"data.upgrade", 1.5, UpgradeLastWeeks, CopyChangeAndValidate};

} // namespace
} // namespace velvora::bench
