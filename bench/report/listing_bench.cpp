/*
 * Times a price listing built row by row and exported to PDF, at 10,000 rows against 1,000.
 */
#include "report/export.h"
#include "report/listing.h"
#include "support/goal.h"

namespace velvora::report {
namespace {

bench::Side ListingOf(int rows)
{
    return [rows](benchmark::State& state) {
        for (auto _ : state) {
            // Made anew each pass, so filling the table is timed along with the export.
            Listing listing({"Tabela de Preço"});
            Table& table =
                listing.AddTable({Column::Integer("Código"), Column::Text("Descrição"), Column::Money("Preço").Sum()});
            for (int i = 0; i < rows; ++i) {
                // Integer division changes the title every 40 rows: row 39 gives Grupo 0, row 40
                // Grupo 1.
                table.Group(QString("Grupo %1").arg(i / 40));
                table.Row({i, "Óleo lubrificante sintético 5W30", 39.9});
            }
            benchmark::DoNotOptimize(ToPdf(listing.Finish()));
        }
    };
}

const bench::GrowthGoal linear{"report.listing", 11, ListingOf(10'000), ListingOf(1'000)};

} // namespace
} // namespace velvora::report
