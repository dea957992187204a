// Prompts as real dialogs, and the one place where an exception becomes a message on the screen.
#pragma once

#include "base/prompts.h"

namespace velvora::ui {

class Dialogos final : public Prompts {
public:
    void Informar(const QString& mensagem) override;
    void Avisar(const QString& mensagem) override;
    void MostrarErro(const QString& mensagem) override;
    bool PerguntaConfirmacao(const QString& pergunta) override;
    std::optional<QString> PedirTexto(const QString& titulo, const QString& rotulo, const QString& inicial = {},
                                      Entrada entrada = Entrada::Texto) override;
    std::optional<QString> EscolherCaminho(Escolha escolha, const QString& titulo, const QString& filtro = {},
                                           const QString& inicial = {}) override;
};

/// Runs the task and answers whether it got to its end. A Recusa is shown as a warning, an Abortado not at
/// all, and anything else as an error. Every handler that Qt calls goes through here.
bool Protegido(Prompts& prompts, const std::function<void()>& tarefa);

} // namespace velvora::ui
