// Keeps one window's controls, actions and datasets in step. Handlers run through it, guarded; after each,
// and after any change of a watched dataset, it brings the whole window up to date in one pass, so a loop
// over thousands of rows costs no painting.
#pragma once

#include "base/prompts.h"
#include "data/client_dataset.h"
#include "ui/acao.h"

#include <QObject>

#include <deque>
#include <set>

namespace velvora::ui {

enum class Validacao { Exigida, Dispensada };

class Controlador : public QObject {
public:
    Controlador(QWidget& janela, Prompts& prompts);

    QWidget& Janela() const { return janela_; }
    Prompts& Usuario() const { return prompts_; }

    /// Answers whether the task got to its end; what stopped it has been shown.
    bool Executa(const Tarefa& tarefa);
    /// The same for a window that is not yet on the screen: what the task throws passes on.
    void Inicia(const Tarefa& tarefa);
    bool Ocupado() const { return tarefasEmCurso_ > 0; }

    Acao& NovaAcao(const QString& legenda, const QString& icone, Tarefa tarefa);

    void Acompanha(ClientDataSet& dataset);
    void AoAtualizar(Tarefa tarefa);
    void AoRolar(ClientDataSet& dataset, Tarefa tarefa);
    /// Makes the screen show the data as they are now.
    void Atualiza();

    /// Hands what is being typed to its dataset. With validation, a box that was changed is also checked as if
    /// it were being left, which may throw; without, a text that is no valid value is dropped.
    void ConcluiDigitacao(Validacao validacao);
    void AoConcluirDigitacao(std::function<void(Validacao)> tarefa);

    /// Nothing is validated or refreshed outside the time the window is on the screen.
    bool aberta = false;
    /// Counts the times that a handler placed the focus, which Tab and Enter then leave where it is.
    int pedidosDeFoco = 0;

private:
    struct Rolagem {
        Tarefa tarefa;
        bool pendente = false;
    };

    void AgendaAtualizacao();
    void TrataRolagens();

    QWidget& janela_;
    Prompts& prompts_;
    std::deque<Acao> acoes_;
    std::deque<Tarefa> atualizadores_;
    std::deque<Rolagem> rolagens_;
    std::deque<std::function<void(Validacao)>> digitacoes_;
    std::set<const ClientDataSet*> acompanhados_;
    std::vector<Subscription> assinaturas_;
    int tarefasEmCurso_ = 0;
    bool agendada_ = false;
    bool atualizando_ = false;
};

} // namespace velvora::ui
