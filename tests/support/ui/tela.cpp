/*
 * Turns widgets into the text a user would read, and that text back into widgets, menu entries and
 * grid positions. Widget captions go through Legenda and grid cells through Celula, so a search
 * compares the same text that a reading returns. Procura and JanelaDoTopo return null when they
 * find nothing; the Localiza functions end in Falha instead, which throws. Nothing here waits or
 * keeps state, so a lookup sees the widgets as they are at that moment.
 */
#include "support/ui/tela.h"

#include <QtWidgets>

#include <stdexcept>

namespace velvora::test::tela {
namespace {

QString SemAtalho(QString legenda)
{
    return legenda.remove('&').trimmed();
}

// Hidden by the window's own doing, as opposed to lying on a page that is not selected.
bool Oculto(const QWidget* widget)
{
    for (; widget && !widget->isWindow(); widget = widget->parentWidget()) {
        // A tab widget keeps its pages in a stacked widget that hides the unselected ones, so
        // isHidden() cannot tell an unselected page from one taken away; the tab's own visibility
        // decides there. Pages of a stacked widget outside a tab widget do count as hidden while
        // unselected.
        const auto* pilha = qobject_cast<QStackedWidget*>(widget->parentWidget());
        const auto* abas = pilha ? qobject_cast<QTabWidget*>(pilha->parentWidget()) : nullptr;
        if (abas ? !abas->isTabVisible(abas->indexOf(widget)) : widget->isHidden())
            return true;
    }
    return false;
}

int Evidencia(const QWidget* widget)
{
    // Being visible weighs most, then not being hidden on purpose, then being enabled: an enabled
    // button on an unselected tab scores 0 + 2 + 1 = 3, a disabled one in plain view 4 + 2 + 0 =
    // 6.
    return (widget->isVisible() ? 4 : 0) + (Oculto(widget) ? 0 : 2) + (widget->isEnabled() ? 1 : 0);
}

QStringList Legendas(QWidget& janela)
{
    QStringList legendas;
    for (const QWidget* widget : janela.findChildren<QWidget*>())
        if (const QString legenda = Legenda(*widget); !legenda.isEmpty())
            legendas << legenda;
    return legendas;
}

} // namespace

void Falha(const QString& problema)
{
    const QWidget* janela = JanelaDoTopo();
    const QString topo = janela ? "On top: \"" + janela->windowTitle() + "\" " + Mensagem(janela) : "No window.";
    throw std::runtime_error(QString(problema + "\n" + topo).toStdString());
}

QWidget* JanelaDoTopo()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    // With no modal window open, the first visible window or dialog counts. The type check leaves
    // out popups and tool tips, which are top-level widgets too.
    for (QWidget* janela : QApplication::topLevelWidgets())
        if (janela->isVisible() && (janela->windowType() == Qt::Window || janela->windowType() == Qt::Dialog))
            return janela;
    return nullptr;
}

QString Mensagem(const QWidget* janela)
{
    // qobject_cast turns null into null, so the null that JanelaDoTopo may return gives an empty
    // text.
    if (const auto* caixa = qobject_cast<const QMessageBox*>(janela))
        return caixa->text();
    if (const auto* entrada = qobject_cast<const QInputDialog*>(janela))
        return entrada->labelText();
    return {};
}

QString Legenda(const QWidget& widget)
{
    if (!widget.accessibleName().isEmpty())
        return SemAtalho(widget.accessibleName());
    // A button without text, such as one with only an icon, goes by its tool tip.
    if (const auto* botao = qobject_cast<const QAbstractButton*>(&widget))
        return SemAtalho(botao->text().isEmpty() ? botao->toolTip() : botao->text());
    return {};
}

QString Valor(const QWidget& widget)
{
    // displayText() is what the screen shows, so a password field gives its mask characters.
    if (const auto* caixa = qobject_cast<const QLineEdit*>(&widget))
        return caixa->displayText();
    if (const auto* lista = qobject_cast<const QComboBox*>(&widget))
        return lista->currentText();
    if (const auto* marca = qobject_cast<const QCheckBox*>(&widget))
        return marca->isChecked() ? "S" : "N";
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(&widget))
        return memo->toPlainText();
    if (const auto* rotulo = qobject_cast<const QLabel*>(&widget))
        return rotulo->text();
    if (const auto* barra = qobject_cast<const QProgressBar*>(&widget))
        return QString::number(barra->value());
    if (const auto* calendario = qobject_cast<const QCalendarWidget*>(&widget))
        return calendario->selectedDate().toString("dd/MM/yyyy");
    // Any other widget is read as a group of options: the caption of the first checked radio
    // button inside it, or empty when none is checked.
    for (const QRadioButton* opcao : widget.findChildren<QRadioButton*>())
        if (opcao->isChecked())
            return Legenda(*opcao);
    return {};
}

