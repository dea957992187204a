// Finds column widths from the content, so that a report never states any and never cuts a value.
#pragma once

#include "report/band.h"
#include "report/table.h"

namespace velvora::report {

class ColumnGrid {
public:
    static constexpr double kPadding = 1.3;

    ColumnGrid(std::vector<Column> columns, double fontSize);

    void Measure(const QStringList& cells, bool bold);
    // Shares `width` among the columns. Texts wrap first; the font shrinks only when that is not enough.
    void Fit(double left, double width);

    Style style() const { return style_; }
    double Left(size_t column) const { return edges_[column]; }
    QStringList Titles() const;
    // Puts the cells side by side from `top` down, and grows the band to the tallest.
    void Draw(Band& band, double top, const QStringList& cells, const Style& style) const;

private:
    struct Need {
        double least = 0;  // with texts wrapped
        double wanted = 0; // with everything on one line
    };

    std::vector<double> Widths(double room) const;
    // From the start of a column's text to the start of the next column's cell, beyond the text's width.
    double Separation(size_t column) const;
    double Sum(double Need::*measure) const;

    std::vector<Column> columns_;
    Style style_;
    std::vector<Need> needs_;
    std::vector<double> edges_;
};

} // namespace velvora::report
