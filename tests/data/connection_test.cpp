/*
 * Exercises the database connection against a real Firebird database: values in and out,
 * parameters, nested and concurrent use, plans and failures. Most tests work through the fixture's
 * `db`, writing rows and reading them back, and some check the result through isql-fb or a second
 * connection, which share nothing with the first one's uncommitted work. Counts such as `Groups()`
 * rely on the group table being empty when a test begins. The full-disk test creates its own
 * database, and the settings test needs none.
 */
#include "support/database/instalacao_de_teste.h"

#include "base/arquivos.h"

#include <future>
#include <thread>

namespace velvora::test {
namespace {

// Shorthands for the one small table that most tests write to. `AddGroup` hands back the ID that
// the insert gave the row, and consecutive calls give consecutive IDs.
struct ConnectionTest : TesteComBanco {
    int Groups() { return db.Scalar("select count(*) from grupo").Int(); }
    int AddGroup(const QString& name) { return db.Insert("grupo", {{"DESCRICAO", name}}); }
};

TEST_F(ConnectionTest, ValuesComeBackUnchangedAndIsqlReadsThem)
{
    // Quotes, a semicolon, a comment mark and a colon would each end or alter the statement if the
    // value were spliced into its text, and the last sign lies outside Latin-1.
    const QString name = "D'Ávila \"Ção\"; -- :x €";
    // 9 characters 10,000 times make 90,000, or 100,000 bytes in UTF-8 because ç takes two, so the
    // value is far longer than a short text.
    const QString notes = QString("linha ç\r\n").repeated(10'000);
    const Params values{{"NOME", name},
                        {"UF_END", "S"},
                        {"LIMITE_CRED", 1234.56},
                        {"DATA_NASC", QDate(2017, 10, 15)},
                        {"DATA_CAD", QTime(14, 5, 9)},
                        {"OBSERVACOES", notes},
                        {"EMAIL", ""},
                        {"SITE", Value()}};
    const int id = db.Insert("contato", values);

    // The cases of `ID` and `nome` differ from those of `:id` and `:NOME` on purpose: parameters
    // are matched whatever their case.
    const Row row = db.SelectRow("select * from contato where id = :id and nome = :NOME", {{"ID", id}, {"nome", name}});
    for (const auto& [column, value] : values)
        EXPECT_EQ(row[column], value) << column;
    // Read without the connection's own conversions, which could hide an error made alike on
    // writing and reading. A date is stored at midnight, and a time alone falls on 1899-12-30.
    EXPECT_EQ(Isql("select nome, data_nasc, data_cad from contato;"),
              "NOME " + name + "\nDATA_NASC 2017-10-15 00:00:00.0000\nDATA_CAD 1899-12-30 14:05:09.0000");
}

TEST_F(ConnectionTest, ReadsEveryTypeOfColumn)
{
    // `:no` stands in a quoted text and `:nor` in a comment, so neither is a parameter. Were one
    // taken for a parameter, the statement would fail for want of its value.
    const Row row = db.SelectRow("select cast(:money as numeric(15,2)) m, cast(-3 as smallint) s, 5000000000 b,"
                                 " cast(:day as date) d, cast(:hour as time) t, ':no' q from rdb$database -- :nor",
                                 {{"money", Currency(19.99)}, {"day", QDate(2024, 2, 29)}, {"hour", QTime(23, 59)}});
    EXPECT_EQ(row.Values(), (QList<Value>{19.99, -3, qint64{5'000'000'000}, QDate(2024, 2, 29), QTime(23, 59), ":no"}));
    // 5,000,000,000 is above 2,147,483,647, the most that 32 bits hold, so `Int()` must throw
    // rather than cut the number.
    EXPECT_THROW(row["B"].Int(), ErroDeConversao);
}

TEST_F(ConnectionTest, AMissingRowReadsAsEmpty)
{
    const Row row = db.SelectRow("select * from contato where id = -1");
    EXPECT_FALSE(row.Exists());
    EXPECT_EQ(row["ID"].Int(), 0);
    EXPECT_EQ(row["NOME"].Text(), "");
    EXPECT_FALSE(row["DATA_CAD"].Date().isValid());
    // The value itself is null and differs from 0, even though `Int()` turns it into 0 above.
    EXPECT_NE(row["ID"], 0);
}

TEST_F(ConnectionTest, UnknownNamesAreReported)
{
    const QString sql = "select id from grupo where id = :id";
    // The table is empty, so this row does not exist either. A column that was not selected still
    // throws, where a selected one would read as empty.
    EXPECT_THAT(MensagemLancada([&] { db.SelectRow(sql, {{"id", 1}})["SEM_CAMPO"]; }), Contem("SEM_CAMPO"));
    // A value that the statement has no place for is an error, as is a place left without a value
    // in the next check.
    EXPECT_THAT(MensagemLancada([&] { db.Select(sql, {{"id", 1}, {"sobra", 2}}); }), Contem("sobra"));
    EXPECT_THAT(MensagemLancada([&] { db.Select(sql); }), Contem(": id"));
    EXPECT_THAT(MensagemLancada([&] { db.Select("select sem_coluna from grupo"); }), Contem("SEM_COLUNA"));
    // Column and sequence names become part of the statement's text and cannot be sent as
    // parameters. Ones that carry SQL must therefore end in an error.
    EXPECT_THAT(MensagemLancada([&] { db.Insert("grupo", {{"x) --", 1}}); }), Contem("x) --"));
    EXPECT_THROW(db.ProximoID("GRUPO_ID,1) from rdb$database --"), DatabaseError);
}

TEST_F(ConnectionTest, ParametersAreTakenByNameInAnyOrderAndCase)
{
    // A name may stand at more than one place, and the first parameter of a name gives its value.
    const Row row = db.SelectRow("select cast(:b as integer) x, cast(:A as integer) y, cast(:B as integer) z "
                                 "from rdb$database",
                                 {{"a", 1}, {"B", 2}, {"b", 3}});
    // Both `:b` and `:B` take 2 from the first entry of that name, and the later 3 is ignored.
    // `:A` takes 1 although it comes second in the text and first in the list.
    EXPECT_EQ(row.Values(), (QList<Value>{2, 1, 2}));
}

TEST_F(ConnectionTest, ASearchTextMayBeLongerThanItsColumn)
{
    // Twenty characters fill the column exactly, at two bytes each in UTF-8, so a length measured
    // in bytes would be wrong here.
    const QString name(20, u'Ç');
    AddGroup(name);
    // With its two percent signs the pattern has 22 characters, and the next text has 180. Both
    // are only compared, so they must not be refused for exceeding the column, while storing 21
    // characters is.
    EXPECT_TRUE(db.Exists("select 1 from grupo where descricao like :p", {{"p", '%' + name + '%'}}));
    EXPECT_FALSE(db.Exists("select 1 from grupo where descricao = :p", {{"p", name.repeated(9)}}));
    EXPECT_THROW(AddGroup(name + 'X'), DatabaseError);
}

TEST_F(ConnectionTest, AStatementCanRunInsideALoopOverItself)
{
    const int first = AddGroup("A");
    EXPECT_EQ(AddGroup("B"), first + 1);
    const QString sql = "select id from grupo where id >= :id";
    int pairs = 0;
    // The inner query has the same text as the one being walked, so it must not disturb the outer
    // rows. The first ID finds two rows and the second finds one, which makes 3.
    for (const Row& row : db.Select(sql, {{"id", 0}}))
        pairs += db.Select(sql, {{"id", row["ID"]}}).ContaRegistros();
    EXPECT_EQ(pairs, 3);
    EXPECT_EQ(db.Execute("update grupo set descricao = 'C'"), 2);
}

// The tables are described on another thread while this one writes, reads and closes: nothing is lost or left open.
TEST_F(ConnectionTest, TablesDescribedAheadLeaveTheConnectionToItsWork)
{
    for (int round = 0; round < 3; ++round) {
        // The last two names are of no table, and one carries a statement. They must neither raise
        // an error here nor run: the later inserts need the table to be there still.
        db.DescribeAhead({"empresa", "config", "grupo", "no_such_table", "grupo; drop table grupo"});
        AddGroup(QString("G%1").arg(round));
        EXPECT_EQ(Groups(), round + 1);
        // Closing comes right after the write, when the describing may still be under way. The
        // count of the next round shows that the rows outlived it.
        db.Close();
        db.Open();
    }
    EXPECT_EQ(db.Scalar("select count(*) from empresa").Int(), 1);
}

TEST_F(ConnectionTest, InnerGuardsJoinTheOuterOne)
{
    // A second connection sees only what is committed, which tells a real commit from one that
    // merely joined the outer guard.
    Connection other(db.Settings());
    {
        Transaction outer(db);
        Transaction inner(db);
        AddGroup("lost with the outer");
        // Committing the inner guard leaves the decision to the outer one: this connection sees
        // its row, the other does not. The outer guard then ends without a commit and the row is
        // gone.
        inner.Commit();
        EXPECT_EQ(Groups(), 1);
        EXPECT_FALSE(other.Exists("select 1 from grupo"));
    }
    EXPECT_EQ(Groups(), 0);

    Transaction outer(db);
    AddGroup("kept");
    {
        Transaction inner(db);
        // An inner guard that ends without a commit undoes its own work alone. The outer one can
        // still commit what came before it.
        AddGroup("lost alone");
    }
    outer.Commit();
    EXPECT_EQ(other.Scalar("select list(descricao) from grupo"), "kept");
}

// The services are built on one thread while the database opens, and is upgraded in its transactions, on another:
// what a dataset of the first asks of the guards belongs to no transaction of the second.
TEST_F(ConnectionTest, AnotherThreadsTransactionIsNotThisThreads)
{
    // These two fix the order: this thread asks only after the other has begun its transaction,
    // and the other rolls back only after this one has asked. Without them the checks could run
    // with no transaction open and prove nothing.
    std::promise<void> begun, asked;
    std::shared_future<void> askedDone = asked.get_future().share();
    bool undone = false;
    std::thread opening([&] {
        Transaction transaction(db);
        AddGroup("rolled back");
        begun.set_value();
        askedDone.wait();
    });
    begun.get_future().wait();
    EXPECT_FALSE(db.InTransaction());
    bool captured = false;
    // The outer callback would save the state, and the one it returns would restore it. With no
    // transaction on this thread neither may run, even when the other thread rolls back.
    db.OnRollback(&undone, [&] {
        captured = true;
        return [&undone] { undone = true; };
    });
    db.Forget(&undone);
    asked.set_value();
    // Joining first makes sure the rollback is over before the flags and the count are read.
    opening.join();
    EXPECT_FALSE(captured);
    EXPECT_FALSE(undone);
    EXPECT_EQ(Groups(), 0);
}

// A column's repeated texts are decoded once and shared down the rows: near misses must never be taken for them.
TEST_F(ConnectionTest, TextsRepeatedDownAColumnComeBackAsTheyAre)
{
    // The expected value of each row, computed apart from the SQL below. Case 4 gives texts of
    // equal length with the same first and last eight letters, so only the middle digit tells them
    // apart: i = 4 gives 4 and i = 10 gives 0. Blank, empty and null must stay distinct too.
    const auto near = [](int i) -> Value {
        switch (i % 6) {
        case 0: return "UN";
        case 1: return "UN ";
        case 2: return "";
        case 3: return {};
        case 4: return "ABCDEFGH" + QString::number(i % 10) + "ABCDEFGH";
        default: return "AÇÚCAR " + QString::number(i % 4);
        }
    };
    // Unlike each other at first, and then alike.
    const auto late = [](int i) { return i < 300 ? 'N' + QString::number(i) : 'R' + QString::number(i % 3); };
    // Long texts of which there are only four: i = 5 gives 71 times X and then 1, and i = 6 gives
    // 72 times X and then 0.
    const auto longer = [](int i) { return QString(70 + i % 4, u'X') + QString::number(i % 2); };
    std::vector<Row> rows; // which outlive their query
    for (const Row& row : db.Select("with recursive n (i) as (select 1 from rdb$database union all"
                                    " select i + 1 from n where i < 999) select i,"
                                    " cast(case mod(i, 6) when 0 then 'UN' when 1 then 'UN ' when 2 then ''"
                                    " when 3 then null when 4 then 'ABCDEFGH' || mod(i, 10) || 'ABCDEFGH'"
                                    " else 'AÇÚCAR ' || mod(i, 4) end as varchar(40)) near_miss,"
                                    " cast(case mod(i, 6) when 1 then 'UN ' else 'UN' end as char(4)) fixed,"
                                    " cast(iif(i < 300, 'N' || i, 'R' || mod(i, 3)) as varchar(10)) late,"
                                    " cast(lpad('', 70 + mod(i, 4), 'X') || mod(i, 2) as varchar(80)) longer from n"))
        rows.push_back(row);
    // The recursion goes 999 deep, below Firebird's limit of 1024. A larger count would need
    // another way to make rows.
    ASSERT_EQ(rows.size(), 999);
    for (const Row& row : rows) {
        const int i = row["I"].Int();
        // The char(4) column loses its padding and reads "UN" in every row, while the varchar
        // keeps the blank of "UN ". For i = 301 the row is "UN ", "UN", "R1", and 71 times X
        // followed by 1.
        ASSERT_EQ(row.Values(), (QList<Value>{i, near(i), "UN", late(i), longer(i)})) << i;
    }
}

TEST_F(ConnectionTest, RowsReadInPlaceAreThoseOfSelect)
{
    // Past the first rows, whose texts are not shared, with every type, nulls, and money beyond 10^11.
    const QString sql =
        "with recursive n (i) as (select 1 from rdb$database union all select i + 1 from n where i < 99)"
        " select i, iif(mod(i, 5) = 0, null, 'UN ' || mod(i, 3)) t, cast('X' as char(3)) c,"
        " cast(i * 1.25 - 40 as numeric(15,2)) m, cast(i / 3.0 as numeric(15,4)) q,"
        " cast(123456789012.34 * i as numeric(18,2)) g, cast(i / 7.0 as double precision) f,"
        " cast(i as smallint) s, 5000000000 + i b, iif(mod(i, 7) = 0, null, cast(i as integer)) z,"
        " cast('2024-02-29' as date) + i d from n where i >= :primeiro";
    // Run before the walk, because no other statement may start during one.
    const Query rows = db.Select(sql, {{"primeiro", 2}});
    auto row = rows.begin();
    int seen = 0;
    db.ForEach(sql, {{"primeiro", 2}}, [&](const FetchedRow& fetched) {
        // A failed assertion inside the callback leaves only that call, not the test. It comes
        // before the iterator is read, and skips the counting, so the total at the end falls short
        // as well.
        ASSERT_NE(row, rows.end());
        ASSERT_EQ(fetched.Count(), row->Values().size());
        // Goes one past each end on purpose: an index outside the row must give the same as
        // `Row::At` does.
        for (int column = -1; column <= fetched.Count(); ++column) {
            const Value value = row->At(column);
            EXPECT_EQ(fetched.At(column), value) << seen << ' ' << column;
            EXPECT_EQ(fetched.Text(column), value.Text()) << seen << ' ' << column;
            EXPECT_EQ(fetched.IsNull(column), value.IsNull()) << seen << ' ' << column;
            // The bytes of the texts alone, the fixed-width one's without its padding.
            const QByteArrayView bytes = fetched.Bytes(column);
            const bool texto = (column == 1 || column == 2) && !value.IsNull();
            // Null bytes mean that there is no text to view, either because the column is of
            // another type or because the value is null.
            EXPECT_EQ(bytes.isNull(), !texto) << seen << ' ' << column;
            if (texto) {
                EXPECT_EQ(QString::fromUtf8(bytes), value.Text()) << seen << ' ' << column;
            }
            if (column == 1 || column == 2 || column == 10) // texts and a date
                continue;
            EXPECT_EQ(fetched.Float(column), value.Float()) << seen << ' ' << column;
            EXPECT_EQ(fetched.Money(column), value.Money()) << seen << ' ' << column;
            EXPECT_EQ(fetched.Int64(column), value.Int64()) << seen << ' ' << column;
        }
        ++row;
        ++seen;
    });
    // IDs 2 to 99 make 98 rows.
    EXPECT_EQ(seen, 98);
}

TEST_F(ConnectionTest, NoStatementRunsWhileRowsAreReadInPlace)
{
    AddGroup("A");
    AddGroup("B");
    const QString sql = "select id from grupo order by id";
    int rows = 0;
    // Reading and writing are both refused while the cursor is open, whereas an exception of the
    // callback's own comes out unchanged. A statement that yields no rows is refused as well.
    EXPECT_THROW(db.ForEach(sql, {}, [&](const FetchedRow&) { db.Select("select id from grupo"); }), DatabaseError);
    EXPECT_THROW(db.ForEach(sql, {}, [&](const FetchedRow&) { AddGroup("C"); }), DatabaseError);
    EXPECT_THROW(db.ForEach(sql, {}, [&](const FetchedRow&) { throw Erro("parou"); }), Erro);
    EXPECT_THROW(db.ForEach("update grupo set descricao = 'D'", {}, [](const FetchedRow&) {}), DatabaseError);
    // Each walk that stopped closed its cursor and let the connection go.
    db.ForEach(sql, {}, [&](const FetchedRow& row) {
        EXPECT_GT(row.Int(0), 0);
        ++rows;
    });
    EXPECT_EQ(rows, 2);
    // The insert tried during the walk left nothing behind.
    EXPECT_EQ(Groups(), 2);
}

TEST_F(ConnectionTest, APlanTellsHowTheEngineWouldRunAStatement)
{
    // Ordered by its key, the engine walks the key of every account and tests each against the index's rows.
    EXPECT_EQ(db.Plan("select * from contas where idpedido = :id order by id"),
              "PLAN (CONTAS ORDER PK_CONTAS INDEX (IX_CONTAS_5))");
    // Adding 0 turns the key into an expression that its index cannot order. The engine then finds
    // the rows by `idpedido` and sorts just those. The parameters need no values, as a plan is
    // asked for without running.
    EXPECT_EQ(db.Plan("select * from contas where idpedido = :id order by id + 0"),
              "PLAN SORT (CONTAS INDEX (IX_CONTAS_5))");
    EXPECT_EQ(db.Plan("update grupo set descricao = :d where id = :id"), "PLAN (GRUPO INDEX (PK_GRUPO))");
    EXPECT_EQ(Groups(), 0) << "nothing runs";
    EXPECT_THROW(db.Plan("select * from nenhuma"), DatabaseError);
}

TEST_F(ConnectionTest, AFileOpenedHereKeepsThirtyTwoMebibytesOfItsPagesInMemory)
{
    // The engine ignores a number of buffers asked for when attaching; only its setting of the file is taken.
    const Row cache = db.SelectRow("select mon$page_buffers, mon$page_size from mon$database");
    // 8192 buffers of 4096 bytes are 33,554,432 bytes, or 32 MiB. If the page size changes, the
    // number of buffers must change with it.
    EXPECT_EQ(cache.Values(), (QList<Value>{8192, 4096}));
}

TEST(ConnectionErrors, AFullDiskIsToldInPortugueseAndTheEnginesWordsKeptForTheLog)
{
    // Where no small disk can be had, the test ends without checking anything.
    const std::optional<QString> disco = test::DiscoPequeno(4096);
    if (!disco)
        return;
    Connection db({JuntarCaminho(*disco, "cheio.fdb")}, Connection::Mode::CreateEmpty);
    db.ExecuteDirect("create table texto (linha varchar(8000))");
    // Letters that never repeat next to each other, so that the engine cannot pack them.
    QString linha(8000, ' ');
    // Steps of 7 through the alphabet give a, h, o, v, c and so on.
    for (qsizetype i = 0; i < linha.size(); ++i)
        linha[i] = QChar(char16_t('a' + i * 7 % 26));
    try {
        // 2000 rows of 8000 letters come to 16 million bytes, which must exceed the disk. If they
        // ever fitted, the line after the loop fails the test.
        for (int i = 0; i < 2000; ++i)
            db.Execute("insert into texto values (:linha)", {{"linha", linha}});
        ADD_FAILURE() << "the disk never filled";
    } catch (const DatabaseError& erro) {
        EXPECT_EQ(MensagemDe(erro),
                  "O disco do banco de dados está cheio. Libere espaço nesse disco e tente novamente.");
        EXPECT_EQ(erro.Causa(), DatabaseError::Cause::DiskFull);
        // The engine's own words are kept apart from the message for the user, which is compared
        // whole above.
        EXPECT_THAT(erro.Engine(), Contem("No space left on device"));
    }
}

TEST(ConnectionSettings, TellsAServerFromAFile)
{
    // What precedes the colon is a host, even when a drive letter follows it, as in the last one.
    for (const char* remote : {"servidor:/dados/a.gdb", "10.0.0.1/3051:loja", "inet://servidor/loja", "srv:C:\\a.gdb"})
        EXPECT_TRUE(ConnectionSettings{remote}.IsRemote()) << remote;
    // A colon after a slash belongs to a folder's name, and a single letter before it is a drive.
    for (const char* local : {"/dados/a.gdb", "/dados/10:30/a.gdb", "C:\\Dados\\a.gdb", "Dados/a.gdb"})
        EXPECT_FALSE(ConnectionSettings{local}.IsRemote()) << local;
}

} // namespace
} // namespace velvora::test
