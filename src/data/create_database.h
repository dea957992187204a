// Makes a new database file with every table and the code tables filled.
#pragma once

#include "data/connection.h"
#include "data/schema/seeds.h"

namespace velvora {

// The file appears complete or not at all, and an existing one is never replaced.
// Removes first what a creation that was killed left beside the file.
void CreateDatabase(const ConnectionSettings& settings);

// Inserts every row of the seed, in a transaction of the caller's.
void InsertSeed(Connection& db, const schema::Seed& seed);

// The work folders of creations killed before they ended, in `folder`. One that a creation still holds is left.
void RemoveAbandonedCreations(const QString& folder);

} // namespace velvora
