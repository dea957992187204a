// Makes a new database file with every table and the code tables filled.
#pragma once

#include "data/connection.h"

namespace velvora {

// The file appears complete or not at all, and an existing one is never replaced.
void CreateDatabase(const ConnectionSettings& settings);

} // namespace velvora
