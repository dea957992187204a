/*
 * Lets the user page through a finished document, then print it or save it as a PDF. The
 * constructor builds the toolbar and the page view, and places the window once both are in the
 * layout. The toolbar's buttons are made by AddAction, which turns an exception from their work
 * into a message box. ShowPosition alone writes the page and zoom labels, and is hooked to the
 * view's `onChange`.
 */
#include "report/preview_window.h"

#include "report/export.h"
#include "report/page_view.h"
#include "report/paginator.h"
#include "report/printing.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace velvora::report {
namespace {

// A ratio, so that one step out undoes one step in: from 100% to 125% and back.
constexpr double kZoomStep = 1.25;
constexpr QSize kLargest(1200, 900);
constexpr double kShareOfTheScreen = 0.92;

/// What the window system draws around a window's contents. A window gets its frame only once it shows, so a new one
/// is given that of a window that shows already: its parent, or another window of the program.
QMargins FrameOfTheProgramsWindows(const QWidget* parent)
{
    const QWidget* shown = parent && parent->window()->isVisible() ? parent->window() : nullptr;
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (!shown && window->isVisible())
            shown = window;
    if (!shown)
        return {};
    // Each side is the gap between contents and frame: contents starting at y = 130 in a frame
    // starting at y = 100 give a top margin of 30.
    const QRect inner = shown->geometry(), outer = shown->frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

} // namespace

PreviewWindow::PreviewWindow(const Document& document, const PrintOptions& options, QWidget* parent, QString pdfFolder)
    : QDialog(parent, Qt::Window), document_(document), options_(options), pdfFolder_(std::move(pdfFolder)),
      toolBar_(new QToolBar), view_(new PageView(document)), pageLabel_(new QLabel), zoomLabel_(new QLabel)
{
    setWindowTitle(document.title.isEmpty() ? "Visualizar impressão" : document.title);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    // The toolbar and the view were made without a parent; adding them to the layout makes the
    // dialog their owner.
    layout->addWidget(toolBar_);
    layout->addWidget(view_);
    FillToolBar();

    view_->onChange = [this] { ShowPosition(); };
    view_->setFocus();
    // The labels are still blank, so they are filled once here without waiting for a change.
    ShowPosition();
    // Comes after FillToolBar, because the toolbar's size hint, which the placing reads, depends
    // on its buttons.
    PlaceWithinTheScreen(parent);
}

/// Centred in the screen's free area, title bar and all, for a window pushed past the top cannot be dragged back.
void PreviewWindow::PlaceWithinTheScreen(const QWidget* parent)
{
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QMargins frame = FrameOfTheProgramsWindows(parent);
    const QRect room = screen->availableGeometry() - frame;
    // The last bound wins: the window may grow past its share of the screen to show the whole
    // toolbar, but never past the room. A room of 1366 by 728 gives 1257 by 670 at 92%, and
    // kLargest then cuts the width to 1200.
    const QSize size =
        kLargest.boundedTo(room.size() * kShareOfTheScreen).expandedTo(toolBar_->sizeHint()).boundedTo(room.size());
    QRect placed({}, size);
    placed.moveCenter(room.center());
    // Set before the window shows, this also keeps the dialog from centring itself over its parent as it opens.
    setGeometry(placed);
}

void PreviewWindow::FillToolBar()
{
    const auto showCaption = [this](QAction* action) {
        // The cast holds because a toolbar shows a plain action as a QToolButton. The action must
        // already be on the toolbar, or there is no widget to find.
        static_cast<QToolButton*>(toolBar_->widgetForAction(action))->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    };
    pageLabel_->setMargin(6);
    zoomLabel_->setMargin(6);

    showCaption(
        AddAction("document-print", "F2 - Imprimir", Qt::Key_F2, [this] { SendToPrinter(document_, options_, this); }));
    showCaption(AddAction("document-save", "Salvar PDF", Qt::CTRL | Qt::Key_S, [this] { AskAndSavePdf(); }));
    toolBar_->addSeparator();
    AddAction("go-first", "Primeira", Qt::Key_Home, [this] { view_->GoToPage(1); });
    AddAction("go-previous", "Anterior", Qt::CTRL | Qt::Key_PageUp, [this] { view_->GoToPage(view_->page() - 1); });
    toolBar_->addWidget(pageLabel_);
    AddAction("go-next", "Próxima", Qt::CTRL | Qt::Key_PageDown, [this] { view_->GoToPage(view_->page() + 1); });
    AddAction("go-last", "Última", Qt::Key_End, [this] { view_->GoToPage(view_->pageCount()); });
    toolBar_->addSeparator();
    AddAction("zoom-out", "Reduzir", Qt::Key_Minus, [this] { view_->SetZoom(view_->zoom() / kZoomStep); });
    toolBar_->addWidget(zoomLabel_);
    AddAction("zoom-in", "Ampliar", Qt::Key_Plus, [this] { view_->SetZoom(view_->zoom() * kZoomStep); });
    AddAction("zoom-fit-width", "Largura", Qt::CTRL | Qt::Key_0, [this] { view_->FitWidth(); });

    // An empty widget that takes up the spare width and so pushes the close button to the far end.
    auto* spring = new QWidget;
    spring->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    toolBar_->addWidget(spring);
    showCaption(AddAction("window-close", "F10 - Fechar", Qt::Key_F10, [this] { accept(); }));
}

QAction* PreviewWindow::AddAction(const QString& icon, const QString& text, const QKeySequence& key,
                                  std::function<void()> run)
{
    QAction* action = toolBar_->addAction(QIcon::fromTheme(icon), text);
    action->setShortcut(key);
    action->setToolTip(QString("%1 (%2)").arg(text, key.toString(QKeySequence::NativeText)));
    // A failure leaves the window open, so that the user can try another printer or folder.
    connect(action, &QAction::triggered, this, [this, run = std::move(run)] {
        // Caught here because an exception must not travel out of a slot into Qt's event loop.
        try {
            run();
        } catch (const std::exception& error) {
            QMessageBox::critical(this, windowTitle(), QString::fromUtf8(error.what()));
        }
    });
    return action;
}

void PreviewWindow::ShowPosition()
{
    pageLabel_->setText(PageNumber{view_->page(), view_->pageCount()}.ToString());
    zoomLabel_->setText(QString::number(qRound(view_->zoom() * 100)) + "%");
}

void PreviewWindow::AskAndSavePdf()
{
    // Each run of characters other than letters, digits, underscores, blanks and hyphens becomes
    // one "_": "Pedido 12/30: itens" is offered as "Pedido 12_30_ itens.pdf". The Unicode option
    // keeps accented letters, which \w would otherwise leave out.
    const QRegularExpression unfitForFileNames(R"([^\w -]+)", QRegularExpression::UseUnicodePropertiesOption);
    QFileDialog dialog(this, "Salvar PDF", pdfFolder_, "Documentos PDF (*.pdf)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("pdf");
    dialog.selectFile(windowTitle().replace(unfitForFileNames, "_") + ".pdf");
    if (dialog.exec() == QDialog::Accepted)
        SavePdf(document_, dialog.selectedFiles().constFirst());
}

} // namespace velvora::report
