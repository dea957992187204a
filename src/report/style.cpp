#include "report/style.h"

#include <QFontMetricsF>
#include <QHash>

#include <algorithm>
#include <map>
#include <tuple>

namespace velvora::report {
namespace {

constexpr double kTolerance = 1e-6;
constexpr double kSmallestWholeWordSize = 3.5;
constexpr double kSmallestSize = 1;
constexpr double kShrinkStep = 0.97;

// The second name of each pair has the same widths as the first.
QStringList FamilyNames(Family family)
{
    switch (family) {
    case Family::Narrow: return {"Liberation Sans Narrow", "Arial Narrow"};
    case Family::Serif: return {"Liberation Serif", "Times New Roman"};
    case Family::Mono: return {"Liberation Mono", "Courier New"};
    case Family::Sans: break;
    }
    return {"Liberation Sans", "Arial"};
}

// One typeface with the widths of the characters met so far. Without kerning or ligatures a line is
// as wide as its characters, and a PDF reader finds each of them.
class Face {
public:
    explicit Face(const Style& style) : font_(FamilyNames(style.family))
    {
        font_.setPixelSize(kReferencePixels);
        font_.setBold(style.bold);
        font_.setItalic(style.italic);
        font_.setKerning(false);
        font_.setHintingPreference(QFont::PreferNoHinting);
        font_.setStyleStrategy(QFont::PreferNoShaping);
    }

    const QFont& font() const { return font_; }

    double Ems(QChar character)
    {
        auto known = ems_.constFind(character);
        if (known == ems_.constEnd())
            known = ems_.insert(character, Measure(character));
        return *known;
    }

private:
    double Measure(QChar character) const
    {
        if (character.isSurrogate())
            return 0.6;
        return QFontMetricsF(font_).horizontalAdvance(QString(character)) / kReferencePixels;
    }

    QFont font_;
    QHash<QChar, double> ems_;
};

Face& FaceOf(const Style& style)
{
    thread_local std::map<std::tuple<Family, bool, bool>, Face> faces;
    return faces.try_emplace({style.family, style.bold, style.italic}, style).first->second;
}

QStringList Paragraphs(QString text)
{
    if (text.isEmpty())
        return {};
    // A text with nothing to mend is left shared with its caller, as the lines that it makes are.
    const auto mended = [](QChar character) {
        return character != '\n' && character.category() == QChar::Other_Control; // '\r' among them
    };
    if (std::ranges::any_of(std::as_const(text), mended)) {
        text.replace("\r\n", "\n");
        for (QChar& character : text) {
            if (character == '\r')
                character = '\n';
            else if (character != '\n' && character.category() == QChar::Other_Control)
                character = ' ';
        }
    }
    if (text.endsWith('\n'))
        text.chop(1);
    return text.contains('\n') ? text.split('\n') : QStringList{text};
}

// How many characters of `text` go on its first line: at least one.
qsizetype FirstLineLength(QStringView text, double ems, Face& face)
{
    double used = 0;
    qsizetype wordEnd = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == ' ' && i > 0 && text[i - 1] != ' ')
            wordEnd = i;
        used += face.Ems(text[i]);
        if (used > ems + kTolerance && i > 0 && !text[i].isLowSurrogate())
            return wordEnd > 0 ? wordEnd : i;
    }
    return text.size();
}

} // namespace

const QFont& ReferenceFont(const Style& style)
{
    return FaceOf(style).font();
}

double TextWidth(QStringView line, const Style& style)
{
    Face& face = FaceOf(style);
    double ems = 0;
    for (QChar character : line)
        ems += face.Ems(character);
    return ems * style.Em();
}

QStringList WrapText(const QString& text, double width, const Style& style)
{
    Face& face = FaceOf(style);
    QStringList lines;
    for (const QString& paragraph : Paragraphs(text)) {
        QStringView rest = paragraph;
        do {
            const qsizetype length = FirstLineLength(rest, width / style.Em(), face);
            // A paragraph that fits on one line is the very same text, and need not be held twice.
            lines << (length == paragraph.size() ? paragraph : rest.first(length).toString());
            rest = rest.sliced(length);
            while (rest.startsWith(' '))
                rest = rest.sliced(1);
        } while (!rest.isEmpty());
    }
    return lines;
}

std::optional<double> SingleLineWidth(QStringView text, double width, const Style& style)
{
    if (text.isEmpty())
        return std::nullopt;
    Face& face = FaceOf(style);
    double ems = 0;
    for (const QChar character : text) {
        if (character == '\n' || character.category() == QChar::Other_Control)
            return std::nullopt;
        ems += face.Ems(character);
    }
    // As FirstLineLength measures: the widths only grow, so a text whose whole fits breaks nowhere.
    if (ems > width / style.Em() + kTolerance)
        return std::nullopt;
    return ems * style.Em();
}

double TextHeight(const QString& text, double width, const Style& style)
{
    return static_cast<double>(WrapText(text, width, style).size()) * style.LineHeight();
}

namespace {

// The widest run of `text` between breaks, measured as the lines that Paragraphs makes: a control character other
// than a break is a blank. With `words`, a blank breaks too.
double Widest(QStringView text, const Style& style, bool words)
{
    Face& face = FaceOf(style);
    double widest = 0;
    double ems = 0;
    for (const QChar character : text) {
        if (character == '\n' || character == '\r' || (words && character == ' ')) {
            widest = std::max(widest, ems);
            ems = 0;
        } else {
            ems += face.Ems(character.category() == QChar::Other_Control ? QChar(' ') : character);
        }
    }
    return std::max(widest, ems) * style.Em();
}

} // namespace

double WidestLine(const QString& text, const Style& style)
{
    return Widest(text, style, false);
}

double WidestWord(const QString& text, const Style& style)
{
    return Widest(text, style, true);
}

Style ShrinkToFit(const QString& text, QSizeF box, Style style)
{
    // An amount broken over two lines misleads, so words stay whole while they can still be read.
    const double wordWidth = WidestWord(text, style);
    if (wordWidth > box.width()) {
        const double wholeWordSize = style.size * box.width() / wordWidth;
        if (wholeWordSize >= kSmallestWholeWordSize)
            style.size = wholeWordSize;
    }
    while (style.size > kSmallestSize && TextHeight(text, box.width(), style) > box.height() + kTolerance)
        style.size *= kShrinkStep;
    return style;
}

} // namespace velvora::report
