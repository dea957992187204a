// A supplier's NF-e on its way to becoming a purchase: reading the file, matching the supplier and the products, and
// writing the purchase, which is left open.
#pragma once

#include "dfe/nfe/nfe.h"

namespace velvora {

class Compras;
class Connection;

// Every note of the file, in order. Throws Recusa unless the file is whole and holds at least one, and each note
// names its emitter and gives each item a quantity above zero. Where `pastaDeSchemas` holds the published schemas,
// each note is first held to them.
std::vector<nfe::TNFe> LerNotasDoFornecedor(const QString& caminho);
std::vector<nfe::TNFe> LerNotasDoFornecedorComSchemas(const QString& caminho, const QString& pastaDeSchemas);

// Each answers 0 for none. Documents are compared by their digits, however they were typed.
int ContatoDoDocumento(Connection& db, const QString& cnpjOuCpf);
int ProdutoDoItem(Connection& db, const nfe::TDet& item);

// Empty for "SEM GTIN" and the like.
QString CodigoDeBarrasDoItem(const nfe::TDet& item);
// Three digits; empty for the Simples Nacional, sharing and repass kinds.
QString CstDoItem(const nfe::TDet& item);

// What of the note and of the items that it keeps would be cut to the purchase's columns (ColunasCortadas): empty for
// any note that its reader takes, for the columns are as wide as the layout's fields. `produtos` as ImportaNota takes
// it.
QStringList ColunasCortadasDaNota(const nfe::TNFe& nota, const std::vector<int>& produtos);

// One transaction, after which the purchase is the current one. `produtos` holds the product of each of the note's
// items, or 0 to leave it out; the totals are the note's either way, and so is each line's (vProd less vDesc).
void ImportaNota(Compras& compras, const nfe::TNFe& nota, int fornecedor, const std::vector<int>& produtos);

} // namespace velvora
