#include "data/work_folder.h"

#include "base/arquivos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace velvora {

namespace {

// The file in each work folder that tells it for the program's, and for which database.
constexpr char mark[] = "velvora-trabalho";
constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// A disk that has no way to sync is no failure; one that fails to is.
bool SyncDescriptor(int descriptor)
{
    errno = 0;
    return fsync(descriptor) == 0 || errno == EINVAL || errno == ENOTSUP || errno == ENOSYS;
}

bool Sync(const QString& path)
{
    const int descriptor = open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = SyncDescriptor(descriptor);
    const int cause = errno;
    close(descriptor);
    errno = cause;
    return synced;
}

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

QString UserName(uid_t user)
{
    const passwd* found = getpwuid(user);
    return found ? QString::fromLocal8Bit(found->pw_name) : QString::number(user);
}

QString GroupName(gid_t group)
{
    const struct group* found = getgrgid(group);
    return found ? QString::fromLocal8Bit(found->gr_name) : QString::number(group);
}

// Whether `user`, or a group that it is of, is `group`. A user that the system has no account for may be of any group,
// for all that can be told: the file's permissions are then taken at their word.
bool IsOfGroup(uid_t user, gid_t group)
{
    const passwd* found = getpwuid(user);
    if (!found)
        return true;
    if (found->pw_gid == group)
        return true;
    int count = 64;
    std::vector<gid_t> groups(static_cast<size_t>(count));
    if (getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) < 0) {
        groups.resize(size_t(count));
        if (getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) < 0)
            return false;
    }
    return std::find(groups.begin(), groups.begin() + count, group) != groups.begin() + count;
}

// Whether the owner of the file `from`, described by `status`, could still read and write it were it another user's:
// as one of its group, as a user or group named in its ACL, or as anyone.
bool ReachesAsAnother(int from, const struct stat& status)
{
    constexpr unsigned readWrite = 6;
    const uid_t owner = status.st_uid;
    // The ACL as the system keeps it: a version, then entries of a tag, the permissions and whom they name.
    std::vector<char> acl(4096);
    const ssize_t size = fgetxattr(from, "system.posix_acl_access", acl.data(), acl.size());
    if (size < 4) {
        const unsigned reach = IsOfGroup(owner, status.st_gid) ? (status.st_mode >> 3) & 7 : status.st_mode & 7;
        return (reach & readWrite) == readWrite;
    }
    enum : quint16 { userEntry = 2, groupOwnerEntry = 4, groupEntry = 8, maskEntry = 0x10, otherEntry = 0x20 };
    unsigned mask = 7, named = 0, groups = 0, other = 0;
    bool namedFound = false, groupFound = false;
    for (ssize_t at = 4; at + 8 <= size; at += 8) {
        quint16 tag = 0, permissions = 0;
        quint32 id = 0;
        std::memcpy(&tag, acl.data() + at, 2);
        std::memcpy(&permissions, acl.data() + at + 2, 2);
        std::memcpy(&id, acl.data() + at + 4, 4);
        if (tag == maskEntry)
            mask = permissions;
        else if (tag == otherEntry)
            other = permissions;
        else if (tag == userEntry && id == owner) {
            named = permissions;
            namedFound = true;
        } else if ((tag == groupOwnerEntry && IsOfGroup(owner, status.st_gid)) ||
                   (tag == groupEntry && IsOfGroup(owner, gid_t(id)))) {
            groups |= permissions;
            groupFound = true;
        }
    }
    const unsigned reach = namedFound ? named & mask : groupFound ? groups & mask : other;
    return (reach & readWrite) == readWrite;
}

// What to do about the system's `cause`.
QString Advice(int cause)
{
    switch (cause) {
    case ENOSPC:
    case EDQUOT: return "Libere espaço nesse disco e abra o programa de novo.";
    case EIO:
        return "Verifique o disco e a sua conexão (o cabo, ou a rede quando a pasta é de outro computador) e abra o "
               "programa de novo.";
    case EACCES:
    case EPERM:
        return "Dê ao usuário do sistema permissão de gravação na pasta e no arquivo do banco de dados, ou abra o "
               "programa com o usuário dono deles.";
    case EROFS: return "Monte o disco para gravação, ou mude o banco de dados para outro, e abra o programa de novo.";
    case EXDEV:
        return "A pasta do banco de dados deve estar num só disco: verifique como ela está montada e abra o programa "
               "de novo.";
    case EMFILE:
    case ENFILE: return "Feche outros programas e abra este de novo.";
    default: return "Verifique o disco do banco de dados e abra o programa de novo.";
    }
}

