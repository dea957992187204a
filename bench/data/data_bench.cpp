#include "support/database/instalacao_de_teste.h"
#include "support/goal.h"

#include <ibase.h>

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

// The floor: a statement prepared once through the client library, whose rows are fetched and not even looked at.
class BareStatement {
public:
    explicit BareStatement(const char* sql)
    {
        const char attach[] = "\x01\x1C\x06SYSDBA\x30\x04UTF8";
        const char read[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version};
        const QByteArray path = Catalogue().Settings().path.toUtf8();
        Check(isc_attach_database(status_, 0, path.constData(), &database_, sizeof attach - 1, attach));
        Check(isc_start_transaction(status_, &transaction_, 1, &database_, int{sizeof read}, read));
        Check(isc_dsql_allocate_statement(status_, &database_, &statement_));

        Output()->version = SQLDA_VERSION1;
        Output()->sqln = mostColumns;
        Check(isc_dsql_prepare(status_, &transaction_, &statement_, 0, sql, SQL_DIALECT_V6, Output()));
        for (XSQLVAR& column : std::span(Output()->sqlvar, Output()->sqld)) {
            column.sqldata = buffers_.emplace_back(column.sqllen + sizeof(short)).data();
            column.sqlind = &null_;
        }
    }

    ~BareStatement()
    {
        isc_commit_transaction(status_, &transaction_);
        isc_detach_database(status_, &database_);
    }

    void FetchAll(std::optional<int> id = {})
    {
        XSQLDA input{.version = SQLDA_VERSION1, .sqln = 1, .sqld = 1};
        if (id)
            input.sqlvar[0] = {.sqltype = SQL_LONG, .sqllen = sizeof(int), .sqldata = reinterpret_cast<char*>(&*id)};
        Check(isc_dsql_execute(status_, &transaction_, &statement_, SQLDA_VERSION1, id ? &input : nullptr));
        while (isc_dsql_fetch(status_, &statement_, SQLDA_VERSION1, Output()) == 0) {
        }
        Check(isc_dsql_free_statement(status_, &statement_, DSQL_close));
    }

private:
    static constexpr short mostColumns = 128;

    XSQLDA* Output() { return reinterpret_cast<XSQLDA*>(output_.data()); }

    void Check(ISC_STATUS result)
    {
        if (result != 0)
            qFatal("the client library failed with %ld", static_cast<long>(result));
    }

    ISC_STATUS_ARRAY status_{};
    isc_db_handle database_ = 0;
    isc_tr_handle transaction_ = 0;
    isc_stmt_handle statement_ = 0;
    std::vector<char> output_ = std::vector<char>(XSQLDA_LENGTH(mostColumns));
    std::vector<std::vector<char>> buffers_;
    short null_ = 0;
};

void OpenDataSet(benchmark::State& state)
{
    Connection& db = Catalogue();
    for (auto _ : state)
        ClientDataSet(db, "produtos").Open(allProducts);
}

void FetchBare(benchmark::State& state)
{
    BareStatement statement(allProducts);
    for (auto _ : state)
        statement.FetchAll();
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

void LookUpBare(benchmark::State& state)
{
    BareStatement statement("select preco_venda from produtos where id = ?");
    int id = 0;
    for (auto _ : state)
        statement.FetchAll(id++ % products + 1);
}

const Goal open{"data.open", 2, OpenDataSet, FetchBare};
const Goal lookup{"data.lookup", 2, LookUp, LookUpBare};

} // namespace
} // namespace velvora::bench
