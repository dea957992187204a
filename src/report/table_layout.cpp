/*
 * Draws the lines of a table as bands and gathers them into blocks that should not be split, which
 * go to the paginator one at a time. The constructor measures the lines first, since column widths
 * depend on all of them. Run then draws them once and in order, because drawing also moves the
 * stripes and the list of open groups. That list decides which titles the paginator repeats at the
 * top of a new page, so it has to be handed over at the right moment around each block.
 */
#include "report/table_layout.h"

#include "report/column_grid.h"
#include "report/palette.h"

#include <optional>

namespace velvora::report {
namespace {

using LineKind = Table::LineKind;
using namespace palette;

constexpr double kRowFontSize = 8.5;
constexpr double kDetailFontSize = 7.5;
constexpr double kPadding = ColumnGrid::kPadding;
constexpr double kLeading = 0.7;
constexpr double kDetailIndent = 8;
constexpr double kLevelIndent = 3;
constexpr double kLeastLabelWidth = 20;

bool IsTotal(const Table::Line& line)
{
    return line.kind == LineKind::GroupTotal || line.kind == LineKind::Total;
}

// Adds the space under the text even when there is no colour. The fill goes in before the content,
// so that it lies behind the text.
Band Shaded(Band band, QColor color)
{
    band.AppendGap(kLeading);
    if (!color.isValid())
        return band;
    Band shaded(band.width());
    shaded.Fill({0, 0, band.width(), band.height()}, color);
    shaded.Place({}, std::move(band));
    return shaded;
}

class TableLayout {
public:
    TableLayout(Paginator& pages, const Table& table)
        : pages_(pages), table_(table), lines_(table.Lines()), width_(pages.NewBand().width()),
          grid_(table.columns(), kRowFontSize), subGrid_(table.subColumns(), kDetailFontSize)
    {
        // Notes and group titles have no cells and do not affect the widths. Both grids must have
        // measured their lines before they are fitted.
        for (const Table::Line& line : lines_) {
            if (!line.cells.isEmpty())
                (line.kind == LineKind::SubRow ? subGrid_ : grid_).Measure(line.cells, IsTotal(line));
        }
        grid_.Fit(0, width_);
        subGrid_.Fit(kDetailIndent, width_ - kDetailIndent);
    }

    void Run()
    {
        Band block = Caption();
        block.Append(ColumnTitles());
        for (size_t i = 0; i < lines_.size(); ++i) {
            block.Append(Draw(i));
            if (KeepsWithNext(i))
                continue;
            // Asks for no more than 100 of room: a block of 30 asks for 30, while one of 140 asks
            // for 100 and may run on to another page.
            pages_.KeepTogether(std::min(block.height(), kTallestKeptBlock));
            pages_.Remaining(); // opens the page under the groups that were open before this block
            // Only now do the block's own groups become the ones to repeat, for the pages that the
            // block itself may run on to. Done any earlier, a page opened for the block would show
            // its group as continued just above the group's own title.
            RepeatContinuation();
            pages_.AddDivisible(std::exchange(block, Band(width_)));
            // The next title ends the groups from its level inwards. With A and B open and a title
            // of level 1 to come, only A is left, so a page that opens for the next block does not
            // continue B.
            if (i + 1 < lines_.size() && lines_[i + 1].kind == LineKind::GroupTitle) {
                groups_.resize(lines_[i + 1].level);
                RepeatContinuation();
            }
        }
        // What follows the table must not get its column titles on new pages.
        pages_.RepeatOnNewPages(Band());
    }

private:
    static constexpr double kTallestKeptBlock = 100;

    // Tells whether line i stays in the same block as the next. A title, a row, two sub-rows, a
    // row and a group total make two blocks: the title to the second sub-row, then the last row
    // with its total.
    bool KeepsWithNext(size_t i) const
    {
        if (i + 1 == lines_.size())
            return false;
        const auto isDetail = [](const Table::Line& line) {
            return line.kind == LineKind::SubRow || line.kind == LineKind::Note;
        };
        // A row and all its details stay on one page, as the details' titles are not repeated on the next.
        const Table::Line& line = lines_[i];
        const Table::Line& next = lines_[i + 1];
        return line.kind == LineKind::GroupTitle || IsTotal(next) ||
               ((line.kind == LineKind::Row || isDetail(line)) && isDetail(next));
    }

    // Changes the stripe and the open groups, so it must be called once per line, in order.
    Band Draw(size_t i)
    {
        const Table::Line& line = lines_[i];
        switch (line.kind) {
        // Only rows flip the stripe; sub-rows and notes keep the colour of their row. A group
        // title sets it to true, so the first row below flips it to false and is plain.
        case LineKind::Row: striped_ = !striped_; return Row(line);
        // The details' titles are drawn above the first of a run of sub-rows; a note in between
        // starts a new run.
        case LineKind::SubRow: return SubRow(line, i == 0 || lines_[i - 1].kind != LineKind::SubRow);
        case LineKind::Note: return Note(line.label);
        case LineKind::GroupTitle:
            striped_ = true;
            groups_.resize(line.level);
            groups_ << line.label;
            return GroupTitle(line.label, line.level);
        case LineKind::GroupTotal:
        case LineKind::Total: break;
        }
        return Total(line);
    }

