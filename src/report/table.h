// The content of a tabular report: columns, rows, groups and their totals. It holds no positions;
// Listing lays it out.
#pragma once

#include "base/currency.h"
#include "report/style.h"

#include <QDate>

#include <optional>
#include <variant>
#include <vector>

namespace velvora::report {

struct Column {
    QString title;
    Align align = Align::Left;
    bool wraps = false; // takes a share of the spare width, and grows downwards when there is none
    QString mask = "0"; // for numbers, as FormatarNumero reads it
    bool totalled = false;

    static Column Text(const QString& title) { return {.title = title, .wraps = true}; }
    // Short texts and numbers that stay on one line: codes, telephones, units.
    static Column Code(const QString& title) { return {.title = title}; }
    static Column Date(const QString& title) { return {.title = title, .align = Align::Center}; }
    static Column Number(const QString& title, const QString& mask)
    {
        return {.title = title, .align = Align::Right, .mask = mask};
    }
    static Column Integer(const QString& title) { return Number(title, "0"); }
    static Column Money(const QString& title) { return Number(title, ",0.00"); }
    static Column Quantity(const QString& title) { return Number(title, ",0.000"); }

    // Totalled under each group and under the table.
    Column Sum() const { return {title, align, wraps, mask, true}; }
};

// `{}` and an absent date are blank.
class Cell {
public:
    Cell() = default;
    Cell(const QString& text) : value_(text) {}
    Cell(const char* text) : value_(QString(text)) {}
    Cell(QDate date);
    Cell(Currency number) : value_(number) {}
    Cell(double number) : value_(number) {}
    Cell(std::integral auto number) : value_(Currency(number)) {}

    QString Text(const Column& column) const;
    // The amount as the column prints it, so that a total adds up the rows that a reader sees.
    Currency Amount(const Column& column) const;

private:
    std::variant<QString, Currency, double> value_;
};

class Table {
public:
    enum class LineKind { Row, SubRow, Note, GroupTitle, GroupTotal, Total };

    struct Line {
        LineKind kind;
        QStringList cells = {};
        QString label = {};
        int level = 0; // of a group
    };

    explicit Table(std::vector<Column> columns, const QString& caption = {});

    QString totalLabel = "Total geral";

    // Names the group of the rows that follow. Call it before every row: a group opens only when the title
    // changes. Level 1 lies inside level 0, and so on.
    void Group(const QString& title, int level = 0);
    // Opens a group even when the last one has the same title, as two customers may.
    void NewGroup(const QString& title, int level = 0);
    void Row(const std::vector<Cell>& cells);
    // A line of small text under the last row.
    void Note(const QString& text);
    // The columns of the indented details of a row, such as an order's items. They have no totals.
    void SubColumns(std::vector<Column> columns) { subColumns_ = std::move(columns); }
    void SubRow(const std::vector<Cell>& cells);

    const QString& caption() const { return caption_; }
    const std::vector<Column>& columns() const { return columns_; }
    const std::vector<Column>& subColumns() const { return subColumns_; }
    // All that is to be printed, the closing totals included.
    std::vector<Line> Lines() const;

private:
    struct OpenGroup {
        QString title;
        std::vector<Currency> sums;
    };

    void AddGroupTotals(std::vector<Line>& lines, int outermostLevel) const;
    std::optional<Line> TotalLine(Line line, const std::vector<Currency>& sums) const;

    QString caption_;
    std::vector<Column> columns_;
    std::vector<Column> subColumns_;
    std::vector<Line> lines_;
    std::vector<OpenGroup> groups_;
    std::vector<Currency> sums_;
};

} // namespace velvora::report
