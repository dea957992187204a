/*
 * Passes the PDF through a temporary file to pdftotext and takes its standard output as UTF-8.
 */
#include "texto_do_pdf.h"

#include <QProcess>
#include <QTemporaryFile>

namespace velvora::bench {

std::optional<QString> TextoDoPdf(const QByteArray& pdf)
{
    QTemporaryFile arquivo;
    // The other process opens the file by name, so buffered bytes must be written out first.
    if (!arquivo.open() || arquivo.write(pdf) != pdf.size() || !arquivo.flush())
        return std::nullopt;
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", arquivo.fileName(), "-"});
    if (!pdftotext.waitForFinished(120'000) || pdftotext.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

} // namespace velvora::bench
