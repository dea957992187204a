// The bar code and the typeable line, which have one form for all banks:
//     bank (3), currency "9", general digit, due-date factor (4), cents (10), the bank's free field (25)
#pragma once

#include "base/currency.h"

#include <QDate>
#include <QString>

namespace velvora::boleto {

/// Days counted from 1000 to 9999 and then from 1000 again, as happened on 22 February 2025.
/// "0000" for no date.
QString MontarFatorVencimento(QDate vencimento);

/// The general digit of the other 43. It is never "0".
QString CalcularDVCodigoBarras(const QString& digitos);

/// Raises ErroDeBoleto when the value does not fit or the free field is not of 25 digits.
QString ComporCodigoBarras(int banco, QDate vencimento, Currency valor, const QString& campoLivre);

/// The 54 characters that a person types in place of scanning. Empty for an empty bar code.
QString MontarLinhaDigitavel(const QString& codigoBarras);

} // namespace velvora::boleto
