// The one table behind the menu, the toolbar, the shortcuts and the permission rows.
// The items' names are stored in every shop's database: never change one.
#pragma once

#include "shell/usuarios.h"

#include <span>

namespace velvora {
struct Contexto;
}

namespace velvora::app {

const std::vector<ItemDeMenu>& MenuPrincipal();

/// The other ways to an item: its toolbar button and its key.
struct Atalho {
    const char* item;
    const char* legenda;
    const char* icone; ///< null when it has no button
    const char* tecla = "";
    const char* dica = "";
};

/// In the toolbar's order.
std::span<const Atalho> Atalhos();

/// The menu with, after it, the entries that only a toolbar button or a key reaches: every entry that a permission
/// row may deny, as they are recorded.
const std::vector<ItemDeMenu>& ItensComPermissao();

/// Whether the name is that of an entry that can be chosen: an item without sub-items, or a toolbar button.
bool EhComando(const QString& item);

/// The permission rows that must all allow a command: its own and those of the menus that hold it, at every level.
QStringList PermissoesExigidas(const QString& item);

/// The caption of an entry, as the menu or its button shows it; the name itself when none records it.
QString LegendaDe(const QString& item);

/// Whether the profile at work may choose one of the entries, by their rows and those of the menus above them. When
/// none is permitted the user is told so, and which; "Troca de Usuarios" and "Sair" are always permitted.
bool PermiteAlguma(Contexto& ctx, const QStringList& entradas);

} // namespace velvora::app
