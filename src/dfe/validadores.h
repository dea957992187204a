// The content checks of the documents' fields: each gives true for a valid value.
#pragma once

#include <QString>

namespace velvora::dfe {

inline constexpr int kDigitosDoCpf = 11;
inline constexpr int kDigitosDoCnpj = 14;
inline constexpr int kCodigoBrasil = 1058;
inline constexpr int kMunicipioExterior = 9999999;

bool CNPJValido(const QString& cnpj);
bool CPFValido(const QString& cpf);
bool IEValida(const QString& inscricao, const QString& uf);
bool ValidarISUF(const QString& inscricao);

/// The 27 states and "EX".
bool ValidarUF(const QString& uf);
/// The 27 states, and 90 and 91, which stand for the national environment.
bool ValidarCodigoUF(int codigo);
/// As SiglaUF (base/uf.h), with "DF" for 90 and 91.
QString CodigoParaUF(int codigo);

/// By its form and check digit, so that a municipality newer than our table of names passes.
bool ValidarMunicipio(int codigo);

enum class SituacaoDoPais { DigitoErrado = -1, ForaDaLista = 0, Listado = 1 };
SituacaoDoPais ValidarCodigoPais(int codigo);

/// Item 14.01 is 1401.
bool ValidarListaServicos(int codigo);
bool ValidarAAMM(const QString& periodo);
/// The model of a referenced paper note.
bool ValidarMod(int modelo, double versao);

/// Only the form of these customs and control numbers is checked, not their check digits.
bool ValidaDIDSI(const QString& numero);
bool ValidaDIRE(const QString& numero);
bool ValidaRE(const QString& numero);
bool ValidaDrawback(const QString& numero);
bool ValidaRECOPI(const QString& numero);

} // namespace velvora::dfe
