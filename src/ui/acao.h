// A command of a window: one caption, icon, key and handler shared by its buttons and menu entries.
// Running it first stores what the user is typing, and shows whatever the handler throws.
#pragma once

#include <QKeySequence>
#include <QString>

#include <functional>

class QAction;

namespace velvora::ui {

class Controlador;

using Tarefa = std::function<void()>;
using Condicao = std::function<bool()>;

class Acao {
public:
    // An action is disabled for as long as it has no handler.
    Acao(Controlador& controlador, const QString& legenda, const QString& icone, Tarefa tarefa);
    Acao(const Acao&) = delete;

    Acao& AoExecutar(Tarefa tarefa);
    // The key works from any control of the window.
    Acao& Tecla(const QKeySequence& tecla);
    Acao& Legenda(const QString& legenda);
    Acao& Dica(const QString& dica);
    // For cancelling, closing and searching: a half-typed or refused value does not stand in the way.
    Acao& SemValidar();
    /// Tab and Enter pass its buttons by, so that one Enter too many cannot run it.
    Acao& ForaDaTabulacao();
    Acao& HabilitadaSe(Condicao condicao);
    Acao& Habilita(bool habilitada);
    /// Greys the buttons alone: the key still works.
    void HabilitaBotoes(bool habilitados);
    Acao& Mostra(bool visivel);

    void Executa();
    bool BotoesHabilitados() const;
    bool NaTabulacao() const { return naTabulacao_; }
    QAction& Nativa() const { return *acao_; }

private:
    Controlador& controlador_;
    QAction* acao_;
    Tarefa tarefa_;
    bool valida_ = true;
    bool naTabulacao_ = true;
    bool botoesHabilitados_ = true;
};

} // namespace velvora::ui
