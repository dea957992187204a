#include "support/falhas/falhas.h"

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdarg>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace velvora::test {
namespace {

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
    if (!retida.ativa.load() || retida.chamada != chamada || caminho.find(retida.trecho) == std::string::npos ||
        retida.poupadas.fetch_sub(1) > 0)
        return;
    std::unique_lock lock(retida.guarda);
    ++retida.retendo;
    retida.solta.wait_for(lock, retida.prazo, [&] { return retida.soltou; });
    --retida.retendo;
}

std::string CaminhoDe(int descritor)
{
    char ligacao[64];
    std::snprintf(ligacao, sizeof ligacao, "/proc/self/fd/%d", descritor);
    char caminho[4096];
    const ssize_t tamanho = readlink(ligacao, caminho, sizeof caminho - 1);
    return tamanho > 0 ? std::string(caminho, size_t(tamanho)) : std::string();
}

// Whether this call fails, with errno then set.
bool Falha(Chamada chamada, const std::string& caminho)
{
    Armada& armada = Atual();
    if (!armada.ativa.load() || armada.chamada != chamada || caminho.find(armada.trecho) == std::string::npos)
        return false;
    if (armada.poupadas.fetch_sub(1) > 0 || armada.vezes.fetch_sub(1) <= 0)
        return false;
    ++armada.falhas;
    errno = armada.erro;
    return true;
}

bool FalhaEm(Chamada chamada, int descritor)
{
    if (Retencoes().ativa.load())
        Espera(chamada, CaminhoDe(descritor));
    return Atual().ativa.load() && Falha(chamada, CaminhoDe(descritor));
}

template <typename Funcao>
Funcao* Real(const char* nome)
{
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
    return abre(caminho, modos, criacao);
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
    retida.chamada = chamada;
    retida.trecho = trecho.toStdString();
    retida.poupadas = poupadas;
    retida.prazo = prazo;
    retida.soltou = false;
    retida.ativa = true;
}

Retencao::~Retencao()
{
    Solta();
    Retencoes().ativa = false;
}

void Retencao::Solta()
{
    Retida& retida = Retencoes();
    {
        const std::scoped_lock lock(retida.guarda);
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
    return falha.Falhas() == 0 ? "nothing was written" : QString();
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

extern "C" {

int open(const char* caminho, int modos, ...)
{
    va_list resto;
    va_start(resto, modos);
    static auto* real = Real<velvora::test::Abertura>("open");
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
    return FalhaEm(Chamada::Escrita, descritor) ? -1 : real(descritor, dados, tamanho);
}

ssize_t pwrite64(int descritor, const void* dados, size_t tamanho, off64_t onde)
{
    static auto* real = Real<ssize_t(int, const void*, size_t, off64_t)>("pwrite64");
    return FalhaEm(Chamada::EscritaDePagina, descritor) ? -1 : real(descritor, dados, tamanho, onde);
}

int fsync(int descritor)
{
    static auto* real = Real<int(int)>("fsync");
    return FalhaEm(Chamada::Sincronia, descritor) ? -1 : real(descritor);
}

int fdatasync(int descritor)
{
    static auto* real = Real<int(int)>("fdatasync");
    return FalhaEm(Chamada::Sincronia, descritor) ? -1 : real(descritor);
}

int rename(const char* de, const char* para) noexcept
{
    static auto* real = Real<int(const char*, const char*)>("rename");
    return velvora::test::Falha(Chamada::Renomeio, de) ? -1 : real(de, para);
}

int mkdir(const char* caminho, mode_t modo) noexcept
{
    static auto* real = Real<int(const char*, mode_t)>("mkdir");
    return velvora::test::Falha(Chamada::CriacaoDePasta, caminho) ? -1 : real(caminho, modo);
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
}
