#include "report/column_grid.h"

namespace velvora::report {
namespace {

// A text column keeps this much even if its words are short, and no more for the sake of one long word.
constexpr double kNarrowestText = 26;
constexpr double kWidestWord = 40;
// One endless remark must not starve the other text columns.
constexpr double kWidestText = 110;
constexpr double kFigureWeight = 12;
// A figure set flush right would otherwise seem to run on into a text that starts at the next column's left.
constexpr double kAfterFigure = 2.5;

} // namespace

ColumnGrid::ColumnGrid(std::vector<Column> columns, double fontSize) : columns_(std::move(columns)), style_(fontSize)
{
    for (const Column& column : columns_)
        needs_.push_back({WidestWord(column.title, style_.Bold()), WidestLine(column.title, style_.Bold())});
}

void ColumnGrid::Measure(const QStringList& cells, bool bold)
{
    const Style style = style_.Bold(bold);
    for (size_t i = 0; i < columns_.size(); ++i) {
        double wanted = WidestLine(cells[i], style);
        double least = wanted;
        if (columns_[i].wraps && wanted > kNarrowestText) {
            wanted = std::min(wanted, kWidestText);
            least = std::clamp(WidestWord(cells[i], style), kNarrowestText, kWidestWord);
        }
        needs_[i] = {std::max(needs_[i].least, least), std::max(needs_[i].wanted, wanted)};
    }
}

double ColumnGrid::Sum(double Need::*measure) const
{
    double sum = 0;
    for (const Need& need : needs_)
        sum += need.*measure;
    return sum;
}

std::vector<double> ColumnGrid::Widths(double room) const
{
    const double least = Sum(&Need::least);
    const double wanted = Sum(&Need::wanted);
    // Spare width goes mostly to the texts, which keeps the figures close together.
    const auto weight = [&](size_t i) { return columns_[i].wraps ? kWidestText + needs_[i].wanted : kFigureWeight; };
    double weights = 0;
    for (size_t i = 0; i < needs_.size(); ++i)
        weights += weight(i);

    std::vector<double> widths;
    for (size_t i = 0; i < needs_.size(); ++i) {
        const Need& need = needs_[i];
        if (room >= wanted)
            widths.push_back(need.wanted + (room - wanted) * weight(i) / weights);
        else if (room > least)
            widths.push_back(need.least + (need.wanted - need.least) * (room - least) / (wanted - least));
        else
            widths.push_back(need.least * room / least);
    }
    return widths;
}

double ColumnGrid::Separation(size_t column) const
{
    const bool figureBeforeText = column + 1 < columns_.size() && columns_[column].align == Align::Right &&
                                  columns_[column + 1].align != Align::Right;
    return 2 * kPadding + (figureBeforeText ? kAfterFigure : 0);
}

void ColumnGrid::Fit(double left, double width)
{
    double room = width;
    for (size_t i = 0; i < columns_.size(); ++i)
        room -= Separation(i);
    if (const double least = Sum(&Need::least); least > room)
        style_.size *= room / least;
    edges_ = {left};
    const std::vector<double> widths = Widths(room);
    for (size_t i = 0; i < widths.size(); ++i)
        edges_.push_back(edges_.back() + widths[i] + Separation(i));
}

QStringList ColumnGrid::Titles() const
{
    QStringList titles;
    for (const Column& column : columns_)
        titles << column.title;
    return titles;
}

void ColumnGrid::Draw(Band& band, double top, const QStringList& cells, const Style& style) const
{
    band.GrowTo(top + style.LineHeight());
    for (size_t i = 0; i < columns_.size(); ++i) {
        const double width = edges_[i + 1] - edges_[i] - Separation(i);
        band.Paragraph({edges_[i] + kPadding, top}, width, cells[i], style.Aligned(columns_[i].align));
    }
}

} // namespace velvora::report