DatabaseError::Cause CauseOf(int cause)
{
    switch (cause) {
    case ENOSPC:
    case EDQUOT: return DatabaseError::Cause::DiskFull;
    case EIO: return DatabaseError::Cause::WriteFailed;
    default: return DatabaseError::Cause::Other;
    }
}

// Gives the new file `to` the extended attributes of `from`, the ACL among them. False, with the error in `refused`,
// for one that the copy cannot have; an attribute that the system gives the copy of its own, and with the same value,
// is had.
bool CopyAttributes(int from, int to, const QString& file, const QString& failure,
                    std::optional<DatabaseError>& refused)
{
    const auto failed = [&](const QString& what) {
        refused = WorkFolder::SystemFailure(failure, what, errno);
        return false;
    };
    ssize_t size = flistxattr(from, nullptr, 0);
    if (size < 0)
        return errno == ENOTSUP || failed("os atributos do banco de dados não puderam ser lidos");
    std::vector<char> names(size_t(size) + 1);
    size = flistxattr(from, names.data(), names.size());
    if (size < 0)
        return failed("os atributos do banco de dados não puderam ser lidos");
    for (const char* name = names.data(); name < names.data() + size; name += std::strlen(name) + 1) {
        const ssize_t length = fgetxattr(from, name, nullptr, 0);
        std::vector<char> value(size_t(std::max<ssize_t>(length, 0)) + 1);
        const ssize_t read = length < 0 ? -1 : fgetxattr(from, name, value.data(), value.size());
        if (read < 0)
            return failed(QString("o atributo %1 do banco de dados não pôde ser lido").arg(name));
        if (fsetxattr(to, name, value.data(), size_t(read), 0) == 0)
            continue;
        const int cause = errno;
        std::vector<char> had(value.size());
        if (fgetxattr(to, name, had.data(), had.size()) == read &&
            std::equal(had.begin(), had.begin() + read, value.begin()))
            continue;
        if ((cause == EPERM || cause == EACCES) && std::strncmp(name, "security.", 9) == 0) {
            refused = DatabaseError(
                QString("%1: o banco de dados tem o atributo %2, que só o administrador do sistema (root) pode dar a "
                        "um arquivo, e o arquivo novo %3 não pôde recebê-lo. Abra o programa uma vez com o usuário "
                        "root para que ele atualize o banco de dados, ou peça ao administrador que retire esse "
                        "atributo do banco de dados (setfattr -x %2), e abra o programa de novo.")
                    .arg(failure, QString::fromLocal8Bit(name), file));
            return false;
        }
        errno = cause;
        return failed(QString("o arquivo novo %1 não pôde receber o atributo %2 que o banco de dados tem")
                          .arg(file, QString::fromLocal8Bit(name)));
    }
    return true;
}

// Gives `file` what `target` has of its owner, group, mode, ACL and extended attributes. The mode is given last, for a
// change of owner takes the set-id bits away.
void TakeAfter(const QString& file, const QString& target, const QString& failure)
{
    const Descriptor from(open(QFile::encodeName(target).constData(), O_RDONLY | O_CLOEXEC));
    struct stat original {};
    if (from < 0 || fstat(from, &original) != 0)
        throw WorkFolder::SystemFailure(failure, QString("o arquivo %1 não pôde ser lido").arg(target), errno);
    const Descriptor to(open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC));
    struct stat made {};
    if (to < 0 || fstat(to, &made) != 0)
        throw WorkFolder::SystemFailure(failure, QString("o arquivo novo %1 não pôde ser aberto").arg(file), errno);
    // Only the system's administrator gives a file to another user; a member of the group gives it the group.
    if ((made.st_uid != original.st_uid || made.st_gid != original.st_gid) &&
        fchown(to, original.st_uid, original.st_gid) != 0 &&
        (errno != EPERM || (made.st_gid != original.st_gid && fchown(to, uid_t(-1), original.st_gid) != 0))) {
        const int cause = errno;
        if (cause == EPERM)
            throw DatabaseError(
                QString("%1: o arquivo novo não pôde ficar com o grupo %2, que o banco de dados %3 tem, "
                        "porque o usuário %4 do sistema não é desse grupo. Abra o programa com um "
                        "usuário do grupo %2, ou com o usuário %5, dono do banco de dados.")
                    .arg(failure, GroupName(original.st_gid), target, UserName(geteuid()), UserName(original.st_uid)));
        throw WorkFolder::SystemFailure(
            failure, QString("o arquivo novo %1 não pôde ficar com o dono e o grupo do banco de dados").arg(file),
            cause);
    }
    // The new file is this user's: the one who owned the database must still reach it through its group or its ACL.
    if (fstat(to, &made) == 0 && made.st_uid != original.st_uid && !ReachesAsAnother(from, original))
        throw DatabaseError(
            QString("%1: o arquivo novo ficaria com o dono %2, e não com %3, dono do banco de dados %4, porque só o "
                    "administrador do sistema dá um arquivo a outro usuário; e o usuário %3, que o grupo %5 e as "
                    "permissões do arquivo não deixam ler e gravar, não abriria mais o banco de dados. Abra o "
                    "programa uma vez com o usuário %3, ou ponha %3 no grupo %5, e abra o programa de novo.")
                .arg(failure, UserName(made.st_uid), UserName(original.st_uid), target, GroupName(original.st_gid)));
    std::optional<DatabaseError> refused;
    if (!CopyAttributes(from, to, file, failure, refused))
        throw *refused;
    if (fchmod(to, original.st_mode & 07777) != 0)
        throw WorkFolder::SystemFailure(
            failure, QString("o arquivo novo %1 não pôde ficar com as permissões do banco de dados").arg(file), errno);
}

