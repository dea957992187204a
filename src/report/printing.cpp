/*
 * Prints a document on a system printer, with or without the print dialog. SendToPrinter checks
 * the request, sets up a QPrinter and lets the dialog change it; PrintOn then reads pages and
 * copies back from that printer, so the user's choices there count.
 */
#include "report/printing.h"

#include "report/error.h"
#include "report/painting.h"

#include <QPageRanges>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace velvora::report {
namespace {

// Without the dialog Qt would quietly fall back on another printer, or on a file.
void RequirePrinter(const QString& name)
{
    // An empty name stands for the default printer, so it is enough that one exists.
    if (name.isEmpty() && PrinterNames().isEmpty())
        throw ReportError("Nenhuma impressora está instalada.");
    if (!name.isEmpty() && !PrinterNames().contains(name))
        throw ReportError(QString("Impressora não encontrada: %1").arg(name));
}

std::vector<Page> PagesToPrint(const QPrinter& printer, const Document& document)
{
    const QPageRanges ranges = printer.pageRanges();
    // A printer that makes copies itself gets the pages once. Otherwise they are repeated here in
    // whole sets: pages 2 to 3 in two copies go out as 2, 3, 2, 3.
    const int copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    std::vector<Page> pages;
    for (int copy = 0; copy < copies; ++copy) {
        int number = 0;
        for (const Page& page : document.pages) {
            if (ranges.isEmpty() || ranges.contains(++number))
                pages.push_back(page);
        }
    }
    return pages;
}

} // namespace

QStringList PrinterNames()
{
    return QPrinterInfo::availablePrinterNames();
}

void SendToPrinter(const Document& document, const PrintOptions& options, QWidget* parent)
{
    RequirePages(document);
    if (!options.dialog)
        RequirePrinter(options.printer);

    QPrinter printer(QPrinter::HighResolution);
    if (!options.printer.isEmpty())
        printer.setPrinterName(options.printer);
    printer.setCopyCount(std::max(1, options.copies));
    // Set before the dialog opens, so that it starts from the first page's paper.
    UsePaperOf(printer, document.pages.front());
    if (options.dialog) {
        QPrintDialog dialog(&printer, parent);
        dialog.setMinMax(1, static_cast<int>(document.pages.size()));
        if (dialog.exec() != QDialog::Accepted)
            return;
    }
    PrintOn(printer, document);
}

void PrintOn(QPrinter& printer, const Document& document)
{
    printer.setDocName(document.title);
    // Puts the origin at the sheet's corner instead of the printable area's, since pages are laid
    // out on the whole paper.
    printer.setFullPage(true);
    if (!PaintPages(printer, PagesToPrint(printer, document)) || printer.printerState() == QPrinter::Error)
        throw ReportError(QString("Não foi possível imprimir \"%1\". Verifique a impressora.").arg(document.title));
}

} // namespace velvora::report
