#include "data/create_database.h"

#include "base/arquivos.h"
#include "base/trava_de_arquivo.h"
#include "data/schema/ddl.h"
#include "data/schema/seeds.h"
#include "data/transaction.h"

#include <QDir>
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
    for (const schema::Seed& seed : schema::Seeds())
        InsertSeed(db, seed);
    transaction.Commit();
}

constexpr char workFolders[] = "criando-";

} // namespace

void InsertSeed(Connection& db, const schema::Seed& seed)
{
    const QString insert = seed.InsertStatement();
    for (const QStringList& row : seed.rows) {
        Params params;
        for (int i = 0; i < row.size(); ++i)
            params.push_back({seed.columns[i], row[i]});
        db.Execute(insert, params);
    }
}

void RemoveAbandonedCreations(const QString& folder)
{
    for (const QFileInfo& work :
         QDir(folder).entryInfoList({QString(workFolders) + "??????"}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        const TravaDeArquivo held(work.absoluteFilePath());
        if (held.Segura())
            QDir(work.absoluteFilePath()).removeRecursively();
    }
}

void CreateDatabase(const ConnectionSettings& settings)
{
    const QString failure = "Não foi possível criar o banco de dados " + settings.path;
    const QString folder = CriarPasta(QFileInfo(settings.path).absolutePath());
    RemoveAbandonedCreations(folder);
    const QTemporaryDir workFolder(folder + "/" + workFolders + "XXXXXX");
    if (!workFolder.isValid())
        throw DatabaseError(QString("%1: a pasta %2 não pode ser gravada. Dê permissão de gravação nela ao usuário do "
                                    "sistema, ou indique outra pasta.")
                                .arg(failure, folder));
    // Held until the file has its name, so that another start does not take the work for one that a kill left.
    const TravaDeArquivo working(workFolder.path());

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
