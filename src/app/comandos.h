// What the main window's entries do. The files in areas/ fill it; an entry that none of them names is disabled.
#pragma once

#include "ui/acao.h"
#include "ui/frm_padrao.h"

#include <map>

namespace velvora::app {

class Comandos {
public:
    /// `item` is a name from menu.cpp. The main window tests the permission first and shows what the task throws.
    void Liga(const QString& item, ui::Tarefa tarefa);
    /// Also holds the kind of window that the entry opens to the entry's permission, from wherever it is opened.
    template <typename Janela>
    void Liga(const QString& item, ui::Tarefa tarefa)
    {
        Liga(item, std::move(tarefa));
        Exige<Janela>(item);
    }
    /// Holds a kind of window, or one variant of it, which the entry's own window leads to, to the entry's permission.
    template <typename Janela>
    void Exige(const QString& item, const QString& variante = {})
    {
        Confere(item);
        ui::portaria::Exige(typeid(Janela), item, variante);
    }
    /// Empty for an entry without an action.
    ui::Tarefa Procura(const QString& item) const;

    /// The company and configuration window, which the main window opens from the menu and on the first start.
    ui::Tarefa AbreConfiguracoes;
    /// End the link to the pump concentrator when the main window is closed.
    ui::Tarefa FechaSerial;
    ui::Tarefa FechaSocket;

private:
    static void Confere(const QString& item);

    std::map<QString, ui::Tarefa> tarefas_;
};

} // namespace velvora::app
