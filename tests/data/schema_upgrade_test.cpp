// Databases as each earlier release made them, built by isql-fb from the DDL of that release, brought up to today's
// schema and judged by isql-fb against a database made new.
#include "data/schema/ddl.h"
#include "data/schema/schema.h"
#include "data/schema_upgrade.h"
#include "data/transaction.h"
#include "support/database/historia_do_esquema.h"
#include "support/database/instalacao_de_teste.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>

namespace velvora {
namespace {

using test::Contem;
using test::PastaTemporaria;
using testing::Not;

using test::Release;
using test::Releases;
using test::Statements;
// Unlike the `Isql` of the other tests, this one takes the database's path first, and its
// statements are ended by "^", which lets a trigger's body contain semicolons.
const auto Isql = &test::IsqlInBlocks;

// A few rows of what every release has, as a shop would have typed them.
constexpr char rows[] = "insert into grupo (id, descricao) values (3, 'FERRAGENS')^\n"
                        "insert into produtos (id, descricao) values (7, 'PARAFUSO SEXTAVADO')^\n"
                        "insert into pedido (id) values (1)^\n"
                        "insert into pedido_itens (id, idpedido, idproduto) values (1, 1, 7)^\n"
                        "insert into ord_servico (id, n_controle, contato) values (5, '77', 'MARIA')^\n"
                        "insert into ord_servico (id, n_controle, contato) values (6, '78', 'JOSÉ')^\n";

// Folds each table into one text, so that two readings can be compared as strings. The rows above
// give "5 77 MARIA, 6 78 JOSÉ" for the orders, which are sorted first because `list` promises no
// order of its own.
constexpr char rowsRead[] =
    "select (select list(id || ' ' || descricao) from grupo) as grupos, "
    "(select list(id || ' ' || descricao) from produtos) as produtos, "
    "(select list(id || ' ' || idpedido || ' ' || idproduto) from pedido_itens) as itens, "
    "(select list(id || ' ' || n_controle || ' ' || contato, ', ') from (select * from ord_servico order by id)) "
    "as ordens from rdb$database";

// What a database holds, in an order of its own and without the numbers that name a foreign key: they may differ.
constexpr char structure[] =
    "select cast(trim(rf.rdb$relation_name) || '.' || trim(rf.rdb$field_name) || ' ' || f.rdb$field_type || ' ' || "
    "coalesce(f.rdb$character_length, 0) || ' ' || coalesce(f.rdb$field_scale, 0) || ' ' || "
    "coalesce(rf.rdb$null_flag, 0) || ' ' || coalesce(rf.rdb$default_source, '') as varchar(300)) as coluna "
    "from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
    "where coalesce(rf.rdb$system_flag, 0) = 0 order by 1^\n"
    "select cast(trim(i.rdb$index_name) || ' ' || trim(i.rdb$relation_name) || ' ' || coalesce(i.rdb$unique_flag, 0) || "
    "coalesce(i.rdb$index_type, 0) || ' ' || coalesce(i.rdb$expression_source, '') || ' ' || "
    "coalesce((select list(trim(s.rdb$field_name)) from (select * from rdb$index_segments s "
    "where s.rdb$index_name = i.rdb$index_name order by s.rdb$field_position) s), '') as varchar(300)) as indice "
    "from rdb$indices i where coalesce(i.rdb$system_flag, 0) = 0 and not exists "
    "(select 1 from rdb$relation_constraints c where c.rdb$index_name = i.rdb$index_name) order by 1^\n"
    "select trim(c.rdb$relation_name) || '.' || trim(s.rdb$field_name) || ' ' || trim(p.rdb$relation_name) || ' ' || "
    "trim(r.rdb$delete_rule) as vinculo from rdb$relation_constraints c "
    "join rdb$ref_constraints r on r.rdb$constraint_name = c.rdb$constraint_name "
    "join rdb$relation_constraints p on p.rdb$constraint_name = r.rdb$const_name_uq "
    "join rdb$index_segments s on s.rdb$index_name = c.rdb$index_name order by 1^\n"
    "select cast(trim(rdb$trigger_name) || ' ' || trim(rdb$relation_name) || ' ' || rdb$trigger_source as varchar(300)) "
    "as gatilho "
    "from rdb$triggers where coalesce(rdb$system_flag, 0) = 0 order by 1^\n"
    "select trim(rdb$generator_name) as gerador from rdb$generators where coalesce(rdb$system_flag, 0) = 0 "
    "order by 1";

// Names the lines that one has and the other lacks.
void ExpectSameStructure(const QString& upgraded, const QString& fresh)
{
    // Each line describes one column, index, link, trigger or generator, so comparing lines finds
    // what differs whatever its position.
    const QStringList ours = upgraded.split('\n'), theirs = fresh.split('\n');
    const auto lacking = [](const QStringList& from, const QStringList& in) {
        QStringList lines;
        for (const QString& line : from)
            if (!in.contains(line))
                lines << line;
        return lines.join('\n');
    };
    EXPECT_EQ(lacking(theirs, ours), "") << "lacking in the upgraded database";
    EXPECT_EQ(lacking(ours, theirs), "") << "only in the upgraded database";
    // The checks above only ask whether a line occurs. A link created twice gives two equal lines,
    // as its name is left out, and only the count shows it.
    EXPECT_EQ(ours.size(), theirs.size());
}

// Gives each test a folder of its own with databases built from any DDL. The usual course is
// `Build`, then `Upgrade`, then a comparison with `Fresh` through isql-fb.
class SchemaUpgradeTest : public testing::Test {
protected:
    // A database made by isql-fb from `ddl`, which recorded `version`, holding `extra` rows.
    QString Build(const QStringList& ddl, int version = 1, const QString& extra = {})
    {
        // The counter gives each database a new name, banco-1.fdb, banco-2.fdb and so on, as one
        // test may build several.
        const QString path = folder.Caminho(QString("banco-%1.fdb").arg(++made));
        test::BuildDatabase(path, ddl, version, extra);
        return path;
    }

