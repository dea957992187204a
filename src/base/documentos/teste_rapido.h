// The quick digit tests of the register windows. Unlike the validator they check nothing but the digits:
// neither the length nor a number made of one repeated digit.
#pragma once

#include <QString>

namespace velvora {

/// Points, slashes and dashes are skipped; any other character that is no digit raises ErroDeConversao.
bool ValidaCPF(const QString& texto);
bool ValidaCNPJ(const QString& texto);

/// Eleven digits of a right CPF or fourteen of a right CNPJ, among whatever else the text holds.
bool CpfOuCnpjValido(const QString& texto);

bool ValidaEAN13(const QString& texto);

/// A GTIN as the tax files take one: 8, 12, 13 or 14 digits and nothing else, the last of them its GS1 digit.
bool GtinValido(const QString& texto);

} // namespace velvora
