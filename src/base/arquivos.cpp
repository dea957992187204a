/*
 * Reads, writes, appends and deletes files, and turns each failure into an ErroDeArquivo that
 * carries the system's reason. That reason travels in errno, so the functions clear it first and
 * raise the error right after the call that failed. Whole files are written as a draft through
 * NovoConteudo and take their name in Publicar. ArquivoEmPartes adds to this a buffer and, for
 * large files, a thread that syncs while the writer goes on. The last functions deal with folders,
 * paths and names.
 */
#include "base/arquivos.h"

#include "base/pagina_de_codigo.h"
#include "base/texto.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace velvora {
namespace {

[[noreturn]] void Falhar(const char* acao, const QFileDevice& arquivo)
{
    throw FalhaDoArquivo(acao, arquivo);
}

bool Escrever(QFileDevice& arquivo, QByteArrayView conteudo)
{
    // A short write counts as a failure too, not only the -1 of an error.
    return arquivo.write(conteudo.data(), conteudo.size()) == conteudo.size();
}

} // namespace

ErroDeArquivo::ErroDeArquivo(const QString& acao, const QString& caminho, const QString& causa)
    : Erro(QString("Não foi possível %1 o arquivo \"%2\": %3.").arg(acao, caminho, causa)), acao_(acao),
      caminho_(caminho), causa_(causa)
{
}

ErroDeArquivo ErroDeArquivo::NoArquivo(const QString& caminho) const
{
    // An error built from a finished message has no parts to retell, so it comes back unchanged.
    return acao_.isEmpty() ? *this : ErroDeArquivo(acao_, caminho, causa_);
}

ErroDeArquivo FalhaDoArquivo(const QString& acao, const QFileDevice& arquivo)
{
    // Qt keeps no reason for a buffered write that fell short, yet the call that failed left it in errno.
    const int codigo = errno;
    // The system's code comes first. Qt's own text serves only when errno was zero, the one code
    // for which CausaDoSistema gives an empty text.
    QString causa = CausaDoSistema(codigo);
    if (causa.isEmpty() && arquivo.error() != QFileDevice::NoError)
        causa = arquivo.errorString();
    return ErroDeArquivo(acao, arquivo.fileName(), causa.isEmpty() ? "erro desconhecido" : causa);
}

QString CausaDoSistema(int codigo)
{
    switch (codigo) {
    case 0: return {};
    case ENOSPC: return "o disco está cheio";
#if defined(EDQUOT)
    case EDQUOT: return "a cota de disco do usuário está esgotada";
#endif
    case EFBIG: return "o arquivo ultrapassou o tamanho máximo permitido";
    case EROFS: return "o disco permite apenas leitura";
    case EACCES:
    case EPERM: return "acesso negado";
    case ENOENT: return "o arquivo ou a pasta não existe";
    case ENOTDIR: return "uma parte do caminho não é uma pasta";
    case EISDIR: return "o caminho é uma pasta";
    case EIO: return "erro de leitura ou gravação no disco";
    case EXDEV: return "o sistema não move arquivos de um disco para outro";
    case EMFILE: return "o programa já abriu tantos arquivos quantos o sistema lhe permite";
    case ENFILE: return "o sistema já abriu tantos arquivos quantos permite";
    case ENOTSUP: return "o disco não guarda essa informação do arquivo";
    case EBUSY:
    case ETXTBSY: return "o arquivo está em uso";
    case EEXIST: return "o arquivo já existe";
    case ENOTEMPTY: return "a pasta não está vazia";
    case ELOOP: return "o caminho tem links simbólicos demais";
    case ENAMETOOLONG: return "o caminho é longo demais";
    case ENOMEM: return "falta memória";
    case EAGAIN: return "o recurso está ocupado no momento";
    case EINVAL: return "o sistema não aceita essa operação nesse arquivo";
    default: return QString("erro %1 do sistema").arg(codigo);
    }
}

QByteArray LerArquivo(const QString& caminho)
{
    errno = 0;
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        Falhar("abrir", arquivo);
    // readAll gives back whatever it got, even when reading broke off, so only the error state
    // tells a cut file from a whole one.
    QByteArray conteudo = arquivo.readAll();
    if (arquivo.error() != QFile::NoError)
        Falhar("ler", arquivo);
    return conteudo;
}

QStringList LerLinhas(const QString& caminho)
{
    return SepararLinhas(DecodificarDetectando(LerArquivo(caminho)));
}

