/*
 * Gives a widget its place in a window: enabling and hiding act on the frame around it, focus and
 * keys on the widget itself. An event filter catches key presses and, through the controller,
 * concludes the typing under way before it runs the task registered for the key.
 */
#include "ui/elemento.h"

#include "ui/controlador.h"

#include <QKeyEvent>
#include <QStackedWidget>
#include <QTabWidget>

namespace velvora::ui {

Elemento::Elemento(Controlador& controlador, QWidget* widget)
    : QObject(&controlador), controlador_(controlador), widget_(widget), moldura_(widget)
{
    widget_->installEventFilter(this);
}

void Elemento::Habilita(bool habilitado)
{
    moldura_->setEnabled(habilitado);
}

void Elemento::Mostra(bool visivel)
{
    moldura_->setVisible(visivel);
}

void Elemento::Foca()
{
    // The handler may just have changed what decides whether this is enabled.
    controlador_.Atualiza();
    ++controlador_.pedidosDeFoco;
    // The page must be in front first, since a hidden widget cannot take the focus.
    TrazParaFrente();
    widget_->setFocus(Qt::OtherFocusReason);
}

void Elemento::AoTeclar(Qt::Key tecla, Tarefa tarefa)
{
    teclas_.emplace_back(tecla, std::move(tarefa));
}

void Elemento::TrazParaFrente()
{
    // QTabWidget keeps its pages in a QStackedWidget, so a child of such a stack is a page.
    // Climbing to the top brings nested tabs forward too.
    for (QWidget* filho = moldura_; filho->parentWidget(); filho = filho->parentWidget())
        if (const auto* pilha = qobject_cast<QStackedWidget*>(filho->parentWidget()))
            if (auto* abas = qobject_cast<QTabWidget*>(pilha->parentWidget()))
                abas->setCurrentWidget(filho);
}

bool Elemento::eventFilter(QObject*, QEvent* evento)
{
    if (evento->type() != QEvent::KeyPress)
        return false;
    const int digitada = static_cast<QKeyEvent*>(evento)->key();
    const int procurada = digitada == Qt::Key_Enter ? Qt::Key_Return : digitada;
    // If a key was registered twice, the first task wins.
    const auto tecla = std::ranges::find(teclas_, procurada, &std::pair<Qt::Key, Tarefa>::first);
    if (tecla == teclas_.end())
        return false;
    controlador_.Executa([&] {
        controlador_.ConcluiDigitacao(procurada == Qt::Key_Return ? Validacao::Exigida : Validacao::Dispensada);
        tecla->second();
    });
    return true;
}

} // namespace velvora::ui
