/*
 * Wraps a QAction so that key, menu entries and buttons reach one handler through its triggered
 * signal. The setters return the action itself and can be chained. Executa goes through the
 * controller, whose guard and closing refresh therefore cover each run.
 */
#include "ui/acao.h"

#include "ui/controlador.h"
#include "ui/tema.h"

#include <QAction>
#include <QWidget>

namespace velvora::ui {

Acao::Acao(Controlador& controlador, const QString& legenda, const QString& icone, Tarefa tarefa)
    : controlador_(controlador), acao_(new QAction(Icone(icone), legenda, &controlador))
{
    acao_->setAutoRepeat(false);
    QObject::connect(acao_, &QAction::triggered, &controlador, [this] { Executa(); });
    AoExecutar(std::move(tarefa));
}

Acao& Acao::AoExecutar(Tarefa tarefa)
{
    tarefa_ = std::move(tarefa);
    // Habilita looks at tarefa_, so the handler is stored first; an empty one leaves the action
    // disabled.
    return Habilita(true);
}

Acao& Acao::Tecla(const QKeySequence& tecla)
{
    acao_->setShortcut(tecla);
    controlador_.Janela().addAction(acao_);
    return *this;
}

Acao& Acao::Legenda(const QString& legenda)
{
    acao_->setText(legenda);
    return *this;
}

Acao& Acao::Dica(const QString& dica)
{
    acao_->setStatusTip(dica);
    return *this;
}

Acao& Acao::SemValidar()
{
    valida_ = false;
    return *this;
}

Acao& Acao::ForaDaTabulacao()
{
    naTabulacao_ = false;
    return *this;
}

Acao& Acao::HabilitadaSe(Condicao condicao)
{
    // Evaluated again at each refresh, which overrides what a direct call of Habilita has set.
    controlador_.AoAtualizar([this, condicao = std::move(condicao)] { Habilita(condicao()); });
    return *this;
}

Acao& Acao::Habilita(bool habilitada)
{
    acao_->setEnabled(habilitada && tarefa_);
    return *this;
}

void Acao::HabilitaBotoes(bool habilitados)
{
    // Buttons redraw themselves on this signal, so it is emitted just when the state really
    // differs.
    if (std::exchange(botoesHabilitados_, habilitados) != habilitados)
        Q_EMIT acao_->changed();
}

bool Acao::BotoesHabilitados() const
{
    return botoesHabilitados_ && acao_->isEnabled();
}

Acao& Acao::Mostra(bool visivel)
{
    acao_->setVisible(visivel);
    return *this;
}

void Acao::Executa()
{
    if (!acao_->isEnabled())
        return;
    controlador_.Executa([this] {
        // A refused value throws here, and the handler does not run.
        controlador_.ConcluiDigitacao(valida_ ? Validacao::Exigida : Validacao::Dispensada);
        tarefa_();
    });
}

} // namespace velvora::ui
