// The SQL that turns an empty Firebird 3 database (dialect 3, character set UTF8) into ours.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "data/schema/schema.h"

namespace velvora::schema {

// One statement per entry, without terminator, to be run in order. They may share a transaction,
// which must be committed before the seeds (seeds.h) are inserted.
QStringList CreateStatements();

// The pieces of CreateStatements, for a database that lacks some of what they make.
QString SqlType(const Column& column); // "varchar(60)"
QString ColumnDefinition(const Column& column);
QString CreateTable(const Table& table);
QString CreateForeignKey(const Table& table, const Column& column, const QString& name);
QString CreateIndex(const Table& table, const Index& index, const QString& name);

// What CreateStatements makes of a table after the table itself: its links (a foreign key, or a trigger that deletes
// the rows kept with another's) and then its indexes, each numbered in its name by its place among them.
struct TableObject {
    enum class Kind { ForeignKey, Trigger, Index };
    Kind kind;
    QString name;
    QString statement;
    const Column* column; // of a link
    const Index* index;   // of an index
};
std::vector<TableObject> ObjectsOf(const Table& table);

// The name that CreateStatements gives the index of `table` on `columns`, in that order, for a plan that must walk
// it. Throws std::logic_error when the table has no such index of its own (keys and links bring theirs).
QString IndexName(const QString& table, const QStringList& columns, bool descending = false);

} // namespace velvora::schema
