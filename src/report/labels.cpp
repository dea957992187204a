/*
 * Lays labels out on sheets, each drawn on a band of its own and then placed in its slot. A count
 * of zero gives a document without pages.
 */
#include "report/labels.h"

namespace velvora::report {

Document Labels(const QString& title, const LabelSheet& sheet, int count, const std::function<void(Band&, int)>& draw)
{
    const int perSheet = sheet.columns * sheet.rows;
    const QSizeF pitch = sheet.label + sheet.gap;
    Document document{title, {}};
    for (int first = 0; first < count; first += perSheet) {
        Band page;
        for (int slot = 0; slot < perSheet && first + slot < count; ++slot) {
            Band label(sheet.label.width(), sheet.label.height());
            draw(label, first + slot);
            const int column = slot % sheet.columns;
            const int row = slot / sheet.columns;
            // With the default sheet, slot 5 is column 1, row 2: 4.7 + 101.6 = 106.3 across and
            // 15.1 + 76.2 = 91.3 down.
            page.Place(sheet.first + QPointF(column * pitch.width(), row * pitch.height()), label);
        }
        document.pages.push_back({sheet.paper, page.marks()});
    }
    return document;
}

} // namespace velvora::report
