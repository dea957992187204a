// Where a file's new content takes its name, with the system's own calls: QSaveFile needs seventeen of them for a save
// (a driver that saves its state after each item of a coupon spent some 40% of the coupon there), and carries on when
// a sync fails.
#include "base/arquivos.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>

#if defined(Q_OS_UNIX)

#include <QRandomGenerator>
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

/// A disk that has no way to sync is no failure; one that fails to is.
bool Sincronizou(int resultado)
{
    return resultado == 0 || errno == EINVAL || errno == ENOTSUP || errno == ENOSYS;
}

bool SincronizarArquivo(int descritor)
{
#if defined(__linux__)
    return Sincronizou(fdatasync(descritor));
#else
    return Sincronizou(fsync(descritor));
#endif
}

QByteArray PastaDe(const QByteArray& arquivo)
{
    const qsizetype barra = arquivo.lastIndexOf('/');
    return barra < 0 ? QByteArray(".") : barra == 0 ? QByteArray("/") : arquivo.left(barra);
}

/// So that the folder's list of names, which a rename changes, is on the disk too. A folder that the user may write
/// but not list cannot be opened to be synced, which is no failure of the disk's.
bool SincronizarPasta(const QByteArray& arquivo)
{
    const int pasta = open(PastaDe(arquivo).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (pasta < 0)
        return errno == EACCES;
    const bool sincronizou = Sincronizou(fsync(pasta));
    const int erro = errno;
    close(pasta);
    errno = erro;
    return sincronizou;
}

/// Renames `de` over `para` and syncs the folder. Where the sync fails, a file that was new goes back to its draft's
/// name, so that nothing stands under a name that the disk may lose; an older file that it replaced is gone already.
bool DarONome(const QByteArray& de, const QByteArray& para, bool substitui)
{
    if (rename(de.constData(), para.constData()) != 0)
        return false;
    if (SincronizarPasta(para))
        return true;
    const int erro = errno;
    if (!substitui)
        rename(para.constData(), de.constData());
    errno = erro;
    return false;
}

/// The target that a link names, which is what is replaced: the link stays a link.
QString Alvo(const QString& caminho)
{
    const QFileInfo info(caminho);
    if (!info.isSymLink())
        return caminho;
    const QString alvo = info.canonicalFilePath();
    return alvo.isEmpty() ? info.symLinkTarget() : alvo;
}

} // namespace

