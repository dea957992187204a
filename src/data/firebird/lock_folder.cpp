#include "data/firebird/lock_folder.h"

#include "data/database_error.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velvora::firebird {
namespace {

// The file that an engine holds while it sets up its shared files.
constexpr char kStartFile[] = "fb_init";

// The folder that this program chose for its installation, beside FIREBIRD_LOCK, where the engine reads it. The
// processes that it starts inherit both, and one of them that opens another installation's database keeps that
// installation's locks, not its parent's: the engine's mutexes in those files do not survive a process killed while
// holding one, and a file is set up anew only once no process maps it, so a kill in a child would otherwise leave
// every later opening of the parent and of its children waiting for ever.
constexpr char kChosenFolder[] = "VELVORA_FIREBIRD_LOCK_CHOSEN";

// Anybody can write to the temporary folder, so what is found there must prove to be ours.
QByteArray PrivateFolder(const QString& folder, bool* made = nullptr)
{
    const QByteArray path = QFile::encodeName(folder);
    const bool making = mkdir(path.constData(), S_IRWXU) == 0;
    if (made)
        *made = making;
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

// Whether some engine holds the file locked: a running one holds its lock table, its monitoring and its trace files.
bool Held(const QString& file)
{
    const int descriptor = open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool held = flock(descriptor, LOCK_EX | LOCK_NB) != 0;
    close(descriptor);
    return held;
}

// An engine that starts writes its files and only then holds them: a folder touched lately may be one being set up.
constexpr int kQuietSecondsOfAnAbandonedFolder = 60 * 60;

// The times are compared as the system keeps them: a local time for each of thousands of files costs a look at the
// time zone each.
bool TouchedLately(const QDir& folder, const QStringList& files)
{
    const time_t since = time(nullptr) - kQuietSecondsOfAnAbandonedFolder;
    return std::ranges::any_of(files, [&](const QString& file) {
        struct stat found {};
        return stat(QFile::encodeName(folder.filePath(file)).constData(), &found) == 0 && found.st_mtime > since;
    });
}

// Each installation that is gone, a test's among them, leaves its folder behind: one that an engine has set up
// (it has fb_init), that nothing has touched for an hour and whose files no engine holds goes. A process that ends
// meanwhile stops at the next folder, and a later start looks again.
void RemoveAbandoned(const QDir& user, const QString& ours, const std::stop_token& ending)
{
    for (const QString& name : user.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        if (ending.stop_requested())
            return;
        QDir folder(user.filePath(name));
        const QStringList files = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
        const bool abandoned =
            files.contains(kStartFile) && !TouchedLately(folder, files) &&
            std::ranges::none_of(files, [&](const QString& file) { return Held(folder.filePath(file)); });
        if (name != ours && abandoned)
            folder.removeRecursively();
    }
}

// Whether a process other than this one holds the file, as the system's table of locks names each holder: this
// process's own engine takes and lets go the start's file again and again while it sets up, for longer on a busy
// machine. The file is known by its number, since some file systems (btrfs) number their devices in the table
// otherwise than for the file. Unknown where the table cannot be read.
std::optional<bool> HeldByAnotherProcess(const QByteArray& file)
{
    struct stat found {};
    QFile table("/proc/locks");
    if (stat(file.constData(), &found) != 0 || !table.open(QIODevice::ReadOnly))
        return std::nullopt;
    // "1: FLOCK  ADVISORY  WRITE 4999 fe:00:10954330 0 EOF"; a waiter's line has "->" after the number.
    const QByteArray inode = ':' + QByteArray::number(static_cast<qulonglong>(found.st_ino));
    const QByteArray ours = QByteArray::number(getpid());
    for (const QByteArray& line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 6 && fields[1] != "->" && fields[5].endsWith(inode) && fields[4] != ours)
            return true;
    }
    return false;
}

// The engine takes away the close-on-exec mark of each file that it opens, so every process started by one that has
// the engine loaded inherits that engine's hold of its shared files: kept open in a process of another installation,
// they stay set up, and a mutex that a killed process left held in them keeps every later opening waiting. Before
// anything runs, a process lets go every file of an engine that it was started holding in the folder of the engine's
// locks that its environment names; its own engine opens its own, in the folder that it then chooses.
void LetGoOfInheritedEngineFiles()
{
    const char* named = std::getenv("FIREBIRD_LOCK");
    char folder[PATH_MAX];
    if (!named || !*named || !realpath(named, folder))
        return;
    // The engine's files there are named fb_init, fb12_trace, fb_lock_... : what else the folder holds is not its own.
    const std::string inside = std::string(folder) + "/fb";
    DIR* descriptors = opendir("/proc/self/fd");
    if (!descriptors)
        return;
    std::vector<int> inherited;
    while (const dirent* entry = readdir(descriptors)) {
        char target[PATH_MAX];
        const std::string link = std::string("/proc/self/fd/") + entry->d_name;
        const ssize_t length = readlink(link.c_str(), target, sizeof target - 1);
        const int descriptor = std::atoi(entry->d_name);
        const std::string_view path(target, length > 0 ? size_t(length) : 0);
        if (descriptor != dirfd(descriptors) && path.starts_with(inside) &&
            path.find('/', inside.size()) == std::string_view::npos)
            inherited.push_back(descriptor);
    }
    closedir(descriptors);
    for (const int descriptor : inherited)
        close(descriptor);
}

[[maybe_unused]] const bool lettingGo = (LetGoOfInheritedEngineFiles(), true);

// Held shared by every process of this program that uses the installation's folder, for as long as it runs, and
// exclusive by one that starts while it looks through what is there. Not an engine's file: its name is not theirs.
constexpr char kInUseFile[] = "velvora_em_uso";

// A process killed while its engine set up or changed its shared files leaves them behind, and the engine of the next
// start may take them as they are, a mutex in them held by a thread that is gone, and wait for it for ever. A start
// that finds no other process of this program in the folder removes every file of an engine that no process holds, so
// that its engine sets up its own; what a running engine holds stays, and with another process of ours running nothing
// is removed. The hold is kept until the process ends.
void RemoveEngineFilesOfProcessesThatAreGone(const QByteArray& folder)
{
    const int inUse = open((folder + '/' + kInUseFile).constData(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (inUse < 0)
        return;
    if (flock(inUse, LOCK_EX | LOCK_NB) == 0) {
        const QDir files(QFile::decodeName(folder));
        for (const QString& name : files.entryList({"fb*"}, QDir::Files | QDir::Hidden | QDir::System))
            if (const QString file = files.filePath(name); !Held(file))
                unlink(QFile::encodeName(file).constData());
    }
    // Another start holds it exclusive only while it looks through the folder. Letting go of the exclusive hold before
    // taking the shared one leaves nothing for a start in between to remove: this process's engine has opened nothing.
    while (flock(inUse, LOCK_SH) != 0 && errno == EINTR) {
    }
}

} // namespace

void UsePrivateLockFolder(const QString& databaseFile)
{
    // The engine reads the folder at its first use, so the process's first database names it.
    static std::once_flag chosen;
    std::call_once(chosen, [&] {
        const QByteArray named = qgetenv("FIREBIRD_LOCK");
        if (!named.isEmpty() && named != qgetenv(kChosenFolder))
            return;
        const QString user = QDir::temp().filePath(QString("velvora-firebird-%1").arg(geteuid()));
        PrivateFolder(user);
        const QString ours = InstallationName(databaseFile);
        bool made = false;
        const QByteArray folder = PrivateFolder(user + "/" + ours, &made);
        qputenv("FIREBIRD_LOCK", folder);
        qputenv(kChosenFolder, folder);
        RemoveEngineFilesOfProcessesThatAreGone(folder);
        // The others are looked through by the start that makes a folder: that of a new installation, or the first
        // since the temporary folder was emptied. Where tests have run there are thousands, and the engine needs none
        // of them to start: they are looked through beside it, and a process that ends first waits for no more than
        // the folder in hand.
        if (!made)
            return;
        static const std::jthread tidying([user, ours](const std::stop_token& ending) {
            // Nor does it take the processor from the start on a busy machine: the niceness is the thread's own.
            setpriority(PRIO_PROCESS, 0, 19);
            RemoveAbandoned(QDir(user), ours, ending);
        });
    });
}

bool EngineStartHeld()
{
    const QString folder = qEnvironmentVariable("FIREBIRD_LOCK");
    if (folder.isEmpty())
        return false;
    const QByteArray file = QFile::encodeName(folder + "/" + kStartFile);
    const int descriptor = open(file.constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    // A shared hold conflicts only with the exclusive one of an engine that sets up; it is let go at once.
    const bool held = flock(descriptor, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(descriptor);
    return held && HeldByAnotherProcess(file).value_or(true);
}

QString EngineStartHeldMessage()
{
    return QString("Outro programa está prendendo o motor do banco de dados desta instalação, e o banco de dados só "
                   "abre quando ele o soltar.\n\n"
                   "Feche os outros programas que usam este banco de dados (outra cópia do Velvora, gbak, isql-fb). "
                   "Se algum deles não responder, encerre-o pelo gerenciador de tarefas ou reinicie o computador. "
                   "A abertura continua sozinha assim que o motor for solto.\n\n"
                   "Pasta de bloqueios do motor: %1")
        .arg(QDir::toNativeSeparators(qEnvironmentVariable("FIREBIRD_LOCK")));
}

} // namespace velvora::firebird
