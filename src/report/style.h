// How a text looks on the page, and how much room it takes. Font sizes are points; every other
// measure in the page engine is millimetres, whatever the device.
#pragma once

#include <QColor>
#include <QFont>
#include <QStringList>

#include <optional>

namespace velvora::report {

enum class Family { Sans, Narrow, Serif, Mono };
enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// Reads as a phrase: `Style(8).Bold().Right()`.
struct Style {
    double size = 9;
    Family family = Family::Sans;
    bool bold = false;
    bool italic = false;
    QColor color = Qt::black;
    Align align = Align::Left;
    VerticalAlign vertical = VerticalAlign::Top;

    Style() = default;
    explicit Style(double points, Family face = Family::Sans) : size(points), family(face) {}

    Style Size(double points) const { return With(&Style::size, points); }
    Style Bold(bool on = true) const { return With(&Style::bold, on); }
    Style Italic() const { return With(&Style::italic, true); }
    Style Color(QColor ink) const { return With(&Style::color, ink); }
    Style Aligned(Align side) const { return With(&Style::align, side); }
    Style Center() const { return Aligned(Align::Center); }
    Style Right() const { return Aligned(Align::Right); }
    Style Middle() const { return With(&Style::vertical, VerticalAlign::Middle); }
    Style Bottom() const { return With(&Style::vertical, VerticalAlign::Bottom); }

    double Em() const { return size * 25.4 / 72; }
    double LineHeight() const { return Em() * 1.17; }
    double Ascent() const { return Em() * 0.92; }

private:
    template <class T>
    Style With(T Style::*member, T value) const
    {
        Style changed = *this;
        changed.*member = value;
        return changed;
    }
};

// Width of one line.
double TextWidth(QStringView line, const Style& style);

// The lines that `text` takes in `width`. Line breaks and leading blanks are kept; lines end at
// blanks, and a word wider than `width` goes on in the next line. An empty text has no lines.
QStringList WrapText(const QString& text, double width, const Style& style);

double TextHeight(const QString& text, double width, const Style& style);
// The width of `text` when WrapText leaves it a single line, whole: it fits `width` and holds no break or other
// control character. Nothing otherwise, the empty text among them.
std::optional<double> SingleLineWidth(QStringView text, double width, const Style& style);

// Width of the widest line of `text`, and of its widest word, when nothing is wrapped.
double WidestLine(const QString& text, const Style& style);
double WidestWord(const QString& text, const Style& style);

// `style`, made as much smaller as `text` needs to fit `box` without being cut.
Style ShrinkToFit(const QString& text, QSizeF box, Style style);

// Texts are measured and drawn with a font of this many pixels and then scaled, so that no device's
// resolution or hinting moves a line break.
inline constexpr int kReferencePixels = 200;
const QFont& ReferenceFont(const Style& style);

} // namespace velvora::report
