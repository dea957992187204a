// The check digits of an ASBACE key, the free field that several state banks share.
#pragma once

#include <QString>

namespace velvora::boleto {

/// The two digits that close `chave`: modulo 10 with weights 2 and 1, then modulo 11 with weights 2 to 7 over
/// the key and that digit. A remainder of 1 moves the first digit on (9 becomes 0) and weighs again.
QString CalculaDigitosChaveASBACE(const QString& chave);

} // namespace velvora::boleto
