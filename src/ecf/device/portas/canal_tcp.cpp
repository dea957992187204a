#include "ecf/device/erros.h"
#include "ecf/device/portas/canais.h"

#include <QNetworkProxy>
#include <QTcpSocket>

namespace velvora::ecf {
namespace {

using std::chrono::milliseconds;

constexpr quint16 portaDeImpressoras = 9100;

class CanalTCP final : public Canal {
public:
    CanalTCP(const QString& porta, milliseconds limite) : porta_(porta)
    {
        socket_.setProxy(QNetworkProxy::NoProxy);
        Conectar(limite);
    }

    qsizetype Escrever(const QByteArray& bytes, milliseconds limite) override
    {
        if (!Sondar())
            Conectar(limite);
        socket_.write(bytes);
        while (socket_.bytesToWrite() > 0 && socket_.waitForBytesWritten(Espera(limite))) {
        }
        if (socket_.bytesToWrite() == 0 && Conectado())
            return bytes.size();
        socket_.abort();
        throw ErroDeEnvio(porta_);
    }

    QByteArray Receber(milliseconds limite) override
    {
        if (socket_.bytesAvailable() == 0 && Conectado())
            socket_.waitForReadyRead(int(limite.count()));
        if (socket_.bytesAvailable() > 0)
            return socket_.readAll();
        if (!Conectado())
            throw ErroDePorta("A porta " + porta_ + " foi desconectada");
        return {};
    }

    void Limpar() override
    {
        Sondar();
        socket_.skip(socket_.bytesAvailable());
    }

private:
    /// A time-out of 0 leaves the limit to the system.
    static int Espera(milliseconds limite) { return limite.count() > 0 ? int(limite.count()) : -1; }

    bool Conectado() const { return socket_.state() == QAbstractSocket::ConnectedState; }

    /// Takes in what the peer has sent, which is how its hanging up is noticed. Whether it is still there.
    bool Sondar()
    {
        if (Conectado() && socket_.waitForReadyRead(0) && Conectado())
            socket_.waitForReadyRead(0);
        return Conectado();
    }

    void Conectar(milliseconds limite)
    {
        const QString endereco = porta_.mid(4); // after "TCP:"
        const QString numero = endereco.section(':', 1).left(5);
        socket_.abort();
        socket_.connectToHost(endereco.section(':', 0, 0), numero.isEmpty() ? portaDeImpressoras : numero.toUShort());
        if (!socket_.waitForConnected(Espera(limite)))
            throw ErroDePorta("Erro ao abrir a porta " + porta_ + ": " + socket_.errorString());
        socket_.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    }

    QString porta_;
    QTcpSocket socket_;
};

} // namespace

std::unique_ptr<Canal> CanalTCPEm(const QString& porta, milliseconds limite)
{
    return std::make_unique<CanalTCP>(porta, limite);
}

} // namespace velvora::ecf
