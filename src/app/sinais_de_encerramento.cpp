#include "app/sinais_de_encerramento.h"

#include "base/erro.h"

#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <array>

namespace velvora::app {
namespace {

constexpr std::array sinais{SIGTERM, SIGINT};

sigset_t Conjunto()
{
    sigset_t conjunto;
    sigemptyset(&conjunto);
    for (const int sinal : sinais)
        sigaddset(&conjunto, sinal);
    return conjunto;
}

void Bloquear(int como)
{
    const sigset_t conjunto = Conjunto();
    pthread_sigmask(como, &conjunto, nullptr);
}

// Written only by the handler, which must reach it without any object.
int pontaDeEscrita = -1;

extern "C" void AoReceberSinal(int sinal)
{
    const char numero = char(sinal);
    [[maybe_unused]] const ssize_t escritos = write(pontaDeEscrita, &numero, 1);
}

} // namespace

struct SinaisDeEncerramento::Estado {
    std::array<int, 2> pontas{-1, -1};
    std::array<struct sigaction, sinais.size()> anteriores{};
    std::unique_ptr<QSocketNotifier> aviso;
};

SinaisDeEncerramento::SinaisDeEncerramento(std::function<void(int sinal)> encerrar)
    : encerrar_(std::move(encerrar)), estado_(new Estado)
{
    if (pontaDeEscrita >= 0)
        throw Erro("Os sinais de encerramento já estão sendo atendidos.");
    if (pipe2(estado_->pontas.data(), O_CLOEXEC | O_NONBLOCK) != 0)
        throw Erro("Não foi possível atender aos sinais de encerramento.");
    pontaDeEscrita = estado_->pontas[1];

    estado_->aviso = std::make_unique<QSocketNotifier>(estado_->pontas[0], QSocketNotifier::Read);
    QObject::connect(estado_->aviso.get(), &QSocketNotifier::activated, [this] {
        char numero = 0;
        if (read(estado_->pontas[0], &numero, 1) == 1)
            encerrar_(numero);
    });

    // Threads made from now on, the engine's among them, start with the signals blocked too. One made before may
    // still take a signal meanwhile: the engine's handler then passes it on to ours.
    Bloquear(SIG_BLOCK);
    for (size_t i = 0; i < sinais.size(); ++i)
        sigaction(sinais[i], nullptr, &estado_->anteriores[i]);
    Instalar();
}

void SinaisDeEncerramento::Instalar()
{
    struct sigaction acao {};
    acao.sa_handler = AoReceberSinal;
    sigemptyset(&acao.sa_mask);
    acao.sa_flags = SA_RESTART;
    for (const int sinal : sinais)
        sigaction(sinal, &acao, nullptr);
}

void SinaisDeEncerramento::PorEmPrimeiro()
{
    Instalar();
    Bloquear(SIG_UNBLOCK);
}

void SinaisDeEncerramento::AtendePendente()
{
    // The engine puts its handler in front as it loads, and lets its own threads take the signals.
    Instalar();
    char numero = 0;
    if (read(estado_->pontas[0], &numero, 1) == 1)
        return encerrar_(numero);
    const sigset_t conjunto = Conjunto();
    const timespec agora{};
    if (const int sinal = sigtimedwait(&conjunto, nullptr, &agora); sinal > 0)
        encerrar_(sinal);
}

SinaisDeEncerramento::~SinaisDeEncerramento()
{
    for (size_t i = 0; i < sinais.size(); ++i)
        sigaction(sinais[i], &estado_->anteriores[i], nullptr);
    Bloquear(SIG_UNBLOCK);
    estado_->aviso.reset();
    pontaDeEscrita = -1;
    close(estado_->pontas[0]);
    close(estado_->pontas[1]);
}

} // namespace velvora::app
