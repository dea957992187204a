// The buttons that stand for an action, in the kit's three shapes.
#pragma once

#include <vector>

class QAbstractButton;
class QMenu;
class QWidget;

namespace velvora::ui {

class Acao;

enum class FormaDoBotao {
    Comum,   // picture beside the caption
    Coluna,  // the same, left-aligned for stacking
    Grande,  // picture above the caption
    SoIcone, // beside a box; the caption becomes its hint
};

// The button follows the action's caption, hint, visibility and enabling. A click leaves the focus where
// it is, so that it does exactly what the action's key does.
QAbstractButton* CriaBotao(Acao& acao, FormaDoBotao forma);

/// A null action is a separator.
QMenu* CriaMenu(const std::vector<Acao*>& acoes, QWidget& dono);

} // namespace velvora::ui
