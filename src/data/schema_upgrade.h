// Brings an open database up to the program's one description of the schema. What is missing (tables, columns,
// wider texts, indexes, links, triggers, generators, code tables) is added in one transaction, and only then is the
// new version recorded. A database that is not ours, one newer than the program, or one that differs in a way that
// cannot be added is refused, naming what differs. Rows are never changed or lost: an index or a link that rows
// already break is left out, and the upgrade says which rows, so that they can be mended and the rest is kept.
#pragma once

#include "data/connection.h"

#include <atomic>

namespace velvora {

struct SchemaUpgrade {
    int version = 0;        // the one that the database recorded before
    QStringList statements; // what was run
    QStringList leftOut;    // what rows kept from being added, each naming the rows: for the user
    QString rebuilt;        // for the user, when the file had errors and was rebuilt: what was found, and where the
                            // damaged file is kept
};

// Firebird's, but with none of our tables.
class NotOurDatabase : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

// How far an upgrade made on a copy of the file has got, for another thread to show while it runs.
struct UpgradeProgress {
    enum class Step { Copying, Changing, Validating, Rebuilding };

    std::atomic<bool> running{false}; // while the copy is made and brought up to date
    std::atomic<Step> step{Step::Copying};
    std::atomic<qint64> copied{0}; // bytes of the file copied so far
    std::atomic<qint64> size{0};   // of the file
};

// Throws DatabaseError when the database is refused. Harmless on a database that already has it all. `progress`, when
// given, follows an upgrade made on a copy.
SchemaUpgrade UpgradeSchema(Connection& db, UpgradeProgress* progress = nullptr);
// As UpgradeSchema does on a server's database, given any: the structure is changed in place in one transaction, and
// the code tables and the version in the next. A test gives it a local file, to see what each step leaves.
SchemaUpgrade UpgradeSchemaInPlace(Connection& db);

} // namespace velvora
