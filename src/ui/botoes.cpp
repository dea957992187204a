/*
 * Builds buttons and menus on top of an action's QAction. BotaoVazio makes the bare widget for a
 * shape; CriaBotao then copies the action's state into it, repeats that on each changed signal,
 * and turns a click into a trigger. Menus hold the QAction itself and need no such copying.
 */
#include "ui/botoes.h"

#include "ui/acao.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

namespace velvora::ui {
namespace {

// Wide enough that buttons with short captions come out alike, and framed while they have the focus, which the
// style does not show on a tool button.
class BotaoFolgado : public QToolButton {
public:
    // A hint 60 wide becomes 64 and is raised to 92; one of 100 becomes 104 and stays.
    QSize sizeHint() const override { return (QToolButton::sizeHint() + QSize(4, 0)).expandedTo({92, 0}); }

protected:
    void paintEvent(QPaintEvent* evento) override
    {
        QToolButton::paintEvent(evento);
        if (!hasFocus())
            return;
        QPainter pintor(this);
        pintor.setPen(QPen(palette().color(QPalette::Highlight), 2));
        // The pen is 2 wide and centred on the path, so without the inset of 1 its outer half
        // would be cut off.
        pintor.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 3, 3);
    }
};

QAbstractButton* BotaoVazio(FormaDoBotao forma)
{
    if (forma == FormaDoBotao::Comum) {
        auto* botao = new QPushButton;
        // In a dialog, an auto-default button would answer Enter.
        botao->setAutoDefault(false);
        botao->setMinimumHeight(28);
        botao->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        return botao;
    }
    auto* botao = new BotaoFolgado;
    if (forma == FormaDoBotao::SoIcone) {
        botao->setFixedSize(26, 26);
        return botao;
    }
    const bool grande = forma == FormaDoBotao::Grande;
    botao->setToolButtonStyle(grande ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextBesideIcon);
    botao->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    botao->setIconSize({22, 22});
    botao->setMinimumHeight(grande ? 52 : 32);
    QFont negrito = botao->font();
    negrito.setBold(true);
    botao->setFont(negrito);
    return botao;
}

} // namespace

QAbstractButton* CriaBotao(Acao& acao, FormaDoBotao forma)
{
    QAbstractButton* botao = BotaoVazio(forma);
    QAction* nativa = &acao.Nativa();
    botao->setCursor(Qt::PointingHandCursor);
    // TabFocus leaves out the mouse: a click does not pull the focus from the box being typed in.
    botao->setFocusPolicy(forma == FormaDoBotao::SoIcone || !acao.NaTabulacao() ? Qt::NoFocus : Qt::TabFocus);
    botao->setIcon(nativa->icon());

    const auto acompanha = [=, &acao] {
        botao->setText(nativa->text());
        // With no hint of its own, an icon-only button falls back on the tool tip that Qt derives
        // from the caption.
        const bool semLegenda = forma == FormaDoBotao::SoIcone && nativa->statusTip().isEmpty();
        botao->setToolTip(semLegenda ? nativa->toolTip() : nativa->statusTip());
        botao->setEnabled(acao.BotoesHabilitados());
        // Showing a button that has no parent yet would make a window of it.
        if (botao->parentWidget() || !nativa->isVisible())
            botao->setVisible(nativa->isVisible());
    };
    // The signal reports later changes alone, so the first state is copied by hand.
    acompanha();
    QObject::connect(nativa, &QAction::changed, botao, acompanha);
    QObject::connect(botao, &QAbstractButton::clicked, nativa, &QAction::trigger);
    return botao;
}

QMenu* CriaMenu(const std::vector<Acao*>& acoes, QWidget& dono)
{
    auto* menu = new QMenu(&dono);
    for (const Acao* acao : acoes) {
        if (acao)
            menu->addAction(&acao->Nativa());
        else
            menu->addSeparator();
    }
    return menu;
}

} // namespace velvora::ui
