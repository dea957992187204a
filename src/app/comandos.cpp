#include "app/comandos.h"

#include "app/menu.h"

namespace velvora::app {

void Comandos::Liga(const QString& item, ui::Tarefa tarefa)
{
    Confere(item);
    if (!tarefas_.emplace(item, std::move(tarefa)).second)
        throw std::logic_error("A menu entry wired twice: " + item.toStdString());
}

void Comandos::Confere(const QString& item)
{
    if (!EhComando(item))
        throw std::logic_error("Unknown menu entry: " + item.toStdString());
}

ui::Tarefa Comandos::Procura(const QString& item) const
{
    const auto tarefa = tarefas_.find(item);
    return tarefa == tarefas_.end() ? ui::Tarefa() : tarefa->second;
}

} // namespace velvora::app
