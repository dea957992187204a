/*
 * Defines open, read, write and other calls with C linkage, so that calls bound to these names
 * come here first and reach the next definition through dlsym. On the way a call may be held, made
 * to fail, written down in a journal or turned into the death of the process, depending on which
 * call it is. The objects of the header only set one shared record for failures and one for holds,
 * while the journal and the death come from the environment. The journal itself is written through
 * syscall, since the wrappers would lead back here.
 */
#include "support/falhas/falhas.h"

#include <QStringList>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace velvora::test {
namespace {

// One failure for the whole process; the counters are atomic because calls may come from several
// threads.
struct Armada {
    std::atomic<bool> ativa{false};
    Chamada chamada{};
    int erro = 0;
    std::string trecho;
    std::atomic<int> poupadas{0};
    std::atomic<int> vezes{0};
    std::atomic<int> falhas{0};
};

Armada& Atual()
{
    // Built on first use, so a wrapped call made while other globals are still being constructed
    // finds it ready.
    static Armada armada;
    return armada;
}

struct Retida {
    std::atomic<bool> ativa{false};
    Chamada chamada{};
    std::string trecho;
    std::atomic<int> poupadas{0};
    std::chrono::milliseconds prazo{};
    std::mutex guarda;
    std::condition_variable solta;
    bool soltou = false;
    int geracao = 0; // of the hold: a call held by one that another took the place of goes on
    std::atomic<int> retendo{0};
};

Retida& Retencoes()
{
    static Retida retida;
    return retida;
}

// Waits, when the call is one to hold, until it is let go.
void Espera(Chamada chamada, const std::string& caminho)
{
    Retida& retida = Retencoes();
    // fetch_sub returns the value before it, so with poupadas at 2 the first two matching calls
    // pass and the third is held. It stands last so that other calls don't use up the count.
    if (!retida.ativa.load() || retida.chamada != chamada || caminho.find(retida.trecho) == std::string::npos ||
        retida.poupadas.fetch_sub(1) > 0)
        return;
    std::unique_lock lock(retida.guarda);
    ++retida.retendo;
    const int geracao = retida.geracao;
    // Three things end the wait: Solta, a newer hold that raised geracao, or prazo running out. A
    // call that arrives after Solta finds soltou true and goes straight on.
    retida.solta.wait_for(lock, retida.prazo, [&] { return retida.soltou || retida.geracao != geracao; });
    --retida.retendo;
}

std::string CaminhoDe(int descritor)
{
    char ligacao[64];
    std::snprintf(ligacao, sizeof ligacao, "/proc/self/fd/%d", descritor);
    char caminho[4096];
    // readlink writes no closing zero, so the length makes the string; a link that can't be read
    // gives an empty path.
    const ssize_t tamanho = readlink(ligacao, caminho, sizeof caminho - 1);
    return tamanho > 0 ? std::string(caminho, size_t(tamanho)) : std::string();
}

// Whether this call fails, with errno then set.
bool Falha(Chamada chamada, const std::string& caminho)
{
    Armada& armada = Atual();
    if (!armada.ativa.load() || armada.chamada != chamada || caminho.find(armada.trecho) == std::string::npos)
        return false;
    // With poupadas 1 and vezes 2, the first matching call passes, the second and third fail, and
    // the fourth passes. The || leaves vezes untouched while calls are still being spared.
    if (armada.poupadas.fetch_sub(1) > 0 || armada.vezes.fetch_sub(1) <= 0)
        return false;
    ++armada.falhas;
    errno = armada.erro;
    return true;
}

bool FalhaEm(Chamada chamada, int descritor)
{
    // The path is looked up only when something is armed, as this runs at every read and write. A
    // hold comes before the failure, so one call can be held and then fail.
    if (Retencoes().ativa.load())
        Espera(chamada, CaminhoDe(descritor));
    return Atual().ativa.load() && Falha(chamada, CaminhoDe(descritor));
}

// What the environment asks of this process, read once: the calls to write down in a journal, and the one to die at.
struct Ambiente {
    int diario = -1;          // the journal's descriptor
    std::string trechoDiario; // of the paths written down
    std::string morteChamada, morteTrecho;
    std::atomic<int> mortePoupadas{0};
    bool morteDepois = false;
    std::mutex guarda;
};

Ambiente& DoAmbiente()
{
    // Never deleted, so that calls made late in the process's exit can still use it.
    static Ambiente* ambiente = [] {
        auto* lido = new Ambiente;
        if (const char* diario = std::getenv("VELVORA_DIARIO")) {
            // Through open this would come back to DoAmbiente while its static is being set up,
            // which C++ leaves undefined. O_APPEND keeps earlier lines; a failed open gives -1 and
            // so no journal.
            lido->diario = int(syscall(SYS_openat, AT_FDCWD, diario, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600));
            const char* trecho = std::getenv("VELVORA_DIARIO_TRECHO");
            lido->trechoDiario = trecho ? trecho : "";
        }
        if (const char* morte = std::getenv("VELVORA_MORTE")) {
            const QStringList partes = QString::fromUtf8(morte).split(';');
            // Anything but four parts asks for no death. "fsync;base;2;depois" dies just after the
            // third fsync on a path that holds "base".
            if (partes.size() == 4) {
                lido->morteChamada = partes[0].toStdString();
                lido->morteTrecho = partes[1].toStdString();
                lido->mortePoupadas = partes[2].toInt();
                lido->morteDepois = partes[3] == "depois";
            }
        }
        return lido;
    }();
    return *ambiente;
}

// Dies at the call `chamada` on `caminho`, when it is the one asked for, `depois` telling whether after it was made.
void TalvezMorra(const char* chamada, const std::string& caminho, bool depois)
{
    Ambiente& ambiente = DoAmbiente();
    // Some callers ask both before and after the same call; the test of morteDepois comes ahead of
    // the count, so a call uses up one of the spared at most once.
    if (ambiente.morteChamada.empty() || ambiente.morteChamada != chamada || ambiente.morteDepois != depois ||
        caminho.find(ambiente.morteTrecho) == std::string::npos || ambiente.mortePoupadas.fetch_sub(1) > 0)
        return;
    // SIGKILL can't be caught: no destructor runs and no buffer is flushed, so the files stay as
    // the calls made so far left them.
    syscall(SYS_kill, getpid(), SIGKILL);
}

// Writes down the call: its name, the path, the file's size after it, and the bytes that a short write wrote.
void Anota(const char* chamada, const std::string& caminho, const std::string& destino = {}, int descritor = -1,
           const void* dados = nullptr, size_t tamanho = 0)
{
    Ambiente& ambiente = DoAmbiente();
    if (ambiente.diario < 0 || caminho.find(ambiente.trechoDiario) == std::string::npos)
        return;
    struct stat estado {};
    const long long bytes = descritor >= 0 && fstat(descritor, &estado) == 0 ? estado.st_size : -1;
    std::string linha = std::string(chamada) + "\t" + caminho + "\t" + destino + "\t" + std::to_string(bytes) + "\t";
    // Hex keeps tabs and line breaks in the data from splitting the line; above 4096 bytes the
    // field stays empty.
    if (dados && tamanho <= 4096)
        linha += QByteArray(static_cast<const char*>(dados), qsizetype(tamanho)).toHex().toStdString();
    linha += "\n";
    // The lock and the single write keep the lines of several threads apart. The write wrapper
    // could come back here and wait for the lock that this thread holds.
    const std::scoped_lock lock(ambiente.guarda);
    syscall(SYS_write, ambiente.diario, linha.data(), linha.size());
}

template <typename Funcao>
Funcao* Real(const char* nome)
{
    // RTLD_NEXT looks past this object; an ordinary lookup could find the wrapper itself, which
    // would then call itself without end.
    return reinterpret_cast<Funcao*>(dlsym(RTLD_NEXT, nome));
}

using Abertura = int(const char*, int, ...);

int Abre(Abertura* abre, const char* caminho, int modos, va_list& resto)
{
    // Only a file made takes a mode; O_TMPFILE holds O_DIRECTORY's bit.
    const bool fazArquivo = (modos & O_CREAT) != 0 || (modos & O_TMPFILE) == O_TMPFILE;
    const mode_t criacao = fazArquivo ? mode_t(va_arg(resto, unsigned)) : 0;
    if (Atual().ativa.load() && Falha(Chamada::Abertura, caminho))
        return -1;
    const std::string nome = caminho ? caminho : "";
    TalvezMorra("open", nome, false);
    const int descritor = abre(caminho, modos, criacao);
    // The flag decides, not the result: opening a file that was already there with O_CREAT also
    // gives a "create" line.
    if (descritor >= 0 && (modos & O_CREAT) != 0)
        Anota("create", nome, {}, descritor);
    return descritor;
}

} // namespace

