// The folder where the embedded engine keeps its lock tables.
#pragma once

namespace velvora::firebird {

// The engine's own folder may belong to the server's account, so each user gets a private one, unless the
// environment (FIREBIRD_LOCK) already names another. Must run before the engine is first used.
void UsePrivateLockFolder();

} // namespace velvora::firebird
