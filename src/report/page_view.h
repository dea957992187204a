// The pages of a document, one under the other, in a scrolling view. Only the pages in sight are
// drawn, so a long report opens at once.
#pragma once

#include "report/document.h"

#include <QAbstractScrollArea>

#include <functional>

namespace velvora::report {

class PageView : public QAbstractScrollArea {
public:
    // `document` must have pages and outlive the view.
    explicit PageView(const Document& document, QWidget* parent = nullptr);

    std::function<void()> onChange; // the current page or the zoom

    int page() const { return page_; } // from 1
    int pageCount() const { return static_cast<int>(tops_.size()); }
    void GoToPage(int number);

    double zoom() const { return zoom_; } // 1 is the paper's true size
    void SetZoom(double zoom);
    void FitWidth();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    double PixelsPerMillimetre() const;
    int PageAt(double y) const;
    void UpdateScrollBars();
    void Changed();

    const Document& document_;
    std::vector<double> tops_;
    QSizeF extent_;
    double zoom_ = 1;
    int page_ = 1;
};

} // namespace velvora::report