FalhaDoSistema::FalhaDoSistema(Chamada chamada, int erro, const QString& trecho, int poupadas, int vezes)
{
    Armada& armada = Atual();
    armada.chamada = chamada;
    armada.erro = erro;
    armada.trecho = trecho.toStdString();
    armada.poupadas = poupadas;
    armada.vezes = vezes;
    armada.falhas = 0;
    // Set last, so that a call which finds the failure armed also finds its settings complete.
    armada.ativa = true;
}

FalhaDoSistema::~FalhaDoSistema()
{
    Atual().ativa = false;
}

int FalhaDoSistema::Falhas() const
{
    return Atual().falhas;
}

Retencao::Retencao(Chamada chamada, const QString& trecho, int poupadas, std::chrono::milliseconds prazo)
{
    Retida& retida = Retencoes();
    {
        const std::scoped_lock lock(retida.guarda);
        retida.chamada = chamada;
        retida.trecho = trecho.toStdString();
        retida.poupadas = poupadas;
        retida.prazo = prazo;
        retida.soltou = false;
        // A call still held by an earlier hold leaves by this number, since soltou has just gone
        // back to false.
        ++retida.geracao;
        retida.ativa = true;
    }
    retida.solta.notify_all();
}

Retencao::~Retencao()
{
    // The record is shared, so this also ends a later hold that took this one's place.
    Solta();
    Retencoes().ativa = false;
}

