// Brings an open database up to the program's one description of the schema. What is missing (tables, columns,
// wider texts, indexes, links, triggers, generators, code tables) is added in one transaction, and only then is the
// new version recorded. A database that is not ours, one newer than the program, or one that differs in a way that
// cannot be added is refused, naming what differs. Rows are never changed or lost: an index or a link that rows
// already break is left out, and the upgrade says which rows, so that they can be mended and the rest is kept.
#pragma once

#include "data/connection.h"

namespace velvora {

struct SchemaUpgrade {
    int version = 0;        // the one that the database recorded before
    QStringList statements; // what was run
    QStringList leftOut;    // what rows kept from being added, each naming the rows: for the user
};

// Firebird's, but with none of our tables.
class NotOurDatabase : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

// Throws DatabaseError when the database is refused. Harmless on a database that already has it all.
SchemaUpgrade UpgradeSchema(Connection& db);
// As UpgradeSchema does on a server's database, given any: the structure is changed in place in one transaction, and
// the code tables and the version in the next. A test gives it a local file, to see what each step leaves.
SchemaUpgrade UpgradeSchemaInPlace(Connection& db);

} // namespace velvora
