// Prepares a signed fiscal text file to be signed again.
#pragma once

#include <QString>

namespace velvora {

// Rewrites the file, in one step, without its "EAD" lines. A file that does not exist is left alone.
void RemoveLinhasEAD(const QString& caminho);

} // namespace velvora
