// A finished document as a PDF or HTML file, with text that can be searched and copied. Files are
// written whole or not at all; an empty document or a folder that refuses throws.
#pragma once

#include "report/document.h"

namespace velvora::report {

QByteArray ToPdf(const Document& document);
void SavePdf(const Document& document, const QString& path);

// One self-contained UTF-8 file, pictures included.
QByteArray ToHtml(const Document& document);
void SaveHtml(const Document& document, const QString& path);

} // namespace velvora::report
