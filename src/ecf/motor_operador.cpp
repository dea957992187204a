// The side of the command engine that faces the operator: the wait window, questions and warnings.
#include "ecf/janela_de_espera.h"
#include "ecf/motor_de_comandos.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QScopedValueRollback>

namespace velvora::ecf {
namespace {

using std::chrono::seconds;

constexpr int teclaEnter = 13;

} // namespace

QString PreencherMensagem(const QString& modelo, const QStringList& valores)
{
    static const QRegularExpression marcador("%[sd]");
    const QStringList trechos = modelo.split(marcador);
    if (trechos.size() - 1 > valores.size())
        return modelo;
    QString mensagem = trechos.first();
    for (qsizetype i = 1; i < trechos.size(); ++i)
        mensagem += valores[i - 1] + trechos[i];
    return mensagem;
}

bool MotorDeComandos::UsaJanelaEspera() const
{
    const bool podeDemorar = AguardaImpressao || TimeOut() - TempoInicioMsg >= 2;
    return (ExibeMensagem || BloqueiaMouseTeclado) && podeDemorar && FormMsgControla && Janela && Janela->Disponivel();
}

void MotorDeComandos::FormMsgDoProcedure(const std::function<void()>& procedimento, int TeclaParaFechar)
{
    if (emEspera_)
        throw EVEVaECFErro("Erro. Chamada recurssiva de FormMsgDoProcedure");
    const QScopedValueRollback espera(emEspera_, true);
    formMsgEstado_ = fmsProcessando;
    teclaParaFechar_ = QChar(TeclaParaFechar).toUpper().unicode();
    if (Janela) {
        Janela->Abrir(BloqueiaMouseTeclado, [this](int tecla) {
            if (tecla != 0 && tecla == teclaParaFechar_)
                formMsgEstado_ = fmsAbortado;
        });
    }
    const auto fechar = qScopeGuard([this] {
        if (OnMsgAguarde)
            OnMsgAguarde({});
        formMsgEstado_ = formMsgEstado_ == fmsProcessando ? fmsConcluido : fmsAbortado;
        if (Janela)
            Janela->Fechar();
    });

    try {
        procedimento();
    } catch (const EVEVaECFErro&) {
        throw;
    } catch (const std::exception& erro) {
        throw EVEVaECFErro(MensagemDe(erro));
    }
}

void MotorDeComandos::FormMsgPinta(const QString& texto)
{
    if (OnMsgAguarde)
        OnMsgAguarde(texto);
    if (!emEspera_ || !Janela || !ExibeMensagem)
        return;
    Janela->Pintar(texto);
    AtenderInterface();
}

void MotorDeComandos::PintarContagem(Prazo tempoLimite)
{
    const qint64 restantes = std::max<qint64>(duration_cast<seconds>(tempoLimite - relogio_.Decorrido()).count(), 0);
    FormMsgPinta(TimeOut() - restantes < 2 ? MsgTrabalhando
                                           : PreencherMensagem(MsgAguarde, {QString::number(restantes)}));
}

void MotorDeComandos::AtenderInterface()
{
    if (device_ && !device_->ProcessMessages)
        return;
    if (emEspera_ && Janela)
        Janela->Atender();
    else if (device_)
        device_->ProcessarMensagens();
}

void MotorDeComandos::PausaEntreVias(int via)
{
    const QScopedValueRollback tecla(teclaParaFechar_, teclaEnter);
    const QScopedValueRollback estado(formMsgEstado_, fmsProcessando);
    const Prazo fim = relogio_.Decorrido() + seconds(PausaRelatorio);
    for (qint64 mostrados = -1; relogio_.Decorrido() < fim && formMsgEstado_ == fmsProcessando; Pausar(20)) {
        const qint64 restantes = std::chrono::ceil<seconds>(fim - relogio_.Decorrido()).count();
        if (std::exchange(mostrados, restantes) != restantes)
            FormMsgPinta(PreencherMensagem(MsgPausaRelatorio, {QString::number(via), QString::number(restantes)}));
        AtenderInterface();
    }
}

void MotorDeComandos::BloquearEntrada(bool bloquear)
{
    if (std::exchange(entradaBloqueada_, bloquear) != bloquear)
        Janela->BloquearEntrada(bloquear);
}

bool MotorDeComandos::PerguntaRetentar(const QString& mensagem, const QString& situacao)
{
    const auto restaurar = qScopeGuard([this, bloqueada = entradaBloqueada_] { BloquearEntrada(bloqueada); });
    BloquearEntrada(false);
    if (emEspera_ && Janela)
        Janela->Pintar({}); // it stays on top, and would cover the question
    if (OnMsgRetentar)
        return OnMsgRetentar(mensagem, situacao);
    return Retentar && prompts_ && prompts_->PerguntaConfirmacao(mensagem + "\r\n\r\nDeseja tentar novamente ?");
}

void MotorDeComandos::DoOnMsgPoucoPapel(const QString& texto)
{
    const bool recente = ultimaMsgPoucoPapel_ && relogio_.Decorrido() - *ultimaMsgPoucoPapel_ <= seconds(MsgPoucoPapel);
    if (MsgPoucoPapel < 0 || recente)
        return;
    if (OnMsgPoucoPapel)
        OnMsgPoucoPapel();
    else if (prompts_)
        prompts_->MostrarErro(texto.isEmpty() ? "Detectado pouco papel" : texto);
    ultimaMsgPoucoPapel_ = relogio_.Decorrido();
}

void MotorDeComandos::DoOnErrorSemPapel()
{
    if (IgnorarErroSemPapel)
        return;
    if (!OnErrorSemPapel)
        throw EVEVaECFSemPapel("FIM DE PAPEL");
    OnErrorSemPapel();
}

} // namespace velvora::ecf
