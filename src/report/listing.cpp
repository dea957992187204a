/*
 * Collects the parts of a report and turns them into pages. The Add methods only store tables,
 * drawn bands and page breaks in `parts_`; Finish runs through them in order with a fresh
 * Paginator, which cuts them into pages and calls back for the header and footer. Finish leaves
 * the parts as they are, so it can be called again after more have been added.
 */
#include "report/listing.h"

#include "base/datas.h"
#include "report/column_grid.h"
#include "report/palette.h"
#include "report/table_layout.h"

namespace velvora::report {
namespace {

using namespace palette;

constexpr double kPartGap = 4;

} // namespace

QString Period(QDate first, QDate last)
{
    return QString("Período: %1 a %2").arg(FormatarData(first), FormatarData(last));
}

Listing::Listing(Heading heading, const Paper& paper) : heading_(std::move(heading)), paper_(paper) {}

Band Listing::NewBand() const
{
    Band band(paper_.ContentWidth());
    band.form = {.caption = Style(6.5).Color(kQuiet), .frame = {0.2, kRule}, .padding = ColumnGrid::kPadding};
    return band;
}

Table& Listing::AddTable(std::vector<Column> columns, const QString& caption)
{
    // Adding at the end of a deque leaves references to its other elements good, which the
    // reference returned here relies on; a vector could move the tables as it grows.
    return std::get<Table>(parts_.emplace_back(Table(std::move(columns), caption)));
}

void Listing::AddSummary(const std::vector<SummaryLine>& lines)
{
    constexpr double kWidth = 85;
    constexpr double kPadding = ColumnGrid::kPadding;

    Band band = NewBand();
    const double width = std::min(kWidth, band.width());
    // The block stands at the right: on a band 190 wide it starts at 105, and on one narrower than
    // 85 it takes the full width.
    const double left = band.width() - width;
    for (const SummaryLine& line : lines) {
        // Begins 1 mm tall and gets 1 mm more after the pair, so the text has room above and
        // below.
        Band text(width - 2 * kPadding, 1);
        text.AppendPair(line.label, line.value.Text(Column::Money({})), Style(9).Bold(line.bold));
        text.AppendGap(1);
        const QRectF box(left, band.height(), width, text.height());
        // The shade goes in before the text, so that it lies beneath it.
        if (line.bold)
            band.Fill(box, kShade);
        band.Place(box.topLeft() + QPointF(kPadding, 0), text);
        band.Line(box.bottomLeft(), box.bottomRight(), {0.15, kRule});
    }
    Add(band);
}

void Listing::AddText(const QString& text, const QString& caption)
{
    Band band = NewBand();
    band.AppendText(caption, Style(9).Bold().Color(kAccent));
    band.AppendText(text, Style(8.5));
    Add(band);
}

void Listing::AddSignatures(const QStringList& names)
{
    constexpr double kRoomToSign = 14;

    Band band = NewBand();
    const double share = band.width() / static_cast<double>(names.size());
    // Two names on a band 190 wide get 95 each and a line of 80.75, the first starting at 7.125. A
    // single name would get 161.5, so the limit of 90 applies and the line starts at 50.
    const double width = std::min(share * 0.85, 90.0);
    double left = (share - width) / 2;
    for (const QString& name : names) {
        band.Line({left, kRoomToSign}, {left + width, kRoomToSign});
        band.Paragraph({left, kRoomToSign + 0.8}, width, name, Style(8).Center());
        left += share;
    }
    Add(band);
}

void Listing::DrawHeader(Band& band) const
{
    constexpr double kLogoHeight = 14;
    constexpr double kLogoMostWidth = 35;
    constexpr double kGap = 4;

    double left = 0;
    if (!heading_.logo.isNull()) {
        // Fits the logo into 35 by 14 without distortion: one of 400 by 200 pixels becomes 28 by
        // 14, and the title then starts at 32.
        const QSizeF size = QSizeF(heading_.logo.size()).scaled(kLogoMostWidth, kLogoHeight, Qt::KeepAspectRatio);
        band.Picture({{}, size}, heading_.logo);
        left = size.width() + kGap;
    }

    const double room = band.width() - left;
    // The company takes what its widest line needs, up to 45% of the room. On 190 without a logo
    // that is at most 85.5, which leaves the title 100.5 after the gap.
    const double companyWidth = std::min(WidestLine(heading_.company, Style(9).Bold()), room * 0.45);
    const double companyLeft = band.width() - companyWidth;
    const double nameBottom =
        band.Paragraph({companyLeft, 1.6}, companyWidth, heading_.company.section('\n', 0, 0), Style(9).Bold().Right());
    band.Paragraph({companyLeft, nameBottom}, companyWidth, heading_.company.section('\n', 1),
                   Style(7.5).Color(kQuiet).Right());

    const double titleWidth = room - companyWidth - kGap;
    const double titleBottom = band.Paragraph({left, 0}, titleWidth, heading_.title, Style(14).Bold().Color(kAccent));
    band.Paragraph({left, titleBottom + 0.3}, titleWidth, heading_.subtitle, Style(8.5).Color(kQuiet));

    band.AppendGap(1);
    band.AppendRule({0.5, kAccent});
    band.AppendGap(2);
}

// Runs once to measure the page and again to draw it, when the total is known, so its height must
// not depend on the page number.
void Listing::DrawFooter(Band& band, PageNumber page) const
{
    const QString issued =
        heading_.issued.isValid() ? "Emitido em " + FormatarDataHora(heading_.issued, u"dd/mm/yyyy hh:nn") : QString();
    band.AppendGap(1.5);
    band.AppendRule({0.15, kRule});
    band.AppendPair(issued, page.ToString(), Style(7.5).Color(kQuiet));
}

Document Listing::Finish() const
{
    Paginator pages(paper_);
    pages.header = [this](Band& band, PageNumber) { DrawHeader(band); };
    pages.footer = [this](Band& band, PageNumber page) { DrawFooter(band, page); };
    for (const auto& part : parts_) {
        if (std::holds_alternative<PageBreak>(part)) {
            // No gap follows a break, so the next part starts at the very top of the body.
            pages.BreakPage();
            continue;
        }
        if (const auto* table = std::get_if<Table>(&part))
            report::AddTable(pages, *table);
        else
            pages.Add(std::get<Band>(part));
        // The gap shrinks to what is left on the page, so it never opens a new one: with 1.5 mm
        // remaining it is 1.5 instead of 4.
        pages.Add(pages.NewBand(std::min(kPartGap, pages.Remaining())));
    }
    return pages.Finish(heading_.title);
}

} // namespace velvora::report
