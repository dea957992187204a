// Sheets of adhesive labels, filled row by row.
#pragma once

#include "report/band.h"

#include <functional>

namespace velvora::report {

// The defaults are the common A4 sheet of 14 address labels.
struct LabelSheet {
    QSizeF paper{210, 297};
    QPointF first{4.7, 15.1}; // the top left corner of the first label
    QSizeF label{99, 38.1};
    QSizeF gap{2.6, 0};
    int columns = 2;
    int rows = 7;
};

// `draw` gets an empty band of a label's size and the label's index.
Document Labels(const QString& title, const LabelSheet& sheet, int count, const std::function<void(Band&, int)>& draw);

} // namespace velvora::report
