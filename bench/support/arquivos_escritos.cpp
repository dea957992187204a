/*
 * Picks a folder for the benchmark's output files, clears the disk state between rounds, and
 * compares the two files byte by byte. The memory folder is used only if it is a writable tmpfs;
 * an unreadable file reads as empty, which the comparison reports instead of taking as a match.
 */
#include "arquivos_escritos.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace velvora::bench {
namespace {

bool EmMemoria(const char* pasta)
{
    struct statfs sistema {};
    return statfs(pasta, &sistema) == 0 && sistema.f_type == TMPFS_MAGIC && QFileInfo(pasta).isWritable();
}

QByteArray Ler(const QString& caminho)
{
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

QByteArray LinhaEm(const QByteArray& bytes, qsizetype onde)
{
    // At 0 the search is skipped, since a start of -1 would mean the last byte. In "ab\ncd\n",
    // byte 4 gives start 3 and end 5, so "cd".
    const qsizetype inicio = onde == 0 ? 0 : bytes.lastIndexOf('\n', onde - 1) + 1;
    const qsizetype fim = bytes.indexOf('\n', onde);
    return bytes.mid(inicio, fim < 0 ? -1 : fim - inicio).trimmed();
}

} // namespace

QString ModeloDePasta(Arquivos onde)
{
    static const bool temMemoria = EmMemoria("/dev/shm");
    const QString pasta = onde == Arquivos::EmMemoria && temMemoria ? "/dev/shm" : QDir::tempPath();
    return pasta + "/velvora-bench-XXXXXX";
}

void PrepararRodada(benchmark::State& state, const QString& caminho)
{
    state.PauseTiming();
    QFile::remove(caminho);
    const QByteArray pasta = QFile::encodeName(QFileInfo(caminho).absolutePath());
    // The folder is opened because the file is already gone; syncfs takes any descriptor on the
    // file system.
    if (const int descritor = ::open(pasta.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); descritor >= 0) {
        ::syncfs(descritor);
        ::close(descritor);
    }
    state.ResumeTiming();
}

QString Diferenca(const QString& nosso, const QString& doPiso)
{
    const QByteArray a = Ler(nosso), b = Ler(doPiso);
    if (!a.isEmpty() && a == b)
        return {};
    if (a.isEmpty() || b.isEmpty())
        return QString("%1 is empty or could not be read").arg(a.isEmpty() ? nosso : doPiso);

    // When one file is a prefix of the other, this is the shorter one's length.
    const qsizetype onde = std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin();
    return QString("the floor's %1 differs from ours at byte %2 of %3, line %4:\n  ours:  %5\n  floor: %6")
        .arg(doPiso)
        .arg(onde)
        .arg(a.size())
        .arg(a.first(onde).count('\n') + 1)
        .arg(QString::fromLatin1(LinhaEm(a, onde)), QString::fromLatin1(LinhaEm(b, onde)));
}

} // namespace velvora::bench
