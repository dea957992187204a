/*
 * Renders a document as PDF bytes in memory, which SavePdf then hands on to be written to a path.
 */
#include "base/arquivos.h"
#include "report/error.h"
#include "report/export.h"
#include "report/painting.h"

#include <QBuffer>
#include <QPdfWriter>

namespace velvora::report {

QByteArray ToPdf(const Document& document)
{
    RequirePages(document);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(document.title);
    writer.setCreator("Velvora");
    if (!PaintPages(writer, document.pages))
        throw ReportError("Não foi possível gerar o PDF.");
    // PaintPages has ended its painter by now, which completes the PDF in the buffer.
    return buffer.data();
}

void SavePdf(const Document& document, const QString& path)
{
    GravarArquivo(path, ToPdf(document));
}

} // namespace velvora::report
