// The conversation with a fiscal printer, the same for every protocol: one command at a time, a deadline that
// counts silence, the wait window, the question whether to try again, and the log. A driver supplies the framing
// (EnviaComando_ECF) and says when a reply is complete (VerificaFimLeitura).
#pragma once

#include "base/prompts.h"
#include "ecf/ajustes.h"
#include "ecf/device/device.h"
#include "ecf/erros.h"

#include <optional>

namespace velvora::ecf {

/// A moment on the clock's Decorrido scale.
using Prazo = std::chrono::milliseconds;

class MotorDeComandos : public AjustesECF {
public:
    virtual ~MotorDeComandos() = default;
    MotorDeComandos(const MotorDeComandos&) = delete;
    MotorDeComandos& operator=(const MotorDeComandos&) = delete;

    virtual QString ModeloStr() const { return modeloStr_; }
    /// Null for the emulated printer.
    TVEVaDevice* Device() const { return device_; }
    /// Seconds of silence after which a reply is given up.
    int TimeOut() const { return device_ ? device_->TimeOut() : 0; }
    void SetTimeOut(int segundos);
    virtual bool EmLinha(int segundos = 1);

    /// The two times are minimums, for this command only.
    QByteArray EnviaComando(const QByteArray& cmd = {}, int lTimeOut = 0, int lTempoInicioMsg = 0);
    /// The same path for a driver that keeps its commands as records: `trocar` does with the record what
    /// EnviaComando_ECF does with a text, and its result is the reply.
    auto EnviaRegistro(const auto& comando, auto&& trocar, int lTimeOut = 0, int lTempoInicioMsg = 0)
    {
        std::optional<decltype(trocar(comando))> resposta;
        Conduzir([&] { resposta.emplace(trocar(comando)); }, lTimeOut, lTempoInicioMsg);
        return *std::move(resposta);
    }
    bool AguardandoResposta() const { return aguardandoResposta_; }

    void GravaLog(const QString& texto) const;
    /// Whether anybody keeps the log: a line made only for it need not be made otherwise.
    bool LogMantido() const { return OnGravarLog || !ArqLOG.isEmpty(); }
    /// With the control bytes spelled out. Neither is copied unless a log is kept.
    void GravaLog(QAnyStringView rotulo, QByteArrayView bytes) const;

    /// Runs the procedure under the wait window. The key, if any, turns FormMsgEstado to fmsAbortado.
    void FormMsgDoProcedure(const std::function<void()>& procedimento, int TeclaParaFechar = 0);
    void FormMsgPinta(const QString& texto);
    TVEVaFormMsgEstado FormMsgEstado() const { return formMsgEstado_; }

    QByteArray ComandoEnviado;
    QByteArray RespostaComando;
    QString ComandoLOG;            ///< what the next command is for
    bool AguardaImpressao = false; ///< the next reply is complete only when printing ends
    /// For a protocol whose replies do not tell their size: how many bytes the reply to the next command has, or
    /// nothing for one that ends with its own mark. Back to `bytesRespPadrao_` after every command.
    std::optional<qsizetype> BytesResp;
    bool IgnorarErroSemPapel = false; ///< for the next command
    bool FormMsgControla = true;      ///< a read may open the window and write its countdown there

protected:
    MotorDeComandos(Relogio& relogio, TVEVaDevice* device) : relogio_(relogio), device_(device) {}

    /// Frames and transmits one command, reads its reply and raises the printer's errors.
    virtual QByteArray EnviaComando_ECF(const QByteArray& cmd);
    /// Called after every read with the bytes so far. It may edit them and move the deadline.
    virtual bool VerificaFimLeitura(QByteArray& retorno, Prazo& tempoLimite);
    virtual bool VerificaFimImpressao(Prazo& tempoLimite);
    virtual void VerEmLinha(int segundos);
    /// False when the write failed and the operator wants another try.
    virtual bool TransmitirComando(const QByteArray& cmd);
    /// Fills RespostaComando, or raises EVEVaECFTimeOut.
    virtual void RecebeResposta();

