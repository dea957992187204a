// Makes a new database file with every table and the code tables filled.
#pragma once

#include "data/connection.h"

namespace velvora {

// The file appears complete or not at all, and an existing one is never replaced.
// Removes first what a creation that was killed left beside the file.
void CreateDatabase(const ConnectionSettings& settings);

// The work folders of creations killed before they ended, in `folder`. One that a creation still holds is left.
void RemoveAbandonedCreations(const QString& folder);

} // namespace velvora
