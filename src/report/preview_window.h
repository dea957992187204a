// The window that shows a document before it is printed or saved as a PDF.
#pragma once

#include "report/document.h"
#include "report/output.h"

#include <QDialog>

#include <functional>

class QLabel;
class QToolBar;

namespace velvora::report {

class PageView;

class PreviewWindow : public QDialog {
public:
    // `document` must have pages and outlive the window. "Salvar PDF" starts in `pdfFolder`.
    PreviewWindow(const Document& document, const PrintOptions& options, QWidget* parent = nullptr,
                  QString pdfFolder = {});

    PageView& view() { return *view_; }

private:
    void FillToolBar();
    void PlaceWithinTheScreen(const QWidget* parent);
    QAction* AddAction(const QString& icon, const QString& text, const QKeySequence& key, std::function<void()> run);
    void ShowPosition();
    void AskAndSavePdf();

    const Document& document_;
    PrintOptions options_;
    QString pdfFolder_;
    QToolBar* toolBar_;
    PageView* view_;
    QLabel* pageLabel_;
    QLabel* zoomLabel_;
};

} // namespace velvora::report
