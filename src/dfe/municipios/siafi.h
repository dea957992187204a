// The SIAFI code of each municipality, a four-digit number that a few municipal systems use in place of the
// IBGE code, and the way back. The tables are compiled in and keep no state.
#pragma once

#include <QString>

namespace velvora::municipios {

/// "0033" for 1100015. A code without a SIAFI code gives an empty text, except that a code of 9999 or less
/// (negative ones too) comes back as its own decimal text: it may already be a SIAFI code.
QString CodIBGEToCodSiafi(int codigo);

/// "1100106" for "0001", "1" or "$1". A number that is no SIAFI code gives "-1". A text that is no whole
/// number, in decimal or in hexadecimal after "$", "x" or "0x", throws ErroDeConversao with the message
/// "'<texto>' is not a valid integer value".
QString CodSiafiToCodIBGE(const QString& codigo);

} // namespace velvora::municipios
