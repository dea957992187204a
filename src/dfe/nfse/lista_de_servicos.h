// The federal list of services (Lei Complementar 116/2003) whose sub-items name the service of an RPS or NFS-e,
// with the description of each, built in or from the user's own table.
#pragma once

#include "dfe/nfse/provedores.h"

namespace velvora::nfse {

/// The description of a sub-item by the digits of its code: "0101" and "101" are 1.01. A code that is no sub-item,
/// or no number ("1.01"), has none.
QString CodServicoToDescricao(const QString& codigo);

/// From TabServicos.txt in `pasta`, a text of lines each holding a code and its description: the rest of the first
/// line that contains the code and something besides. Empty when there is no such line, no file or no code.
QString ObterDescricaoServicoArquivo(const QString& pasta, const QString& codigo);

/// The four digits of a sub-item as a document gives it: "1.01", "101" and "0101" are "0101", and an item without
/// a sub-item is its first ("7" is "0701"). Empty when the text has no digits.
QString CodigoDoItemDaLista(QStringView lido);

/// The code as the model keeps it: "07.01", without the dot for the providers that write none.
QString ItemListaServicoDoModelo(QStringView lido, TnfseProvedor provedor);

} // namespace velvora::nfse
