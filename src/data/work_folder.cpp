#include "data/work_folder.h"

#include "base/arquivos.h"
#include "data/database_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <vector>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace velvora {

namespace {

#if defined(Q_OS_UNIX)
// A disk that has no way to sync is no failure; one that fails to is.
bool Sync(const QString& path)
{
    const int descriptor = open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = fsync(descriptor) == 0 || errno == EINVAL || errno == ENOTSUP || errno == ENOSYS;
    const int cause = errno;
    close(descriptor);
    errno = cause;
    return synced;
}

// Gives `file` the name `target`, replacing what held it in one step: whoever opens `target` finds the old file or the
// new one, never neither. False, with the cause in errno, when the system refuses.
bool Replace(const QString& file, const QString& target)
{
    return rename(QFile::encodeName(file).constData(), QFile::encodeName(target).constData()) == 0;
}
#else
bool Sync(const QString&)
{
    return true;
}

// A system whose rename keeps a name that is taken refuses here, and the old file stays.
bool Replace(const QString& file, const QString& target)
{
    return std::rename(QFile::encodeName(file).constData(), QFile::encodeName(target).constData()) == 0;
}
#endif

#if defined(Q_OS_UNIX)
// The file's descriptor, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor()
    {
        if (descriptor_ >= 0)
            close(descriptor_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    operator int() const { return descriptor_; }

private:
    int descriptor_;
};
#endif

} // namespace

#if defined(Q_OS_UNIX)
void WorkFolder::CopyIn(const QString& source, const QString& name) const
{
    const auto failure = [&](const QString& file) {
        const int cause = errno;
        return DatabaseError(
            QString("%1: o arquivo %2 não pôde ser copiado: %3").arg(failure_, file, CausaDoSistema(cause)),
            cause == ENOSPC ? DatabaseError::Cause::DiskFull : DatabaseError::Cause::Other);
    };
    const Descriptor from(open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (from < 0 || fstat(from, &status) != 0)
        throw failure(source);
    const QString target = FilePath(name);
    const Descriptor to(
        open(QFile::encodeName(target).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, status.st_mode & 0777));
    if (to < 0)
        throw failure(target);
    std::vector<char> buffer(1 << 20);
    for (;;) {
        const ssize_t read = ::read(from, buffer.data(), buffer.size());
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            throw failure(source);
        if (read == 0)
            return;
        for (ssize_t written = 0; written < read;) {
            const ssize_t bytes = write(to, buffer.data() + written, size_t(read - written));
            if (bytes < 0 && errno == EINTR)
                continue;
            if (bytes <= 0)
                throw failure(target);
            written += bytes;
        }
    }
}
#else
void WorkFolder::CopyIn(const QString& source, const QString& name) const
{
    if (!QFile::copy(source, FilePath(name)))
        throw DatabaseError(QString("%1: o arquivo %2 não pôde ser copiado.").arg(failure_, source));
}
#endif

WorkFolder::WorkFolder(const QString& folder, const QString& prefix, const QString& failure)
    : folder_(folder + "/" + prefix + "XXXXXX"), held_(folder_.path()), failure_(failure)
{
    if (!folder_.isValid() || !held_.Segura())
        throw FolderNotWritable(failure, folder);
}

DatabaseError WorkFolder::FolderNotWritable(const QString& failure, const QString& folder)
{
    return DatabaseError(QString("%1: a pasta %2 não pode ser gravada. Dê permissão de gravação nela ao usuário do "
                                 "sistema, ou indique outra pasta.")
                             .arg(failure, folder));
}

void WorkFolder::Deliver(const QString& name, const QString& target) const
{
    const QString file = FilePath(name);
    if (!Sync(file))
        throw DatabaseError(
            QString("%1: o arquivo %2 não pôde ser gravado no disco: %3").arg(failure_, file, CausaDoSistema(errno)));
    if (!Replace(file, target))
        throw DatabaseError(QString("%1: %2").arg(failure_, CausaDoSistema(errno)));
    // The new name is an entry of the folder, which holds it only once the folder is written.
    Sync(QFileInfo(target).absolutePath());
}

void WorkFolder::RemoveAbandoned(const QString& folder, const QString& prefix)
{
    for (const QFileInfo& work : QDir(folder).entryInfoList({prefix + "??????"}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        const TravaDeArquivo held(work.absoluteFilePath());
        if (held.Segura())
            QDir(work.absoluteFilePath()).removeRecursively();
    }
}

} // namespace velvora