void Retencao::Solta()
{
    Retida& retida = Retencoes();
    {
        const std::scoped_lock lock(retida.guarda);
        // Changed under the lock so that a call between its test and its sleep can't miss the
        // wake-up.
        retida.soltou = true;
    }
    retida.solta.notify_all();
}

bool Retencao::Retendo() const
{
    return Retencoes().retendo > 0;
}

const char gravacaoQueFalhou[] =
    "O banco de dados não conseguiu gravar no disco, e a última operação não foi gravada. Verifique o disco do banco "
    "de dados e a sua conexão (o cabo, ou a rede até o servidor) e tente novamente.";
const char discoCheio[] = "O disco do banco de dados está cheio. Libere espaço nesse disco e tente novamente.";

QString MensagemComGravacaoFalha(const QString& banco, int erro, const std::function<void()>& acao)
{
    const FalhaDoSistema falha(Chamada::EscritaDePagina, erro, banco);
    try {
        acao();
    } catch (const std::exception& lancada) {
        return QString::fromUtf8(lancada.what());
    }
    // Reached when acao threw nothing: either no page write met the failure, or one failed and
    // acao did not tell of it, which gives the empty string.
    return falha.Falhas() == 0 ? "nothing was written" : QString();
}

std::vector<Passo> LeDiario(const QString& diario)
{
    std::vector<Passo> passos;
    QFile arquivo(diario);
    if (!arquivo.open(QIODevice::ReadOnly))
        return passos;
    for (const QByteArray& linha : arquivo.readAll().split('\n')) {
        const QList<QByteArray> partes = linha.split('\t');
        // The text after the last line break is empty and has one part, so it is dropped, as is a
        // line cut off before its fourth tab.
        if (partes.size() == 5)
            passos.push_back({QString::fromUtf8(partes[0]), QString::fromUtf8(partes[1]), QString::fromUtf8(partes[2]),
                              partes[3].toLongLong(), QByteArray::fromHex(partes[4])});
    }
    return passos;
}

const char* NomeDe(Chamada chamada)
{
    switch (chamada) {
    case Chamada::Abertura: return "open";
    case Chamada::Leitura: return "read";
    case Chamada::Escrita: return "write";
    case Chamada::LeituraDePagina: return "pread64";
    case Chamada::EscritaDePagina: return "pwrite64";
    case Chamada::Sincronia: return "fsync";
    case Chamada::Renomeio: return "rename";
    case Chamada::CriacaoDePasta: return "mkdir";
    case Chamada::Modo: return "fchmod";
    case Chamada::Dono: return "fchown";
    case Chamada::Atributo: return "fsetxattr";
    }
    return "?";
}

} // namespace velvora::test

using velvora::test::Chamada;
using velvora::test::FalhaEm;
using velvora::test::Real;

// A call on a descriptor, written down and died at as the environment asks.
template <typename Chamar>
auto Vigiada(const char* nome, int descritor, const void* dados, size_t tamanho, Chamar chamar)
{
    const velvora::test::Ambiente& ambiente = velvora::test::DoAmbiente();
    if (ambiente.diario < 0 && ambiente.morteChamada.empty())
        return chamar();
    const std::string caminho = velvora::test::CaminhoDe(descritor);
    velvora::test::TalvezMorra(nome, caminho, false);
    const auto feita = chamar();
    // Written before the process may die, so the journal holds the call it died after. The line
    // comes whatever the call returned.
    velvora::test::Anota(nome, caminho, {}, descritor, dados, tamanho);
    velvora::test::TalvezMorra(nome, caminho, true);
    return feita;
}

