#include "data/firebird/lock_folder.h"

#include "data/database_error.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace velvora::firebird {
namespace {

// Anybody can write to the temporary folder, so what is found there must prove to be ours.
QByteArray PrivateFolder(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    mkdir(path.constData(), S_IRWXU);
    struct stat found {};
    if (lstat(path.constData(), &found) != 0 || !S_ISDIR(found.st_mode) || found.st_uid != geteuid())
        throw DatabaseError("Não foi possível criar a pasta de bloqueios do banco de dados: " + folder);
    return path;
}

QString InstallationName(const QString& databaseFile)
{
    const QDir folder = QFileInfo(databaseFile).absoluteDir();
    const QString path = folder.exists() ? folder.canonicalPath() : folder.absolutePath();
    return QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
}

} // namespace

void UsePrivateLockFolder(const QString& databaseFile)
{
    if (!qEnvironmentVariableIsEmpty("FIREBIRD_LOCK"))
        return;
    const QString user = QDir::temp().filePath(QString("velvora-firebird-%1").arg(geteuid()));
    PrivateFolder(user);
    qputenv("FIREBIRD_LOCK", PrivateFolder(user + "/" + InstallationName(databaseFile)));
}

} // namespace velvora::firebird
