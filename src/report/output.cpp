/*
 * Shows a document in the modal preview or sends it straight to the printer, with the active
 * window as parent; RequirePages comes before either.
 */
#include "report/output.h"

#include "report/painting.h"
#include "report/preview_window.h"
#include "report/printing.h"

#include <QApplication>

namespace velvora::report {

void DesktopOutput::Print(const Document& document, const PrintOptions& options)
{
    RequirePages(document);
    if (options.preview)
        PreviewWindow(document, options, QApplication::activeWindow(), PdfFolder()).exec();
    else
        SendToPrinter(document, options, QApplication::activeWindow());
}

} // namespace velvora::report