// The six letters after `prefix`, as the program makes them.
bool IsWorkName(const QString& name, const QString& prefix)
{
    static const QRegularExpression six("^[A-Za-z0-9]{6}$");
    return name.startsWith(prefix) && six.match(name.mid(prefix.size())).hasMatch();
}

// What the mark of a work folder for `database` holds.
QByteArray MarkText(const QString& database)
{
    return QString("banco=%1\nprocesso=%2\n")
        .arg(QFileInfo(database).absoluteFilePath())
        .arg(QCoreApplication::applicationPid())
        .toUtf8();
}

// What the mark of `work` says of it.
enum class Marked {
    Not,     // it names no database of `folder`, or there is none: someone else's folder
    Whole,   // it names a database of `folder`
    Partial, // a run killed as it wrote the mark left it empty, or only the start of what it names in `folder`
};

Marked MarkOf(const QString& work, const QString& folder)
{
    QFile file(work + "/" + mark);
    if (!file.open(QIODevice::ReadOnly))
        return Marked::Not;
    const QByteArray text = file.read(8192);
    const qsizetype lineEnd = text.indexOf('\n');
    const QString line = QString::fromUtf8(lineEnd < 0 ? text : text.first(lineEnd));
    if (lineEnd >= 0)
        return line.startsWith("banco=") &&
                       QFileInfo(line.mid(6)).absoluteDir() == QDir(QFileInfo(folder).absoluteFilePath())
                   ? Marked::Whole
                   : Marked::Not;
    // The mark is written whole in one call, before anything else goes into the folder.
    const QString begun = "banco=" + QFileInfo(folder).absoluteFilePath() + "/";
    return begun.startsWith(line) || (line.startsWith(begun) && !line.mid(begun.size()).contains('/')) ? Marked::Partial
                                                                                                       : Marked::Not;
}

// Removes the work folder `path`: all it holds before its mark, so that a run killed meanwhile leaves a folder that
// the next start still tells for the program's.
void RemoveWork(const QString& path)
{
    QDir work(path);
    for (const QFileInfo& entry :
         work.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (entry.fileName() == mark)
            continue;
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.absoluteFilePath()).removeRecursively();
        else
            QFile::remove(entry.absoluteFilePath());
    }
    // A copy whose removal the folder has not recorded yet would be left unmarked by a power cut after the mark's.
    Sync(path);
    QFile::remove(work.filePath(mark));
    QDir().rmdir(path);
}

} // namespace

