// The check digest that fiscal rows carry in MD5REGISTRO, by which a row changed outside the program is recognised.
// Datasets, Connection::Insert and Connection::Update keep it true by themselves.
#pragma once

#include "data/row.h"
#include "data/sql.h"

namespace velvora {

class Connection;

inline constexpr char digestColumn[] = "MD5REGISTRO";

// What the digest is taken of: the row's VARCHAR, INTEGER, floating-point, date and time fields, run together.
QString TextoDoRegistro(const Row& row);
// For a row with all the columns of its table, in the table's order.
QString MD5Registro(const Row& row);
// Whether the row exists and its stored digest is that of its values.
bool DigestMatches(const Row& row);
// Stores the true digest of the rows whose columns equal `where`. For use after changing them through Execute.
void RenewDigest(Connection& db, const QString& table, const Params& where);

} // namespace velvora