extern "C" {

int open(const char* caminho, int modos, ...)
{
    va_list resto;
    va_start(resto, modos);
    static auto* real = Real<velvora::test::Abertura>("open");
    // The list goes by reference because va_end must run here, in the function that ran va_start.
    const int descritor = velvora::test::Abre(real, caminho, modos, resto);
    va_end(resto);
    return descritor;
}

int open64(const char* caminho, int modos, ...)
{
    va_list resto;
    va_start(resto, modos);
    static auto* real = Real<velvora::test::Abertura>("open64");
    const int descritor = velvora::test::Abre(real, caminho, modos, resto);
    va_end(resto);
    return descritor;
}

ssize_t read(int descritor, void* dados, size_t tamanho)
{
    static auto* real = Real<ssize_t(int, void*, size_t)>("read");
    return FalhaEm(Chamada::Leitura, descritor) ? -1 : real(descritor, dados, tamanho);
}

ssize_t pread64(int descritor, void* dados, size_t tamanho, off64_t onde)
{
    static auto* real = Real<ssize_t(int, void*, size_t, off64_t)>("pread64");
    return FalhaEm(Chamada::LeituraDePagina, descritor) ? -1 : real(descritor, dados, tamanho, onde);
}

ssize_t write(int descritor, const void* dados, size_t tamanho)
{
    static auto* real = Real<ssize_t(int, const void*, size_t)>("write");
    // A failure made here returns before Vigiada, so it leaves no line in the journal.
    if (FalhaEm(Chamada::Escrita, descritor))
        return -1;
    return Vigiada("write", descritor, dados, tamanho, [&] { return real(descritor, dados, tamanho); });
}

ssize_t pwrite64(int descritor, const void* dados, size_t tamanho, off64_t onde)
{
    static auto* real = Real<ssize_t(int, const void*, size_t, off64_t)>("pwrite64");
    if (FalhaEm(Chamada::EscritaDePagina, descritor))
        return -1;
    // No data is passed, so the line tells the file's size but not what was written.
    return Vigiada("pwrite64", descritor, nullptr, 0, [&] { return real(descritor, dados, tamanho, onde); });
}

int fsync(int descritor)
{
    static auto* real = Real<int(int)>("fsync");
    if (FalhaEm(Chamada::Sincronia, descritor))
        return -1;
    return Vigiada("fsync", descritor, nullptr, 0, [&] { return real(descritor); });
}

int fdatasync(int descritor)
{
    static auto* real = Real<int(int)>("fdatasync");
    if (FalhaEm(Chamada::Sincronia, descritor))
        return -1;
    // Known as "fsync" here too, so a count of spared calls runs over both.
    return Vigiada("fsync", descritor, nullptr, 0, [&] { return real(descritor); });
}

int rename(const char* de, const char* para) noexcept
{
    static auto* real = Real<int(const char*, const char*)>("rename");
    if (velvora::test::Falha(Chamada::Renomeio, de))
        return -1;
    velvora::test::TalvezMorra("rename", de, false);
    const int feita = real(de, para);
    velvora::test::Anota("rename", de, para);
    velvora::test::TalvezMorra("rename", de, true);
    return feita;
}

int mkdir(const char* caminho, mode_t modo) noexcept
{
    static auto* real = Real<int(const char*, mode_t)>("mkdir");
    if (velvora::test::Falha(Chamada::CriacaoDePasta, caminho))
        return -1;
    const int feita = real(caminho, modo);
    velvora::test::Anota("mkdir", caminho);
    return feita;
}

int fchmod(int descritor, mode_t modo) noexcept
{
    static auto* real = Real<int(int, mode_t)>("fchmod");
    return FalhaEm(Chamada::Modo, descritor) ? -1 : real(descritor, modo);
}

int fchown(int descritor, uid_t dono, gid_t grupo) noexcept
{
    static auto* real = Real<int(int, uid_t, gid_t)>("fchown");
    return FalhaEm(Chamada::Dono, descritor) ? -1 : real(descritor, dono, grupo);
}

int fsetxattr(int descritor, const char* nome, const void* valor, size_t tamanho, int modos) noexcept
{
    static auto* real = Real<int(int, const char*, const void*, size_t, int)>("fsetxattr");
    return FalhaEm(Chamada::Atributo, descritor) ? -1 : real(descritor, nome, valor, tamanho, modos);
}

int unlink(const char* caminho) noexcept
{
    static auto* real = Real<int(const char*)>("unlink");
    // This call can be died at and written down, but no Chamada makes it fail.
    velvora::test::TalvezMorra("unlink", caminho, false);
    const int feita = real(caminho);
    velvora::test::Anota("unlink", caminho);
    velvora::test::TalvezMorra("unlink", caminho, true);
    return feita;
}

int rmdir(const char* caminho) noexcept
{
    static auto* real = Real<int(const char*)>("rmdir");
    const int feita = real(caminho);
    velvora::test::Anota("rmdir", caminho);
    return feita;
}
}
