// The titled frame around a group of controls.
#pragma once

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace velvora::ui {

class Cartao : public QWidget {
public:
    explicit Cartao(const QString& titulo);

    void DefineTitulo(const QString& titulo);
    QVBoxLayout& Conteudo() const { return *conteudo_; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QLabel* titulo_;
    QVBoxLayout* conteudo_;
};

} // namespace velvora::ui
