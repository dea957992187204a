/*
 * Turns the table descriptions of the schema into SQL text, without running any of it.
 * CreateStatements puts the generators first, then each table followed by its links and indexes.
 * ObjectsOf and IndexName work out the same numbered names separately, so a change to the
 * numbering in one must be made in the other.
 */
#include "data/schema/ddl.h"

#include "data/schema/schema.h"

#include <algorithm>
#include <stdexcept>

namespace velvora::schema {
namespace {

// Being required is a rule of the datasets: a plain insert may leave such a column out. Only keys
// and links have no value to fall back on.
QString DefaultOf(const Column& column)
{
    // An empty answer means no default clause, as for an optional column that declares none.
    if (!column.defaultValue.isEmpty() || !column.required || column.key || InTheDatabase(column.link))
        return column.defaultValue;
    return column.size > 0 ? "''" : "0";
}

// Firebird 3 allows 31 characters in a name, too few for a table's and a column's together.
QString ObjectName(const QString& prefix, const Table& table, qsizetype number)
{
    // A two-letter prefix, two underscores and a two-digit number take 6 of the 31 characters,
    // leaving 25 for the table's name.
    return QString("%1_%2_%3").arg(prefix, table.name).arg(number);
}

qsizetype LinksOf(const Table& table)
{
    // Must count exactly the columns that ObjectsOf makes objects for, as IndexName starts
    // numbering after them.
    return std::ranges::count_if(table.columns, [](const Column& column) { return InTheDatabase(column.link); });
}

} // namespace

QString SqlType(const Column& column)
{
    switch (column.type) {
    case ColumnType::Integer: return "integer";
    case ColumnType::Float: return "double precision";
    case ColumnType::Money: return "numeric(15,2)";
    case ColumnType::Varchar: return QString("varchar(%1)").arg(column.size);
    case ColumnType::Char: return QString("char(%1)").arg(column.size);
    case ColumnType::Memo: return "blob sub_type text";
    case ColumnType::Date: return "date";
    case ColumnType::Time: return "time";
    case ColumnType::Timestamp: return "timestamp";
    }
    // There is no default case, so a new ColumnType needs its own line above: execution must never
    // get here.
    Q_UNREACHABLE();
}

QString ColumnDefinition(const Column& column)
{
    // Firebird wants the default before "not null". A required NOME of type varchar(60) with no
    // default of its own gives "NOME varchar(60) default '' not null".
    QString definition = column.name + " " + SqlType(column);
    if (const QString fallback = DefaultOf(column); !fallback.isEmpty())
        definition += " default " + fallback;
    if (column.required)
        definition += " not null";
    return definition;
}

QString CreateTable(const Table& table)
{
    QStringList parts;
    for (const Column& column : table.columns)
        parts << ColumnDefinition(column);
    parts << QString("constraint PK_%1 primary key (%2)").arg(table.name, table.KeyColumns().join(", "));
    return QString("create table %1 (\n  %2)").arg(table.name, parts.join(",\n  "));
}

// Links and indexes are numbered together, links first.
std::vector<TableObject> ObjectsOf(const Table& table)
{
    // The objects point at the columns and indexes of `table` itself, so it must outlive them; a
    // temporary table would leave the pointers dangling.
    std::vector<TableObject> objects;
    for (const Column& column : table.columns) {
        if (!InTheDatabase(column.link))
            continue;
        const qsizetype number = qsizetype(objects.size()) + 1;
        if (column.link == Link::KeptWith) {
            const QString name = ObjectName("TD", table, number);
            // The trigger sits on the linked table and deletes from this one. Its body holds a
            // semicolon, so the statement must be run whole, not split at semicolons.
            objects.push_back(
                {TableObject::Kind::Trigger, name,
                 QString("create trigger %1 for %2 after delete as begin delete from %3 where %4 = old.ID; end")
                     .arg(name, column.linkedTable, table.name, column.name),
                 &column, nullptr});
        } else {
            const QString name = ObjectName("FK", table, number);
            objects.push_back(
                {TableObject::Kind::ForeignKey, name, CreateForeignKey(table, column, name), &column, nullptr});
        }
    }
    for (const Index& index : table.indexes) {
        const QString name = ObjectName("IX", table, qsizetype(objects.size()) + 1);
        objects.push_back({TableObject::Kind::Index, name, CreateIndex(table, index, name), nullptr, &index});
    }
    return objects;
}

QString CreateForeignKey(const Table& table, const Column& column, const QString& name)
{
    // Without the cascade, Firebird refuses to delete a row that is still referred to. The linked
    // table needs a primary or unique key on ID alone.
    return QString("alter table %1 add constraint %2 foreign key (%3) references %4 (ID)%5")
        .arg(table.name, name, column.name, column.linkedTable,
             column.link == Link::ChildOf ? " on delete cascade" : "");
}

QString CreateIndex(const Table& table, const Index& index, const QString& name)
{
    return QString("create %1%2 %3 on %4 %5")
        .arg(index.descending ? "descending " : "", index.unique ? "unique index" : "index", name, table.name,
             index.computedBy.isEmpty() ? '(' + index.columns.join(", ") + ')'
                                        : "computed by (" + index.computedBy + ')');
}

QString IndexName(const QString& table, const QStringList& columns, bool descending)
{
    if (const Table* found = FindTable(table)) {
        for (qsizetype number = 0; number < qsizetype(found->indexes.size()); ++number) {
            const Index& index = found->indexes[number];
            // Column order and direction must both match, since Firebird walks an index one way
            // only. Computed indexes are passed over but still counted: with two links, the third
            // index is number 2 + 2 + 1 = 5.
            if (index.columns == columns && index.descending == descending && index.computedBy.isEmpty())
                return ObjectName("IX", *found, LinksOf(*found) + number + 1);
        }
    }
    throw std::logic_error(QString("No index of %1 on %2.").arg(table, columns.join(", ")).toStdString());
}

QStringList CreateStatements()
{
    QStringList statements;
    for (const QString& generator : Generators())
        statements << "create generator " + generator;
    // Links are made right after their own table, so a table that they name must come earlier in
    // Tables(), or be the same one.
    for (const Table& table : Tables()) {
        statements << CreateTable(table);
        for (const TableObject& object : ObjectsOf(table))
            statements << object.statement;
    }
    return statements;
}

} // namespace velvora::schema