void GravarArquivo(const QString& caminho, QByteArrayView conteudo, Acesso acesso)
{
    NovoConteudo arquivo(caminho, acesso);
    arquivo.Escrever(conteudo);
    arquivo.Publicar();
}

namespace {
constexpr qsizetype tamanhoDoPedaco = 64 * 1024;
/// Each time so much more has been written, it is sent on to the disk.
constexpr qint64 aCadaGravacao = 4 * 1024 * 1024;
} // namespace

/// Sends what has been written on to the disk, in a thread of its own, while the writer goes on. The sync that
/// ends the file still waits for all of it; it only finds less left to do.
class GravacaoDeFundo {
public:
    explicit GravacaoDeFundo(int descritor) : descritor_(descritor), fio_([this] { Gravar(); }) {}
    ~GravacaoDeFundo()
    {
        {
            // The flag changes under the lock: otherwise the notice could fall between the
            // thread's test and its sleep, and join would wait for ever.
            const std::lock_guard trava(mutex_);
            parar_ = true;
        }
        mudou_.notify_one();
        // Waits for a sync in progress, so the descriptor must stay open until the destructor
        // returns.
        fio_.join();
    }

    // Takes the running total of bytes written, not the size of the last piece.
    void Escritos(qint64 bytes)
    {
        {
            const std::lock_guard trava(mutex_);
            escritos_ = bytes;
        }
        mudou_.notify_one();
    }

private:
    void Gravar()
    {
        qint64 gravados = 0;
        std::unique_lock trava(mutex_);
        while (true) {
            // With nothing synced yet, a total of 5 MiB wakes the thread; the next round then
            // starts at 9 MiB. Stopping comes before any remaining work, which is left to the
            // final sync.
            mudou_.wait(trava, [&] { return parar_ || escritos_ - gravados >= aCadaGravacao; });
            if (parar_)
                return;
            // The total is noted before the sync and the lock released during it, so the writer
            // never waits for the disk here. Bytes that arrive meanwhile count towards the next
            // round.
            const qint64 ate = escritos_;
            trava.unlock();
            // A failure here is the last sync's to find, as it syncs the whole file again.
#if defined(__linux__)
            fdatasync(descritor_);
#elif defined(Q_OS_UNIX)
            fsync(descritor_);
#endif
            gravados = ate;
            trava.lock();
        }
    }

    const int descritor_;
    std::mutex mutex_;
    std::condition_variable mudou_;
    qint64 escritos_ = 0;
    bool parar_ = false;
    // Declared last on purpose: the thread starts in the initializer list and at once uses the
    // members above, which must exist by then.
    std::thread fio_;
};

ArquivoEmPartes::ArquivoEmPartes(const QString& caminho) : arquivo_(caminho, Acesso::Normal)
{
    // Room for almost a full piece plus one more of up to 64 KiB, so that usual appends need no
    // new allocation.
    pedaco_.reserve(2 * tamanhoDoPedaco);
}

// Without Concluir the draft is given up. The thread, declared after the file, is destroyed and
// joined before the file goes.
ArquivoEmPartes::~ArquivoEmPartes() = default;

void ArquivoEmPartes::Acrescentar(QByteArrayView bytes)
{
    // A caller that gathers its own pieces hands them over whole: they go to the file as they are, not copied first.
    if (pedaco_.isEmpty() && bytes.size() >= tamanhoDoPedaco / 2)
        return Gravar(bytes);
    // Once something is waiting, even a large piece must join it, or it would overtake the earlier
    // bytes. 40 KiB on an empty buffer goes straight to the file; 10 KiB followed by 60 KiB goes
    // out as one write of 70 KiB.
    pedaco_.append(bytes);
    if (pedaco_.size() >= tamanhoDoPedaco)
        Esvaziar();
}

void ArquivoEmPartes::Concluir()
{
    Esvaziar();
#if defined(__linux__)
    // What is still to be sent goes now, beside the sending in hand, rather than after it: the last sync then finds
    // nothing left. A failure here is that sync's to find, as it syncs the whole file again.
    if (fundo_)
        fdatasync(arquivo_.Descritor());
#endif
    // Joins the thread before Publicar, so that it never syncs a descriptor that has been closed.
    fundo_.reset();
    arquivo_.Publicar();
}

