// The folder where the embedded engine keeps its lock tables.
#pragma once

#include <QString>

namespace velvora::firebird {

// The engine's own folder may belong to the server's account, so each user gets a private one, and in it each
// installation, named for the folder of the first database that the process opens, one of its own: a copy of the
// program that hangs while it holds its locks keeps no other installation waiting. The environment
// (FIREBIRD_LOCK) may name another, but for the folder that the process which started this one chose for its own
// installation. A start that makes its installation's folder also removes, meanwhile, the folders of installations that
// are gone, whose files no engine holds. Must run before the engine is first used, whose choice then holds for the
// process. Whatever files of an engine a process was started holding in the folder that FIREBIRD_LOCK names, it lets go
// of before anything runs. A start that finds no other process of the program in its installation's folder removes
// there the files of engines that no process holds, which a killed one leaves set up as it was when it died.
void UsePrivateLockFolder(const QString& databaseFile);

// Whether another process holds the engine's start in the lock folder in use: an engine holds it while it sets up
// its shared files, and for ever if it hangs meanwhile, and every engine that then opens a database there waits for
// it without end. An engine that merely runs there does not hold it.
bool EngineStartHeld();

// What to tell whoever waits for such an engine.
QString EngineStartHeldMessage();

} // namespace velvora::firebird
