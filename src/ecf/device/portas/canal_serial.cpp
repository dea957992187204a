#include "ecf/device/erros.h"
#include "ecf/device/portas/canais.h"

#include <QSerialPort>

namespace velvora::ecf {
namespace {

using std::chrono::milliseconds;

QSerialPort::Parity ParidadeDoQt(TVEVaSerialParity paridade)
{
    constexpr QSerialPort::Parity paridades[] = {QSerialPort::NoParity, QSerialPort::OddParity, QSerialPort::EvenParity,
                                                 QSerialPort::MarkParity, QSerialPort::SpaceParity};
    return paridades[paridade];
}

QSerialPort::FlowControl FluxoDoQt(TVEVaHandShake controle)
{
    switch (controle) {
    case hsRTS_CTS: return QSerialPort::HardwareControl;
    case hsXON_XOFF: return QSerialPort::SoftwareControl;
    default: return QSerialPort::NoFlowControl;
    }
}

class CanalSerial final : public Canal {
public:
    CanalSerial(const QString& porta, const QString& caminho) : porta_(porta), caminho_(caminho) { Abrir(); }

    qsizetype Escrever(const QByteArray& bytes, milliseconds limite) override
    {
        if (Rompido()) {
            Abrir();
            Configurar(parametros_);
        }
        serial_->write(bytes);
        while (serial_->bytesToWrite() > 0 && serial_->waitForBytesWritten(int(limite.count()))) {
        }
        if (serial_->bytesToWrite() == 0 && !Rompido())
            return bytes.size();
        // What is stuck must not leak out later, in the middle of another command.
        rompido_ = true;
        throw ErroDeEnvio(porta_);
    }

    QByteArray Receber(milliseconds limite) override
    {
        if (!Rompido() && serial_->bytesAvailable() == 0)
            serial_->waitForReadyRead(int(limite.count()));
        if (Rompido())
            throw ErroDePorta("A porta " + porta_ + " foi desconectada");
        return serial_->readAll();
    }

    void Limpar() override
    {
        if (Rompido())
            return;
        serial_->readAll();
        serial_->clear(QSerialPort::Input); // what was sent may still be on its way out
    }

    void Configurar(const ParametrosDaPorta& parametros) override
    {
        parametros_ = parametros;
        if (Rompido())
            return;
        // A UART makes one and a half stop bits out of two when the word has five bits.
        const auto parada = parametros.Stop == s1 ? QSerialPort::OneStop : QSerialPort::TwoStop;
        const bool aceitos[] = {serial_->setBaudRate(parametros.Baud), serial_->setStopBits(parada),
                                serial_->setFlowControl(FluxoDoQt(parametros.HandShake)),
                                serial_->setDataBits(QSerialPort::DataBits(parametros.Data)),
                                serial_->setParity(ParidadeDoQt(parametros.Parity))};
        // A port without modem lines is a virtual one: it has no framing to set, and may say so.
        if (temSinais_ && std::ranges::count(aceitos, false) > 0)
            throw ErroDePorta("Erro ao configurar a porta " + porta_ + ": " + serial_->errorString());
        serial_->clearError();
        if (parametros.HandShake == hsDTR_DSR)
            MudarSinal(SinalDeSaida::Dtr, true);
    }

    bool Sinal(SinalDeEntrada sinal) override
    {
        // A broken line counts as ready, so that the next send gets its chance to reopen it.
        if (!temSinais_ || Rompido())
            return true;
        const auto sinais = serial_->pinoutSignals();
        return Rompido() || sinais.testFlag(sinal == SinalDeEntrada::Cts ? QSerialPort::ClearToSendSignal
                                                                         : QSerialPort::DataSetReadySignal);
    }

    void MudarSinal(SinalDeSaida sinal, bool ligado) override
    {
        if (!temSinais_ || Rompido())
            return;
        if (sinal == SinalDeSaida::Dtr)
            serial_->setDataTerminalReady(ligado);
        else if (parametros_.HandShake != hsRTS_CTS) // under hardware flow control RTS is the system's
            serial_->setRequestToSend(ligado);
    }

private:
    void Abrir()
    {
        rompido_ = true;
        serial_.reset(); // releases the lock before the new object asks for it
        serial_ = std::make_unique<QSerialPort>(caminho_);
        if (!serial_->open(QIODevice::ReadWrite))
            throw ErroDePorta("Erro ao abrir a porta " + porta_ + ": " + serial_->errorString());
        serial_->pinoutSignals();
        temSinais_ = serial_->error() == QSerialPort::NoError;
        serial_->clearError();
        rompido_ = false;
    }

    bool Rompido()
    {
        const QSerialPort::SerialPortError erro = serial_->error();
        rompido_ |=
            erro == QSerialPort::ResourceError || erro == QSerialPort::ReadError || erro == QSerialPort::WriteError;
        return rompido_;
    }

    QString porta_;
    QString caminho_;
    ParametrosDaPorta parametros_;
    std::unique_ptr<QSerialPort> serial_;
    bool temSinais_ = false;
    bool rompido_ = false;
};

} // namespace

std::unique_ptr<Canal> CanalSerialEm(const QString& porta, const QString& caminho)
{
    return std::make_unique<CanalSerial>(porta, caminho);
}

} // namespace velvora::ecf
