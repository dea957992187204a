// A program killed at seeded moments of the upgrade of databases of earlier releases: after every kill, the next
// opening brings the database up to date, with every row as it was, and leaves nothing of the killed run behind.
#include "data/create_database.h"
#include "data/schema/ddl.h"
#include "data/schema/schema.h"
#include "data/schema/seeds.h"
#include "data/transaction.h"
#include "support/database/historia_do_esquema.h"
#include "support/database/instalacao_de_teste.h"
#include "support/fixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>

#include <array>
#include <mutex>
#include <random>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace velvora {
namespace {

using test::PastaTemporaria;

// What a shop of each release would have typed, and, for one of them, some thousands of rows more.
constexpr char rows[] = "insert into grupo (id, descricao) values (3, 'FERRAGENS')^\n"
                        "insert into produtos (id, descricao) values (7, 'PARAFUSO SEXTAVADO')^\n"
                        "insert into pedido (id) values (1)^\n"
                        "insert into pedido_itens (id, idpedido, idproduto) values (1, 1, 7)^\n"
                        "insert into ord_servico (id, n_controle, contato) values (5, '77', 'MARIA')^\n";
constexpr char manyRows[] = "execute block as declare i integer = 100; begin while (i < 3100) do begin "
                            "insert into produtos (id, descricao) values (:i, 'PRODUTO ' || :i); "
                            "insert into pedido (id) values (:i); "
                            "insert into pedido_itens (id, idpedido, idproduto) values (:i, :i, :i); "
                            "insert into ord_servico (id, n_controle, contato) values (:i, :i, 'CLIENTE ' || :i); "
                            "i = i + 1; end end^\n";

// Rounds taken side by side, each worker in a folder of its own.
constexpr int workers = 4;

struct Opening {
    QString before, after;
    int versionBefore = 0, version = 0;
    qint64 micros = 0;  // that it took
    QString lockFolder; // of the engine
    QStringList held;   // files open as it ended
    bool killed = false;
};

Opening Open(const QString& database, std::optional<qint64> killAfter = {}, int waitMillis = 60'000)
{
    QStringList arguments{database};
    if (killAfter)
        arguments << QString::number(*killAfter);
    QProcess process;
    process.start(QCoreApplication::applicationDirPath() + "/atualizador_de_teste", arguments);
    // An opening that never ends is a failure of its own, and must not hold the test for ever.
    if (!process.waitForFinished(waitMillis)) {
        process.kill();
        process.waitForFinished(-1);
        ADD_FAILURE() << "the opening of " << database.toStdString() << " never ended";
        return {};
    }
    if (process.exitStatus() == QProcess::CrashExit)
        return {.killed = true};
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n');
    if (process.exitCode() != 0 || lines.size() < 7) {
        ADD_FAILURE() << process.readAllStandardError().toStdString();
        return {};
    }
    return {
        lines[0], lines[1], lines[2].toInt(), lines[3].toInt(), lines[4].toLongLong(), lines[5], lines[6].split('\t')};
}

// The code tables that a shop's database of an earlier release already has, as far as that release has their columns.
void FillCodeTables(const QString& path)
{
    Connection db({path});
    for (const schema::Seed& seed : schema::Seeds()) {
        if (seed.table == "SCHEMA_VERSION")
            continue;
        try {
            Transaction transaction(db);
            InsertSeed(db, seed);
            transaction.Commit();
        } catch (const DatabaseError&) {
            // Not in that release: the upgrade fills it.
        }
    }
}

// A copy of `pristine` at `database`, its folder made; false when either could not be made.
bool Copied(const QString& pristine, const QString& database)
{
    return QDir().mkpath(QFileInfo(database).absolutePath()) && QFile::copy(pristine, database);
}

// Each round copies the database of `release` anew, kills an upgrade of it at a seeded moment between its start and
// a little past its end, and opens it again: the moment is a seeded fraction of the longest upgrade seen so far.
void KillRounds(const QString& release, const QString& extra, int rounds, unsigned seed)
{
    const PastaTemporaria folder;
    const test::Release made = test::ReleaseNamed(release);
    const QString pristine = folder.Caminho("antes.fdb");
    test::BuildDatabase(pristine, made.statements, made.version, rows + extra);
    FillCodeTables(pristine);

    const QString probe = folder.Caminho("medida/loja.fdb");
    ASSERT_TRUE(Copied(pristine, probe));
    const Opening whole = Open(probe);
    ASSERT_EQ(whole.version, schema::version);
    ASSERT_EQ(whole.after, whole.before);
    ASSERT_GT(whole.micros, 0);

    std::mutex guard;
    QStringList failures;
    int notBegun = 0, done = 0;
    const auto work = [&](int worker) {
        std::mt19937 random(seed + unsigned(worker));
        std::uniform_real_distribution<double> moment(0, 1.2);
        // The upgrade's length as the workers side by side make it, which the moments are fractions of.
        qint64 span = whole.micros;
        const QString database = folder.Caminho(QString("estacao-%1/loja.fdb").arg(worker));
        QDir().mkpath(QFileInfo(database).absolutePath());
        for (int round = worker; round < rounds; round += workers) {
            QFile::remove(database);
            QFile::copy(pristine, database);
            const auto at = qint64(moment(random) * double(span));
            Open(database, at);
            const Opening next = Open(database);
            if (next.versionBefore != schema::version)
                span = std::max(span, next.micros);
            const QStringList left =
                QDir(QFileInfo(database).absolutePath()).entryList({"atualizando-*"}, QDir::Dirs | QDir::Files);
            const std::scoped_lock lock(guard);
            (next.versionBefore == schema::version ? done : notBegun) += 1;
            if (next.version != schema::version || next.after != whole.before || !left.isEmpty())
                failures << QString("killed at %1 us: version %2, rows %3, left %4")
                                .arg(at)
                                .arg(next.version)
                                .arg(next.after, left.join(", "));
        }
    };
    std::vector<std::thread> threads;
    for (int worker = 0; worker < workers; ++worker)
        threads.emplace_back(work, worker);
    for (std::thread& thread : threads)
        thread.join();

    EXPECT_EQ(failures.join('\n'), "") << "rows: " << whole.before.toStdString();
    // The moments fell on both sides of the file's taking its new name.
    EXPECT_GT(notBegun, 0);
    EXPECT_GT(done, 0);
}

// An earlier program changed the file in place: a kill while the engine committed a new table could leave pages that
// keep the engine from ever making that table again. Such a database, made so by killing that very change, is brought
// up to date by the next opening, every row whole.
TEST(UpgradeKills, ADatabaseThatAKilledChangeInPlaceLeftStuckIsBroughtBack)
{
    const PastaTemporaria folder;
    const test::Release made = test::ReleaseNamed("16-00002781");
    const QString pristine = folder.Caminho("antes.fdb");
    test::BuildDatabase(pristine, made.statements, made.version, rows);
    QStringList table = schema::CreateStatements().filter("ESTOQUE_TANQUES");
    ASSERT_GE(table.size(), 3);
    const QString script =
        folder.Gravar("tanques.sql", ("set autoddl off;\nset term ^;\n" + table.join("^\n") + "^\ncommit^\n").toUtf8());
    const QString stuck = folder.Caminho("loja.fdb"), tried = folder.Caminho("tentativa.fdb");
    // In place, as the earlier program did, killed after `seconds` when given.
    const auto change = [&](const QString& database, const QString& seconds) {
        QStringList command{"env", "FIREBIRD_LOCK=" + folder.Caminho()};
        if (!seconds.isEmpty())
            command << "timeout"
                    << "-s"
                    << "KILL" << seconds;
        command << "isql-fb"
                << "-q"
                << "-u"
                << "SYSDBA" << database << "-i" << script;
        return test::Executar(command.takeFirst(), command);
    };
    QFile::copy(pristine, tried);
    QElapsedTimer whole;
    whole.start();
    ASSERT_EQ(change(tried, {}).codigo, 0);
    const qint64 micros = whole.nsecsElapsed() / 1000;

    // The kill must land while the engine commits the new table. A kill before it leaves a change that a retry makes
    // whole, one after it a table that is there: the moments are drawn between the latest of the one kind and the
    // earliest of the other, so they close in on the commit however the machine's load stretches the change. Noise
    // that closes the window on nothing opens it again, and the tries go on for a while rather than a number of times.
    std::mt19937 random(5);
    qint64 span = micros, early = 0, late = span * 6 / 5;
    bool found = false;
    QElapsedTimer trying;
    trying.start();
    while (!found && trying.elapsed() < 30'000) {
        if (late - early < 1000) {
            early = 0;
            late = span * 6 / 5;
        }
        QFile::remove(stuck);
        QFile::copy(pristine, stuck);
        const qint64 at = std::uniform_int_distribution<qint64>(early, late)(random);
        change(stuck, QString::number(double(at) / 1e6, 'f', 6));
        QFile::remove(tried);
        QFile::copy(stuck, tried);
        QElapsedTimer again;
        again.start();
        const test::Execucao retried = change(tried, {});
        found = retried.erros.contains("cannot create index PK_ESTOQUE_TANQUES");
        // A retry that went through is a whole change, which measures the load again.
        if (retried.codigo == 0) {
            early = at;
            span = again.nsecsElapsed() / 1000;
        } else if (!found) {
            late = at;
        }
    }
    ASSERT_TRUE(found) << "no kill left the database stuck";
    // Stuck for good: the change fails again and again.
    QFile::remove(tried);
    QFile::copy(stuck, tried);
    EXPECT_THAT(QString::fromUtf8(change(tried, {}).erros), test::Contem("cannot create index PK_ESTOQUE_TANQUES"));

    const Opening next = Open(stuck);
    EXPECT_EQ(next.version, schema::version);
    EXPECT_EQ(next.after, next.before);
    EXPECT_EQ(Open(stuck).versionBefore, schema::version);
    EXPECT_EQ(test::Isql(stuck, "select count(*) as tanques from estoque_tanques;"), "TANQUES 0");
}

// The engine's mutexes in its shared files do not survive a process killed while holding one, and the engine sets a
// file up anew only once no process maps it. This process has the engine loaded, as the kill rounds' has, and an
// opening of another installation that it starts, killed holding the mutex of the engine's trace file, keeps no later
// opening of that installation waiting.
TEST(UpgradeKills, AnEngineMutexThatAKilledOpeningHeldKeepsNoLaterOpeningWaiting)
{
    const PastaTemporaria folder;
    const test::Release made = test::ReleaseNamed("16-00002781");
    const QString pristine = folder.Caminho("antes.fdb");
    test::BuildDatabase(pristine, made.statements, made.version, rows);
    FillCodeTables(pristine);
    const QString database = folder.Caminho("estacao/loja.fdb");
    ASSERT_TRUE(Copied(pristine, database));
    const Opening first = Open(database);
    ASSERT_EQ(first.version, schema::version);

    // An engine of another program killed in that installation's folder while it ran, as an upgrade is: its trace
    // file stays, which one ending in order would have removed.
    QProcess killed;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("FIREBIRD_LOCK", first.lockFolder);
    killed.setProcessEnvironment(environment);
    killed.start("isql-fb", {"-q", "-u", "SYSDBA", database});
    ASSERT_TRUE(killed.waitForStarted());
    const auto owner = qint32(killed.processId());
    QFile maps(QString("/proc/%1/maps").arg(owner));
    QElapsedTimer waiting;
    waiting.start();
    while (maps.open(QIODevice::ReadOnly) && !maps.readAll().contains("/fb12_trace") && waiting.elapsed() < 30'000) {
        maps.close();
        killed.waitForFinished(20);
    }
    killed.kill();
    killed.waitForFinished();

    // What it leaves had it been killed holding the file's mutex, just after the file's header of 16 bytes: locked,
    // its owner a thread that is gone, with the one user that it counted.
    QFile trace(first.lockFolder + "/fb12_trace");
    ASSERT_TRUE(trace.open(QIODevice::ReadWrite));
    const QByteArray mutex = trace.read(40);
    if (mutex.size() < 40 || (mutex[32] & 0x80) == 0 || mutex.mid(16, 16).count('\0') != 16)
        GTEST_SKIP() << "this engine keeps no unlocked process-shared mutex after the header of its trace file";
    const std::array<qint32, 4> words{1, 0, owner, 1};
    const QByteArray locked(reinterpret_cast<const char*>(words.data()), sizeof words);
    trace.seek(16);
    ASSERT_EQ(trace.write(locked), locked.size());
    ASSERT_TRUE(trace.flush());
    // Were it this process's own folder, the engine here would wait for it as it ends.
    const auto unlock = qScopeGuard([&] {
        if (trace.seek(24) && trace.read(4) == locked.mid(8, 4) && trace.seek(16))
            trace.write(mutex.mid(16, 16));
    });

    // As after a killed upgrade, the next opening finds the file of the earlier release.
    ASSERT_TRUE(QFile::remove(database));
    ASSERT_TRUE(QFile::copy(pristine, database));
    const Opening next = Open(database, {}, 20'000);
    EXPECT_EQ(next.version, schema::version);
    EXPECT_EQ(next.after, first.before);
}

// The engine leaves the files that it opens to every process started by one that has it loaded, as this one has. An
// opening of another installation holds none of this process's, or a mutex that one of them left held when killed
// would keep it and every later opening waiting.
TEST(UpgradeKills, AnOpeningHoldsNoFileOfTheEngineOfTheProcessThatStartedIt)
{
    const PastaTemporaria folder;
    const test::Release made = test::ReleaseNamed("16-00002781");
    const QString pristine = folder.Caminho("antes.fdb");
    test::BuildDatabase(pristine, made.statements, made.version, rows);
    const Connection ours({pristine});
    const QString ourFolder = qEnvironmentVariable("FIREBIRD_LOCK");
    ASSERT_FALSE(ourFolder.isEmpty());
    ASSERT_TRUE(QFile::exists(ourFolder + "/fb12_trace"));
    const QString database = folder.Caminho("estacao/loja.fdb");
    ASSERT_TRUE(Copied(pristine, database));

    const Opening next = Open(database);
    ASSERT_EQ(next.version, schema::version);
    EXPECT_NE(next.lockFolder, ourFolder);
    const auto heldIn = [&](const QString& lockFolder) {
        QStringList files;
        std::ranges::copy_if(next.held, std::back_inserter(files),
                             [&](const QString& file) { return file.startsWith(lockFolder + "/"); });
        return files.join(", ");
    };
    EXPECT_THAT(heldIn(next.lockFolder), test::Contem("/fb12_trace"));
    EXPECT_EQ(heldIn(ourFolder), QString());
}

// Whether another process holds `file`, waiting a while for one that is starting.
bool HeldByAnother(const QString& file, QProcess& starting)
{
    QElapsedTimer waiting;
    waiting.start();
    while (waiting.elapsed() < 20'000) {
        const int descriptor = open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
        const bool held = descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) != 0;
        if (descriptor >= 0)
            close(descriptor);
        if (held)
            return true;
        starting.waitForFinished(20);
    }
    return false;
}

// A killed engine leaves its shared files behind, and the next start's engine may take them as they are, a mutex in
// them held for ever. A start with no other process of the program in the installation removes what no process holds;
// what a running engine holds stays, and with another process of the program running nothing is removed.
TEST(UpgradeKills, AStartRemovesWhatNoProcessHoldsOfTheEnginesOfItsInstallation)
{
    const PastaTemporaria folder;
    const test::Release made = test::ReleaseNamed("16-00002781");
    const QString pristine = folder.Caminho("antes.fdb");
    test::BuildDatabase(pristine, made.statements, made.version, rows);
    const QString database = folder.Caminho("estacao/loja.fdb");
    ASSERT_TRUE(Copied(pristine, database));
    const Opening first = Open(database);
    ASSERT_EQ(first.version, schema::version);
    ASSERT_FALSE(first.lockFolder.isEmpty());

    const QString left = first.lockFolder + "/fb_lock_de_um_processo_morto";
    const QString held = first.lockFolder + "/fb_lock_de_um_motor_em_uso";
    const auto write = [](const QString& file) {
        QFile made(file);
        return made.open(QIODevice::WriteOnly) && made.write(QByteArray(64, '\2')) == 64;
    };
    ASSERT_TRUE(write(left));
    ASSERT_TRUE(write(held));
    const auto holding = [](QProcess& process, const QString& file) {
        process.start("flock", {"--shared", file, "sleep", "60"});
        return HeldByAnother(file, process);
    };
    const auto ending = [](QProcess& process) {
        process.kill();
        process.waitForFinished();
    };
    QProcess engine;
    ASSERT_TRUE(holding(engine, held));
    const auto endEngine = qScopeGuard([&] { ending(engine); });

    EXPECT_EQ(Open(database).version, schema::version);
    EXPECT_FALSE(QFile::exists(left));
    EXPECT_TRUE(QFile::exists(held));

    ASSERT_TRUE(write(left));
    QProcess program;
    ASSERT_TRUE(holding(program, first.lockFolder + "/velvora_em_uso"));
    const auto endProgram = qScopeGuard([&] { ending(program); });
    EXPECT_EQ(Open(database).version, schema::version);
    EXPECT_TRUE(QFile::exists(left));
}

// 300 rounds in all, fifty to a test.
TEST(UpgradeKills, TheOldestRelease)
{
    KillRounds("01-", {}, 50, 1);
}

TEST(UpgradeKills, TheOldestReleaseWithThousandsOfRows)
{
    KillRounds("01-", manyRows, 50, 2);
}

TEST(UpgradeKills, TheReleaseThatKeptTheRpsOnTheOrder)
{
    KillRounds("13-4c8720e1", {}, 50, 3);
}

TEST(UpgradeKills, TheReleaseThatKeptTheRpsOnTheOrderWithThousandsOfRows)
{
    KillRounds("13-4c8720e1", manyRows, 50, 4);
}

TEST(UpgradeKills, LastWeeksRelease)
{
    KillRounds("16-00002781", {}, 50, 5);
}

TEST(UpgradeKills, LastWeeksReleaseWithThousandsOfRows)
{
    KillRounds("16-00002781", manyRows, 50, 6);
}

} // namespace
} // namespace velvora
