/*
 * Runs handlers under guard and follows each with pending scroll handlers and one refresh pass.
 * Dataset events merely raise flags or queue a run, so work is done once the event loop is reached
 * or the outermost task ends. Counters and flags keep nested runs and changes made by the refresh
 * from starting it over.
 */
#include "ui/controlador.h"

#include "ui/dialogos.h"

#include <QScopedValueRollback>
#include <QWidget>

namespace velvora::ui {

Controlador::Controlador(QWidget& janela, Prompts& prompts) : janela_(janela), prompts_(prompts) {}

bool Controlador::Executa(const Tarefa& tarefa)
{
    ++tarefasEmCurso_;
    const bool concluiu = Protegido(prompts_, tarefa);
    // Nested tasks leave the scrolls to the outermost one. They come before the refresh, so that
    // it shows what they loaded.
    if (tarefasEmCurso_ == 1)
        TrataRolagens();
    // Still counted as busy, so a focus change caused by the refresh starts no validation.
    Atualiza();
    --tarefasEmCurso_;
    return concluiu;
}

void Controlador::Inicia(const Tarefa& tarefa)
{
    {
        // The rollback lowers the count even when the task throws, and before the Executa below,
        // which then counts as outermost.
        const QScopedValueRollback emCurso(tarefasEmCurso_, tarefasEmCurso_ + 1);
        tarefa();
    }
    Executa([] {});
}

Acao& Controlador::NovaAcao(const QString& legenda, const QString& icone, Tarefa tarefa)
{
    // A deque keeps its elements in place as it grows, so the returned reference stays good.
    return acoes_.emplace_back(*this, legenda, icone, std::move(tarefa));
}

void Controlador::Acompanha(ClientDataSet& dataset)
{
    if (acompanhados_.insert(&dataset).second)
        assinaturas_.push_back(dataset.Observe([this](const DataEvent&) { AgendaAtualizacao(); }));
}

void Controlador::AoAtualizar(Tarefa tarefa)
{
    atualizadores_.push_back(std::move(tarefa));
}

void Controlador::AoRolar(ClientDataSet& dataset, Tarefa tarefa)
{
    Acompanha(dataset);
    // The observer keeps a reference to this element, which a vector could move.
    Rolagem& rolagem = rolagens_.emplace_back(std::move(tarefa));
    assinaturas_.push_back(dataset.Observe([&rolagem](const DataEvent& evento) {
        if (evento.kind == DataEvent::Kind::RowsChanged || evento.kind == DataEvent::Kind::Scrolled)
            rolagem.pendente = true;
    }));
}

void Controlador::Atualiza()
{
    if (!aberta || atualizando_)
        return;
    const QScopedValueRollback emCurso(atualizando_, true);
    // One guard around the whole loop: an updater that throws ends this pass for those after it.
    Protegido(prompts_, [this] {
        for (const Tarefa& atualizador : atualizadores_)
            atualizador();
    });
}

void Controlador::ConcluiDigitacao(Validacao validacao)
{
    for (const auto& conclui : digitacoes_)
        conclui(validacao);
}

void Controlador::AoConcluirDigitacao(std::function<void(Validacao)> tarefa)
{
    digitacoes_.push_back(std::move(tarefa));
}

void Controlador::AgendaAtualizacao()
{
    if (atualizando_ || std::exchange(agendada_, true))
        return;
    const auto atualiza = [this] {
        // Lowered before the run, so that changes made during it can queue another.
        agendada_ = false;
        Executa([] {});
    };
    QMetaObject::invokeMethod(this, atualiza, Qt::QueuedConnection);
}

// These handlers open other datasets, so they wait until the action under way has ended.
void Controlador::TrataRolagens()
{
    for (Rolagem& rolagem : rolagens_) {
        if (aberta && rolagem.pendente)
            Protegido(prompts_, rolagem.tarefa);
        // Lowered after the handler, so a scroll it causes in its own dataset does not call it
        // again.
        rolagem.pendente = false;
    }
}

} // namespace velvora::ui