    static SchemaUpgrade Upgrade(const QString& path)
    {
        // The connection lasts only for this call, so it is gone before isql-fb reads the file to
        // judge the result.
        Connection db({path});
        return UpgradeSchema(db);
    }

    QString Fresh()
    {
        // Copied once for each test, since `QFile::copy` refuses to overwrite. The template stands
        // beside the test program and must be there.
        const QString path = folder.Caminho("novo.fdb");
        if (!QFile::exists(path)) {
            EXPECT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/template.fdb", path));
        }
        return path;
    }

    void UpgradeEveryRelease(int part);

    PastaTemporaria folder;
    int made = 0;
};

// The releases in parts, a test for each, to keep each within its time on a busy machine: the `part` from 0.
constexpr size_t releaseParts = 6;

// Builds each release in its share of the list, upgrades it, and checks structure, rows, recorded
// version and code tables. A second upgrade must then find nothing to do.
void SchemaUpgradeTest::UpgradeEveryRelease(int part)
{
    const std::vector<Release> releases = Releases();
    // With fewer releases than parts, some part would be empty and its test would pass without
    // checking anything.
    ASSERT_GE(releases.size(), 10u);
    const QString today = Isql(Fresh(), structure);
    // Multiplying before dividing makes the parts meet without gap or overlap. Of 20 releases,
    // part 0 takes 0 to 2, part 1 takes 3 to 5, part 2 takes 6 to 9, and the last one ends at 19.
    const size_t from = releases.size() * size_t(part) / releaseParts,
                 to = releases.size() * size_t(part + 1) / releaseParts;
    // The release before the first of a part belongs to the part before, and is still compared
    // with: a description equal to it is covered there.
    for (size_t i = from; i < to; ++i) {
        const auto& [name, version, ddl] = releases[i];
        // Only the number changed.
        if (i > 0 && releases[i - 1].statements == ddl)
            continue;
        SCOPED_TRACE(name.toStdString());
        // Recorded as version 1 whatever the release, so the upgrade has to find what is lacking
        // in the database itself and cannot go by the number.
        const QString path = Build(ddl, 1, rows);
        const QString before = Isql(path, rowsRead);

        const SchemaUpgrade upgrade = Upgrade(path);
        // This is the version found before the upgrade, not the one reached, which is read from
        // the table below.
        EXPECT_EQ(upgrade.version, 1);
        EXPECT_THAT(upgrade.leftOut, testing::IsEmpty());

        ExpectSameStructure(Isql(path, structure), today);
        EXPECT_EQ(Isql(path, rowsRead), before);
        EXPECT_EQ(Isql(path, "select max(version) as versao from schema_version"),
                  "VERSAO " + QString::number(schema::version));
        EXPECT_EQ(Isql(path, "select count(*) as cidades from cod_mun_ibge where cod_uf = '35'"), "CIDADES 645");
        // Opening an upgraded database again must change nothing. A statement here would mean that
        // some difference is found each time and never settled.
        EXPECT_THAT(Upgrade(path).statements, testing::IsEmpty());
    }
}

TEST_F(SchemaUpgradeTest, TheOldestReleasesGainWhatTheyLackAndKeepEveryRow)
{
    UpgradeEveryRelease(0);
}

TEST_F(SchemaUpgradeTest, TheOldReleasesGainWhatTheyLackAndKeepEveryRow)
{
    UpgradeEveryRelease(1);
}

TEST_F(SchemaUpgradeTest, TheEarlierMiddleReleasesGainWhatTheyLackAndKeepEveryRow)
{
    UpgradeEveryRelease(2);
}

TEST_F(SchemaUpgradeTest, TheLaterMiddleReleasesGainWhatTheyLackAndKeepEveryRow)
{
    UpgradeEveryRelease(3);
}

TEST_F(SchemaUpgradeTest, TheRecentReleasesGainWhatTheyLackAndKeepEveryRow)
{
    UpgradeEveryRelease(4);
}

// Part 5 must stay the last: its end is size * 6 / 6, the whole list. Raising `releaseParts`
// without adding a test would leave the newest releases unchecked.
TEST_F(SchemaUpgradeTest, TheLatestReleasesGainWhatTheyLackAndKeepEveryRow)
{
    UpgradeEveryRelease(5);
}

// A database records only the number, so a description that changed under the number of a recorded one would be taken
// for it: by the upgrade, which would then not add what changed, and by an earlier program, which would not know it
// for newer.
TEST(SchemaVersion, TheDescriptionChangesOnlyUnderANewNumber)
{
    const std::vector<Release> releases = Releases();
    ASSERT_FALSE(releases.empty());
    const QStringList today = schema::CreateStatements();
    for (const Release& release : releases) {
        // A release numbered above the present schema would mean that the number went backwards.
        EXPECT_LE(release.version, schema::version) << release.name.toStdString() << " is of a higher number";
        if (release.version != schema::version || release.statements == today)
            continue;
        // Finds the first statement that differs. When one list is merely the start of the other,
        // one of the two iterators is at its end, so both are checked before they are read below.
        const auto [recorded, described] = std::ranges::mismatch(release.statements, today);
        ADD_FAILURE() << "the description differs from " << release.name.toStdString() << ", recorded under version "
                      << schema::version << ": raise schema::version, commit, and run scripts/schema-history.\n"
                      << "recorded:  " << (recorded == release.statements.end() ? "" : recorded->toStdString())
                      << "\ndescribed: " << (described == today.end() ? "" : described->toStdString());
    }
}

// Two orders of a database made before the unique RPS index keep one RPS: both are named, the rest goes on, and the
// index comes at the first opening after one of them is mended.
TEST_F(SchemaUpgradeTest, RowsThatBreakAnIndexAreNamedAndTheRestOfTheUpgradeIsKept)
{
    // Orders 4 and 9 share shop 1 and number 501. Order 12 has the same number in another shop,
    // and 13 and 14 have none, so those three break nothing.
    const QString path = Build(test::ReleaseNamed("4c8720e1").statements, 1,
                               "insert into ord_servico (id, idempresa, rps_nfse) values (4, 1, '501')^\n"
                               "insert into ord_servico (id, idempresa, rps_nfse) values (9, 1, '501')^\n"
                               "insert into ord_servico (id, idempresa, rps_nfse) values (12, 2, '501')^\n"
                               "insert into ord_servico (id, idempresa, rps_nfse) values (13, 1, null)^\n"
                               "insert into ord_servico (id, idempresa, rps_nfse) values (14, 1, null)^\n");

    const SchemaUpgrade upgrade = Upgrade(path);
    ASSERT_EQ(upgrade.leftOut.size(), 1);
    EXPECT_THAT(upgrade.leftOut[0], Contem("O índice único de ORD_SERVICO em IDEMPRESA || '/' || RPS_NFSE"));
    // Each row is named by its key, then the shop and the number that clash.
    EXPECT_THAT(upgrade.leftOut[0], Contem("ID 4 (1/501); ID 9 (1/501)."));
    EXPECT_THAT(upgrade.leftOut[0], Not(Contem("ID 12")));
    EXPECT_EQ(Isql(path, "select count(*) as ordens from ord_servico"), "ORDENS 5");
    // The new version is recorded although an index was left out, so the next upgrade cannot rely
    // on the number to know that work remains.
    EXPECT_EQ(Isql(path, "select max(version) as versao from schema_version"),
              "VERSAO " + QString::number(schema::version));
    const QString index = "select count(*) as indice from rdb$indices where rdb$index_name = 'IX_ORD_SERVICO_2'";
    EXPECT_EQ(Isql(path, index), "INDICE 0");

    // Giving order 9 another number ends the clash, and the next upgrade creates the index even
    // though the version is already today's.
    Isql(path, "update ord_servico set rps_nfse = '502' where id = 9");
    EXPECT_THAT(Upgrade(path).leftOut, testing::IsEmpty());
    EXPECT_EQ(Isql(path, index), "INDICE 1");
    ExpectSameStructure(Isql(path, structure), Isql(Fresh(), structure));
}

// Past the twenty named, the rest are counted; those named go by value and then by key, a number as a number.
TEST_F(SchemaUpgradeTest, ManyRowsThatBreakAnIndexAreNamedInOrderAndTheRestCounted)
{
    // Order 50 is alone with its number, so it must not be named.
    QString rows = "insert into ord_servico (id, idempresa, rps_nfse) values (50, 1, '777')^\n";
    // Inserted from the last pair to the first and with the higher ID before the lower, the
    // opposite of the order expected in the message. An answer in stored order would fail.
    for (int pair = 10; pair >= 0; --pair)
        for (const int id : {300 + pair, 200 + pair})
            rows += QString("insert into ord_servico (id, idempresa, rps_nfse) values (%1, 1, '6%2')^\n")
                        .arg(id)
                        .arg(pair, 2, 10, QChar('0'));
    // As texts these IDs would sort as 10, 100, 9. The message must have 9, 10, 100.
    for (const int id : {100, 10, 9})
        rows += QString("insert into ord_servico (id, idempresa, rps_nfse) values (%1, 1, '501')^\n").arg(id);
    const QString path = Build(test::ReleaseNamed("4c8720e1").statements, 1, rows);

    const SchemaUpgrade upgrade = Upgrade(path);
    ASSERT_EQ(upgrade.leftOut.size(), 1);
    QString named = "ID 9 (1/501); ID 10 (1/501); ID 100 (1/501)";
    // Eight pairs, 600 to 607, add 16 names to the three above, which makes 19.
    for (int pair = 0; pair < 8; ++pair)
        named += QString("; ID %1 (1/6%3); ID %2 (1/6%3)").arg(200 + pair).arg(300 + pair).arg(pair, 2, 10, QChar('0'));
    // Order 208 is the twentieth. There are 3 + 22 = 25 clashing rows, so five remain: 308, 209,
    // 309, 210 and 310.
    EXPECT_THAT(upgrade.leftOut[0], Contem(named + "; ID 208 (1/608); e outras 5."));
    EXPECT_THAT(upgrade.leftOut[0], Not(Contem("ID 50")));
}

// The rows are counted as the engine's unique index compares them: values that differ only in trailing blanks are one
// value, and are named as they are stored; other differences, and nulls, keep the index, which is then created.
TEST_F(SchemaUpgradeTest, RowsAreCountedAsTheIndexComparesThem)
{
    struct Case {
        const char* what;
        QStringList rps; // of the orders 4, 9, ... of the same shop
        QString named;   // empty when the index is created
    };
    // The numbers are written as SQL, quotes included, so that a null can stand among them. Where
    // three are given with two named, the third is a near miss that must stay out of the message.
    const Case cases[] = {
        {"trailing blanks", {"'501'", "'501  '"}, "ID 4 (1/501); ID 9 (1/501  )."},
        {"leading blanks", {"'501'", "' 501'"}, {}},
        {"accents", {"'5ção '", "'5ção'", "'5cao'"}, "ID 4 (1/5ção ); ID 9 (1/5ção)."},
        {"case", {"'A501'", "'a501'"}, {}},
        {"nulls", {"null", "null", "'501'"}, {}},
        {"lengths and colons within the value",
         {"'2:50:1'", "'2:50:1'", "'2:50'"},
         "ID 4 (1/2:50:1); ID 9 (1/2:50:1)."},
        {"many blanks and an empty value", {"''", "'   '", "'0'"}, "ID 4 (1/); ID 9 (1/   )."},
    };
    const QString index = "select count(*) as indice from rdb$indices where rdb$index_name = 'IX_ORD_SERVICO_2'";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString rows;
        // The first order gets ID 4, the second 9 and the third 10.
        for (qsizetype i = 0; i < c.rps.size(); ++i)
            rows += QString("insert into ord_servico (id, idempresa, rps_nfse) values (%1, 1, %2)^\n")
                        .arg(i == 0 ? 4 : 9 + i - 1)
                        .arg(c.rps[i]);
        const QString path = Build(test::ReleaseNamed("4c8720e1").statements, 1, rows);

        const SchemaUpgrade upgrade = Upgrade(path);
        // With no names expected, the values are distinct for the engine too, so the index must
        // really exist. A count stricter than the engine's would leave it out for nothing.
        if (c.named.isEmpty()) {
            EXPECT_THAT(upgrade.leftOut, testing::IsEmpty());
            EXPECT_EQ(Isql(path, index), "INDICE 1");
        } else {
            ASSERT_EQ(upgrade.leftOut.size(), 1);
            EXPECT_THAT(upgrade.leftOut[0], Contem(c.named));
            EXPECT_EQ(Isql(path, index), "INDICE 0");
        }
    }
}

TEST_F(SchemaUpgradeTest, RowsThatPointAtNothingKeepALinkOutUntilTheyAreMended)
{
    // Today's schema without one link, so that this link is the only thing the upgrade has to add.
    QStringList ddl = schema::CreateStatements();
    const qsizetype link =
        ddl.indexOf(QRegularExpression("alter table PEDIDO_ITENS add constraint .* references PRODUTOS .*"));
    // The pattern must match a whole statement. If the DDL is worded differently one day, this
    // stops the test before `removeAt` gets -1.
    ASSERT_GE(link, 0);
    ddl.removeAt(link);
    const QString path = Build(ddl, 1,
                               "insert into pedido (id) values (1)^\n"
                               "insert into pedido_itens (id, idpedido, idproduto) values (8, 1, 70)^\n");

    const SchemaUpgrade upgrade = Upgrade(path);
    ASSERT_EQ(upgrade.leftOut.size(), 1);
    EXPECT_THAT(upgrade.leftOut[0], Contem("O vínculo de PEDIDO_ITENS.IDPRODUTO com PRODUTOS não foi criado"));
    // Item 8 is named with 70, the product that does not exist. Adding that product is enough to
    // mend it.
    EXPECT_THAT(upgrade.leftOut[0], Contem("ID 8 (70)"));

    Isql(path, "insert into produtos (id) values (70)");
    EXPECT_THAT(Upgrade(path).leftOut, testing::IsEmpty());
    ExpectSameStructure(Isql(path, structure), Isql(Fresh(), structure));
}

TEST_F(SchemaUpgradeTest, ATextMadeWiderIsWidenedAndKeepsItsValues)
{
    // Joined into one text so that the size can be replaced across a statement's lines, then split
    // again by `Statements`.
    QString ddl = schema::CreateStatements().join(";\n") + ";\n";
    const QString table = "create table GRUPO (\n  ID integer not null,\n  DESCRICAO varchar(";
    ASSERT_TRUE(ddl.contains(table));
    // Nine characters are just enough for "FERRAGENS", so the row fits before the upgrade.
    ddl.replace(QRegularExpression(QRegularExpression::escape(table) + "\\d+\\)"), table + "9)");
    // Of this very version: a text widened under it, with no version of its own, is still found.
    const QString path =
        Build(Statements(ddl), schema::version, "insert into grupo (id, descricao) values (1, 'FERRAGENS')^\n");

    // The new size is taken from the schema, so the test still holds when the column is made wider
    // there.
    EXPECT_THAT(Upgrade(path).statements, Contem(QString("alter table GRUPO alter column DESCRICAO type varchar(%1)")
                                                     .arg(schema::FindTable("GRUPO")->FindColumn("DESCRICAO")->size)));
    // The text grows to 15 characters, which the old column of nine would refuse.
    Isql(path, "update grupo set descricao = descricao || ' E CIA'");
    EXPECT_EQ(Isql(path, "select descricao from grupo"), "DESCRICAO FERRAGENS E CIA");
}

// Refused before anything is changed, with the differences named.
TEST_F(SchemaUpgradeTest, ADatabaseThatCannotBeBroughtUpIsRefusedByName)
{
    const QString today = schema::CreateStatements().join(";\n") + ";\n";
    QString changedType = today;
    changedType.replace("DESCRICAO varchar(20)", "DESCRICAO integer");
    // The database gets a column of 200 that this program has shorter. Shrinking it could cut
    // stored texts, so it is refused.
    QString narrower = today;
    narrower.replace(
        QRegularExpression("(create table PRODUTOS \\(\n  ID integer not null,\n  DESCRICAO varchar)\\(\\d+\\)"),
        "\\1(200)");
    // The first case has today's structure under a higher number, so only the number can cause its
    // refusal. The other two are recorded as version 1 and differ in one column.
    const struct {
        QString ddl;
        int version;
        QString message;
    } cases[] = {
        {today, schema::version + 1,
         QString("é da versão %1, mais nova que a deste programa, que conhece até a versão %2")
             .arg(schema::version + 1)
             .arg(schema::version)},
        {changedType, 1,
         "a coluna GRUPO.DESCRICAO é integer no banco de dados, e este programa a tem como varchar(20)"},
        {narrower, 1, "a coluna PRODUTOS.DESCRICAO é varchar(200) no banco de dados"},
    };
    for (const auto& c : cases) {
        // If the wording of the DDL changes, a replacement above may match nothing, and the case
        // would then be building an ordinary database.
        if (c.version == 1) {
            ASSERT_NE(c.ddl, today) << "the case changes nothing";
        }
        const QString path = Build(Statements(c.ddl), c.version);
        const QString before = Isql(path, structure);
        const QString message = test::MensagemLancada<DatabaseError>([&] { Upgrade(path); });
        EXPECT_THAT(message, Contem(QFileInfo(path).fileName()));
        EXPECT_THAT(message, Contem(c.message));
        // The refusal must come before any change, so both the structure and the recorded number
        // have to be as they were.
        EXPECT_EQ(Isql(path, structure), before);
        EXPECT_EQ(Isql(path, "select max(version) as versao from schema_version"),
                  "VERSAO " + QString::number(c.version));
    }
}

// With too little room for the copy that the upgrade is made on.
TEST(SchemaUpgradeDisk, AFullDiskLeavesTheDatabaseWholeAndIsToldInPortuguese)
{
    const std::optional<QString> disk = test::DiscoPequeno(40 * 1024);
    // Without such a disk the test ends here, with nothing checked.
    if (!disk)
        return;
    const QString path = *disk + "/loja.fdb";
    test::BuildDatabase(path, test::ReleaseNamed("16-00002781").statements, 2, rows);
    const QString before = Isql(path, structure) + Isql(path, rowsRead);
    const QString filler = *disk + "/ocupado";
    {
        // Reserves everything except 1 MiB (2 to the power 20, or 1,048,576 bytes), so that the
        // copy does not fit while the database itself stays readable.
        const qint64 free = QStorageInfo(*disk).bytesAvailable() - (qint64(1) << 20);
        ASSERT_TRUE(test::Executar("fallocate", {"-l", QString::number(free), filler}).codigo == 0);
        try {
            Connection db({path});
            UpgradeSchema(db);
            ADD_FAILURE() << "the upgrade fitted";
        } catch (const DatabaseError& error) {
            EXPECT_THAT(MensagemDe(error), Contem("Não foi possível atualizar o banco de dados loja.fdb para esta "
                                                  "versão do programa, e nada dele foi alterado: o disco está cheio."));
            EXPECT_THAT(MensagemDe(error), Contem("libere esse espaço e abra o programa de novo"));
            // The message must give only the advice for a full disk, with none of the engine's
            // English words in it.
            EXPECT_THAT(MensagemDe(error), Not(Contem("estações")));
            EXPECT_THAT(MensagemDe(error).toStdString(), Not(testing::ContainsRegex("[Ee]rror|space|device")));
        }
        EXPECT_EQ(Isql(path, structure) + Isql(path, rowsRead), before);
        // The folder of the unfinished copy must be gone too, or it would go on taking up the
        // space the user is asked to free.
        EXPECT_EQ(QDir(*disk).entryList({"atualizando-*"}, QDir::Dirs), QStringList());
    }
    // With the space back, the same file is upgraded from version 2. The failed attempt left
    // nothing that stands in the way.
    QFile::remove(filler);
    Connection db({path});
    EXPECT_EQ(UpgradeSchema(db).version, 2);
    EXPECT_EQ(db.Scalar("select max(version) from schema_version").Int(), schema::version);
    EXPECT_EQ(db.Scalar("select descricao from produtos where id = 7").Text(), "PARAFUSO SEXTAVADO");
}

// A server's database is changed in place, its structure committed before its code tables are filled. When the filling
// fails, the user is told what was done and what was not, and each later opening tries the filling again.
TEST_F(SchemaUpgradeTest, CodeTablesThatFailAfterTheStructureWasChangedInPlaceAreFilledAtALaterOpening)
{
    // A trigger that refuses every insert into `cst` makes the filling fail, while the changes to
    // the structure still go through.
    const QString trap = "create exception recusada 'recusada'^\n"
                         "create trigger recusa_cst for cst before insert as begin exception recusada; end^\n";
    const QString path = Build(test::ReleaseNamed("16-00002781").statements, 2, rows + trap);
    const QString before = Isql(path, rowsRead);
    const auto codes = [&] { return Isql(path, "select count(*) as codigos from cst"); };
    const auto recorded = [&] { return Isql(path, "select max(version) as versao from schema_version"); };

    const QString told = test::MensagemLancada<DatabaseError>([&] {
        Connection db({path});
        // Called directly because `UpgradeSchema` on a local file works on a copy, and a failure
        // there would leave the structure unchanged too.
        UpgradeSchemaInPlace(db);
    });
    EXPECT_THAT(told, Contem(QString("A estrutura do banco de dados %1 foi atualizada para a versão %2 deste "
                                     "programa, mas as tabelas de códigos não puderam ser preenchidas; o "
                                     "preenchimento será tentado de novo na próxima abertura do programa.")
                                 .arg(QFileInfo(path).fileName())
                                 .arg(schema::version)));
    EXPECT_THAT(told, Not(Contem("nada dele foi alterado")));
    EXPECT_EQ(codes(), "CODIGOS 0");
    // The number is still the old one although the structure is new. This is what lets a later
    // opening know that the filling is still owed.
    EXPECT_EQ(recorded(), "VERSAO 2");

    // The next opening has nothing of the structure left to change: the filling, failing again, changes nothing.
    EXPECT_THAT(test::MensagemLancada<DatabaseError>([&] { Upgrade(path); }),
                Contem(QString("Não foi possível atualizar o banco de dados %1 para esta versão do programa, e nada "
                               "dele foi alterado.")
                           .arg(QFileInfo(path).fileName())));
    EXPECT_EQ(recorded(), "VERSAO 2");

    // The trigger goes first, as it depends on the exception. Both must go before the comparison,
    // which lists triggers as well.
    Isql(path, "drop trigger recusa_cst^\ndrop exception recusada");
    // Compared before the next upgrade, to show that the first attempt had already completed the
    // structure.
    ExpectSameStructure(Isql(path, structure), Isql(Fresh(), structure));
    const SchemaUpgrade upgrade = Upgrade(path);
    EXPECT_EQ(upgrade.version, 2);
    // No statement on the structure was needed: this opening only filled the tables and recorded
    // the version.
    EXPECT_THAT(upgrade.statements, testing::IsEmpty());
    EXPECT_NE(codes(), "CODIGOS 0");
    EXPECT_EQ(recorded(), "VERSAO " + QString::number(schema::version));
    EXPECT_EQ(Isql(path, rowsRead), before);
}

TEST_F(SchemaUpgradeTest, AnotherProgramsDatabaseIsNotOurs)
{
    const QString path = folder.Caminho("outro.fdb");
    // No path is given, because the script creates the database itself.
    Isql({}, QString("create database '%1' default character set UTF8^\n"
                     "create table clientes (id integer, nome varchar(60))^")
                 .arg(path));
    // An error type of its own lets a caller tell a foreign database from one of ours that could
    // not be upgraded.
    EXPECT_THAT(test::MensagemLancada<NotOurDatabase>([&] { Upgrade(path); }),
                Contem("é um banco de dados do Firebird, mas não deste sistema"));
    // Just the one table made above remains, so the upgrade added none of its own before refusing.
    EXPECT_EQ(Isql(path, "select count(*) as tabelas from rdb$relations where coalesce(rdb$system_flag, 0) = 0"),
              "TABELAS 1");
}

} // namespace
} // namespace velvora
