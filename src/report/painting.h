// Draws finished pages on Qt's paint devices: the screen, a picture, a PDF, a printer.
#pragma once

#include "report/document.h"

#include <span>

class QPagedPaintDevice;
class QPainter;

namespace velvora::report {

// `painter` must already be scaled so that one unit is a millimetre.
void PaintPage(QPainter& painter, const Page& page);

// One sheet per page, each of its page's size. False when the device refuses.
[[nodiscard]] bool PaintPages(QPagedPaintDevice& device, std::span<const Page> pages);

// Gives `device` the paper of `page`, with no margins.
void UsePaperOf(QPagedPaintDevice& device, const Page& page);

// Throws ReportError for a document without pages, which no output may report as done.
void RequirePages(const Document& document);

} // namespace velvora::report
