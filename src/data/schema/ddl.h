// The SQL that turns an empty Firebird 3 database (dialect 3, character set UTF8) into ours.
#pragma once

#include <QString>
#include <QStringList>

namespace velvora::schema {

// One statement per entry, without terminator, to be run in order. They may share a transaction,
// which must be committed before the seeds (seeds.h) are inserted.
QStringList CreateStatements();

// The name that CreateStatements gives the index of `table` on `columns`, in that order, for a plan that must walk
// it. Throws std::logic_error when the table has no such index of its own (keys and links bring theirs).
QString IndexName(const QString& table, const QStringList& columns, bool descending = false);

} // namespace velvora::schema
