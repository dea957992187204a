// A row that does not exist yet cannot be locked. Workstations that must check that it is absent and then insert it
// take turns instead.
#pragma once

#include "data/connection.h"

namespace velvora {

// Needs a Transaction, and holds the turn until that ends. The companies' rows stand in for the missing one.
inline void AguardaAVez(Connection& db)
{
    db.Select("select id from empresa order by id with lock");
}

} // namespace velvora
