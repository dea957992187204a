/*
 * Writes a document as one HTML page that holds an SVG drawing for each sheet. ToHtml fills in the
 * head, then lets a single SvgWriter append to the same string, and closes the body at the end.
 * SvgWriter is itself the visitor of the marks, with one call operator for each kind. Attributes
 * can only be added while an element's tag is still open, so the helpers that write them must run
 * right after the element is begun.
 */
#include "base/arquivos.h"
#include "report/export.h"
#include "report/painting.h"

#include <QBuffer>
#include <QXmlStreamWriter>

namespace velvora::report {
namespace {

// The title's place is the only %1. A percent sign followed by a digit elsewhere in this text
// would also be taken for a place by arg().
constexpr auto kHead = R"(<!DOCTYPE html>
<html lang="pt-BR">
<head>
<meta charset="utf-8"/>
<title>%1</title>
<style>
@page { margin: 0 }
body { margin: 0 }
svg { display: block; margin: auto; background: white; font-kerning: none }
svg + svg { break-before: page }
text { white-space: pre }
@media screen { body { background: gray } svg { margin: 5mm auto } }
</style>
</head>
<body>)";

// Fixed notation with a point in any locale, as SVG expects; three decimals are a thousandth of a
// millimetre.
QString Number(double value)
{
    return QString::number(value, 'f', 3);
}

// Each page is an SVG drawing whose unit is the millimetre, so a bar code prints at its true size.
class SvgWriter {
public:
    explicit SvgWriter(QString& html) : xml_(&html) { xml_.setAutoFormatting(true); }

    void Write(const Page& page)
    {
        const QString width = Number(page.size.width());
        const QString height = Number(page.size.height());
        xml_.writeStartElement("svg");
        xml_.writeAttribute("width", width + "mm");
        xml_.writeAttribute("height", height + "mm");
        // With the same figures as the size in millimetres, one unit of the drawing is one
        // millimetre: an A4 page gets width 210.000mm and a viewBox 210.000 wide.
        xml_.writeAttribute("viewBox", "0 0 " + width + " " + height);
        for (const Mark& mark : page.marks)
            std::visit(*this, mark);
        // A tag stays open for attributes until something else is written. The newline completes
        // the last mark's tag, or the svg's own on a page without marks, before the end element is
        // asked for.
        xml_.writeCharacters("\n");
        xml_.writeEndElement();
    }

    void operator()(const TextMark& mark)
    {
        xml_.writeStartElement("text");
        // SVG applies the rightmost step first: the text turns about the start of its baseline and
        // is then moved to its origin.
        xml_.writeAttribute("transform",
                            QString("translate(%1 %2) rotate(%3)")
                                .arg(Number(mark.origin.x()), Number(mark.origin.y()), Number(mark.angle)));
        xml_.writeAttribute("font-family", ReferenceFont(mark.style).families().join(", "));
        // A size without a unit counts in units of the viewBox, so it must be in millimetres here.
        xml_.writeAttribute("font-size", Number(mark.style.Em()));
        if (mark.style.bold)
            xml_.writeAttribute("font-weight", "bold");
        if (mark.style.italic)
            xml_.writeAttribute("font-style", "italic");
        xml_.writeAttribute("fill", mark.style.color.name());
        xml_.writeCharacters(mark.text);
        xml_.writeEndElement();
    }

    void operator()(const LineMark& mark)
    {
        xml_.writeEmptyElement("line");
        xml_.writeAttribute("x1", Number(mark.line.x1()));
        xml_.writeAttribute("y1", Number(mark.line.y1()));
        xml_.writeAttribute("x2", Number(mark.line.x2()));
        xml_.writeAttribute("y2", Number(mark.line.y2()));
        Write(mark.stroke);
    }

    void operator()(const BoxMark& mark)
    {
        Open("rect", mark.box);
        xml_.writeAttribute("rx", Number(mark.radius));
        // The name of an invalid colour is black, and so is SVG's default fill; without "none" an
        // empty frame would come out solid.
        xml_.writeAttribute("fill", mark.fill.isValid() ? mark.fill.name() : "none");
        Write(mark.stroke);
    }

    void operator()(const PictureMark& mark)
    {
        QBuffer png;
        mark.image.save(&png, "PNG");
        Open("image", mark.box);
        xml_.writeAttribute("href", "data:image/png;base64," + QString::fromLatin1(png.data().toBase64()));
    }

    void operator()(const BarsMark& mark)
    {
        const QTransform toBox(mark.box.width(), 0, 0, mark.box.height(), mark.box.x(), mark.box.y());
        QString path;
        for (const QRectF& fraction : mark.bars) {
            const QRectF bar = toBox.mapRect(fraction);
            // All bars share one path. In a box at (10, 20) of 40 by 15, the fraction (0.25, 0,
            // 0.05, 1) runs from x 20 to 22 and y 20 to 35, which gives M20.000
            // 20.000H22.000V35.000H20.000Z.
            path += QString("M%1 %2H%3V%4H%1Z")
                        .arg(Number(bar.left()), Number(bar.top()), Number(bar.right()), Number(bar.bottom()));
        }
        xml_.writeEmptyElement("path");
        xml_.writeAttribute("d", path);
    }

private:
    void Open(const QString& element, const QRectF& box)
    {
        xml_.writeEmptyElement(element);
        xml_.writeAttribute("x", Number(box.x()));
        xml_.writeAttribute("y", Number(box.y()));
        xml_.writeAttribute("width", Number(box.width()));
        xml_.writeAttribute("height", Number(box.height()));
    }

    void Write(const Stroke& stroke)
    {
        xml_.writeAttribute("stroke", stroke.color.name());
        xml_.writeAttribute("stroke-width", Number(stroke.width));
        if (stroke.pattern != Qt::SolidLine)
            xml_.writeAttribute("stroke-dasharray", stroke.pattern == Qt::DotLine ? "0.2 0.4" : "1.4 0.8");
    }

    QXmlStreamWriter xml_;
};

} // namespace

QByteArray ToHtml(const Document& document)
{
    RequirePages(document);
    // The title bypasses the XML writer, so it has to be escaped by hand.
    QString html = QString(kHead).arg(document.title.toHtmlEscaped());
    SvgWriter svg(html);
    for (const Page& page : document.pages)
        svg.Write(page);
    return (html + "\n</body>\n</html>\n").toUtf8();
}

void SaveHtml(const Document& document, const QString& path)
{
    // The whole text is built before the file is touched, so a document that throws leaves the
    // path alone.
    GravarArquivo(path, ToHtml(document));
}

} // namespace velvora::report
