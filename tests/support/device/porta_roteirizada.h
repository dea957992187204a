// A port that lives in memory. Silence moves the test's clock on instead of taking time, so give the device (or
// the component that owns it) the same clock.
#pragma once

#include "ecf/device/device.h"
#include "support/fixtures.h"

namespace velvora::test {

/// The far end of a port: takes the bytes that the program wrote and gives the device's answer, if any.
using Aparelho = std::function<QByteArray(const QByteArray& recebido)>;

class PortaRoteirizada {
public:
    explicit PortaRoteirizada(Relogio& relogio) : relogio_(relogio) {}

    /// Takes the place of the system's port, naming it COM1 when it has no name. Must outlive its use by the device.
    void Ligar(ecf::TVEVaDevice& device);

    /// Queues the answer to a coming write; writes take the answers in turn, and an empty one is silence.
    void Responder(const QByteArray& resposta) { respostas_.push_back(resposta); }
    /// Bytes that come unasked, `atraso` after those before them.
    void Chegar(const QByteArray& bytes, std::chrono::milliseconds atraso = {});

    /// Answers the writes for which nothing is queued.
    Aparelho aparelho;
    bool byteAByte = false; ///< each read gets one byte, a millisecond after the one before
    bool caboSolto = false; ///< opening, reading and writing fail
    bool emLinha = true;    ///< CTS and DSR
    qsizetype aceitaPorEscrita = std::numeric_limits<qsizetype>::max();

    QByteArrayList escritas;
    std::vector<std::chrono::milliseconds> limitesDeEscrita; ///< how long each write was allowed to wait
    ecf::ParametrosDaPorta parametros;
    int aberturas = 0;

    QByteArray Enviado() const { return escritas.join(); }

private:
    class Ponta;
    struct Chegada {
        std::chrono::milliseconds quando;
        QByteArray bytes;
    };

    void ExigirCabo() const;

    Relogio& relogio_;
    std::deque<QByteArray> respostas_;
    std::deque<Chegada> chegadas_;
};

} // namespace velvora::test
