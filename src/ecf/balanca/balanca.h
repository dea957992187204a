// A checkout scale on a device port. A reading gives kilograms or a code of peso.h; only a port that will not
// open raises.
#pragma once

#include "ecf/balanca/peso.h"
#include "ecf/balanca/protocolos.h"
#include "ecf/device/device.h"

#include <QTimer>

namespace velvora::ecf {

class TVEVaBAL {
public:
    explicit TVEVaBAL(Relogio& relogio = RelogioDoSistema());

    TVEVaDevice Device;
    QString ArqLOG;
    /// After every reading, asked for or monitored.
    std::function<void(double Peso, const QByteArray& Resposta)> OnLePeso;

    TVEVaBALModelo Modelo() const { return modelo_; }
    /// Refused while active. It resets the serial settings, so set them afterwards.
    void SetModelo(TVEVaBALModelo modelo);
    QString ModeloStr() const { return protocolo_->ModeloStr; }

    /// For the generic protocol and Libratek: the weight is the `PosFim` characters from `PosIni`.
    int PosIni() const { return formato_.PosIni; }
    int PosFim() const { return formato_.PosFim; }
    void SetPosicoes(int PosIni, int PosFim);

    bool Ativo() const { return ativo_; }
    void Ativar();
    void Desativar();

    /// Opens the port for this reading if it is closed.
    double LePeso(int MillisecTimeOut = 3000);
    void SolicitarPeso();
    double InterpretarRepostaPeso(const QByteArray& resposta);
    double UltimoPesoLido() const { return ultima_.peso; }
    const QByteArray& UltimaResposta() const { return ultima_.resposta; }

    /// Reads, every `Intervalo` milliseconds while active, what the scale has sent by itself.
    bool MonitorarBalanca() const { return monitorar_; }
    void SetMonitorarBalanca(bool monitorar);
    int Intervalo() const { return timer_.interval(); }
    void SetIntervalo(int milissegundos);

private:
    struct Leitura {
        double peso = peso::Nenhum;
        QByteArray resposta = {};
    };

    void Pesar(std::chrono::milliseconds limite);
    bool Pedir();
    void AguardarRespostaPeso(std::chrono::milliseconds limite, bool pedindo);
    void AguardarPesoPositivo(std::chrono::milliseconds limite);
    void LeSerial(std::chrono::milliseconds limite);
    Leitura LerPacote(std::chrono::milliseconds limite);
    Leitura LerQuadros(std::chrono::milliseconds limite);
    Leitura Interpretar(const QByteArray& resposta);

    void OnTimer();
    void AjustarTimer();
    void Avisar() const;

    void GravaLog(const QByteArray& texto) const;
    QByteArray HoraDoLog() const;
    void LogarResultado() const;

    Relogio& relogio_;
    TVEVaBALModelo modelo_ = balNenhum;
    const TVEVaBALClass* protocolo_ = &ProtocoloDe(balNenhum);
    resposta::Formato formato_;
    Leitura ultima_;
    bool ativo_ = false;
    bool monitorar_ = false;
    QTimer timer_;
};

} // namespace velvora::ecf
