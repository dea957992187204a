// What controls, grids and panels have in common: a place in a window that can be enabled, hidden and focused.
#pragma once

#include "ui/acao.h"

#include <QObject>

#include <utility>
#include <vector>

namespace velvora::ui {

class Elemento : public QObject {
public:
    void Habilita(bool habilitado);
    virtual void Mostra(bool visivel);
    /// Brings its page forward and gives it the focus.
    virtual void Foca();
    /// A key that has a meaning of its own here. Qt::Key_Return stands for both Enter keys.
    void AoTeclar(Qt::Key tecla, Tarefa tarefa);

    /// What takes the focus, and the whole of it with caption and buttons.
    QWidget& Widget() const { return *widget_; }
    QWidget& Moldura() const { return *moldura_; }

protected:
    /// The controller owns the element.
    Elemento(Controlador& controlador, QWidget* widget);

    void TrazParaFrente();
    bool eventFilter(QObject* alvo, QEvent* evento) override;

    Controlador& controlador_;
    QWidget* widget_;
    QWidget* moldura_;

private:
    std::vector<std::pair<Qt::Key, Tarefa>> teclas_;
};

} // namespace velvora::ui
