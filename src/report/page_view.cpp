/*
 * Shows the pages of a document in one scrolling column. Places and sizes are kept in millimetres,
 * and PixelsPerMillimetre turns them into pixels at the current zoom, while the scroll bars count
 * in pixels. Any scroll sets the current page anew and repaints; paintEvent works out from the
 * scroll bars which pages to draw and where.
 */
#include "report/page_view.h"

#include "report/painting.h"

#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace velvora::report {
namespace {

constexpr double kGap = 5;
constexpr double kLeastZoom = 0.25;
constexpr double kMostZoom = 4;
constexpr int kScrollStep = 40;

} // namespace

PageView::PageView(const Document& document, QWidget* parent)
    : QAbstractScrollArea(parent), document_(document), extent_(0, kGap)
{
    // There is a gap above, below and beside the pages. Two A4 pages have their tops at 5 and 307,
    // in an extent of 220 by 609.
    for (const Page& page : document.pages) {
        tops_.push_back(extent_.height());
        extent_ = {std::max(extent_.width(), page.size.width() + 2 * kGap), tops_.back() + page.size.height() + kGap};
    }
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setSingleStep(kScrollStep);
    horizontalScrollBar()->setSingleStep(kScrollStep);
}

double PageView::PixelsPerMillimetre() const
{
    return zoom_ * logicalDpiX() / 25.4;
}

// The gap above a page counts as part of it: with A4 pages, page 2 begins at 302 although its
// paper starts at 307. The result lies between 1 and the number of pages.
int PageView::PageAt(double y) const
{
    return std::max(1, static_cast<int>(std::ranges::upper_bound(tops_, y + kGap) - tops_.begin()));
}

void PageView::GoToPage(int number)
{
    number = std::clamp(number, 1, pageCount());
    verticalScrollBar()->setValue(qRound((tops_[number - 1] - kGap / 2) * PixelsPerMillimetre()));
    // Must follow setValue, whose scroll sets `page_` from the position.
    page_ = number; // the last pages may be too short to scroll to the top
    Changed();
}

void PageView::SetZoom(double zoom)
{
    // Taken at the old zoom, so that the same place in the document returns to the top afterwards.
    // The ranges must be updated before the value is set, since a scroll bar cuts values to its
    // range.
    const double top = verticalScrollBar()->value() / PixelsPerMillimetre();
    zoom_ = std::clamp(zoom, kLeastZoom, kMostZoom);
    UpdateScrollBars();
    verticalScrollBar()->setValue(qRound(top * PixelsPerMillimetre()));
    Changed();
}

void PageView::FitWidth()
{
    // The current zoom is also a factor of PixelsPerMillimetre and cancels out, so the result does
    // not depend on it.
    SetZoom(zoom_ * viewport()->width() / (extent_.width() * PixelsPerMillimetre()));
}

void PageView::UpdateScrollBars()
{
    const QSize hidden = (extent_ * PixelsPerMillimetre()).toSize() - viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, hidden.width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setRange(0, std::max(0, hidden.height()));
    verticalScrollBar()->setPageStep(viewport()->height());
}

void PageView::Changed()
{
    viewport()->update();
    if (onChange)
        onChange();
}

void PageView::scrollContentsBy(int, int)
{
    // The current page is the one a third of the way down the view, not the one at its upper edge.
    page_ = PageAt((verticalScrollBar()->value() + viewport()->height() / 3.0) / PixelsPerMillimetre());
    Changed();
}

void PageView::resizeEvent(QResizeEvent*)
{
    UpdateScrollBars();
}

void PageView::wheelEvent(QWheelEvent* event)
{
    // One notch of 120 multiplies the zoom by about 1.13, and a notch back undoes it unless a
    // limit was reached.
    if (event->modifiers().testFlag(Qt::ControlModifier))
        SetZoom(zoom_ * std::pow(1.001, event->angleDelta().y()));
    else
        QAbstractScrollArea::wheelEvent(event);
}

void PageView::paintEvent(QPaintEvent*)
{
    const double scale = PixelsPerMillimetre();
    const double top = verticalScrollBar()->value() / scale;
    // The centre line of the pages, in millimetres from the view's left edge. A view 250 wide over
    // an extent of 220 gives 125, so an A4 page starts at 20.
    const double middle =
        std::max(extent_.width(), viewport()->width() / scale) / 2 - horizontalScrollBar()->value() / scale;

    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), QColor(0x7b, 0x81, 0x89));
    const int last = PageAt(top + viewport()->height() / scale);
    for (int index = PageAt(top) - 1; index < last; ++index) {
        const Page& page = document_.pages[index];
        const QRectF paper({}, page.size);
        // Set anew for each page, so that its marks can be painted from its own top left corner.
        painter.setTransform(
            QTransform::fromScale(scale, scale).translate(middle - paper.width() / 2, tops_[index] - top));
        painter.fillRect(paper.translated(0.7, 0.7), QColor(0, 0, 0, 70));
        painter.fillRect(paper, Qt::white);
        PaintPage(painter, page);
    }
}

} // namespace velvora::report
