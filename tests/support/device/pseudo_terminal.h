// A real serial line: the program opens Caminho() as it would a COM port, and a device model answers at the
// other end, on a thread of its own. Use the system's clock with it, and let it outlive whatever opens it.
#pragma once

#include "support/device/porta_roteirizada.h"

#include <mutex>
#include <thread>

namespace velvora::test {

class PseudoTerminal {
public:
    /// `aparelho` gets the bytes in whatever pieces the line delivers them.
    explicit PseudoTerminal(Aparelho aparelho);
    ~PseudoTerminal();

    const QString& Caminho() const { return caminho_; }
    /// Bytes that the device sends unasked.
    void Enviar(const QByteArray& bytes) const;
    /// Hangs up for good. Afterwards the model's state may be read without a lock. The line's number stays taken
    /// until the object goes: another process that got it while the program still closes its end would find the
    /// port locked by the program.
    void PuxarCabo();
    /// Holds the model still while the test reads or changes it.
    [[nodiscard]] std::unique_lock<std::mutex> Travar() { return std::unique_lock(trava_); }

private:
    void Atender(const std::stop_token& parada);

    Aparelho aparelho_;
    int mestre_ = -1;
    /// Held open so that the line stays up while the program closes and reopens its end, and keeps its number.
    int escravo_ = -1;
    QString caminho_;
    std::mutex trava_;
    std::jthread atendente_;
};

} // namespace velvora::test
