// The engine's own backup and restore, run by its services: in this process for a file, on the server for a database
// there.
#pragma once

#include "data/connection.h"

namespace velvora::firebird {

// Writes a backup of `database` to `backup` and restores it as the new file `copy`. The copy holds what was committed
// when the backup began, each table and index rebuilt by the engine, and none of the pages that an interrupted change
// may have left behind. The database is only read: nothing of it is collected or changed.
void CopyThroughBackup(const ConnectionSettings& database, const QString& backup, const QString& copy);

// What the engine's validation of the pages of the file `database`, its records and indexes, and its own tables' among
// them, found wrong; nothing when it is whole. The file is only read, and nobody else may have it open meanwhile.
QStringList ValidationErrors(const ConnectionSettings& database);

} // namespace velvora::firebird
