// Products that differ only in colour and size: each combination is a product of its own.
#pragma once

namespace velvora {

class Connection;

// Whether this very product has that colour and size.
bool VerificaProdutoGrade(Connection& db, int idProduto, int idCor, int idTamanho);

// The id of the product with the same description and reference in that colour and size; 0 when `idProduto` does
// not exist. One that is missing is made as a copy, with the tax rates, components, suppliers and commission bands,
// but with a bar code of its own and no stock.
int ClonarProdutoCodTamanho(Connection& db, int idProduto, int idCor, int idTamanho);

} // namespace velvora
