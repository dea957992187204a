/*
 * Cuts bands into pages between a header and a footer. Sheets collect only the body while content
 * comes in; Finish composes the pages at the end, when the total for the page numbers is known.
 * Headers and footers are therefore drawn twice, first to measure and then to keep, and must come
 * out equally tall both times.
 */
#include "report/paginator.h"

#include "report/error.h"

namespace velvora::report {
namespace {

constexpr double kLongestRoll = 5000; // PDF readers refuse pages above 200 inches
// Heights are sums of fractions, so a band that just fills the page may seem a hair too tall.
constexpr double kTolerance = 0.01;

} // namespace

Band Paginator::Draw(const PageBand& draw, PageNumber page) const
{
    Band band = NewBand();
    if (draw)
        draw(band, page);
    return band;
}

// Opens a page only when one is needed. With 297 of paper, margins of 10, a header of 25 and a
// footer of 8, the body starts at 35 and has room for 244. It begins with a copy of `repeated_`,
// which takes up room but does not mark the sheet as used.
Paginator::Sheet& Paginator::Current()
{
    if (!pageOpen_) {
        const int number = static_cast<int>(sheets_.size()) + 1;
        const double length = paper_.roll ? kLongestRoll : paper_.size.height();
        const double top = paper_.margins.top() + Draw(header, {number, number}).height();
        const double bottom = length - paper_.margins.bottom() - Draw(footer, {number, number}).height();
        sheets_.push_back({repeated_, top, bottom - top});
        pageOpen_ = true;
    }
    return sheets_.back();
}

double Paginator::Remaining()
{
    const Sheet& sheet = Current();
    return sheet.room - sheet.body.height();
}

void Paginator::KeepTogether(double height)
{
    // An unused page is not left, since the next one would offer no more room.
    if (height > Remaining() + kTolerance && Current().used)
        BreakPage();
}

void Paginator::Put(Band&& band)
{
    Current().body.Append(std::move(band));
    Current().used = true;
}

void Paginator::Add(const Band& band)
{
    // A band that fits an empty body moves on whole; a taller one starts right here and is cut.
    if (band.height() <= Current().room)
        KeepTogether(band.height());
    AddDivisible(band);
}

void Paginator::AddDivisible(Band band)
{
    constexpr double kLeastUsefulRoom = 8;
    constexpr int kMostBarePages = 2; // the first page may be all header, as a form's often is

    int barePages = 0;
    while (band.height() > Remaining() + kTolerance) {
        if (Remaining() >= kLeastUsefulRoom)
            Put(band.TakeTop(Remaining()));
        else if (++barePages > kMostBarePages)
            throw ReportError("Não há espaço para o conteúdo na página. Verifique o papel e as margens.");
        BreakPage();
    }
    Put(std::move(band));
}

Page Paginator::Compose(Sheet&& sheet, PageNumber page) const
{
    const Band foot = Draw(footer, page);
    const double footRoom = foot.height() + paper_.margins.bottom();
    QSizeF size = paper_.size;
    // A roll is as long as its content, but no shorter than the paper: a top of 20, a body of 150
    // and 10 for the foot make 180.
    if (paper_.roll)
        size.setHeight(std::max(size.height(), sheet.top + sheet.body.height() + footRoom));

    Band whole(size.width(), size.height());
    // Comes first, so that everything else lies over it.
    if (background)
        background(whole, page);
    const double left = paper_.margins.left();
    whole.Place({left, paper_.margins.top()}, Draw(header, page));
    whole.Place({left, sheet.top}, std::move(sheet.body));
    whole.Place({left, size.height() - footRoom}, foot);
    std::vector<Mark> marks = std::move(whole).marks();
    marks.shrink_to_fit(); // the document holds every page's at once
    return {size, std::move(marks)};
}

Document Paginator::Finish(const QString& title)
{
    // Without content there is still one page, with its header and footer.
    if (sheets_.empty())
        Current();
    Document document{title, {}};
    document.pages.reserve(sheets_.size());
    PageNumber page{0, static_cast<int>(sheets_.size())};
    for (Sheet& sheet : sheets_) {
        ++page.number;
        // Its marks become the page's: a long report must not hold them twice.
        document.pages.push_back(Compose(std::move(sheet), page));
    }
    sheets_.clear();
    // Were it still set, the next Current() would ask for the last of no sheets.
    pageOpen_ = false;
    return document;
}

// A band too tall for the paper is divided, so the document can have several pages.
Document SingleBand(const QString& title, const Paper& paper, const Band& band)
{
    Paginator pages(paper);
    pages.Add(band);
    return pages.Finish(title);
}

} // namespace velvora::report
