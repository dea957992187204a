// Display forms of document numbers. None of these validates, and none ever fails: a short number
// is filled with zeros on the left and a long one is cut.
#pragma once

#include <QString>

namespace velvora {

QString FormatarCPF(const QString& numero);  ///< 123.456.789-09
QString FormatarCNPJ(const QString& numero); ///< 11.222.333/0001-81
/// A CNPJ for exactly 14 digits, empty for none, else a CPF.
QString FormatarCNPJouCPF(const QString& numero);
QString FormatarCheque(const QString& numero); ///< 123456-0
QString FormatarPIS(const QString& numero);    ///< 12.34567.890.0

/// Up to five digits are taken as the region's prefix: 1310 gives 01310-000.
QString FormatarCEP(const QString& cep);
QString FormatarCEP(int cep);

/// The mask follows the number of digits; a number without area code takes `dddPadrao`.
QString FormatarFone(const QString& fone, const QString& dddPadrao = {});

/// The state's own mask; "ISENTO" and the number of an unknown state come back as they are.
QString FormatarIE(const QString& inscricao, const QString& uf);

/// Fills each "*" of the mask from the number's right end, and with "0" once that is used up.
QString FormatarMascaraNumerica(const QString& numero, const QString& mascara);

} // namespace velvora
