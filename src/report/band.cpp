/*
 * Turns drawing calls into a flat list of marks and keeps the band's height in step with them.
 * Placing calls append marks at given coordinates and usually raise the height to the lowest edge
 * used; appending calls pass the current height as their top, so their order is the order down the
 * page. Bands nest by copying or moving marks and shifting them by an offset. Pagination splits
 * the same list in two, with the remainder shifted back to start at zero so that it can be split
 * again.
 */
#include "report/band.h"

#include <QTransform>

#include <algorithm>
#include <utility>

namespace velvora::report {
namespace {

constexpr double kRuleMargin = 0.8;
constexpr double kPairGap = 2;
constexpr double kFieldInset = 0.3;

// The fraction of the spare room that goes before the content: with 10 mm to spare, Center starts
// 5 mm in and Right 10 mm in.
double Share(Align align)
{
    return align == Align::Left ? 0 : align == Align::Center ? 0.5 : 1;
}

double Share(VerticalAlign align)
{
    return align == VerticalAlign::Top ? 0 : align == VerticalAlign::Middle ? 0.5 : 1;
}

// The largest rectangle of the shape's proportions inside the box. Only the horizontal place
// follows the alignment; vertically it is centred. A 200 by 100 shape in a 50 by 50 box becomes 50
// by 25, placed 12.5 down.
QRectF Inscribed(QSizeF shape, const QRectF& box, Align align)
{
    const QSizeF size = shape.scaled(box.size(), Qt::KeepAspectRatio);
    const QSizeF spare = box.size() - size;
    return {box.topLeft() + QPointF(spare.width() * Share(align), spare.height() / 2), size};
}

// Shifts a mark in place. Texts and rules have overloads of their own because they hold an origin
// or a line; the other kinds are moved by their box.
struct Mover {
    QPointF by;
    void operator()(TextMark& mark) const { mark.origin += by; }
    void operator()(LineMark& mark) const { mark.line.translate(by); }
    void operator()(auto& mark) const { mark.box.translate(by); }
};

struct Extent {
    double top;
    double bottom;
};

struct ExtentOf {
    Extent operator()(const TextMark& mark) const
    {
        // A text's origin is on its baseline, so its top is one ascent higher.
        const double top = mark.origin.y() - mark.style.Ascent();
        return {top, top + mark.style.LineHeight()};
    }
    Extent operator()(const LineMark& mark) const
    {
        // A rule may have been drawn upwards, so its ends are put in order here.
        return {std::min(mark.line.y1(), mark.line.y2()), std::max(mark.line.y1(), mark.line.y2())};
    }
    Extent operator()(const auto& mark) const { return {mark.box.top(), mark.box.bottom()}; }
};

bool CanBeCut(const Mark& mark)
{
    return std::holds_alternative<LineMark>(mark) || std::holds_alternative<BoxMark>(mark);
}

// The piece of a rule or box that lies within `part`.
Mark Cut(Mark mark, Extent part)
{
    if (auto* box = std::get_if<BoxMark>(&mark)) {
        box->box.setTop(part.top);
        box->box.setBottom(part.bottom);
    } else if (auto* rule = std::get_if<LineMark>(&mark)) {
        const QLineF whole = rule->line;
        // Finds the point of the rule at a given height, so a slanted rule keeps its slope: from
        // (0, 0) to (10, 20), height 5 gives (2.5, 5). A horizontal rule would divide by zero; the
        // caller cuts only marks that begin strictly above the cut and end strictly below it.
        const auto at = [&](double y) { return whole.pointAt((y - whole.y1()) / whole.dy()); };
        rule->line = {at(part.top), at(part.bottom)};
    }
    return mark;
}

} // namespace

void Band::Lines(QPointF at, double width, const QStringList& lines, const Style& style)
{
    double baseline = at.y() + style.Ascent();
    for (const QString& line : lines) {
        // An empty line leaves no mark but still takes up its height.
        if (!line.isEmpty()) {
            const double x = at.x() + (width - TextWidth(line, style)) * Share(style.align);
            marks_.emplace_back(TextMark{{x, baseline}, line, style});
        }
        baseline += style.LineHeight();
    }
}

void Band::Text(const QRectF& box, const QString& text, const Style& style)
{
    // Shrinking comes before wrapping, since the line breaks and the spare height both depend on
    // the final size.
    const Style fitted = ShrinkToFit(text, box.size(), style);
    const QStringList lines = WrapText(text, box.width(), fitted);
    const double spare = box.height() - static_cast<double>(lines.size()) * fitted.LineHeight();
    Lines({box.left(), box.top() + spare * Share(style.vertical)}, box.width(), lines, fitted);
    GrowTo(box.bottom());
}

double Band::Paragraph(QPointF at, double width, const QString& text, const Style& style)
{
    // Most texts of a report are one short line: they are measured once, and neither split nor copied.
    if (const std::optional<double> single = SingleLineWidth(text, width, style)) {
        marks_.emplace_back(
            TextMark{{at.x() + (width - *single) * Share(style.align), at.y() + style.Ascent()}, text, style});
        const double bottom = at.y() + style.LineHeight();
        GrowTo(bottom);
        return bottom;
    }
    const QStringList lines = WrapText(text, width, style);
    Lines(at, width, lines, style);
    const double bottom = at.y() + static_cast<double>(lines.size()) * style.LineHeight();
    GrowTo(bottom);
    return bottom;
}

void Band::RotatedText(QPointF anchor, double angle, const QString& text, const Style& style)
{
    // Where the baseline starts relative to the anchor before turning; the rotation then carries
    // that offset round with the text. A centred text 10 mm long starts at x = -5, which at -90
    // degrees lands 5 mm below the anchor.
    const QPointF start(-TextWidth(text, style) * Share(style.align),
                        style.Ascent() - style.LineHeight() * Share(style.vertical));
    marks_.emplace_back(TextMark{anchor + QTransform().rotate(angle).map(start), text, style, angle});
}

void Band::Field(const QRectF& box, const QString& caption, const QString& value)
{
    Field(box, caption, value, form.value);
}

void Band::Field(const QRectF& box, const QString& caption, const QString& value, const Style& style)
{
    Box(box, form.frame, {}, form.radius);
    const QRectF inside = box.adjusted(form.padding, kFieldInset, -form.padding, -kFieldInset);
    // Without a caption the value gets the whole inside of the frame.
    const double captionHeight = caption.isEmpty() ? 0 : form.caption.LineHeight();
    Text({inside.topLeft(), QSizeF(inside.width(), captionHeight)}, caption, form.caption);
    Text(inside.adjusted(0, captionHeight, 0, 0), value, style);
}

void Band::Fields(const QRectF& row, const std::vector<FormField>& fields)
{
    // Room is shared in two passes, because the fixed widths must be known first. In a row of 100
    // with widths 40, 0 and 0, the spare 60 is split into 30 and 30. The division is reached only
    // by a field of zero width, so the count is at least one there.
    double spare = row.width();
    int sharing = 0;
    for (const FormField& field : fields) {
        spare -= field.width;
        sharing += field.width == 0;
    }
    double x = row.left();
    for (const FormField& field : fields) {
        const double width = field.width == 0 ? spare / sharing : field.width;
        const Style style = form.value.Aligned(field.align).Bold(field.bold || form.value.bold);
        Field({x, row.top(), width, row.height()}, field.caption, field.value, style);
        x += width;
    }
}

void Band::Line(QPointF from, QPointF to, const Stroke& stroke)
{
    marks_.emplace_back(LineMark{{from, to}, stroke});
    GrowTo(std::max(from.y(), to.y()));
}

void Band::Box(const QRectF& box, const Stroke& stroke, QColor fill, double radius)
{
    marks_.emplace_back(BoxMark{box, stroke, fill, radius});
    GrowTo(box.bottom());
}

void Band::Picture(const QRectF& box, const QImage& image, Align align)
{
    // Returning before the growth means a null image takes no height either, also when appended.
    if (image.isNull())
        return;
    marks_.emplace_back(PictureMark{Inscribed(image.size(), box, align), image});
    GrowTo(box.bottom());
}

void Band::Barcode(const QRectF& box, Symbology symbology, const QString& data)
{
    const QRectF area = symbology == Symbology::QrCode ? Inscribed({1, 1}, box, Align::Center) : box;
    marks_.emplace_back(BarsMark{area, EncodeBars(symbology, data)});
    GrowTo(box.bottom());
}

void Band::Place(QPointF at, const Band& band)
{
    // By position, since `band` may be this very one.
    const size_t count = band.marks_.size();
    for (size_t i = 0; i < count; ++i) {
        marks_.push_back(band.marks_[i]);
        std::visit(Mover{at}, marks_.back());
    }
    GrowTo(at.y() + band.height_);
}

void Band::Place(QPointF at, Band&& band)
{
    // Taking over its own marks would empty the band, so this case falls back to copying.
    if (&band == this)
        return Place(at, std::as_const(band));
    const double height = band.height_;
    if (marks_.empty()) {
        marks_ = std::move(band.marks_);
        if (!at.isNull()) {
            for (Mark& mark : marks_)
                std::visit(Mover{at}, mark);
        }
    } else {
        for (Mark& mark : band.marks_) {
            std::visit(Mover{at}, mark);
            marks_.push_back(std::move(mark));
        }
    }
    // Its storage goes too: a paginated sheet handed to its page must not keep room for marks it no longer holds.
    std::vector<Mark>().swap(band.marks_);
    GrowTo(at.y() + height);
}

void Band::AppendText(const QString& text, const Style& style)
{
    Paragraph({0, height_}, width_, text, style);
}

void Band::AppendPair(const QString& left, const QString& right, const Style& style)
{
    const double top = height_;
    // The right text gets its natural width, up to three quarters of the band, so the left one
    // keeps some room. In a band of 80 the cap is 60, which leaves 18 after the gap.
    const double rightWidth = std::min(WidestLine(right, style), width_ * 0.75);
    const double bottom = Paragraph({0, top}, width_ - rightWidth - kPairGap, left, style.Aligned(Align::Left));
    // The left text is laid out first because its end decides where the right one goes. The last
    // lines of both meet at the bottom, unless the right text is the taller, which then starts at
    // the top.
    const double rightTop = std::max(top, bottom - TextHeight(right, rightWidth, style));
    Paragraph({width_ - rightWidth, rightTop}, rightWidth, right, style.Right());
}

void Band::AppendFields(double height, const std::vector<FormField>& fields)
{
    Fields({0, height_, width_, height}, fields);
}

void Band::AppendRule(const Stroke& stroke)
{
    const double y = height_ + kRuleMargin;
    Line({0, y}, {width_, y}, stroke);
    // Drawing the rule has already grown the band to it, so this adds only the margin below: from
    // height 10, the rule is at 10.8 and the band ends at 11.6.
    AppendGap(kRuleMargin);
}

void Band::AppendPicture(QSizeF size, const QImage& image)
{
    Picture(NextCentred(size), image);
}

void Band::AppendBarcode(QSizeF size, Symbology symbology, const QString& data)
{
    Barcode(NextCentred(size), symbology, data);
}

QRectF Band::NextCentred(QSizeF size) const
{
    const double width = std::min(size.width(), width_);
    return {(width_ - width) / 2, height_, width, size.height()};
}

Band Band::TakeTop(double height)
{
    // What starts at the very top stays even when too tall, or it would never find a page.
    const auto goesOn = [&](Extent extent) { return extent.bottom > height && extent.top > 1e-6; };

    // Where the remainder begins: the requested height, or higher up if a mark that must stay
    // whole crosses it. With height 100 and a text from 95 to 105, it is 95. All marks are checked
    // before any is dealt out, as a later one can still raise the cut.
    double resume = height;
    for (const Mark& mark : marks_) {
        const Extent extent = std::visit(ExtentOf{}, mark);
        if (!CanBeCut(mark) && goesOn(extent))
            resume = std::min(resume, extent.top);
    }

    Band top(width_, height);
    std::vector<Mark> rest;
    for (Mark& mark : marks_) {
        const Extent extent = std::visit(ExtentOf{}, mark);
        if (CanBeCut(mark) && extent.top < resume && extent.bottom > resume) {
            // The upper piece runs on to the full height while the lower one starts at the cut.
            // With the cut at 95, a frame from 20 to 150 gives 20 to 100 here and 95 to 150 below,
            // which becomes 0 to 55 after the shift.
            top.marks_.push_back(Cut(mark, {extent.top, std::min(extent.bottom, height)}));
            rest.push_back(Cut(mark, {resume, extent.bottom}));
        } else if (CanBeCut(mark) ? extent.bottom > resume : goesOn(extent)) {
            rest.push_back(std::move(mark));
        } else {
            top.marks_.push_back(std::move(mark));
        }
    }
    for (Mark& mark : rest)
        std::visit(Mover{{0, -resume}}, mark);
    marks_ = std::move(rest);
    height_ = std::max(0.0, height_ - resume);
    return top;
}

} // namespace velvora::report
