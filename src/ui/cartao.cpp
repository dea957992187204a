/*
 * Draws a rounded frame and stacks a bold title above whatever the caller adds to Conteudo. An
 * empty title is hidden and takes no room in the layout.
 */
#include "ui/cartao.h"

#include "ui/tema.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace velvora::ui {

Cartao::Cartao(const QString& titulo) : titulo_(new QLabel), conteudo_(new QVBoxLayout(this))
{
    QFont negrito = titulo_->font();
    negrito.setBold(true);
    titulo_->setFont(negrito);
    QPalette cores;
    // The Disabled group is left alone, so the title still greys with the card.
    cores.setColor(QPalette::Active, QPalette::WindowText, cor::Marca);
    cores.setColor(QPalette::Inactive, QPalette::WindowText, cor::Marca);
    titulo_->setPalette(cores);
    titulo_->setTextFormat(Qt::PlainText);
    titulo_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    conteudo_->setContentsMargins(10, 7, 10, 9);
    conteudo_->addWidget(titulo_);
    // Comes after addWidget: made visible without a parent, the label would open as a window.
    DefineTitulo(titulo);
}

void Cartao::DefineTitulo(const QString& titulo)
{
    titulo_->setText(titulo.trimmed());
    titulo_->setVisible(!titulo_->text().isEmpty());
}

void Cartao::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(palette().color(QPalette::Mid));
    pintor.setBrush(QColor(0xfc, 0xfd, 0xfe));
    // Half a pixel inwards, the one-pixel line falls on whole pixels and stays sharp.
    pintor.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
}

} // namespace velvora::ui
