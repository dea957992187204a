// What the main window's entries do. The files in areas/ fill it; an entry that none of them names is disabled.
#pragma once

#include "ui/acao.h"

#include <map>

namespace velvora::app {

class Comandos {
public:
    /// `item` is a name from menu.cpp. The main window tests the permission first and shows what the task throws.
    void Liga(const QString& item, ui::Tarefa tarefa);
    /// Empty for an entry without an action.
    ui::Tarefa Procura(const QString& item) const;

    /// The company and configuration window, which the main window opens from the menu and on the first start.
    ui::Tarefa AbreConfiguracoes;
    /// End the link to the pump concentrator when the main window is closed.
    ui::Tarefa FechaSerial;
    ui::Tarefa FechaSocket;

private:
    std::map<QString, ui::Tarefa> tarefas_;
};

} // namespace velvora::app
