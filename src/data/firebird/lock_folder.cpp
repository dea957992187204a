#include "data/firebird/lock_folder.h"

#include "data/database_error.h"

#include <QDir>

#include <sys/stat.h>
#include <unistd.h>

namespace velvora::firebird {

void UsePrivateLockFolder()
{
    if (!qEnvironmentVariableIsEmpty("FIREBIRD_LOCK"))
        return;

    const QString folder = QDir::temp().filePath(QString("velvora-firebird-%1").arg(geteuid()));
    const QByteArray path = QFile::encodeName(folder);
    mkdir(path.constData(), S_IRWXU);

    // Anybody can write to the temporary folder, so what is found there must prove to be ours.
    struct stat found {};
    if (lstat(path.constData(), &found) != 0 || !S_ISDIR(found.st_mode) || found.st_uid != geteuid())
        throw DatabaseError("Não foi possível criar a pasta de bloqueios do banco de dados: " + folder);
    qputenv("FIREBIRD_LOCK", path);
}

} // namespace velvora::firebird
