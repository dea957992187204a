// A strip of the page, drawn in millimetres from its own top left corner. It grows downwards to
// hold whatever is put on it, and never cuts a text: a text either makes it grow or shrinks to its box.
#pragma once

#include "report/barcode.h"
#include "report/document.h"

namespace velvora::report {

// One captioned box of a row. Those without a width share what the others leave.
struct FormField {
    QString caption;
    QString value = {};
    double width = 0;
    Align align = Align::Left;
    bool bold = false;
};

// The look of a band's captioned boxes.
struct FormStyle {
    Style caption = Style(5.5);
    Style value = Style(8.5).Bottom();
    Stroke frame = {};
    double radius = 0;
    double padding = 0.8;
};

class Band {
public:
    explicit Band(double width = 0, double height = 0) : width_(width), height_(height) {}

    FormStyle form;

    double width() const { return width_; }
    double height() const { return height_; }
    const std::vector<Mark>& marks() const& { return marks_; }
    std::vector<Mark> marks() && { return std::move(marks_); }
    void GrowTo(double height) { height_ = std::max(height_, height); }

    // Placing: each thing goes where it is told.

    // Wraps `text` in `box`, shrinking it when it does not fit.
    void Text(const QRectF& box, const QString& text, const Style& style = {});
    // Wraps `text` in `width` at its full size, and returns where it ends.
    double Paragraph(QPointF at, double width, const QString& text, const Style& style = {});
    // One line turned about `anchor` (-90 reads upwards), which is its start, middle or end as the
    // style aligns. The band does not grow for it.
    void RotatedText(QPointF anchor, double angle, const QString& text, const Style& style = {});
    // A frame with a small caption at the top and the value below it.
    void Field(const QRectF& box, const QString& caption, const QString& value = {});
    void Field(const QRectF& box, const QString& caption, const QString& value, const Style& style);
    // Captioned boxes side by side, filling `row`.
    void Fields(const QRectF& row, const std::vector<FormField>& fields);
    void Line(QPointF from, QPointF to, const Stroke& stroke = {});
    void Box(const QRectF& box, const Stroke& stroke = {}, QColor fill = {}, double radius = 0);
    void Fill(const QRectF& box, QColor fill) { Box(box, Stroke::None(), fill); }
    // As large as `box` allows in its own proportions. A null image draws nothing.
    void Picture(const QRectF& box, const QImage& image, Align align = Align::Center);
    // Bars fill `box`, so leave blank paper at their sides; a QR code is the square in its middle.
    void Barcode(const QRectF& box, Symbology symbology, const QString& data);
    void Place(QPointF at, const Band& band);
    // The same, taking `band`'s marks over rather than copying them.
    void Place(QPointF at, Band&& band);

    // Stacking: each thing goes under all that came before, across the width or centred in it.

    void Append(const Band& band) { Place({0, height_}, band); }
    void Append(Band&& band) { Place({0, height_}, std::move(band)); }
    void AppendText(const QString& text, const Style& style = {});
    // A text at the left, which may wrap, and an amount at the right of its last line.
    void AppendPair(const QString& left, const QString& right, const Style& style = {});
    void AppendFields(double height, const std::vector<FormField>& fields);
    void AppendRule(const Stroke& stroke = {});
    void AppendGap(double height) { height_ += height; }
    void AppendPicture(QSizeF size, const QImage& image);
    void AppendBarcode(QSizeF size, Symbology symbology, const QString& data);

    // Takes off and returns the top `height` of a band too tall for one page. Text lines, pictures
    // and codes stay whole; rules and boxes go on in what remains.
    Band TakeTop(double height);

private:
    void Lines(QPointF at, double width, const QStringList& lines, const Style& style);
    QRectF NextCentred(QSizeF size) const;

    double width_;
    double height_;
    std::vector<Mark> marks_;
};

} // namespace velvora::report
