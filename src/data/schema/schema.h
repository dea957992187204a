// The one description of the database. It yields the DDL (ddl.h), the fields of the datasets and
// the column order of the record digest, so the three can never disagree. Names are upper case.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace velvora::schema {

// Recorded in SCHEMA_VERSION when a database is created or brought up to this description (data/schema_upgrade.h).
// Raise it with every change: a database that records a higher one is refused as newer than the program, and the
// schema tests refuse a description that differs from the one recorded in their history under the same number.
inline constexpr int version = 7;

enum class ColumnType {
    Integer,
    Float, // DOUBLE PRECISION
    Money, // NUMERIC(15,2)
    Varchar,
    Char, // fixed length; unlike Varchar, no part of the record digest
    Memo, // text blob
    Date,
    Time,
    Timestamp,
};

// What a column that holds the ID of another table's row means for that row.
enum class Link {
    None,
    Uses,     // the row cannot be deleted while it is in use
    ChildOf,  // the row must exist, and deleting it deletes its children
    KeptWith, // deleted with the row, but may be saved while the row is still being typed
    Refers,   // as Uses where 0 stands for none: the program, not the database, refuses the deletion
};

/// Whether the database itself keeps the link, with a constraint or a trigger.
[[nodiscard]] constexpr bool InTheDatabase(Link link)
{
    return link != Link::None && link != Link::Refers;
}

struct Column {
    QString name;
    ColumnType type = ColumnType::Integer;
    int size = 0;           // in characters; Varchar and Char only
    bool key = false;       // part of the primary key
    bool generated = false; // takes its values from the generator <TABLE>_ID
    bool required = false;  // a dataset refuses to post a row without it
    QString defaultValue{}; // SQL literal, for inserts that leave the column out
    Link link = Link::None;
    QString linkedTable{};

    [[nodiscard]] Column Key() const;
    [[nodiscard]] Column Required() const;
    [[nodiscard]] Column Default(int value) const;
    [[nodiscard]] Column Default(const QString& text) const;
    [[nodiscard]] Column Uses(const QString& table) const;
    [[nodiscard]] Column ChildOf(const QString& table) const;
    [[nodiscard]] Column KeptWith(const QString& table) const;
    [[nodiscard]] Column Refers(const QString& table) const;
};

struct Index {
    QStringList columns;
    bool unique = false;
    bool descending = false; // for "the latest before": the engine walks an index only in its own direction
    QString computedBy = {}; // in place of the columns: a value worked out from them, as an order by asks for it
};

struct Table {
    QString name;
    std::vector<Column> columns;  // in table order
    std::vector<Index> indexes{}; // besides those that keys and links bring
    /// What its rows are called when they keep another row from being deleted: "pedidos".
    QString rows{};

    /// Case-blind; null when the table has no such column.
    [[nodiscard]] const Column* FindColumn(const QString& column) const;
    [[nodiscard]] QStringList KeyColumns() const;
};

// Every table, each after those that it links to in the database.
const std::vector<Table>& Tables();

// The columns whose rows keep a row of `table` from being deleted, by the table that holds them.
struct Referrer {
    const Table* table;
    std::vector<const Column*> columns;
};
const std::vector<Referrer>& ReferrersOf(const QString& table);

// Case-blind; null when there is no such table.
const Table* FindTable(const QString& name);

// Full names: <TABLE>_ID for each generated key, then the document counters.
QStringList Generators();

} // namespace velvora::schema
