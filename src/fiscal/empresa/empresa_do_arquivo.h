// What every fiscal file needs of the company's register before it is written. The authority refuses a file whose
// opening record names no company, so each generator asks this one check first, and the user reads in each the same
// message of what to fill in.
#pragma once

#include <QString>

namespace velvora {
class Connection;
class Row;
} // namespace velvora

namespace velvora::fiscal {

/// Refuses, naming them, a missing CNPJ or CPF, state or municipality's code, and a CNPJ or CPF whose check digits
/// are wrong. `arquivo` names the file for the user: "SPED", "Sintegra", "SEF2".
void ExigeEmpresaCompleta(const Row& empresa, const QString& arquivo);
/// The company's whole row, once it has passed that check.
Row EmpresaDoArquivo(Connection& db, int empresa, const QString& arquivo);

} // namespace velvora::fiscal
