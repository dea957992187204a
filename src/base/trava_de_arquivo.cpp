/*
 * Takes and probes exclusive `flock` locks, which belong to the opened file and not to the
 * process, so that a second opening of the same path is refused even within one process.
 */
#include "base/trava_de_arquivo.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace velvora {
namespace {

int Abrir(const QString& caminho)
{
    const QByteArray nome = QFile::encodeName(caminho);
    // A folder opens only to be read; a file is made when missing, and never cut.
    if (QFileInfo(caminho).isDir())
        return open(nome.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return open(nome.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
}

} // namespace

TravaDeArquivo::TravaDeArquivo(const QString& caminho) : descritor_(Abrir(caminho))
{
    segura_ = descritor_ >= 0 && flock(descritor_, LOCK_EX | LOCK_NB) == 0;
    // The `&&` stops at the first failure, so errno tells of the opening or of the lock, whichever
    // failed.
    causa_ = segura_ ? 0 : errno;
}

TravaDeArquivo::~TravaDeArquivo()
{
    if (descritor_ >= 0)
        close(descritor_);
}

bool TravaDeArquivo::EmUso(const QString& caminho)
{
    const QByteArray nome = QFile::encodeName(caminho);
    // Opened without O_CREAT, so that asking about a missing file does not make it.
    const int descritor =
        open(nome.constData(), (QFileInfo(caminho).isDir() ? O_RDONLY | O_DIRECTORY : O_RDONLY) | O_CLOEXEC);
    if (descritor < 0)
        return false;
    const bool emUso = flock(descritor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(descritor);
    return emUso;
}

} // namespace velvora
