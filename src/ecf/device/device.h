// The port through which fiscal printers, receipt printers and scales reach their hardware. Its kind follows from
// its name: "COM1", "/dev/ttyUSB0", "TCP:host:9100", "LPT1", "saida.txt", "RAW:fila", "USB". Bytes are never converted.
#pragma once

#include "base/relogio.h"
#include "ecf/device/canal.h"
#include "ecf/device/erros.h"

#include <QStringList>
#include <functional>

namespace velvora::ecf {

enum TVEVaDeviceType { dtFile, dtSerial, dtParallel, dtTCP, dtRawPrinter, dtHook };

enum class EventoDaPorta { Aberta, Fechada, Leitura, Escrita };

class TVEVaDevice {
public:
    explicit TVEVaDevice(Relogio& relogio = RelogioDoSistema()) : relogio_(relogio) {}

    static TVEVaDeviceType DeduzirTipoPorta(const QString& porta);
    /// The ports from COM1 to COM`ultimaPorta` that exist, busy or not, and then the USB adapters.
    static QStringList AcharPortasSeriais(int ultimaPorta = 64);

    const QString& Porta() const { return porta_; }
    /// Refused while active.
    void SetPorta(const QString& porta);
    TVEVaDeviceType DeviceType() const { return tipo_; }
    /// Overrides the deduction, as for a serial port behind a link. The other kinds need a name that says so.
    void SetDeviceType(TVEVaDeviceType tipo);
    bool IsSerialPort() const { return tipo_ == dtSerial; }
    bool IsParallelPort() const { return tipo_ == dtParallel; }
    bool IsTCPPort() const { return tipo_ == dtTCP; }
    bool IsRawPort() const { return tipo_ == dtRawPrinter; }
    bool IsTXTFilePort() const { return tipo_ == dtFile; }
    bool IsDLLPort() const { return tipo_ == dtHook; }

    /// Seconds: the limit for connecting and writing, and the default for reading.
    int TimeOut() const { return timeOut_; }
    void SetTimeOut(int segundos);

    /// Every change reaches an open serial port at once.
    const ParametrosDaPorta& Parametros() const { return parametros_; }
    void SetParametros(const ParametrosDaPorta& parametros);
    void SetBaud(int baud) { Mudar(&ParametrosDaPorta::Baud, baud); }
    void SetData(int bits) { Mudar(&ParametrosDaPorta::Data, bits); }
    void SetParity(TVEVaSerialParity paridade) { Mudar(&ParametrosDaPorta::Parity, paridade); }
    void SetStop(TVEVaSerialStop parada) { Mudar(&ParametrosDaPorta::Stop, parada); }
    void SetHandShake(TVEVaHandShake controle) { Mudar(&ParametrosDaPorta::HandShake, controle); }
    void SetDefaultValues();
    QString DeviceToString(bool OnlyException) const { return parametros_.Texto(OnlyException); }
    QString ParamsString() const { return DeviceToString(true); }
    void SetParamsString(const QString& texto);

    bool Ativo() const { return canal_ != nullptr; }
    void Ativar();
    void Desativar();

    void EnviaString(const QByteArray& bytes);
    void EnviaByte(quint8 byte) { EnviaString(QByteArray(1, char(byte))); }

    /// Exactly `numBytes`; or, without a count, up to the terminator (which is dropped); or, without either,
    /// whatever comes. A limit of 0 means TimeOut. Raises TempoEsgotadoNaPorta; a one-way port gives nothing.
    QByteArray LeString(int milissegundos = 0, int numBytes = 0, const QByteArray& terminador = {});
    quint8 LeByte(int milissegundos = 0);
    int BytesParaLer();
    void Limpar();

    /// Whether the line of the handshake comes up within the time. A port without one is always on line.
    bool EmLinha(int segundos = 1);
    bool Sinal(SinalDeEntrada sinal) { return Aberto().Sinal(sinal); }
    void MudarSinal(SinalDeSaida sinal, bool ligado) { Aberto().MudarSinal(sinal, ligado); }
    /// Lets windows repaint during a wait, when ProcessMessages is set. Keys and clicks stay queued.
    void ProcessarMensagens() const;

    /// Moves a line printer's head with line feeds and blanks, ejecting the page to go back up.
    void ImprimePos(int linha, int coluna, const QByteArray& texto);
    void Eject();

    bool ProcessMessages = true;
    /// How long a write may wait for the line, when it may not take the whole TimeOut.
    std::chrono::milliseconds LimiteDeEscrita{0};
    /// The two ends of a "USB" or "DLL" port.
    std::function<void(const QByteArray& cmd)> HookEnviaString;
    std::function<QByteArray(int numBytes, int milissegundos)> HookLeString;
    std::function<void(EventoDaPorta evento, qsizetype bytes)> OnStatus;
    /// When set, opens the port in place of the system.
    std::function<std::unique_ptr<Canal>()> CriarCanal;

private:
    template <typename Valor>
    void Mudar(Valor ParametrosDaPorta::*campo, Valor valor)
    {
        ParametrosDaPorta novos = parametros_;
        novos.*campo = valor;
        SetParametros(novos);
    }

    bool Bidirecional() const { return IsSerialPort() || IsTCPPort(); }
    std::chrono::milliseconds Limite(int milissegundos = 0) const;
    std::chrono::milliseconds LimiteParaEscrever() const;
    std::unique_ptr<Canal> AbrirCanal();
    Canal& Aberto();
    void EnviarEmBlocos(const QByteArray& bytes);
    void Receber(std::chrono::milliseconds limite);
    QByteArray LerDoHook(std::chrono::milliseconds limite, int numBytes);
    void Informar(EventoDaPorta evento, qsizetype bytes = 0) const;

    Relogio& relogio_;
    QString porta_;
    TVEVaDeviceType tipo_ = dtFile;
    int timeOut_ = 3;
    ParametrosDaPorta parametros_;
    std::unique_ptr<Canal> canal_;
    QByteArray recebido_; ///< arrived, and not yet asked for
    int linha_ = 0;
    int coluna_ = 0;
};

} // namespace velvora::ecf
