// The engine's own backup and restore, run by its services: in this process for a file, on the server for a database
// there.
#pragma once

#include "data/connection.h"

#include <vector>

namespace velvora::firebird {

// A backup that could not read the rows of `table`, at `page` when the engine named it.
class UnreadableTable : public DatabaseError {
public:
    explicit UnreadableTable(const DatabaseError& error) : DatabaseError(error) {}

    QString table;
    qint64 page = 0;
};

// Writes a backup of `database` to `backup` and restores it as the new file `copy`. The copy holds what was committed
// when the backup began, each table and index rebuilt by the engine, and none of the pages that an interrupted change
// may have left behind. Throws UnreadableTable when the rows of a table cannot be read. The database is only read:
// nothing of it is collected or changed.
void CopyThroughBackup(const ConnectionSettings& database, const QString& backup, const QString& copy);

// What the engine's validation of the pages of the file `database`, its records and indexes, and its own tables' among
// them, found wrong; nothing when it is whole. The file is only read, and nobody else may have it open meanwhile.
QStringList ValidationErrors(const ConnectionSettings& database);

// A table of ours in which the engine's validation found errors, with its words for each.
struct DamagedTable {
    QString name;
    QStringList errors;
};

// The tables of ours, not the engine's own, whose records or indexes the engine finds wrong in the file `database`,
// which others may have open meanwhile.
std::vector<DamagedTable> DamagedTables(const ConnectionSettings& database);

} // namespace velvora::firebird
