#include "ecf/motor_de_comandos.h"

#include "base/datas.h"
#include "base/pagina_de_codigo.h"
#include "ecf/device/log.h"
#include "ecf/janela_de_espera.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

namespace velvora::ecf {
namespace {

using std::chrono::seconds;

/// The operator has already declined to try again.
class EnvioAbandonado : public EVEVaECFSemResposta {
public:
    using EVEVaECFSemResposta::EVEVaECFSemResposta;
};

} // namespace

void MotorDeComandos::SetTimeOut(int segundos)
{
    if (device_)
        device_->SetTimeOut(segundos);
}

bool MotorDeComandos::EmLinha(int segundos)
{
    return !device_ || device_->EmLinha(segundos);
}

void MotorDeComandos::SetAguardandoResposta(bool aguardando)
{
    if (std::exchange(aguardandoResposta_, aguardando) != aguardando && OnAguardandoRespostaChange)
        OnAguardandoRespostaChange();
}

QByteArray MotorDeComandos::EnviaComando(const QByteArray& cmd, int lTimeOut, int lTempoInicioMsg)
{
    QByteArray resposta;
    Conduzir([&] { resposta = EnviaComando_ECF(cmd); }, lTimeOut, lTempoInicioMsg);
    return resposta;
}

void MotorDeComandos::Conduzir(const std::function<void()>& troca, int lTimeOut, int lTempoInicioMsg)
{
    const TimeOutMinimo timeOut(*this, lTimeOut);
    const QScopedValueRollback inicioDaMensagem(TempoInicioMsg, std::max(TempoInicioMsg, lTempoInicioMsg));
    const auto esquecerDescricao = qScopeGuard([this] {
        ComandoLOG.clear();
        if (!aguardandoResposta_) // a command refused while another is under way leaves it its length
            BytesResp = bytesRespPadrao_;
    });
    try {
        AbrirPorta();
        GravaLog({}, Codificar(ComandoLOG));
        if (device_ && !device_->Ativo())
            throw EVEVaECFNaoInicializado("Componente VEVaECF não está Ativo");
        if (aguardandoResposta_)
            throw EVEVaECFOcupado("Componente VEVaECF ocupado\r\nAguardando resposta do comando anterior");
        VerEmLinha(3);
        Conversar(troca);
    } catch (const std::exception& erro) {
        GravaLog("\r\n----------------- ERRO -----------------\r\n" + MensagemDe(erro) + "\r\n" + QString(40, '-') +
                 "\r\n");
        throw;
    }
}

void MotorDeComandos::AbrirPorta()
{
    if (!device_ || device_->Ativo())
        return;
    GravaLog("-- Ativando a porta: " + device_->Porta());
    device_->Ativar();
}

void MotorDeComandos::Conversar(const std::function<void()>& troca)
{
    try {
        SetAguardandoResposta(true);
        RespostaComando.clear();
        troca();
    } catch (...) {
        EncerrarComando();
        throw;
    }
    EncerrarComando();
}

void MotorDeComandos::EncerrarComando()
{
    IgnorarErroSemPapel = false;
    AguardaImpressao = false;
    SetAguardandoResposta(false);
    GravaLog("    RX <- ", RespostaComando);
    if (ControlePorta && device_) {
        GravaLog("-- Desativando a porta: " + device_->Porta());
        device_->Desativar();
    }
}

QByteArray MotorDeComandos::EnviaComando_ECF(const QByteArray&)
{
    ErroNaoImplementado("EnviaComando_ECF");
}

bool MotorDeComandos::VerificaFimLeitura(QByteArray&, Prazo&)
{
    throw EVEVaECFErro("Erro Function VerificaFimLeitura não implementada em " + ModeloStr() + " ");
}

bool MotorDeComandos::VerificaFimImpressao(Prazo&)
{
    return EmLinha(1);
}

void MotorDeComandos::VerEmLinha(int segundos)
{
    while (!EmLinha(segundos))
        if (!Retentar || !PerguntaRetentar("A impressora " + ModeloStr() + " não está pronta.", "VerEmLinha"))
            throw EVEVaECFSemResposta("Impressora " + ModeloStr() + " não está em linha");
}

bool MotorDeComandos::TransmitirComando(const QByteArray& cmd)
{
    if (!device_)
        return true;
    AbrirPorta();
    GravaLog("                TX -> ", cmd);
    try {
        device_->EnviaString(cmd);
        return true;
    } catch (const Erro& erro) {
        GravaLog(erro.Mensagem());
    }
    if (!PerguntaRetentar("Comandos não estão sendo enviados para Impressora " + ModeloStr() + " ",
                          "TransmitirComando"))
        throw EnvioAbandonado("Erro ao enviar comandos para a Impressora " + ModeloStr() + " ");
    return false;
}

void MotorDeComandos::Transmitir(const QByteArray& quadro)
{
    std::optional<QScopedValueRollback<std::chrono::milliseconds>> limite;
    if (device_)
        limite.emplace(device_->LimiteDeEscrita, limiteDeEscrita);
    do {
        if (device_)
            device_->Limpar();
    } while (!TransmitirComando(quadro));
    ComandoEnviado = quadro;
}

quint8 MotorDeComandos::LerByteOuZero(int milissegundos)
{
    try {
        return device_ ? device_->LeByte(milissegundos) : 0;
    } catch (const ErroDePorta&) {
        return 0;
    }
}

void MotorDeComandos::RecebeResposta()
{
    if (!device_)
        return;
    bool completa = false;
    if (!UsaJanelaEspera()) {
        completa = LerResposta();
    } else if (ExibeMensagem) {
        FormMsgDoProcedure([&] { completa = LerResposta(); });
    } else {
        BloquearEntrada(true);
        const auto desbloquear = qScopeGuard([this] { BloquearEntrada(false); });
        completa = LerResposta();
    }
    if (!completa) {
        GravaLog("RespostaComando: ", RespostaComando);
        throw EVEVaECFTimeOut("Impressora " + ModeloStr() + " não está respondendo");
    }
}

bool MotorDeComandos::LerResposta()
{
    RespostaComando.clear();
    const auto encerrar = qScopeGuard([this] {
        AguardaImpressao = false;
        if (OnMsgAguarde)
            OnMsgAguarde({});
    });
    return EsperarResposta();
}

bool MotorDeComandos::EsperarResposta()
{
    const bool mostraContagem = emEspera_ && FormMsgControla;
    const Prazo inicioDaMensagem = relogio_.Decorrido() + seconds(TempoInicioMsg);
    Prazo tempoLimite = NovoPrazo();
    Prazo fimDaResposta = PrazoDaResposta();

    for (bool completa = false; !completa || AguardaImpressao; AtenderInterface()) {
        if (mostraContagem && relogio_.Decorrido() >= inicioDaMensagem)
            PintarContagem(tempoLimite);
        if (relogio_.Decorrido() > tempoLimite) {
            if (!Retentar || !PerguntaRetentar("A impressora " + ModeloStr() + " não está repondendo.", "LerResposta"))
                return false;
            tempoLimite = NovoPrazo();
            fimDaResposta = PrazoDaResposta();
        }
        if (!completa) {
            LerDaPorta(tempoLimite, fimDaResposta);
            completa = VerificaFimLeitura(RespostaComando, tempoLimite);
        } else if (VerificaFimImpressao(tempoLimite)) {
            break;
        } else {
            Pausar(200);
        }
    }
    return true;
}

/// Each byte gives the printer another time-out of silence, up to the reply's own deadline: a line that never stops
/// talking must not hold the command for ever.
void MotorDeComandos::LerDaPorta(Prazo& tempoLimite, Prazo fimDaResposta)
{
    QByteArray bytes;
    try {
        bytes = device_->LeString(100);
    } catch (const ErroDePorta&) {
        // Silence and a broken line end the same way: at the deadline.
    }
    if (bytes.isEmpty())
        return Pausar(10);
    RespostaComando += bytes;
    tempoLimite = std::min(NovoPrazo(), fimDaResposta);
}

void MotorDeComandos::InsistirComOperador(const QString& situacao, const QString& conselho,
                                          const std::function<void()>& passo, int silenciosas)
{
    for (int falhas = 1;; ++falhas) {
        try {
            return passo();
        } catch (const EnvioAbandonado&) {
            throw;
        } catch (const EVEVaECFSemResposta& erro) {
            if (device_)
                device_->Limpar();
            if (falhas <= silenciosas)
                Pausar(pausaAntesDeRepetir);
            else if (!PerguntaRetentar(erro.Mensagem() + conselho, situacao))
                throw;
        }
    }
}

void MotorDeComandos::GravaLog(const QString& texto) const
{
    if (OnGravarLog && OnGravarLog(texto))
        return;
    if (!ArqLOG.isEmpty())
        AcrescentarAoLog(ArqLOG, "-- " + FormatarDataHora(relogio_.Agora(), u"dd/mm hh:nn:ss:zzz") + " " + texto);
}

void MotorDeComandos::GravaLog(QAnyStringView rotulo, QByteArrayView bytes) const
{
    if (!LogMantido())
        return; // the bytes are not spelled out for nobody
    GravaLog(rotulo.toString() + TraduzirControles(bytes));
}

void MotorDeComandos::ErroNaoImplementado(const QString& operacao) const
{
    throw EVEVaECFCMDInvalido("Procedure: " + operacao + " \r\n não implementada para a Impressora: " + ModeloStr());
}

} // namespace velvora::ecf
