#include "data/create_database.h"

#include "base/arquivos.h"
#include "data/schema/ddl.h"
#include "data/schema/seeds.h"
#include "data/transaction.h"

#include <QFileInfo>
#include <QTemporaryDir>

namespace velvora {

namespace {

void CreateTables(Connection& db)
{
    Transaction transaction(db);
    for (const QString& statement : schema::CreateStatements())
        db.ExecuteDirect(statement);
    transaction.Commit();
}

void InsertSeeds(Connection& db)
{
    Transaction transaction(db);
    for (const schema::Seed& seed : schema::Seeds()) {
        const QString insert = seed.InsertStatement();
        for (const QStringList& row : seed.rows) {
            Params params;
            for (int i = 0; i < row.size(); ++i)
                params.push_back({seed.columns[i], row[i]});
            db.Execute(insert, params);
        }
    }
    transaction.Commit();
}

} // namespace

void CreateDatabase(const ConnectionSettings& settings)
{
    const QString failure = "Não foi possível criar o banco de dados " + settings.path;
    const QTemporaryDir workFolder(CriarPasta(QFileInfo(settings.path).absolutePath()) + "/criando-XXXXXX");
    if (!workFolder.isValid())
        throw DatabaseError(failure + ": " + workFolder.errorString());

    QFile draft(workFolder.filePath("novo.fdb"));
    {
        Connection db({draft.fileName(), settings.user, settings.password}, Connection::Mode::CreateEmpty);
        CreateTables(db);
        InsertSeeds(db);
        db.SetForcedWrites(true);
    }
    if (!draft.rename(settings.path))
        throw DatabaseError(failure + ": " + draft.errorString());
}

} // namespace velvora
