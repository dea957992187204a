/*
 * Turns cells handed in row by row into a flat list of printable lines, while keeping sums of the
 * totalled columns for the whole table and for the groups now open. Opening a group first writes
 * the totals of the groups that it closes. Lines() adds the closing totals to a copy, so it may be
 * called again and rows may still follow.
 */
#include "report/table.h"

#include "base/arredondamento.h"
#include "base/datas.h"
#include "base/numeros.h"
#include "report/error.h"

namespace velvora::report {
namespace {

QStringList Texts(const std::vector<Cell>& cells, const std::vector<Column>& columns)
{
    // A blank cell still has to be passed, as cells match columns by position. Texts runs before a
    // line is stored, so a row that throws leaves neither a line nor a sum behind.
    if (cells.size() != columns.size())
        throw ReportError(QString("Linha com %1 valores para %2 colunas.").arg(cells.size()).arg(columns.size()));
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(cells.size()));
    for (size_t i = 0; i < cells.size(); ++i)
        texts << cells[i].Text(columns[i]);
    return texts;
}

// The decimals that a column's mask shows.
int DecimalsShown(const QString& mask)
{
    // Only the section before the first ';' counts, and in it the '0' and '#' after the point:
    // ",0.000" gives 3 and "0" gives 0.
    const QString positive = mask.section(';', 0, 0);
    const qsizetype point = positive.indexOf('.');
    if (point < 0)
        return 0;
    return static_cast<int>(
        std::ranges::count_if(positive.mid(point + 1), [](QChar c) { return c == '0' || c == '#'; }));
}

} // namespace

Cell::Cell(QDate date) : value_(FormatarData(date)) {}

QString Cell::Text(const Column& column) const
{
    if (const auto* money = std::get_if<Currency>(&value_))
        return FormatarNumero(column.mask, *money);
    if (const auto* number = std::get_if<double>(&value_))
        return FormatarNumero(column.mask, *number);
    return std::get<QString>(value_).trimmed();
}

// Rounds before anything is summed: two cells of 1.234 under ",0.00" count 1.23 each, so their
// total is 2.46 and not 2.47. Text counts as zero, and so do dates, which are stored as text.
Currency Cell::Amount(const Column& column) const
{
    const int decimals = DecimalsShown(column.mask);
    if (const auto* number = std::get_if<double>(&value_))
        return Currency(Arredondar(*number, decimals, Arredondamento::MeioFora));
    const auto* money = std::get_if<Currency>(&value_);
    return money ? Arredondar(*money, std::min(decimals, 4), Arredondamento::MeioFora) : Currency();
}

Table::Table(std::vector<Column> columns, const QString& caption)
    : caption_(caption), columns_(std::move(columns)), sums_(columns_.size())
{
}

void Table::Group(const QString& title, int level)
{
    if (level >= std::ssize(groups_) || groups_[level].title != title)
        NewGroup(title, level);
}

void Table::NewGroup(const QString& title, int level)
{
    // With one group open, level 3 becomes level 1. The groups thus have no gaps, and a group's
    // index in groups_ is its level.
    level = std::min(level, static_cast<int>(groups_.size()));
    // Before the resize, which discards the sums that these totals print.
    AddGroupTotals(lines_, level);
    groups_.resize(level);
    groups_.push_back({title, std::vector<Currency>(columns_.size())});
    lines_.push_back({.kind = LineKind::GroupTitle, .label = title, .level = level});
}

void Table::Row(const std::vector<Cell>& cells)
{
    lines_.push_back({LineKind::Row, Texts(cells, columns_)});
    for (size_t i = 0; i < cells.size(); ++i) {
        if (!columns_[i].totalled)
            continue;
        const Currency amount = cells[i].Amount(columns_[i]);
        sums_[i] += amount;
        // Outer groups take the amount too, so their totals include those of their inner groups.
        for (OpenGroup& group : groups_)
            group.sums[i] += amount;
    }
}

void Table::Note(const QString& text)
{
    lines_.push_back({.kind = LineKind::Note, .label = text});
}

void Table::SubRow(const std::vector<Cell>& cells)
{
    lines_.push_back({LineKind::SubRow, Texts(cells, subColumns_)});
}

std::optional<Table::Line> Table::TotalLine(Line line, const std::vector<Currency>& sums) const
{
    if (std::ranges::none_of(columns_, &Column::totalled))
        return std::nullopt;
    for (size_t i = 0; i < columns_.size(); ++i)
        line.cells << (columns_[i].totalled ? Cell(sums[i]).Text(columns_[i]) : QString());
    return line;
}

void Table::AddGroupTotals(std::vector<Line>& lines, int outermostLevel) const
{
    // Innermost first, so that an inner total is printed before that of the group around it.
    for (int level = static_cast<int>(groups_.size()) - 1; level >= outermostLevel; --level) {
        const OpenGroup& group = groups_[level];
        if (auto total = TotalLine({LineKind::GroupTotal, {}, "Total - " + group.title, level}, group.sums))
            lines.push_back(*total);
    }
}

std::vector<Table::Line> Table::Lines() const
{
    if (lines_.empty())
        return {{.kind = LineKind::Note, .label = "Nenhum registro encontrado."}};
    std::vector<Line> lines = lines_;
    AddGroupTotals(lines, 0);
    if (auto total = TotalLine({.kind = LineKind::Total, .label = totalLabel}, sums_))
        lines.push_back(*total);
    return lines;
}

} // namespace velvora::report
