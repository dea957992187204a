/*
 * Runs a device model at the master end of a pty pair: a thread passes what arrives to the model
 * under the lock and writes its answer back. Hanging up ends that thread before the master closes.
 */
#include "support/device/pseudo_terminal.h"

#include <poll.h>
#include <pty.h>
#include <unistd.h>

namespace velvora::test {

PseudoTerminal::PseudoTerminal(Aparelho aparelho) : aparelho_(std::move(aparelho))
{
    termios modo{};
    cfmakeraw(&modo);
    cfsetspeed(&modo, B9600);
    char nome[128];
    if (openpty(&mestre_, &escravo_, nome, &modo, nullptr) != 0)
        throw std::system_error(errno, std::generic_category(), "openpty");
    caminho_ = nome;
    atendente_ = std::jthread([this](const std::stop_token& parada) { Atender(parada); });
}

void PseudoTerminal::Atender(const std::stop_token& parada)
{
    while (!parada.stop_requested()) {
        // The wait ends after 10 ms, so that a silent line can't keep the loop from seeing a stop
        // request.
        pollfd linha{mestre_, POLLIN, 0};
        char bytes[4096];
        const ssize_t lidos = poll(&linha, 1, 10) > 0 ? read(mestre_, bytes, sizeof bytes) : 0;
        if (lidos <= 0)
            continue;
        const auto travado = Travar();
        Enviar(aparelho_(QByteArray(bytes, lidos)));
    }
}

void PseudoTerminal::Enviar(const QByteArray& bytes) const
{
    EXPECT_EQ(write(mestre_, bytes.constData(), bytes.size()), bytes.size());
}

void PseudoTerminal::PuxarCabo()
{
    // The destructor calls this again after an explicit hang-up, and the master must not be closed
    // twice.
    if (!atendente_.joinable())
        return;
    atendente_.request_stop();
    atendente_.join();
    close(mestre_);
}

PseudoTerminal::~PseudoTerminal()
{
    PuxarCabo();
    close(escravo_);
}

} // namespace velvora::test
