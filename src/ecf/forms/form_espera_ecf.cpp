#include "ecf/forms/form_espera_ecf.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScopedValueRollback>

namespace velvora::ecf {
namespace {

/// The window that the user is working in.
QWidget* JanelaEmUso()
{
    if (QWidget* ativa = QApplication::activeWindow())
        return ativa;
    const QWidgetList janelas = QApplication::topLevelWidgets();
    const auto visivel = std::ranges::find_if(janelas, &QWidget::isVisible);
    return visivel == janelas.end() ? nullptr : *visivel;
}

bool EhAcaoDoUsuario(const QEvent& evento)
{
    const bool fechamento = evento.type() == QEvent::Close && evento.spontaneous();
    return evento.isInputEvent() || evento.type() == QEvent::Shortcut || fechamento;
}

} // namespace

FormEsperaECF::FormEsperaECF()
{
    FormMsgFonte.setPointSize(12);
    FormMsgFonte.setBold(true);
    qApp->installEventFilter(this);
}

FormEsperaECF::~FormEsperaECF() = default;

bool FormEsperaECF::Disponivel() const
{
    return JanelaEmUso() != nullptr;
}

void FormEsperaECF::Abrir(bool modal, std::function<void(int)> aoTeclar)
{
    fundo_ = JanelaEmUso();
    modal_ = modal;
    aoTeclar_ = std::move(aoTeclar);
    faixa_ = std::make_unique<QLabel>(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    faixa_->setTextFormat(Qt::PlainText);
    faixa_->setFont(FormMsgFonte);
    faixa_->setStyleSheet(QString("background: %1; color: %2; border: 1px solid %2; padding: 4px 9px;")
                              .arg(FormMsgColor.name(), FormMsgCorFonte.name()));
    faixa_->setIndent(0);
}

void FormEsperaECF::Pintar(const QString& texto)
{
    if (!faixa_)
        return;
    faixa_->setText(QString(texto).remove('\r').replace('\n', ' '));
    if (texto.isEmpty())
        return faixa_->hide();

    // A countdown changes its width by a pixel or two at every second, and the strip should not twitch with it.
    constexpr int tolerancia = 4;
    const QSize sobra = faixa_->size() - faixa_->sizeHint();
    if (!faixa_->isVisible() || std::abs(sobra.width()) > tolerancia || std::abs(sobra.height()) > tolerancia) {
        faixa_->resize(faixa_->sizeHint());
        if (fundo_)
            faixa_->move(fundo_->geometry().center() - faixa_->rect().center());
    }
    faixa_->show();
    faixa_->repaint();
}

void FormEsperaECF::Atender()
{
    const QScopedValueRollback atendendo(atendendo_, true);
    QCoreApplication::processEvents();
}

void FormEsperaECF::Fechar()
{
    const bool apareceu = faixa_ && faixa_->isVisible();
    faixa_.reset();
    aoTeclar_ = {};
    if (apareceu && fundo_)
        fundo_->activateWindow();
}

void FormEsperaECF::BloquearEntrada(bool bloquear)
{
    // What was typed during the wait is still queued, and must meet the block.
    if (bloqueada_ && !bloquear)
        QCoreApplication::processEvents();
    bloqueada_ = bloquear;
}

// Input is held back only while the engine itself serves the events, so a question asked in mid-wait can be answered.
bool FormEsperaECF::eventFilter(QObject*, QEvent* evento)
{
    if (!(bloqueada_ || atendendo_) || !EhAcaoDoUsuario(*evento))
        return false;
    const bool tecla = evento->type() == QEvent::KeyPress;
    if (tecla && aoTeclar_) {
        const int codigo = static_cast<QKeyEvent*>(evento)->key();
        aoTeclar_(codigo == Qt::Key_Return || codigo == Qt::Key_Enter ? '\r' : codigo);
    }
    if (!bloqueada_ && !modal_ && !tecla)
        return false;
    evento->ignore();
    return true;
}

} // namespace velvora::ecf
