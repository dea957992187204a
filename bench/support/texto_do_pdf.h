// What a PDF shows, read by pdftotext, which shares no code with the pages' painter: the floors of the printed
// reports judge ours by it.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace velvora::bench {

/// The text of every page as pdftotext lays it out, each line of print on a line of text; nullopt when it cannot read
/// the file.
std::optional<QString> TextoDoPdf(const QByteArray& pdf);

} // namespace velvora::bench