    QColor Stripe() const { return striped_ ? kStripe : QColor(); }

    Band Caption() const
    {
        Band band(width_);
        if (!table_.caption().isEmpty()) {
            band.AppendText(table_.caption(), Style(10.5).Bold().Color(kAccent));
            band.AppendGap(1.2);
        }
        return band;
    }

    Band ColumnTitles() const
    {
        Band band(width_);
        grid_.Draw(band, 2 * kLeading, grid_.Titles(), grid_.style().Bold().Color(kAccent));
        band.AppendGap(kLeading);
        return Shaded(band, kShade);
    }

    // Hands the paginator the continuation of the groups now open, unless it holds that one already: most blocks
    // are rows that leave the groups as they were.
    void RepeatContinuation()
    {
        // repeated_ starts with no value, which differs from an empty list, so a table without
        // groups still hands over its column titles once.
        if (repeated_ == groups_)
            return;
        pages_.RepeatOnNewPages(Continuation());
        repeated_ = groups_;
    }

    Band Continuation() const
    {
        Band band(width_);
        if (!table_.caption().isEmpty()) {
            band.AppendText(table_.caption() + " (continuação)", Style(9).Bold().Color(kAccent));
            band.AppendGap(1);
        }
        band.Append(ColumnTitles());
        // The position in groups_ is the level, which sets the indent and the size.
        for (int level = 0; level < groups_.size(); ++level)
            band.Append(GroupTitle(groups_[level] + " (continuação)", level));
        return band;
    }

    Band GroupTitle(const QString& title, int level) const
    {
        Band band(width_);
        const double left = kPadding + level * kLevelIndent;
        const Style style = Style(level == 0 ? kRowFontSize + 1 : kRowFontSize).Bold().Color(kAccent);
        const double bottom = band.Paragraph({left, level == 0 ? 2.5 : 1.2}, width_ - left, title, style) + 0.4;
        if (level == 0)
            band.Line({0, bottom}, {width_, bottom}, {0.2, kAccent});
        band.GrowTo(bottom + 0.2);
        return band;
    }

    Band Row(const Table::Line& line) const
    {
        Band band(width_);
        grid_.Draw(band, kLeading, line.cells, grid_.style());
        return Shaded(band, Stripe());
    }

    Band SubRow(const Table::Line& line, bool first) const
    {
        const Style style = subGrid_.style().Color(kQuiet);
        Band band(width_);
        if (first)
            subGrid_.Draw(band, 0, subGrid_.Titles(), style.Bold());
        subGrid_.Draw(band, band.height(), line.cells, style);
        return Shaded(band, Stripe());
    }

    Band Note(const QString& text) const
    {
        Band band(width_);
        const double left = kDetailIndent + kPadding;
        band.Paragraph({left, 0.3}, width_ - left - kPadding, text, Style(kDetailFontSize).Italic().Color(kQuiet));
        return Shaded(band, Stripe());
    }

    Band Total(const Table::Line& line) const
    {
        const bool grand = line.kind == LineKind::Total;
        const Style style = grid_.style().Bold();
        // Always finds a column, as Table makes total lines only when one is totalled.
        const auto firstTotalled = std::ranges::find_if(table_.columns(), &Column::totalled);
        const double left = kPadding + line.level * kLevelIndent;
        const double labelWidth = grid_.Left(firstTotalled - table_.columns().begin()) - left;
        // The label has the room left of the first totalled column. With less than 20 there, it
        // takes the whole width and the figures go below it.
        const bool ownLine = labelWidth < kLeastLabelWidth;
        const double top = grand ? 2 * kLeading : kLeading;

        Band cells(width_);
        const double labelBottom =
            cells.Paragraph({left, top}, ownLine ? width_ - left : labelWidth, line.label, style);
        grid_.Draw(cells, ownLine ? labelBottom : top, line.cells, style);
        // Shaded adds one kLeading more, so the space below equals that above: 1.4 for the grand
        // total, 0.7 for a group's.
        cells.AppendGap(top - kLeading);

        Band band(width_, grand ? 1.5 : 0.2);
        const double ruleAt = band.height();
        band.Append(Shaded(cells, grand ? kShade : QColor()));
        // Drawn after the cells, so that the shading does not cover the rule.
        band.Line({0, ruleAt}, {width_, ruleAt}, grand ? Stroke{0.3, kAccent} : Stroke{0.15, kRule});
        return band;
    }

    Paginator& pages_;
    const Table& table_;
    const std::vector<Table::Line> lines_;
    const double width_;
    ColumnGrid grid_;
    ColumnGrid subGrid_;
    QStringList groups_;
    std::optional<QStringList> repeated_; // the groups of the continuation that the paginator holds
    bool striped_ = true;
};

} // namespace

void AddTable(Paginator& pages, const Table& table)
{
    TableLayout(pages, table).Run();
}

} // namespace velvora::report
