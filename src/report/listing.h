// The business report: company, title and period on every page, tables, a summary, page numbers.
//
//     Listing listing({.title = "Vendas", .company = empresa, .subtitle = Period(de, ate)});
//     Table& table = listing.AddTable({Column::Date("Data"), Column::Text("Cliente"), Column::Money("Valor").Sum()});
//     for (const Venda& venda : vendas) {
//         table.Group(venda.vendedor);
//         table.Row({venda.data, venda.cliente, venda.valor});
//     }
//     output.Preview(listing.Finish());
#pragma once

#include "report/paginator.h"
#include "report/table.h"

#include <QDateTime>

#include <deque>

namespace velvora::report {

struct Heading {
    QString title;
    QString company = {};  // its first line is the name; further lines (address, CNPJ) are smaller
    QString subtitle = {}; // the period and the filters
    QDateTime issued = {}; // shown in the footer when valid
    QImage logo = {};
};

// "Período: 01/03/2024 a 31/03/2024".
QString Period(QDate first, QDate last);

struct SummaryLine {
    QString label;
    Cell value; // a number is shown as money
    bool bold = false;
};

// The parts are printed in the order in which they are added.
class Listing {
public:
    explicit Listing(Heading heading, const Paper& paper = Paper::A4());

    // The reference stays good while the listing lives.
    Table& AddTable(std::vector<Column> columns, const QString& caption = {});
    // A block of labels and amounts at the right.
    void AddSummary(const std::vector<SummaryLine>& lines);
    // A text of any length, under an optional caption.
    void AddText(const QString& text, const QString& caption = {});
    // A line to sign on for each name, side by side.
    void AddSignatures(const QStringList& names);
    // Anything else, such as captioned boxes: draw it on NewBand().
    void Add(Band band) { parts_.emplace_back(std::move(band)); }
    Band NewBand() const;
    void BreakPage() { parts_.emplace_back(PageBreak{}); }

    Document Finish() const;

private:
    struct PageBreak {};

    void DrawHeader(Band& band) const;
    void DrawFooter(Band& band, PageNumber page) const;

    Heading heading_;
    Paper paper_;
    std::deque<std::variant<Table, Band, PageBreak>> parts_;
};

} // namespace velvora::report
