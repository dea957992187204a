// Sends a finished document to one of the system's printers.
#pragma once

#include "report/document.h"
#include "report/output.h"

class QPrinter;
class QWidget;

namespace velvora::report {

QStringList PrinterNames();

// Shows the print dialog when the options ask for it; cancelling it prints nothing. Throws
// ReportError when the printer does not exist or refuses the job.
void SendToPrinter(const Document& document, const PrintOptions& options, QWidget* parent = nullptr);

// Prints the pages and the copies that `printer` is set to.
void PrintOn(QPrinter& printer, const Document& document);

} // namespace velvora::report
