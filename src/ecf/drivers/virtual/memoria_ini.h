// The emulated printer's memory as the lines of an INI file, and back.
#pragma once

#include "ecf/drivers/virtual/memoria.h"

#include <QStringList>

namespace velvora::ecf {

QStringList ClasstoINI(const MemoriaDoEmulador& memoria);

/// A single value that is missing or unreadable stays as in `atual`. A list's line with too few fields gives an empty
/// entry, and a field that should be a number and is not raises ErroDeConversao.
MemoriaDoEmulador INItoClass(const QStringList& conteudo, MemoriaDoEmulador atual);

} // namespace velvora::ecf