    /// Drops stale input, transmits until the frame is out, and keeps it in ComandoEnviado. No write may hold the
    /// line for longer than `limiteDeEscrita`.
    void Transmitir(const QByteArray& quadro);
    /// One byte, such as an acknowledgement; 0 on silence or a broken line.
    quint8 LerByteOuZero(int milissegundos);
    /// Repeats the step for as long as it raises EVEVaECFSemResposta: the first `silenciosas` times after a pause,
    /// and then for as long as the operator, shown its message and `conselho`, wants to try again.
    void InsistirComOperador(const QString& situacao, const QString& conselho, const std::function<void()>& passo,
                             int silenciosas = 0);
    bool PerguntaRetentar(const QString& mensagem, const QString& situacao);
    Prazo NovoPrazo() const { return relogio_.Decorrido() + std::chrono::seconds(TimeOut()); }
    /// A reply may take this many time-outs in all, however its bytes trickle in.
    static constexpr int kTimeOutsPorResposta = 5;
    Prazo PrazoDaResposta() const
    {
        return relogio_.Decorrido() + std::chrono::seconds(TimeOut()) * kTimeOutsPorResposta;
    }
    void Pausar(int milissegundos) { relogio_.Dormir(std::chrono::milliseconds(milissegundos)); }

    void DoOnMsgPoucoPapel(const QString& texto = {});
    /// Makes the next low-paper warning show, however recent the last.
    void RearmarAvisoDePoucoPapel() { ultimaMsgPoucoPapel_.reset(); }
    void DoOnErrorSemPapel();
    /// Whether to go on.
    bool DoOnChequeEstado(TVEVaECFCHQEstado estado) const { return !OnChequeEstado || OnChequeEstado(estado); }
    void PausaEntreVias(int via);
    [[noreturn]] void ErroNaoImplementado(const QString& operacao) const;
    void SetAguardandoResposta(bool aguardando);

    static constexpr std::chrono::milliseconds limiteDeEscrita{2000};
    static constexpr int pausaAntesDeRepetir = 100; ///< milliseconds, before a silent retry

    Relogio& relogio_;
    TVEVaDevice* const device_;
    Prompts* prompts_ = nullptr;
    QString modeloStr_ = "Não Definido";
    std::optional<qsizetype> bytesRespPadrao_;

private:
    void AbrirPorta();
    /// Everything that EnviaComando does around the exchange itself.
    void Conduzir(const std::function<void()>& troca, int lTimeOut, int lTempoInicioMsg);
    void Conversar(const std::function<void()>& troca);
    void EncerrarComando();
    bool UsaJanelaEspera() const;
    bool LerResposta();
    bool EsperarResposta();
    void LerDaPorta(Prazo& tempoLimite, Prazo fimDaResposta);
    void PintarContagem(Prazo tempoLimite);
    void AtenderInterface();
    void BloquearEntrada(bool bloquear);

    bool aguardandoResposta_ = false;
    bool emEspera_ = false; ///< inside FormMsgDoProcedure
    bool entradaBloqueada_ = false;
    int teclaParaFechar_ = 0;
    TVEVaFormMsgEstado formMsgEstado_ = fmsNenhum;
    std::optional<Prazo> ultimaMsgPoucoPapel_;
};

/// Raises a driver's time-out to at least `segundos` until the end of the scope.
class TimeOutMinimo {
public:
    TimeOutMinimo(MotorDeComandos& driver, int segundos) : driver_(driver), anterior_(driver.TimeOut())
    {
        driver_.SetTimeOut(std::max(anterior_, segundos));
    }
    ~TimeOutMinimo() { driver_.SetTimeOut(anterior_); }
    TimeOutMinimo(const TimeOutMinimo&) = delete;

private:
    MotorDeComandos& driver_;
    int anterior_;
};

/// One of the wait texts of the settings, with each "%s" or "%d" replaced in turn. A text that asks for more
/// values than there are is given back as it is.
QString PreencherMensagem(const QString& modelo, const QStringList& valores);

} // namespace velvora::ecf