void ArquivoEmPartes::Esvaziar()
{
    Gravar(pedaco_);
    // resize(0) keeps the reserved memory for the next piece, where clear would release it.
    pedaco_.resize(0);
}

void ArquivoEmPartes::Gravar(QByteArrayView bytes)
{
    arquivo_.Escrever(bytes);
    escritos_ += bytes.size();
#if defined(Q_OS_UNIX)
    if (fundo_)
        fundo_->Escritos(escritos_);
    else if (escritos_ >= aCadaGravacao && arquivo_.Descritor() >= 0) {
        // Starts only at 4 MiB, so smaller files never cost a thread, and not at all where the
        // system gives no descriptor.
        fundo_ = std::make_unique<GravacaoDeFundo>(arquivo_.Descritor());
        fundo_->Escritos(escritos_);
    }
#endif
}

void AcrescentarAoArquivo(const QString& caminho, QByteArrayView conteudo)
{
    errno = 0;
    QFile arquivo(caminho);
    // The flush brings out a failure that would otherwise surface only on closing, with nobody to
    // report it. It hands the bytes to the system and does not sync them to the disk.
    if (!arquivo.open(QIODevice::Append) || !Escrever(arquivo, conteudo) || !arquivo.flush())
        Falhar("gravar", arquivo);
}

void AcrescentarArquivo(const QString& caminho, const QString& origem)
{
    errno = 0;
    QFile leitura(origem);
    if (!leitura.open(QIODevice::ReadOnly))
        Falhar("abrir", leitura);
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::Append))
        Falhar("abrir", arquivo);

    // Pieces of 1 MiB, left uninitialized because read fills them and only the bytes read are
    // written. A failure midway leaves the pieces already appended in place.
    QByteArray pedaco(16 * tamanhoDoPedaco, Qt::Uninitialized);
    while (true) {
        const qint64 lidos = leitura.read(pedaco.data(), pedaco.size());
        if (lidos < 0)
            Falhar("ler", leitura);
        if (lidos == 0)
            break;
        if (!Escrever(arquivo, QByteArrayView(pedaco.constData(), lidos)))
            Falhar("gravar", arquivo);
    }
    if (!arquivo.flush())
        Falhar("gravar", arquivo);
}

void ApagarArquivo(const QString& caminho)
{
    errno = 0;
    QFile arquivo(caminho);
    if (arquivo.exists() && !arquivo.remove())
        Falhar("apagar", arquivo);
}

QString CriarPasta(const QString& caminho)
{
    // An empty path means no folder, as in JuntarCaminho, and passes through. A folder that
    // already exists is no failure for mkpath.
    if (!caminho.isEmpty() && !QDir().mkpath(caminho))
        throw ErroDeArquivo(QString("Não foi possível criar a pasta \"%1\".").arg(caminho));
    return caminho;
}

QString JuntarCaminho(const QString& pasta, const QString& nome)
{
    return pasta.isEmpty() ? nome : QDir(pasta).filePath(nome);
}

bool TerminaEmSeparador(const QString& caminho)
{
    return caminho.endsWith('/') || caminho.endsWith('\\');
}

QString SemSeparadorFinal(const QString& caminho)
{
    QString pasta = caminho.trimmed();
    // "/dados//" becomes "/dados", while "/" stops at one character and stays.
    while (pasta.size() > 1 && TerminaEmSeparador(pasta))
        pasta.chop(1);
    return pasta;
}

QString ProcurarArquivo(const QString& pasta, const QString& nome)
{
    const QDir onde(pasta);
    // The exact name goes first, so that a neighbour differing only in case is not taken in its
    // place. An empty name is kept out, as it would stand for the folder itself.
    if (!nome.isEmpty() && onde.exists(nome))
        return onde.filePath(nome);
    // Folders are candidates too. Of several names that differ only in case, the first one listed
    // wins.
    for (const QString& candidato : onde.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        if (candidato.compare(nome, Qt::CaseInsensitive) == 0)
            return onde.filePath(candidato);
    return {};
}

QString NomeSeguro(QString nome)
{
    // ".." becomes "__", yet "nota.xml" keeps its dot and "a/b:c" becomes "a_b_c". An empty name
    // stays empty, which the caller must allow for.
    const bool soPontos = nome.count('.') == nome.size();
    for (QChar& c : nome)
        if (soPontos || c == '/' || c == '\\' || c == ':' || c.category() == QChar::Other_Control)
            c = '_';
    return nome;
}

} // namespace velvora
