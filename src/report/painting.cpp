#include "report/painting.h"

#include "report/error.h"

#include <QGlyphRun>
#include <QHash>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <unordered_map>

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

/// A text laid out in a font bound to a device: the glyphs that drawing it would find again, and the height of its
/// baseline above the top of its line.
struct Shaped {
    QList<QGlyphRun> runs;
    double ascent = 0;
};

// A document's pages repeat their texts (amounts, dates, descriptions), and laying a text out costs more than
// drawing it, so each text is laid out once for each font while the document is painted. Few are kept, in two
// generations: a text used again since the last turn survives it, and a long document's own numbers, each drawn
// once, neither fill the memory nor push the repeated texts out of the caches.
class TextShapes {
public:
    explicit TextShapes(const QPaintDevice& device) : device_(device) {}

    const Shaped& Of(const QString& text, const QFont& font)
    {
        constexpr size_t kept = 4'096;
        Key key{text, font};
        if (const auto found = recent_.find(key); found != recent_.end())
            return found->second;
        if (recent_.size() >= kept) {
            older_ = std::move(recent_);
            recent_.clear();
        }
        if (const auto found = older_.find(key); found != older_.end())
            return recent_.emplace(std::move(key), std::move(found->second)).first->second;

        QTextLayout layout(text, QFont(font, &device_));
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        Shaped shaped{layout.glyphRuns(), line.isValid() ? line.ascent() : 0};
        return recent_.emplace(std::move(key), std::move(shaped)).first->second;
    }

private:
    struct Key {
        QString text;
        QFont font;
        bool operator==(const Key&) const = default;
    };
    struct Hash {
        size_t operator()(const Key& key) const { return qHashMulti(0, key.text, key.font); }
    };
    using Shapes = std::unordered_map<Key, Shaped, Hash>;

    const QPaintDevice& device_;
    Shapes recent_;
    Shapes older_; // an entry taken from here is moved out, and is found in `recent_` from then on
};

class MarkPainter {
public:
    MarkPainter(QPainter& painter, TextShapes& shapes) : painter_(painter), shapes_(shapes), page_(painter.transform())
    {
    }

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
        painter_.setPen(mark.style.color);
        const Shaped& shaped = shapes_.Of(mark.text, ReferenceFont(mark.style));
        for (const QGlyphRun& run : shaped.runs)
            painter_.drawGlyphRun(origin - QPointF(0, shaped.ascent), run);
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
    TextShapes& shapes_;
    QTransform page_;
};

void Paint(QPainter& painter, const Page& page, TextShapes& shapes)
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::LosslessImageRendering);
    const MarkPainter paint(painter, shapes);
    for (const Mark& mark : page.marks)
        std::visit(paint, mark);
    painter.restore();
}

} // namespace

void PaintPage(QPainter& painter, const Page& page)
{
    TextShapes shapes(*painter.device());
    Paint(painter, page, shapes);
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
    TextShapes shapes(device);
    QSizeF paper;
    for (const Page& page : pages) {
        if (page.size != paper)
            UsePaperOf(device, page);
        paper = page.size;
        if (!(painter.isActive() ? device.newPage() : painter.begin(&device)))
            return false;
        painter.setTransform(QTransform::fromScale(device.logicalDpiX() / 25.4, device.logicalDpiY() / 25.4));
        Paint(painter, page, shapes);
    }
    return painter.isActive() && painter.end();
}

void RequirePages(const Document& document)
{
    if (document.pages.empty())
        throw ReportError("O documento não tem páginas.");
}

} // namespace velvora::report
