#include "report/painting.h"

#include "report/error.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>

namespace velvora::report {
namespace {

QPen PenOf(const Stroke& stroke)
{
    if (stroke.width <= 0)
        return Qt::NoPen;
    QPen pen(stroke.color, stroke.width, stroke.pattern, Qt::FlatCap, Qt::MiterJoin);
    if (stroke.pattern == Qt::DashLine)
        pen.setDashPattern({7, 4});
    return pen;
}

class MarkPainter {
public:
    explicit MarkPainter(QPainter& painter) : painter_(painter), page_(painter.transform()) {}

    // Upright texts of one size share a transform, and are placed by their origin in it: each change of the
    // transform makes a PDF restate its whole graphics state, which would cost more than the text.
    void operator()(const TextMark& mark) const
    {
        const double scale = mark.style.Em() / kReferencePixels;
        QPointF origin;
        if (mark.angle == 0) {
            Use(QTransform(page_).scale(scale, scale));
            origin = mark.origin / scale;
        } else {
            Use(QTransform(page_).translate(mark.origin.x(), mark.origin.y()).rotate(mark.angle).scale(scale, scale));
        }
        painter_.setFont(ReferenceFont(mark.style));
        painter_.setPen(mark.style.color);
        painter_.drawText(origin, mark.text);
    }

    void operator()(const LineMark& mark) const
    {
        Use(page_);
        painter_.setPen(PenOf(mark.stroke));
        painter_.drawLine(mark.line);
    }

    void operator()(const BoxMark& mark) const
    {
        Use(page_);
        painter_.setPen(PenOf(mark.stroke));
        painter_.setBrush(mark.fill.isValid() ? QBrush(mark.fill) : QBrush());
        painter_.drawRoundedRect(mark.box, mark.radius, mark.radius);
    }

    void operator()(const PictureMark& mark) const
    {
        Use(page_);
        painter_.drawImage(mark.box, mark.image);
    }

    // One path for all bars, or smoothing would leave seams between the modules of a QR code.
    void operator()(const BarsMark& mark) const
    {
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        for (const QRectF& bar : mark.bars)
            path.addRect(bar);
        const QTransform toBox(mark.box.width(), 0, 0, mark.box.height(), mark.box.x(), mark.box.y());
        Use(page_);
        painter_.fillPath(toBox.map(path), Qt::black);
    }

private:
    void Use(const QTransform& transform) const
    {
        if (painter_.transform() != transform)
            painter_.setTransform(transform);
    }

    QPainter& painter_;
    QTransform page_;
};

} // namespace

void PaintPage(QPainter& painter, const Page& page)
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::LosslessImageRendering);
    const MarkPainter paint(painter);
    for (const Mark& mark : page.marks)
        std::visit(paint, mark);
    painter.restore();
}

void UsePaperOf(QPagedPaintDevice& device, const Page& page)
{
    // A standard sheet on its side is landscape; a short slip of a roll is just a short page.
    const QPageSize turned(page.size.transposed(), QPageSize::Millimeter);
    const bool landscape = page.size.width() > page.size.height() && turned.id() == QPageSize::A4;
    const QPageSize upright(page.size, QPageSize::Millimeter, {}, QPageSize::ExactMatch);
    device.setPageSize(landscape ? turned : upright);
    device.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    device.setPageMargins({});
}

bool PaintPages(QPagedPaintDevice& device, std::span<const Page> pages)
{
    QPainter painter;
    QSizeF paper;
    for (const Page& page : pages) {
        if (page.size != paper)
            UsePaperOf(device, page);
        paper = page.size;
        if (!(painter.isActive() ? device.newPage() : painter.begin(&device)))
            return false;
        painter.setTransform(QTransform::fromScale(device.logicalDpiX() / 25.4, device.logicalDpiY() / 25.4));
        PaintPage(painter, page);
    }
    return painter.isActive() && painter.end();
}

void RequirePages(const Document& document)
{
    if (document.pages.empty())
        throw ReportError("O documento não tem páginas.");
}

} // namespace velvora::report