WorkFolder::WorkFolder(const QString& folder, const QString& prefix, const QString& database, const QString& failure)
    : failure_(failure)
{
    QString path;
    for (int tries = 0;; ++tries) {
        QString name = prefix;
        for (int i = 0; i < 6; ++i)
            name += QChar(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
        path = folder + "/" + name;
        if (mkdir(QFile::encodeName(path).constData(), 0700) == 0)
            break;
        if (errno != EEXIST || tries == 100) {
            if (errno == EACCES || errno == EPERM || errno == EROFS)
                throw FolderNotWritable(failure, folder);
            throw SystemFailure(failure, QString("a pasta de trabalho não pôde ser criada em %1").arg(folder), errno);
        }
    }
    path_ = path;
    held_ = std::make_unique<TravaDeArquivo>(path_);
    // The mark is on the disk, and its name in the folder, before anything else is written in it: a folder that a
    // power cut leaves holding a copy holds the mark too.
    const QByteArray text = MarkText(database);
    int cause = held_->Segura() ? 0 : held_->Causa();
    if (cause == 0) {
        const Descriptor marked(
            open(QFile::encodeName(FilePath(mark)).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (marked < 0 || write(marked, text.constData(), size_t(text.size())) != text.size() ||
            !SyncDescriptor(marked) || !Sync(path_))
            cause = errno == 0 ? EIO : errno;
    }
    if (cause != 0) {
        RemoveWork(path_);
        throw SystemFailure(failure, QString("a pasta de trabalho %1 não pôde ser preparada").arg(path_), cause);
    }
}

WorkFolder::~WorkFolder()
{
    RemoveWork(path_);
}

DatabaseError WorkFolder::FolderNotWritable(const QString& failure, const QString& folder)
{
    return DatabaseError(QString("%1: a pasta %2 não pode ser gravada. Dê permissão de gravação nela ao usuário do "
                                 "sistema, ou indique outra pasta.")
                             .arg(failure, folder));
}

DatabaseError WorkFolder::SystemFailure(const QString& failure, const QString& what, int cause)
{
    return DatabaseError(QString("%1: %2 (%3). %4").arg(failure, what, CausaDoSistema(cause), Advice(cause)),
                         CauseOf(cause));
}

void WorkFolder::CopyIn(const QString& source, const QString& name, const std::function<void(qint64)>& copied) const
{
    qint64 done = 0;
    const QString target = FilePath(name);
    const auto failure = [&](const char* what, const QString& file) {
        return SystemFailure(failure_, QString(what).arg(file), errno);
    };
    const Descriptor from(open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC));
    if (from < 0)
        throw failure("o arquivo %1 não pôde ser aberto para a cópia", source);
    // Only this process's user reaches the copy until it takes what the database has, as it is delivered.
    const Descriptor to(open(QFile::encodeName(target).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (to < 0)
        throw failure("a cópia %1 não pôde ser criada", target);
    std::vector<char> buffer(1 << 20);
    for (;;) {
        const ssize_t read = ::read(from, buffer.data(), buffer.size());
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            throw failure("o arquivo %1 não pôde ser lido", source);
        if (read == 0)
            return;
        for (ssize_t written = 0; written < read;) {
            const ssize_t bytes = write(to, buffer.data() + written, size_t(read - written));
            if (bytes < 0 && errno == EINTR)
                continue;
            if (bytes == 0)
                errno = ENOSPC;
            if (bytes <= 0)
                throw failure("a cópia %1 não pôde ser gravada", target);
            written += bytes;
        }
        done += read;
        if (copied)
            copied(done);
    }
}

void WorkFolder::Deliver(const QString& name, const QString& target) const
{
    const QString file = FilePath(name);
    if (QFileInfo::exists(target))
        TakeAfter(file, target, failure_);
    if (!Sync(file))
        throw SystemFailure(failure_, QString("o arquivo %1 não pôde ser gravado no disco").arg(file), errno);
    if (rename(QFile::encodeName(file).constData(), QFile::encodeName(target).constData()) != 0)
        throw SystemFailure(failure_, QString("o arquivo %1 não pôde tomar o lugar de %2").arg(file, target), errno);
    // The new name is an entry of the folder, which holds it only once the folder is written.
    Sync(QFileInfo(target).absolutePath());
}

void WorkFolder::RemoveAbandoned(const QString& folder, const QString& prefix)
{
    for (const QFileInfo& work : QDir(folder).entryInfoList({prefix + "*"}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!IsWorkName(work.fileName(), prefix))
            continue;
        const TravaDeArquivo held(work.absoluteFilePath());
        if (!held.Segura())
            continue;
        // A run killed as it made the folder left it empty, or holding no more than the start of its mark, and
        // removing that loses nothing of anyone's.
        switch (MarkOf(work.absoluteFilePath(), folder)) {
        case Marked::Whole: RemoveWork(work.absoluteFilePath()); break;
        case Marked::Partial:
            if (QDir(work.absoluteFilePath())
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot) ==
                QStringList{mark})
                RemoveWork(work.absoluteFilePath());
            break;
        case Marked::Not: QDir().rmdir(work.absoluteFilePath()); break;
        }
    }
}

} // namespace velvora
