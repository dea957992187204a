// What the upgrade keeps of the shop's file: its place behind a link, its owner, group, mode, ACL and extended
// attributes, the folders beside it that the program did not make, and, when a system call fails at any step of the
// copy, the file itself, with the failure told in Portuguese alone.
#include "data/firebird/services.h"
#include "data/schema/schema.h"
#include "data/schema_upgrade.h"
#include "data/work_folder.h"
#include "support/database/historia_do_esquema.h"
#include "support/falhas/falhas.h"
#include "support/fixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <pwd.h>
#include <set>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace velvora {
namespace {

using test::Chamada;
using test::Contem;
using test::FalhaDoSistema;
using test::PastaTemporaria;
using testing::Not;

constexpr char rows[] = "insert into grupo (id, descricao) values (3, 'FERRAGENS')^\n"
                        "insert into produtos (id, descricao) values (7, 'PARAFUSO SEXTAVADO')^\n";
constexpr char rowsRead[] = "select (select list(id || ' ' || descricao) from grupo) as grupos, "
                            "(select list(id || ' ' || descricao) from produtos) as produtos from rdb$database";
constexpr char versionRead[] = "select max(version) as versao from schema_version";

QString Read(const QString& path)
{
    return test::IsqlInBlocks(path, rowsRead) + "\n" + test::IsqlInBlocks(path, versionRead);
}

QString Today()
{
    return QString("VERSAO %1").arg(schema::version);
}

// A database of last week's release, made once and copied for each test.
QString LastWeeks()
{
    static const PastaTemporaria folder;
    static const QString made = [] {
        const QString path = folder.Caminho("semana.fdb");
        test::BuildDatabase(path, test::ReleaseNamed("16-00002781").statements, 2, rows);
        return path;
    }();
    return made;
}

QString CopyOfLastWeeks(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    EXPECT_TRUE(QFile::copy(LastWeeks(), path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

void Upgrade(const QString& path)
{
    Connection db({path});
    UpgradeSchema(db);
}

QStringList WorkFolders(const QString& folder)
{
    return QDir(folder).entryList({"atualizando-*"}, QDir::Dirs);
}

// A path that a link names, to a file or a folder, is upgraded where the link leads, and the link stays a link.
TEST(UpgradeFile, ADatabaseReachedThroughALinkIsUpgradedAtItsTargetAndTheLinkKept)
{
    const PastaTemporaria folder;
    const QString real = CopyOfLastWeeks(folder.Caminho("outro-disco/loja.fdb"));
    const QString before = Read(real);
    QDir().mkpath(folder.Caminho("instalacao"));
    const QString link = folder.Caminho("instalacao/loja.fdb");
    ASSERT_TRUE(QFile::link(real, link));

    Upgrade(link);
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), real);
    EXPECT_EQ(Read(real), before.section('\n', 0, -2) + "\n" + Today());
    EXPECT_EQ(WorkFolders(folder.Caminho("instalacao")), QStringList());
    EXPECT_EQ(WorkFolders(folder.Caminho("outro-disco")), QStringList());
}

// Another name of the same file would keep the old one, so the user is told why and what to do, and both names see
// the file as it was; with one name left, the upgrade is made.
TEST(UpgradeFile, AHardLinkedDatabaseIsRefusedWithWhyAndBothNamesKeepIt)
{
    const PastaTemporaria folder;
    const QString path = CopyOfLastWeeks(folder.Caminho("loja.fdb"));
    const QString other = folder.Caminho("copia-do-backup.fdb");
    ASSERT_EQ(link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
    const QString before = Read(path);

    const QString told = test::MensagemLancada<DatabaseError>([&] { Upgrade(path); });
    EXPECT_THAT(told, Contem("Não foi possível atualizar o banco de dados loja.fdb para esta versão do programa, e "
                             "nada dele foi alterado"));
    EXPECT_THAT(told, Contem("tem 2 nomes (links físicos)"));
    EXPECT_THAT(told, Contem("trocando os outros por links simbólicos"));
    EXPECT_EQ(Read(path), before);
    EXPECT_EQ(Read(other), before);

    ASSERT_TRUE(QFile::remove(other));
    ASSERT_TRUE(QFile::link(path, other));
    Upgrade(other);
    EXPECT_THAT(Read(path), Contem(Today()));
}

// Folders beside the database with the name of the program's work: a technician's, with a copy in it, and one that
// names another folder's database stay through any number of starts; one that a killed upgrade left, marked as the
// program's, goes at the next.
TEST(UpgradeFile, OnlyTheWorkFoldersThatTheProgramMarkedAsItsOwnAreRemoved)
{
    const PastaTemporaria folder;
    const QString path = CopyOfLastWeeks(folder.Caminho("loja.fdb"));
    folder.Gravar("atualizando-010125/loja.fdb", "a copy made by hand");
    folder.Gravar("atualizando-abc123/velvora-trabalho", "banco=/outra/pasta/loja.fdb\nprocesso=1\n");
    folder.Gravar("atualizando-Kq7Zx2/velvora-trabalho", QString("banco=%1\nprocesso=99999\n").arg(path).toUtf8());
    folder.Gravar("atualizando-Kq7Zx2/novo.fdb", "half a copy");

    Upgrade(path);
    for (int start = 0; start < 3; ++start)
        Upgrade(path);
    EXPECT_EQ(WorkFolders(folder.Caminho()), QStringList({"atualizando-010125", "atualizando-abc123"}));
    EXPECT_TRUE(QFile::exists(folder.Caminho("atualizando-010125/loja.fdb")));
    EXPECT_THAT(Read(path), Contem(Today()));
}

// What the engine's full validation, run by its own tool, finds wrong with the file.
QString ValidationOf(const QString& path)
{
    const test::Execucao run = test::Executar("gfix", {"-v", "-full", "-n", "-user", "SYSDBA", path});
    return QString::fromUtf8(run.saida + run.erros).trimmed();
}

// Spoils the first index of the engine's table of dependencies: the page at the root of that index gets bytes that
// no index page holds in the middle of its keys, as a change killed while it wrote the page can leave.
void DamageTheIndexOfDependencies(const QString& path)
{
    const QString pages = test::IsqlInBlocks(path, "select p.rdb$page_number as pagina from rdb$pages p "
                                                   "join rdb$relations r on r.rdb$relation_id = p.rdb$relation_id "
                                                   "where r.rdb$relation_name = 'RDB$DEPENDENCIES' and "
                                                   "p.rdb$page_type = 6");
    const qint64 rootPage = pages.section(' ', 1).toLongLong();
    ASSERT_GT(rootPage, 0) << pages.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray header = file.read(18);
    const qint64 pageSize = qFromLittleEndian<quint16>(header.constData() + 16);
    // The root page: its own header of 16 bytes, the table's number and how many indexes, then each index's entry,
    // which starts with the number of its first page.
    ASSERT_TRUE(file.seek(rootPage * pageSize));
    const QByteArray root = file.read(pageSize);
    ASSERT_GT(qFromLittleEndian<quint16>(root.constData() + 18), 0);
    const qint64 indexPage = qFromLittleEndian<quint32>(root.constData() + 20);
    ASSERT_TRUE(file.seek(indexPage * pageSize + 200));
    ASSERT_EQ(file.write(QByteArray(64, '\x55')), 64);
}

// A database whose engine's own catalogue has a damaged index, as a killed change in place could leave it, comes out of
// the upgrade with none, each row kept.
TEST(UpgradeFile, ACatalogueIndexDamageIsNotCarriedIntoTheUpgradedFile)
{
    const PastaTemporaria folder;
    const QString path = CopyOfLastWeeks(folder.Caminho("loja.fdb"));
    const QString before = Read(path);
    DamageTheIndexOfDependencies(path);
    ASSERT_THAT(ValidationOf(path), Contem("index page errors"));

    Upgrade(path);
    EXPECT_EQ(ValidationOf(path), "");
    EXPECT_EQ(Read(path).section('\n', 0, -2), before.section('\n', 0, -2));
    EXPECT_THAT(Read(path), Contem(Today()));
    EXPECT_EQ(WorkFolders(folder.Caminho()), QStringList());
}

// The file's pages, as the engine writes them: each starts with its type, and an index page (7) names its table at
// byte 28 and its index at byte 32; a data page (5) names its table at byte 20 and lists its records from byte 24.
constexpr char indexPage = 7, dataPage = 5;

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

qint64 PageSize(const QByteArray& file)
{
    return qFromLittleEndian<quint16>(file.constData() + 16);
}

int TableNumber(const QString& path, const QString& table)
{
    return test::IsqlInBlocks(path, QString("select rdb$relation_id as numero from rdb$relations where "
                                            "rdb$relation_name = '%1'")
                                        .arg(table))
        .section(' ', 1)
        .toInt();
}

// Runs `sql`, and then writes back each index page of `table` that it changed as it was before, as a disk that lost
// those writes leaves them: the index lacks what `sql` added.
void LoseIndexWrites(const QString& path, const QString& table, const QString& sql)
{
    const int number = TableNumber(path, table);
    ASSERT_GT(number, 0);
    const QByteArray before = Bytes(path);
    test::IsqlInBlocks(path, sql);
    const QByteArray after = Bytes(path);
    const qint64 size = PageSize(before);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    int lost = 0;
    for (qint64 at = 0; at + size <= before.size(); at += size) {
        const QByteArray old = before.mid(at, size);
        if (old[0] != indexPage || qFromLittleEndian<quint16>(old.constData() + 28) != number ||
            after.mid(at, size) == old)
            continue;
        ASSERT_TRUE(file.seek(at));
        ASSERT_EQ(file.write(old), size);
        ++lost;
    }
    ASSERT_GT(lost, 0) << "no index page of " << table.toStdString() << " changed";
}

// Spoils every record of the data pages of `table`: their packed bytes then unpack to more than a record holds.
void SpoilRecords(const QString& path, const QString& table)
{
    const int number = TableNumber(path, table);
    QByteArray bytes = Bytes(path);
    const qint64 size = PageSize(bytes);
    int spoiled = 0;
    for (qint64 at = 0; at + size <= bytes.size(); at += size) {
        char* page = bytes.data() + at;
        if (page[0] != dataPage || qFromLittleEndian<quint16>(page + 20) != number)
            continue;
        const int records = qFromLittleEndian<quint16>(page + 22);
        for (int record = 0; record < records; ++record) {
            const quint16 offset = qFromLittleEndian<quint16>(page + 24 + record * 4);
            const quint16 length = qFromLittleEndian<quint16>(page + 26 + record * 4);
            // The record's header takes its first 13 bytes.
            if (offset == 0 || length <= 16)
                continue;
            std::memset(page + offset + 13, 0x7F, length - 13);
            ++spoiled;
        }
    }
    ASSERT_GT(spoiled, 0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// What the engine's light validation, without records, finds wrong with the file.
QString LightValidationOf(const QString& path)
{
    const test::Execucao run = test::Executar("gfix", {"-v", "-n", "-user", "SYSDBA", path});
    return QString::fromUtf8(run.saida + run.erros).trimmed();
}

struct Damage {
    const char* name;
    std::function<void(const QString&)> make;
    const char* told; // what the user is told of it
    bool rebuilt;     // or refused, the file kept as it was
};

// Damages that only the full validation finds: each is found, and the file rebuilt with every row and the user told,
// the damaged file kept beside it; or, when not even its backup can read it, refused naming the table and the page.
TEST(UpgradeFile, EachDamageThatOnlyTheFullValidationFindsIsRebuiltOrRefusedAndTold)
{
    const Damage damages[] = {
        {"lost entries of the dependencies' index",
         [](const QString& path) {
             LoseIndexWrites(path, "RDB$DEPENDENCIES",
                             "create view v_grupos as select id, descricao from grupo^\n"
                             "create view v_produtos as select id, descricao from produtos");
         },
         "tinha erros nas tabelas do próprio motor do banco de dados", true},
        {"a lost write of a system index's leaf page",
         [](const QString& path) {
             LoseIndexWrites(path, "RDB$RELATION_FIELDS",
                             "alter table grupo add extra integer^\nalter table produtos add extra integer");
         },
         "tinha erros nas tabelas do próprio motor do banco de dados", true},
        {"a lost write of a key index",
         [](const QString& path) {
             LoseIndexWrites(path, "PRODUTOS",
                             "insert into produtos (id, descricao) values (8, 'PORCA')^\n"
                             "insert into produtos (id, descricao) values (9, 'ARRUELA')^\n"
                             "insert into produtos (id, descricao) values (10, 'PREGO')");
         },
         "tinha erros na tabela PRODUTOS (6 erros)", true},
        {"a data page of spoiled records", [](const QString& path) { SpoilRecords(path, "GRUPO"); },
         "a tabela GRUPO tem linhas danificadas (o registro 0 dela)", false},
    };
    const PastaTemporaria folder;
    for (const Damage& damage : damages) {
        const QString path = folder.Caminho(QString("%1/loja.fdb").arg(&damage - damages));
        CopyOfLastWeeks(path);
        damage.make(path);
        ASSERT_EQ(LightValidationOf(path), "") << damage.name;
        ASSERT_NE(ValidationOf(path), "") << damage.name;
        const QString rowsBefore = damage.rebuilt ? Read(path) : test::IsqlInBlocks(path, versionRead);

        QString told;
        try {
            Connection db({path});
            told = UpgradeSchema(db).rebuilt;
        } catch (const DatabaseError& error) {
            told = MensagemDe(error);
        }
        EXPECT_THAT(told, Contem(damage.told)) << damage.name;
        EXPECT_EQ(WorkFolders(QFileInfo(path).absolutePath()), QStringList()) << damage.name;
        const QStringList kept = QDir(QFileInfo(path).absolutePath()).entryList({"loja.fdb.danificado-*"});
        if (damage.rebuilt) {
            EXPECT_EQ(ValidationOf(path), "") << damage.name;
            EXPECT_EQ(Read(path).section('\n', 0, -2), rowsBefore.section('\n', 0, -2)) << damage.name;
            EXPECT_THAT(Read(path), Contem(Today())) << damage.name;
            ASSERT_EQ(kept.size(), 1) << damage.name;
            EXPECT_THAT(told, Contem("ficou guardado como " + QFileInfo(path).absolutePath() + "/" + kept[0]));
            EXPECT_NE(ValidationOf(QFileInfo(path).absolutePath() + "/" + kept[0]), "") << damage.name;
        } else {
            EXPECT_THAT(told, Contem("nada dele foi alterado")) << damage.name;
            EXPECT_THAT(told, Contem("ainda podem ser salvas")) << damage.name;
            EXPECT_EQ(test::IsqlInBlocks(path, versionRead), rowsBefore) << damage.name;
            EXPECT_EQ(kept, QStringList()) << damage.name;
        }
    }
}

// Opens `database` as the program's start does, in a process of its own with `environment` added to its own; true
// when the process was killed.
bool OpenIn(const QString& database, const QStringList& environment = {})
{
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const QString& variable : environment)
        variables.insert(variable.section('=', 0, 0), variable.section('=', 1));
    QProcess process;
    process.setProcessEnvironment(variables);
    process.start(QCoreApplication::applicationDirPath() + "/atualizador_de_teste", {database});
    if (!process.waitForFinished(60'000)) {
        process.kill();
        process.waitForFinished(-1);
        ADD_FAILURE() << "the opening of " << database.toStdString() << " never ended";
        return false;
    }
    if (process.exitStatus() == QProcess::CrashExit)
        return true;
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return false;
}

// A database whose key index lost the writes of three rows, which the upgrade rebuilds, leaving the copy that it
// upgraded first in its work folder until it removes it.
QString CopyToRebuild(const QString& path)
{
    CopyOfLastWeeks(path);
    LoseIndexWrites(path, "PRODUTOS",
                    "insert into produtos (id, descricao) values (8, 'PORCA')^\n"
                    "insert into produtos (id, descricao) values (9, 'ARRUELA')^\n"
                    "insert into produtos (id, descricao) values (10, 'PREGO')");
    return path;
}

struct Kill {
    const char* call;
    const char* file;
    int spared;
    const char* when; // "antes" or "depois" the call
    bool rebuilt;     // on a database that the upgrade rebuilds
};

// A start killed as it writes the work folder's mark, after the copy, as a rebuilt copy is delivered and between the
// steps of the clean-up: the next start upgrades the database and leaves no work folder behind.
TEST(UpgradeKills, AStartKilledAtEachStepOfTheWorkFolderLeavesNoFolderAfterTheNext)
{
    constexpr Kill kills[] = {
        {"write", "velvora-trabalho", 0, "antes", false},
        {"write", "velvora-trabalho", 0, "depois", false},
        {"fsync", "velvora-trabalho", 0, "antes", false},
        {"open", "novo.fdb", 1, "antes", false}, // the engine's, once the copy is made
        {"unlink", "velvora-trabalho", 0, "antes", false},
        {"unlink", "novo.fdb", 0, "antes", true},
        {"unlink", "novo.fdb", 0, "depois", true},
        {"unlink", "velvora-trabalho", 0, "antes", true},
        {"rename", "refeito.fdb", 0, "antes", true}, // the damaged file already has its second name
    };
    const PastaTemporaria folder;
    for (const Kill& kill : kills) {
        const QString at = QString("%1 %2 of %3 after %4%5")
                               .arg(kill.when, kill.call, kill.file)
                               .arg(kill.spared)
                               .arg(kill.rebuilt ? ", rebuilt" : "");
        const QString path = folder.Caminho(QString("%1/loja.fdb").arg(&kill - kills));
        if (kill.rebuilt)
            CopyToRebuild(path);
        else
            CopyOfLastWeeks(path);
        EXPECT_TRUE(OpenIn(
            path, {QString("VELVORA_MORTE=%1;%2;%3;%4").arg(kill.call, kill.file).arg(kill.spared).arg(kill.when)}))
            << at.toStdString();
        EXPECT_FALSE(OpenIn(path)) << at.toStdString();
        EXPECT_THAT(Read(path), Contem(Today())) << at.toStdString();
        EXPECT_EQ(WorkFolders(QFileInfo(path).absolutePath()), QStringList()) << at.toStdString();
    }
}

// What a power cut can leave of the work folder `folder` at step `cut` of `steps`: an entry whose making or removal
// the folder has not synced since may be there or not, and a file holds what was synced of it. Each state is a list
// of the files there, each with what it holds.
std::vector<std::map<QString, QByteArray>> LeftByACut(const std::vector<test::Passo>& steps, size_t cut,
                                                      const QString& folder)
{
    const auto inFolder = [&](const QString& path) { return QFileInfo(path).absolutePath() == folder; };
    const auto folderSyncedBetween = [&](size_t from, size_t to) {
        for (size_t i = from + 1; i < to; ++i)
            if (steps[i].chamada == "fsync" && steps[i].caminho == folder)
                return true;
        return false;
    };
    std::map<QString, QByteArray> sure;
    std::vector<std::pair<QString, QByteArray>> maybe;
    std::map<QString, std::pair<size_t, size_t>> lives; // when each entry was made and removed
    for (size_t i = 0; i < cut; ++i) {
        const test::Passo& step = steps[i];
        if ((step.chamada == "create" || step.chamada == "mkdir") && inFolder(step.caminho))
            lives[QFileInfo(step.caminho).fileName()] = {i, cut};
        if (step.chamada == "rename" && inFolder(step.destino))
            lives[QFileInfo(step.destino).fileName()] = {i, cut};
        if ((step.chamada == "unlink" || step.chamada == "rename") && inFolder(step.caminho))
            lives[QFileInfo(step.caminho).fileName()].second = i;
    }
    for (const auto& [name, life] : lives) {
        // What the file held when it was last synced.
        QByteArray held;
        const QString path = folder + "/" + name;
        QByteArray written;
        for (size_t i = 0; i < std::min(cut, life.second); ++i) {
            if (steps[i].caminho != path)
                continue;
            if (steps[i].chamada == "write")
                written += steps[i].dados;
            if (steps[i].chamada == "fsync")
                held = steps[i].dados.isEmpty() && !written.isEmpty() ? written : QByteArray(steps[i].tamanho, '\0');
        }
        const bool made = folderSyncedBetween(life.first, cut);
        const bool removed = life.second < cut && folderSyncedBetween(life.second, cut);
        if (made && !removed && life.second == cut)
            sure[name] = held;
        else if (!removed)
            maybe.emplace_back(name, held);
    }
    std::vector<std::map<QString, QByteArray>> states;
    for (size_t chosen = 0; chosen < (size_t(1) << maybe.size()); ++chosen) {
        std::map<QString, QByteArray> state = sure;
        for (size_t i = 0; i < maybe.size(); ++i)
            if (chosen & (size_t(1) << i))
                state.insert(maybe[i]);
        states.push_back(state);
    }
    return states;
}

// A power cut at each step of an upgrade, of one that delivers its copy and of one that rebuilds it: whatever the
// disk kept of the work folder, the next start tells it for the program's and removes it.
TEST(UpgradeKills, APowerCutAtEachStepLeavesNoFolderAfterTheNextStart)
{
    const PastaTemporaria folder;
    for (const bool rebuilt : {false, true}) {
        const QString path = folder.Caminho(QString("%1/loja.fdb").arg(rebuilt));
        if (rebuilt)
            CopyToRebuild(path);
        else
            CopyOfLastWeeks(path);
        const QString journal = folder.Caminho(QString("diario-%1").arg(rebuilt));
        EXPECT_FALSE(OpenIn(path, {"VELVORA_DIARIO=" + journal, "VELVORA_DIARIO_TRECHO=atualizando-"}));
        const std::vector<test::Passo> steps = test::LeDiario(journal);
        const auto made = std::ranges::find(steps, QString("mkdir"), &test::Passo::chamada);
        ASSERT_NE(made, steps.end());
        const QString work = made->caminho;
        std::set<std::map<QString, QByteArray>> seen;
        for (size_t cut = 0; cut <= steps.size(); ++cut) {
            for (const std::map<QString, QByteArray>& state : LeftByACut(steps, cut, work)) {
                if (!seen.insert(state).second)
                    continue;
                const PastaTemporaria next;
                QDir().mkpath(next.Caminho(QFileInfo(work).fileName()));
                for (const auto& [name, held] : state)
                    next.Gravar(
                        QFileInfo(work).fileName() + "/" + name,
                        QByteArray(held).replace(QFileInfo(path).absolutePath().toUtf8(), next.Caminho().toUtf8()));
                WorkFolder::RemoveAbandoned(next.Caminho(), "atualizando-");
                QStringList names;
                for (const auto& [name, held] : state)
                    names << name + "(" + QString::number(held.size()) + ")";
                EXPECT_EQ(WorkFolders(next.Caminho()), QStringList())
                    << "cut at step " << cut << " of " << steps.size() << (rebuilt ? ", rebuilt" : "")
                    << ", left: " << names.join(", ").toStdString();
            }
        }
        EXPECT_GT(seen.size(), 3u);
    }
}

// A disk with room for the copy but not for the rebuild is refused before the rebuild begins, asking for the room that
// the whole upgrade takes; with that much free, the next start upgrades the database.
TEST(UpgradeDisk, ARebuildAsksForTheRoomItTakesBeforeItBegins)
{
    const std::optional<QString> disk = test::DiscoPequeno(96 * 1024);
    if (!disk)
        return;
    const QString path = CopyToRebuild(*disk + "/loja.fdb");
    const qint64 size = QFileInfo(path).size();
    const QString filler = *disk + "/ocupado";
    const auto leaveFree = [&](qint64 bytes) {
        QFile::remove(filler);
        const qint64 taken = QStorageInfo(*disk).bytesAvailable() - bytes;
        ASSERT_GT(taken, 0);
        ASSERT_EQ(test::Executar("fallocate", {"-l", QString::number(taken), filler}).codigo, 0);
    };
    leaveFree(size * 3 / 2);
    const QString before = test::IsqlInBlocks(path, versionRead);
    const QString told = test::MensagemLancada<DatabaseError>([&] { Upgrade(path); });
    EXPECT_THAT(told, Contem("Não foi possível atualizar o banco de dados loja.fdb para esta versão do programa, e "
                             "nada dele foi alterado: o banco de dados tem erros"));
    const QRegularExpressionMatch asked = QRegularExpression("precisa de cerca de (\\d+) MB livres").match(told);
    ASSERT_TRUE(asked.hasMatch()) << told.toStdString();
    EXPECT_EQ(test::IsqlInBlocks(path, versionRead), before);
    EXPECT_EQ(WorkFolders(*disk), QStringList());

    leaveFree(asked.captured(1).toLongLong() * 1024 * 1024);
    Upgrade(path);
    EXPECT_THAT(Read(path), Contem(Today()));
    EXPECT_EQ(WorkFolders(*disk), QStringList());
}

// The system's own words for `cause`, which the user must never be shown.
std::string SystemWords(int cause)
{
    return std::strerror(cause);
}

// Runs the opening of the program as `user` of `group`, with the umask of most systems, and answers what it said.
test::Execucao OpenAs(uid_t user, gid_t group, const QString& database)
{
    const QString program = QCoreApplication::applicationDirPath() + "/atualizador_de_teste";
    // Each user's engine keeps its locks in a folder of that user's.
    return test::Executar("env", {"-u", "FIREBIRD_LOCK", "-u", "VELVORA_FIREBIRD_LOCK_CHOSEN", "setpriv",
                                  "--reuid=" + QString::number(user), "--regid=" + QString::number(group),
                                  "--groups=" + QString::number(group), "--", "sh", "-c",
                                  "umask 022; exec \"$0\" \"$1\"", program, database});
}

QString Attribute(const QString& path, const char* name)
{
    char value[64];
    const ssize_t size = getxattr(QFile::encodeName(path).constData(), name, value, sizeof value);
    return size < 0 ? QString() : QString::fromUtf8(value, size);
}

/// The folder "loja" of `folder` as a shop shares it, of `owner` and `group` with `mode`; `folder` lets everyone in.
QString SharedFolder(const PastaTemporaria& folder, uid_t owner, gid_t group, mode_t mode)
{
    const QString shared = folder.Caminho("loja");
    if (chmod(QFile::encodeName(folder.Caminho()).constData(), 0755) != 0 || !QDir().mkpath(shared) ||
        chown(QFile::encodeName(shared).constData(), owner, group) != 0 ||
        chmod(QFile::encodeName(shared).constData(), mode) != 0)
        throw std::runtime_error("the shared folder could not be made: " + SystemWords(errno));
    return shared;
}

/// A database of last week's release named `name` in `shared`, of `owner` and `group`, read and written by both.
QString SharedCopy(const QString& shared, const QString& name, uid_t owner, gid_t group)
{
    const QString path = CopyOfLastWeeks(shared + "/" + name);
    if (chown(QFile::encodeName(path).constData(), owner, group) != 0 ||
        chmod(QFile::encodeName(path).constData(), 0660) != 0)
        throw std::runtime_error("the shared copy could not be given its owner: " + SystemWords(errno));
    return path;
}

// A file shared by the users of a group, the shop's, with its owner's group and mode, an ACL entry for a third user
// and an attribute of its own, upgraded by another user of the group: it keeps all of them, and both users open it.
TEST(UpgradeFile, ASharedFileKeepsItsGroupModeAclAndAttributesWhenAnotherUserUpgradesIt)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only the system's administrator can be a second user here";
    const uid_t owner = 4101, upgrader = 4102, third = 4103;
    const gid_t shop = 4100;
    const PastaTemporaria folder;
    const QString shared = SharedFolder(folder, owner, shop, 0770);
    const QString path = SharedCopy(shared, "loja.fdb", owner, shop);
    const QByteArray file = QFile::encodeName(path);
    if (setxattr(file.constData(), "user.loja", "matriz", 6, 0) != 0)
        GTEST_SKIP() << "this file system keeps no attributes of users: " << SystemWords(errno);
    const test::Execucao acl = test::Executar("setfacl", {"-m", QString("u:%1:rw").arg(third), path});
    if (acl.codigo != 0)
        GTEST_SKIP() << "no ACL here: " << acl.erros.toStdString();
    const QString aclBefore = QString::fromUtf8(test::Executar("getfacl", {"-n", "-p", path}).saida);
    ASSERT_THAT(aclBefore, Contem(QString("user:%1:rw-").arg(third)));
    const QString before = Read(path);

    const test::Execucao upgraded = OpenAs(upgrader, shop, path);
    ASSERT_EQ(upgraded.codigo, 0) << upgraded.erros.toStdString();
    struct stat after {};
    ASSERT_EQ(stat(file.constData(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, 0660u);
    EXPECT_EQ(after.st_gid, shop);
    EXPECT_EQ(QString::fromUtf8(test::Executar("getfacl", {"-n", "-p", path}).saida)
                  .replace(QRegularExpression("# owner: \\d+\n"), {}),
              QString(aclBefore).replace(QRegularExpression("# owner: \\d+\n"), {}));
    EXPECT_EQ(Attribute(path, "user.loja"), "matriz");
    EXPECT_THAT(Read(path), Contem(Today()));
    EXPECT_EQ(Read(path).section('\n', 0, -2), before.section('\n', 0, -2));
    const test::Execucao byOwner = OpenAs(owner, shop, path);
    EXPECT_EQ(byOwner.codigo, 0) << byOwner.erros.toStdString();
    const test::Execucao again = OpenAs(upgrader, shop, path);
    EXPECT_EQ(again.codigo, 0) << again.erros.toStdString();

    // Without an ACL, which sets the mode with it, the mode is the file's own.
    const QString plain = SharedCopy(shared, "simples.fdb", owner, shop);
    ASSERT_EQ(OpenAs(upgrader, shop, plain).codigo, 0);
    ASSERT_EQ(stat(QFile::encodeName(plain).constData(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, 0660u);
    EXPECT_EQ(after.st_gid, shop);
    EXPECT_EQ(OpenAs(owner, shop, plain).codigo, 0);
}

// A user who cannot give the copy the database's group is told which group or user it takes, and nothing changes.
TEST(UpgradeFile, AGroupThatTheUpgradingUserIsNotOfIsToldAndTheFileKept)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only the system's administrator can be a second user here";
    const uid_t upgrader = 4102;
    const gid_t shop = 4100, other = 4105;
    const PastaTemporaria folder;
    const QString shared = SharedFolder(folder, upgrader, other, 0755);
    // The user owns the file, and may write it, but is not of its group.
    const QString path = SharedCopy(shared, "loja.fdb", upgrader, shop);
    const QString before = Read(path);

    const test::Execucao refused = OpenAs(upgrader, other, path);
    EXPECT_NE(refused.codigo, 0);
    EXPECT_THAT(QString::fromUtf8(refused.erros),
                Contem(QString("o arquivo novo não pôde ficar com o grupo %1, que o banco de dados").arg(shop)));
    EXPECT_THAT(QString::fromUtf8(refused.erros), Contem("Abra o programa com um usuário do grupo"));
    EXPECT_EQ(Read(path), before);
    EXPECT_EQ(WorkFolders(shared), QStringList());
}

// A file of a user outside its group, shared through the owner's own permissions, upgraded by a user of the group:
// the new file would be the upgrader's, and its owner would be shut out, so the upgrade is refused naming the owner,
// and nothing changes. Given an ACL entry, the owner reaches the file as another, and the upgrade is made; both open
// it.
TEST(UpgradeFile, AnOwnerOutsideTheGroupIsNotShutOutOfTheFile)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only the system's administrator can be a second user here";
    const passwd* account = getpwnam("nobody");
    if (!account)
        GTEST_SKIP() << "this system has no user of its own outside every group of the test";
    const uid_t owner = account->pw_uid, upgrader = 4102;
    const gid_t shop = 4100;
    const PastaTemporaria folder;
    const QString shared = SharedFolder(folder, owner, shop, 02770);
    const QString path = SharedCopy(shared, "loja.fdb", owner, shop);
    const QString before = Read(path);

    const test::Execucao refused = OpenAs(upgrader, shop, path);
    EXPECT_NE(refused.codigo, 0);
    EXPECT_THAT(QString::fromUtf8(refused.erros), Contem("e nada dele foi alterado"));
    EXPECT_THAT(QString::fromUtf8(refused.erros),
                Contem(QString("o usuário %1, que o grupo %2 e as permissões do arquivo não deixam ler e gravar")
                           .arg(account->pw_name)
                           .arg(shop)));
    EXPECT_THAT(QString::fromUtf8(refused.erros),
                Contem(QString("Abra o programa uma vez com o usuário %1").arg(account->pw_name)));
    EXPECT_EQ(Read(path), before);
    EXPECT_EQ(WorkFolders(shared), QStringList());

    const test::Execucao acl = test::Executar("setfacl", {"-m", QString("u:%1:rw").arg(owner), path});
    if (acl.codigo != 0)
        GTEST_SKIP() << "no ACL here: " << acl.erros.toStdString();
    const test::Execucao upgraded = OpenAs(upgrader, shop, path);
    ASSERT_EQ(upgraded.codigo, 0) << upgraded.erros.toStdString();
    EXPECT_THAT(Read(path), Contem(Today()));
    // The owner's station, with the groups that the system gives it.
    const test::Execucao byOwner = OpenAs(owner, account->pw_gid, path);
    EXPECT_EQ(byOwner.codigo, 0) << byOwner.erros.toStdString();
    EXPECT_EQ(OpenAs(upgrader, shop, path).codigo, 0);
}

struct Step {
    Chamada call;
    const char* file;
    int spared = 0;    // calls of it that go through first
    int times = 1;     // that it fails: the engine writes a page again when a write of it failed once
    bool read = false; // a read, which a link across disks never refuses
};

// Each step of the upgrade's copy that a system call makes, on the database, on its work folder and on the copy, the
// engine's own reads and writes of the copy among them.
constexpr Step steps[] = {
    {Chamada::CriacaoDePasta, "atualizando-"},
    {Chamada::Abertura, "velvora-trabalho"},
    {Chamada::Abertura, "loja.fdb"},    // held while the copy is made
    {Chamada::Abertura, "loja.fdb", 1}, // opened to be copied
    {Chamada::Leitura, "loja.fdb"},
    {Chamada::Abertura, "novo.fdb"},
    {Chamada::Escrita, "novo.fdb"},
    {Chamada::EscritaDePagina, "novo.fdb", 0, 1 << 30},
    {Chamada::LeituraDePagina, "novo.fdb", 0, 1 << 30, true},
    {Chamada::Atributo, "novo.fdb"},
    {Chamada::Modo, "novo.fdb"},
    {Chamada::Sincronia, "novo.fdb"},
    {Chamada::Renomeio, "novo.fdb"},
};

// A call that fails with `cause` at each step leaves the database as it was, and is told in Portuguese: that nothing
// was changed, what happened, and what to do.
void FailEachStep(int cause, const char* toldToDo)
{
    const PastaTemporaria folder;
    const QString path = folder.Caminho("loja.fdb");
    for (const Step& step : steps) {
        if (step.read && cause == EXDEV)
            continue;
        QFile::remove(path);
        CopyOfLastWeeks(path);
        // An attribute for the copy to take.
        ASSERT_EQ(setxattr(QFile::encodeName(path).constData(), "user.loja", "1", 1, 0), 0) << SystemWords(errno);
        const QString before = Read(path);
        const std::string at = std::string(test::NomeDe(step.call)) + " of " + step.file + " after " +
                               std::to_string(step.spared) + ", " + SystemWords(cause);
        QString told;
        {
            Connection db({path});
            const FalhaDoSistema failing(step.call, cause, step.file, step.spared, step.times);
            told = test::MensagemLancada<DatabaseError>([&] { UpgradeSchema(db); });
            EXPECT_GE(failing.Falhas(), 1) << at;
        }
        EXPECT_THAT(told, Contem("Não foi possível atualizar o banco de dados loja.fdb para esta versão do programa, "
                                 "e nada dele foi alterado"))
            << at;
        EXPECT_THAT(told, Contem(toldToDo)) << at;
        EXPECT_THAT(told, Not(Contem("Restaure"))) << at;
        EXPECT_THAT(told, Not(Contem("danificado"))) << at;
        EXPECT_THAT(told.toStdString(), Not(testing::HasSubstr(SystemWords(cause)))) << at;
        EXPECT_THAT(told.toStdString(), Not(testing::ContainsRegex("[Ee]rror|write|file|device"))) << at;
        EXPECT_EQ(Read(path), before) << at;
        EXPECT_EQ(WorkFolders(folder.Caminho()), QStringList()) << at;
    }
    Upgrade(path);
    EXPECT_THAT(Read(path), Contem(Today()));
}

TEST(UpgradeFaults, AnInputOrOutputErrorAtEachStep)
{
    FailEachStep(EIO, "Verifique o disco");
}

TEST(UpgradeFaults, ACrossDeviceRefusalAtEachStep)
{
    FailEachStep(EXDEV, "abra o programa de novo");
}

TEST(UpgradeFaults, TooManyOpenFilesAtEachStep)
{
    FailEachStep(EMFILE, "abra");
}

TEST(UpgradeFaults, AFullDiskAtEachStep)
{
    FailEachStep(ENOSPC, "o disco está cheio");
}

} // namespace
} // namespace velvora
