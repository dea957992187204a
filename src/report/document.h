// A finished document: pages of marks at fixed places, in millimetres from the top left corner of
// the paper. It knows no device, so the preview, the printer, the PDF and the HTML all show the same.
#pragma once

#include "report/style.h"

#include <QImage>
#include <QLineF>
#include <QRectF>

#include <variant>
#include <vector>

namespace velvora::report {

struct Stroke {
    double width = 0.2; // 0 draws nothing
    QColor color = Qt::black;
    Qt::PenStyle pattern = Qt::SolidLine;

    static Stroke None() { return {.width = 0}; }
    static Stroke Dashed() { return {.pattern = Qt::DashLine}; }
    static Stroke Dotted() { return {.pattern = Qt::DotLine}; }
};

struct TextMark {
    QPointF origin; // the left end of the baseline
    QString text;
    Style style;
    double angle = 0; // degrees, clockwise
};

struct LineMark {
    QLineF line;
    Stroke stroke;
};

struct BoxMark {
    QRectF box;
    Stroke stroke;
    QColor fill; // invalid: none
    double radius = 0;
};

struct PictureMark {
    QRectF box;
    QImage image;
};

struct BarsMark {
    QRectF box;
    QList<QRectF> bars; // as fractions of the box
};

using Mark = std::variant<TextMark, LineMark, BoxMark, PictureMark, BarsMark>;

struct Page {
    QSizeF size;
    std::vector<Mark> marks;
};

struct Document {
    QString title;
    std::vector<Page> pages;

    // Puts the pages of `other` after these, as when several notes are printed in one go.
    void Append(const Document& other) { pages.insert(pages.end(), other.pages.begin(), other.pages.end()); }
};

} // namespace velvora::report
