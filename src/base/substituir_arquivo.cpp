#include "base/substituir_arquivo.h"

#if defined(Q_OS_UNIX)

#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace velvora {
namespace {

/// The failure of the call just made, told of the file asked for rather than of its draft.
ErroDeArquivo Falha(const char* acao, const QString& caminho)
{
    const QString causa = CausaDoSistema(errno);
    return ErroDeArquivo(acao, caminho, causa.isEmpty() ? "erro desconhecido" : causa);
}

/// The new content under a name of its own beside the file, so that the rename that ends the work stays on one disk.
/// It goes away with everything it holds unless it has taken the file's name.
class Rascunho {
public:
    Rascunho(const QByteArray& arquivo, mode_t permissoes, const QString& caminho)
    {
        static constexpr char letras[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        for (int tentativa = 0; tentativa < 100; ++tentativa) {
            nome_ = arquivo + '.';
            for (int i = 0; i < 6; ++i)
                nome_ += letras[QRandomGenerator::global()->bounded(int(sizeof letras - 1))];
            descritor_ = open(nome_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissoes);
            if (descritor_ >= 0 || errno != EEXIST)
                break;
        }
        if (descritor_ < 0)
            throw Falha("criar", caminho);
    }
    Rascunho(const Rascunho&) = delete;
    Rascunho& operator=(const Rascunho&) = delete;
    ~Rascunho()
    {
        if (descritor_ >= 0)
            close(descritor_);
        if (!nome_.isEmpty())
            unlink(nome_.constData());
    }

    int Descritor() const { return descritor_; }

    bool Escrever(QByteArrayView conteudo) const
    {
        for (qsizetype escritos = 0; escritos < conteudo.size();) {
            const ssize_t bytes = write(descritor_, conteudo.data() + escritos, size_t(conteudo.size() - escritos));
            if (bytes < 0 && errno == EINTR)
                continue;
            if (bytes <= 0)
                return false;
            escritos += bytes;
        }
        return true;
    }

    /// A disk that has no way to sync a file is no failure; one that fails to is.
    bool Sincronizar() const
    {
#if defined(__linux__)
        const int resultado = fdatasync(descritor_);
#else
        const int resultado = fsync(descritor_);
#endif
        return resultado == 0 || errno == EINVAL || errno == ENOTSUP || errno == ENOSYS;
    }

    bool Fechar()
    {
        return close(std::exchange(descritor_, -1)) == 0;
    }

    bool TomarONome(const QByteArray& arquivo)
    {
        if (rename(nome_.constData(), arquivo.constData()) != 0)
            return false;
        nome_.clear();
        return true;
    }

private:
    QByteArray nome_;
    int descritor_ = -1;
};

} // namespace

bool SubstituirArquivo(const QString& caminho, QByteArrayView conteudo, Acesso acesso)
{
    if (caminho.isEmpty())
        return false;
    const QByteArray arquivo = QFile::encodeName(caminho);
    struct stat atual {};
    const bool existe = lstat(arquivo.constData(), &atual) == 0;
    if (existe && !S_ISREG(atual.st_mode))
        return false;
    errno = 0;
    // A file that may not be written is not replaced, though its folder would let it be.
    if (existe && access(arquivo.constData(), W_OK) != 0)
        throw Falha("criar", caminho);

    // A draft that replaces a file is the owner's alone until it takes that file's permissions; a new file is made as
    // any other, under the process's mask.
    Rascunho rascunho(arquivo, existe || acesso == Acesso::SomenteDono ? 0600 : 0666, caminho);
    if (acesso == Acesso::SomenteDono) {
        if (fchmod(rascunho.Descritor(), S_IRUSR | S_IWUSR) != 0)
            throw Falha("proteger", caminho);
    } else if (existe) {
        // The old file's permissions; a disk that keeps none (FAT) refuses them, and the file is saved all the same.
        fchmod(rascunho.Descritor(), atual.st_mode & 0777);
    }
    errno = 0;
    if (!rascunho.Escrever(conteudo) || !rascunho.Sincronizar() || !rascunho.Fechar() || !rascunho.TomarONome(arquivo))
        throw Falha("gravar", caminho);
    return true;
}

} // namespace velvora

#else

namespace velvora {

bool SubstituirArquivo(const QString&, QByteArrayView, Acesso)
{
    return false;
}

} // namespace velvora

#endif
