// The SQL that turns an empty Firebird 3 database (dialect 3, character set UTF8) into ours.
#pragma once

#include <QStringList>

namespace velvora::schema {

// One statement per entry, without terminator, to be run in order. They may share a transaction,
// which must be committed before the seeds (seeds.h) are inserted.
QStringList CreateStatements();

} // namespace velvora::schema