class Rascunho {
public:
    Rascunho(const QString& caminho, Acesso acesso) : caminho_(caminho), arquivo_(QFile::encodeName(Alvo(caminho)))
    {
        errno = arquivo_.isEmpty() ? ENOENT : 0;
        existe_ = errno == 0 && stat(arquivo_.constData(), &atual_) == 0;
        if (existe_ && S_ISDIR(atual_.st_mode))
            errno = EISDIR;
        // A file that may not be written is not replaced, though its folder would let it be.
        if (arquivo_.isEmpty() || errno == EISDIR || (existe_ && access(arquivo_.constData(), W_OK) != 0))
            throw Falha("criar", caminho_);
        // A draft that replaces a file is the owner's alone until it takes that file's permissions; a new file is made
        // as any other, under the process's mask.
        Criar(existe_ || acesso == Acesso::SomenteDono ? 0600 : 0666);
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

    void Proteger(Acesso acesso) const
    {
        if (acesso == Acesso::SomenteDono) {
            if (fchmod(descritor_, S_IRUSR | S_IWUSR) != 0)
                throw Falha("proteger", caminho_);
        } else if (existe_) {
            // The old file's permissions; a disk that keeps none (FAT) refuses them, and the file is saved all the
            // same.
            fchmod(descritor_, atual_.st_mode & 0777);
        }
    }

    void Escrever(QByteArrayView conteudo) const
    {
        errno = 0;
        for (qsizetype escritos = 0; escritos < conteudo.size();) {
            const ssize_t bytes = write(descritor_, conteudo.data() + escritos, size_t(conteudo.size() - escritos));
            if (bytes < 0 && errno == EINTR)
                continue;
            if (bytes <= 0)
                throw Falha("gravar", caminho_);
            escritos += bytes;
        }
    }

    void Publicar()
    {
        errno = 0;
        if (!SincronizarArquivo(descritor_) || close(std::exchange(descritor_, -1)) != 0 ||
            !DarONome(nome_, arquivo_, existe_))
            throw Falha("gravar", caminho_);
        nome_.clear();
    }

private:
    void Criar(mode_t permissoes)
    {
        static constexpr char letras[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        for (int tentativa = 0; tentativa < 100; ++tentativa) {
            nome_ = arquivo_ + '.';
            for (int i = 0; i < 6; ++i)
                nome_ += letras[QRandomGenerator::global()->bounded(int(sizeof letras - 1))];
            descritor_ = open(nome_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissoes);
            if (descritor_ >= 0 || errno != EEXIST)
                break;
        }
        if (descritor_ < 0) {
            nome_.clear();
            throw Falha("criar", caminho_);
        }
    }

    const QString caminho_;
    const QByteArray arquivo_;
    QByteArray nome_;
    int descritor_ = -1;
    bool existe_ = false;
    struct stat atual_ {};
};

void PublicarArquivo(const QString& rascunho, const QString& caminho)
{
    errno = 0;
    const QByteArray de = QFile::encodeName(rascunho);
    const QByteArray para = QFile::encodeName(caminho);
    const int descritor = open(de.constData(), O_RDONLY | O_CLOEXEC);
    if (descritor < 0)
        throw Falha("gravar", caminho);
    const bool sincronizou = SincronizarArquivo(descritor);
    const int erro = errno;
    close(descritor);
    errno = erro;
    if (!sincronizou || !DarONome(de, para, access(para.constData(), F_OK) == 0))
        throw Falha("gravar", caminho);
}

} // namespace velvora

#else

#include <QSaveFile>

namespace velvora {

/// Where the system offers no such calls, QSaveFile keeps what it can of the same promises.
class Rascunho {
public:
    Rascunho(const QString& caminho, Acesso) : arquivo_(caminho)
    {
        errno = 0;
        if (!arquivo_.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            throw FalhaDoArquivo("criar", arquivo_);
    }

    void Proteger(Acesso acesso)
    {
        if (acesso == Acesso::SomenteDono && !arquivo_.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
            throw FalhaDoArquivo("proteger", arquivo_);
    }

    int Descritor() const { return -1; }

    void Escrever(QByteArrayView bytes)
    {
        errno = 0;
        if (arquivo_.write(bytes.data(), bytes.size()) != bytes.size())
            throw FalhaDoArquivo("gravar", arquivo_);
    }

    void Publicar()
    {
        errno = 0;
        if (!arquivo_.commit())
            throw FalhaDoArquivo("gravar", arquivo_);
    }

private:
    QSaveFile arquivo_;
};

void PublicarArquivo(const QString& rascunho, const QString& caminho)
{
    QFile::remove(caminho);
    if (!QFile::rename(rascunho, caminho))
        throw ErroDeArquivo("gravar", caminho, "erro desconhecido");
}

} // namespace velvora

#endif

namespace velvora {

NovoConteudo::NovoConteudo(const QString& caminho, Acesso acesso)
    : rascunho_(std::make_unique<Rascunho>(caminho, acesso))
{
    rascunho_->Proteger(acesso);
}

NovoConteudo::~NovoConteudo() = default;

int NovoConteudo::Descritor() const
{
    return rascunho_->Descritor();
}

void NovoConteudo::Escrever(QByteArrayView bytes)
{
    rascunho_->Escrever(bytes);
}

void NovoConteudo::Publicar()
{
    rascunho_->Publicar();
}

} // namespace velvora
