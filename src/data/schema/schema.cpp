/*
 * Builds the list of tables once, on first use, and answers lookups by name and by who refers to
 * whom. Columns are described by chained calls, each returning a changed copy. The lookup maps
 * hold pointers into the list that Tables() keeps, which stay valid because that list is constant
 * and lives until the program ends.
 */
#include "data/schema/schema.h"

#include <QHash>
#include <algorithm>

#include "data/schema/tables/tables.h"

namespace velvora::schema {
namespace {

Column Linked(Column column, Link link, const QString& table)
{
    // A column holds one link, so a later call in the chain replaces an earlier one.
    column.link = link;
    column.linkedTable = table;
    return column;
}

std::vector<Table> AllTables()
{
    std::vector<Table> tables{{"SCHEMA_VERSION", {Integer("VERSION").Key()}}};
    // The order here is the order in which CreateStatements makes the tables.
    for (const auto area : {CodeTables, CompanyTables, PeopleTables, ProductTables, OrderTables, PurchaseTables,
                            ServiceTables, FinanceTables, FiscalTables, StationTables})
        std::ranges::move(area(), std::back_inserter(tables));
    return tables;
}

QHash<QString, std::vector<Referrer>> ReferrersByTable()
{
    QHash<QString, std::vector<Referrer>> byTable;
    for (const Table& table : Tables())
        for (const Column& column : table.columns) {
            // ChildOf and KeptWith are left out: their rows are deleted along with the row they
            // belong to.
            if (column.link != Link::Uses && column.link != Link::Refers)
                continue;
            std::vector<Referrer>& referrers = byTable[column.linkedTable];
            // A table's columns are visited together, so looking at the last entry is enough to
            // group them: two columns linked to the same table give one Referrer with two columns.
            if (referrers.empty() || referrers.back().table != &table)
                referrers.push_back({&table, {}});
            referrers.back().columns.push_back(&column);
        }
    return byTable;
}

QHash<QString, const Table*> TablesByName()
{
    QHash<QString, const Table*> byName;
    for (const Table& table : Tables())
        byName.insert(table.name, &table);
    return byName;
}

} // namespace

Column Column::Key() const
{
    // A key is also required, which gives its column the "not null" that a primary key needs.
    Column column = Required();
    column.key = true;
    return column;
}

Column Column::Required() const
{
    Column column = *this;
    column.required = true;
    return column;
}

Column Column::Default(int value) const
{
    Column column = *this;
    column.defaultValue = QString::number(value);
    return column;
}

Column Column::Default(const QString& text) const
{
    Column column = *this;
    // Kept as SQL, quotes included, because ColumnDefinition appends it unchanged: N is held as
    // 'N'.
    column.defaultValue = "'" + text + "'";
    return column;
}

Column Column::Uses(const QString& table) const
{
    return Linked(*this, Link::Uses, table);
}

Column Column::ChildOf(const QString& table) const
{
    return Linked(*this, Link::ChildOf, table);
}

Column Column::KeptWith(const QString& table) const
{
    return Linked(*this, Link::KeptWith, table);
}

Column Column::Refers(const QString& table) const
{
    return Linked(*this, Link::Refers, table);
}

const Column* Table::FindColumn(const QString& column) const
{
    // Only the name asked for is put in capitals, so columns must be declared in capitals to be
    // found.
    const auto found = std::ranges::find(columns, column.toUpper(), &Column::name);
    return found == columns.end() ? nullptr : &*found;
}

QStringList Table::KeyColumns() const
{
    QStringList names;
    for (const Column& column : columns)
        if (column.key)
            names << column.name;
    return names;
}

const std::vector<Table>& Tables()
{
    static const std::vector<Table> tables = AllTables();
    return tables;
}

const Table* FindTable(const QString& name)
{
    static const QHash<QString, const Table*> byName = TablesByName();
    // Null when there is no such table.
    return byName.value(name.toUpper());
}

const std::vector<Referrer>& ReferrersOf(const QString& table)
{
    static const QHash<QString, std::vector<Referrer>> byTable = ReferrersByTable();
    // Static, because the answer is a reference and must outlive the call even for a table that
    // nothing refers to.
    static const std::vector<Referrer> none;
    const auto found = byTable.constFind(table.toUpper());
    return found == byTable.cend() ? none : *found;
}

QStringList Generators()
{
    QStringList names;
    // One generator for a table, however many generated columns it has; the names added at the end
    // belong to no table's entry.
    for (const Table& table : Tables())
        if (std::ranges::any_of(table.columns, &Column::generated))
            names << table.name + "_ID";
    return names << "NUMPV_ID"
                 << "NUMDAV_ID"
                 << "NUMERODOC_ID";
}

} // namespace velvora::schema
