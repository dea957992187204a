// A printer's table that the shop may give in a file of its own, one row to a line, and that the program otherwise
// brings built in, such as the layouts of the banks' cheques.
#pragma once

#include <QStringList>
#include <span>

namespace velvora::ecf {

/// Replaces the rows with the lines of the file, as they stand, or with the built-in rows when there is no such file.
/// When the file was the operator's choice (`escolhido`) and is missing, the built-in rows are loaded all the same and
/// then EVEVaECFErro says so, for the operator to know which table prints.
void CarregarTabelaDoArquivo(QStringList& linhas, const QString& arquivo, std::span<const char* const> padrao,
                             bool escolhido);

} // namespace velvora::ecf
