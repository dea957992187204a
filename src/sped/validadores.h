// The field checks that the SPED files share. Each only answers; the register that asks decides what to report.
#pragma once

#include <QString>

namespace velvora::sped {

/// One of the 27 states, or "EX".
bool SPEDCampoUFValido(const QString& uf);
/// An empty CNPJ or CPF is valid: a participant has only one of the two.
bool SPEDCampoCNPJValido(const QString& cnpj);
bool SPEDCampoCPFValido(const QString& cpf);
bool SPEDCampoIEValido(const QString& inscricao, const QString& uf);
bool SPEDCampoCEPValido(const QString& cep, const QString& uf);
/// A municipality of the IBGE list, or 9999999 for abroad.
bool SPEDCodMunValido(int codigo);
/// An item genre, "00" to "99".
bool SPEDCodGenValido(const QString& genero);
/// Whether the consumption class suits the model: electricity (06), gas (28) or water (29).
bool SPEDCodConsValido(const QString& modelo, const QString& classe);
/// The country code of Brazil, with or without its leading zero.
bool SPEDPaisEhBrasil(const QString& codigo);

} // namespace velvora::sped
