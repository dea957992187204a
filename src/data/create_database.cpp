/*
 * Builds a database in a work folder and gives it its final name only once it is complete. The
 * tables are created in one transaction and the seed rows inserted in a second, both with forced
 * writes off. Those are turned on last, and the connection is closed before the file is delivered.
 */
#include "data/create_database.h"

#include "base/arquivos.h"
#include "data/schema/ddl.h"
#include "data/schema/seeds.h"
#include "data/transaction.h"
#include "data/work_folder.h"

#include <QFileInfo>

namespace velvora {

namespace {

void CreateTables(Connection& db)
{
    // Each ExecuteDirect joins this transaction; without it, every statement would commit by
    // itself.
    Transaction transaction(db);
    for (const QString& statement : schema::CreateStatements())
        db.ExecuteDirect(statement);
    transaction.Commit();
}

void InsertSeeds(Connection& db)
{
    Transaction transaction(db);
    for (const schema::Seed& seed : schema::Seeds())
        InsertSeed(db, seed);
    transaction.Commit();
}

constexpr char workFolders[] = "criando-";

} // namespace

void InsertSeed(Connection& db, const schema::Seed& seed)
{
    // The text is the same for every row, so the connection prepares it once and reuses it.
    const QString insert = seed.InsertStatement();
    for (const QStringList& row : seed.rows) {
        Params params;
        // Values pair with columns by position, so a row must not be longer than the seed's column
        // list.
        for (int i = 0; i < row.size(); ++i)
            params.push_back({seed.columns[i], row[i]});
        db.Execute(insert, params);
    }
}

void RemoveAbandonedCreations(const QString& folder)
{
    WorkFolder::RemoveAbandoned(folder, workFolders);
}

void CreateDatabase(const ConnectionSettings& settings)
{
    const QString failure = "Não foi possível criar o banco de dados " + settings.path;
    const QString folder = QFileInfo(settings.path).absolutePath();
    try {
        CriarPasta(folder);
    } catch (const Erro&) {
        throw WorkFolder::FolderNotWritable(failure, folder);
    }
    RemoveAbandonedCreations(folder);
    // Held until the file has its name, so that another start does not take the work for one that a kill left.
    const WorkFolder work(folder, workFolders, settings.path, failure);
    {
        // This scope ends the connection before Deliver, since the embedded engine keeps the file
        // to itself while attached.
        Connection db({work.FilePath("novo.fdb"), settings.user, settings.password}, Connection::Mode::CreateEmpty);
        CreateTables(db);
        InsertSeeds(db);
        db.SetForcedWrites(true);
    }
    // A file that is there is never replaced.
    if (QFileInfo::exists(settings.path))
        throw DatabaseError(failure + ": o arquivo já existe.");
    work.Deliver("novo.fdb", settings.path);
}

} // namespace velvora
