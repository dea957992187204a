// Turns a run of bands into pages: each band goes under the last one, or on a new page when it does
// not fit, between a page header and a page footer that know the final number of pages.
#pragma once

#include "report/band.h"

#include <QMarginsF>

#include <functional>

namespace velvora::report {

struct Paper {
    QSizeF size{210, 297};
    QMarginsF margins{12, 12, 12, 10};
    bool roll = false; // the page is as long as its content, and at least as long as `size` says

    static Paper A4(QMarginsF margins = {12, 12, 12, 10}) { return {{210, 297}, margins}; }
    static Paper A4Landscape(QMarginsF margins = {12, 12, 12, 10}) { return {{297, 210}, margins}; }
    static Paper Roll(double width, QMarginsF margins = {2, 2, 2, 4}, double leastLength = 0)
    {
        return {{width, leastLength}, margins, true};
    }

    double ContentWidth() const { return size.width() - margins.left() - margins.right(); }
};

struct PageNumber {
    int number = 1;
    int total = 1;

    bool IsFirst() const { return number == 1; }
    QString ToString() const { return QString("Página %1 de %2").arg(number).arg(total); }
};

class Paginator {
public:
    // Draws on an empty band of the content's width. It is called when the page opens, for its height,
    // and again by Finish with the true total: draw from the page number alone, equally tall both times.
    using PageBand = std::function<void(Band&, PageNumber)>;

    explicit Paginator(const Paper& paper = {}) : paper_(paper) {}

    PageBand header;
    PageBand footer;     // rests on the bottom margin
    PageBand background; // under all else and as large as the paper: watermarks, text in the margin

    // Goes under the header of each page opened from now on: column titles, the group in course.
    void RepeatOnNewPages(Band band) { repeated_ = std::move(band); }

    Band NewBand(double height = 0) const { return Band(paper_.ContentWidth(), height); }
    // Keeps `band` whole unless it is taller than a page.
    void Add(const Band& band);
    // Starts in the room that is left and goes on in the next pages: a long text.
    void AddDivisible(Band band);
    // Breaks the page unless `height` still fits, to keep a title with what follows it.
    void KeepTogether(double height);
    // What is added next starts a page.
    void BreakPage() { pageOpen_ = false; }
    // The room left for bands on the current page, which is opened if need be.
    double Remaining();

    // There is always at least one page. The pages are handed over, and what is added next starts a new document.
    Document Finish(const QString& title);

private:
    struct Sheet {
        Band body;
        double top = 0;  // where the body starts, under the header
        double room = 0; // how tall the body may become
        bool used = false;
    };

    Sheet& Current();
    void Put(Band&& band);
    Band Draw(const PageBand& draw, PageNumber page) const;
    Page Compose(Sheet&& sheet, PageNumber page) const;

    Paper paper_;
    Band repeated_;
    std::vector<Sheet> sheets_;
    bool pageOpen_ = false;
};

// A document of one band on roll paper, or on as many sheets as it takes.
Document SingleBand(const QString& title, const Paper& paper, const Band& band);

} // namespace velvora::report
