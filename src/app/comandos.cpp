#include "app/comandos.h"

#include "app/menu.h"

namespace velvora::app {

void Comandos::Liga(const QString& item, ui::Tarefa tarefa)
{
    if (!EhComando(item) || !tarefas_.emplace(item, std::move(tarefa)).second)
        throw std::logic_error("Unknown menu entry, or one wired twice: " + item.toStdString());
}

ui::Tarefa Comandos::Procura(const QString& item) const
{
    const auto tarefa = tarefas_.find(item);
    return tarefa == tarefas_.end() ? ui::Tarefa() : tarefa->second;
}

} // namespace velvora::app