QStringList Opcoes(const QWidget& widget)
{
    QStringList opcoes;
    if (const auto* lista = qobject_cast<const QComboBox*>(&widget))
        for (int i = 0; i < lista->count(); ++i)
            opcoes << lista->itemText(i).trimmed();
    for (const QRadioButton* opcao : widget.findChildren<QRadioButton*>())
        opcoes << Legenda(*opcao);
    return opcoes;
}

QWidget* Procura(QWidget& janela, const QString& alvo)
{
    QWidget* melhor = nullptr;
    for (QWidget* widget : janela.findChildren<QWidget*>()) {
        const bool confere = Legenda(*widget) == alvo.trimmed() || widget->objectName() == alvo;
        // Several widgets may share a caption, for instance on different tabs. The more evident
        // one wins; on a tie the first found stays, because the comparison is strict.
        if (confere && (!melhor || Evidencia(widget) > Evidencia(melhor)))
            melhor = widget;
    }
    return melhor;
}

QWidget& Localiza(QWidget& janela, const QString& alvo)
{
    if (QWidget* widget = Procura(janela, alvo))
        return *widget;
    Falha("No control \"" + alvo + "\" among: " + Legendas(janela).join(" | "));
}

QAction& LocalizaItemDeMenu(QWidget& janela, const QString& item)
{
    QList<QWidget*> menus;
    for (QWidget* widget : janela.findChildren<QWidget*>())
        if (qobject_cast<QMenu*>(widget) || qobject_cast<QMenuBar*>(widget))
            menus << widget;
    // Entries that open a submenu are passed over, and the shortcut after the tab is cut off:
    // "&Abrir\tCtrl+O" is found as "Abrir".
    for (const QWidget* menu : menus)
        for (QAction* acao : menu->actions())
            if (!acao->menu() && (acao->objectName() == item || SemAtalho(acao->text().section('\t', 0, 0)) == item))
                return *acao;
    Falha("No menu entry \"" + item + "\".");
}

void TrazParaFrente(QWidget& widget)
{
    // No choice of tabs can show a widget that its window hides, so the selected pages stay as
    // they are.
    if (Oculto(&widget))
        return;
    // Does not stop at the first tab widget: tabs may be nested, and each level must show the page
    // that holds the widget.
    for (QWidget* pai = widget.parentWidget(); pai; pai = pai->parentWidget())
        if (auto* abas = qobject_cast<QTabWidget*>(pai))
            for (int i = 0; i < abas->count(); ++i)
                if (abas->widget(i)->isAncestorOf(&widget))
                    abas->setCurrentIndex(i);
}

QString Celula(const QModelIndex& indice)
{
    // A cell with a check mark reads as the mark even if it also has text; a partially checked one
    // gives "N".
    const QVariant marca = indice.data(Qt::CheckStateRole);
    if (marca.isValid())
        return marca.toInt() == Qt::Checked ? "S" : "N";
    return indice.data().toString();
}

QModelIndex LocalizaCelula(const QTableView& grade, const QString& texto)
{
    // Asks the model and not the view, so hidden rows and columns are searched too. Among equal
    // cells the topmost wins, then the leftmost in model order.
    const QAbstractItemModel& modelo = *grade.model();
    for (int linha = 0; linha < modelo.rowCount(); ++linha)
        for (int coluna = 0; coluna < modelo.columnCount(); ++coluna)
            if (Celula(modelo.index(linha, coluna)) == texto)
                return modelo.index(linha, coluna);
    Falha("No cell \"" + texto + "\" in the grid.");
}

int LocalizaColuna(const QTableView& grade, const QString& titulo)
{
    // The result is the model's column number, which does not change when columns are moved about
    // in the view.
    for (int coluna = 0; coluna < grade.model()->columnCount(); ++coluna)
        if (grade.model()->headerData(coluna, Qt::Horizontal).toString() == titulo)
            return coluna;
    Falha("No column \"" + titulo + "\" in the grid.");
}

} // namespace velvora::test::tela
