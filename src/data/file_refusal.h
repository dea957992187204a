// What the user is told when the database's file may not be written or opened: which file, that nothing in it was
// changed, the cause as the file itself shows it (its attributes, its permissions, its disk, the engine's mode, another
// program), and what to check. Every such refusal of the connection's is told from the one table here.
#pragma once

#include "data/database_error.h"

namespace velvora {

/// `arquivo` is the path as the settings give it; `remoto`, whether a server holds it, which this machine cannot look
/// at.
QString RecusaDoArquivo(const QString& arquivo, bool remoto, DatabaseError::Refusal recusa);

} // namespace velvora
