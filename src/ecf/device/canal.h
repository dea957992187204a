// One open way to a device: a serial line, a socket, a file or a print queue. It opens when it is made and closes
// when it is destroyed. TVEVaDevice adds pacing, deadlines and buffering; the defaults here suit a one-way channel.
#pragma once

#include "ecf/device/parametros.h"

#include <QByteArray>
#include <chrono>
#include <memory>

namespace velvora::ecf {

enum class SinalDeEntrada { Cts, Dsr };
enum class SinalDeSaida { Rts, Dtr };

class Canal {
public:
    virtual ~Canal() = default;

    /// How many of the bytes went out within `limite`.
    virtual qsizetype Escrever(const QByteArray& bytes, std::chrono::milliseconds limite) = 0;
    /// What has arrived, waiting up to `limite` for the first byte. Silence gives nothing; a broken line raises.
    virtual QByteArray Receber(std::chrono::milliseconds /*limite*/) { return {}; }
    /// Drops what waits to be read or sent.
    virtual void Limpar() {}

    virtual void Configurar(const ParametrosDaPorta&) {}
    /// True where the channel has no such line.
    virtual bool Sinal(SinalDeEntrada) { return true; }
    virtual void MudarSinal(SinalDeSaida, bool /*ligado*/) {}
};

/// These two reconnect by themselves on the first send after the line broke.
std::unique_ptr<Canal> AbrirSerial(const QString& porta);
std::unique_ptr<Canal> AbrirTCP(const QString& porta, std::chrono::milliseconds limite);
/// Starts a regular file anew. A device node, such as a parallel port, is only written to.
std::unique_ptr<Canal> AbrirArquivo(const QString& caminho);
/// Each send is one raw job.
std::unique_ptr<Canal> AbrirFilaDeImpressao(const QString& porta);

} // namespace velvora::ecf
