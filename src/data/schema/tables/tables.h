// The words in which tables are described, and the areas that describe them. A column that holds 0
// for "none" has no link in the database, only Refers. A Timestamp named HORA_* holds a time of day on day zero.
#pragma once

#include "data/schema/schema.h"

namespace velvora::schema {

Column Integer(const char* name);
Column Float(const char* name);
Column Money(const char* name);
Column Text(const char* name, int size);
Column FixedText(const char* name, int size);
Column Memo(const char* name);
Column Date(const char* name);
Column Time(const char* name);
Column Timestamp(const char* name);

// One letter: "S" or "N", or "T" or "F" for being active.
Column Flag(const char* name);

// The key ID, drawn from the table's generator.
Column Id();

// MD5REGISTRO, the record digest of a fiscal row.
Column Digest();

// SINCRONIZADO. Fixed text, so that the points of sale can set it without breaking the digest.
Column Synchronised();

Index On(const QStringList& columns);
Index UniqueOn(const QStringList& columns);
Index DescendingOn(const QStringList& columns);
// Serves a search or an order by on the expression, written as they write it: "DESCRICAO collate UNICODE".
Index ComputedBy(const QString& expression);

std::vector<Table> CodeTables();
std::vector<Table> CompanyTables();
std::vector<Table> PeopleTables();
std::vector<Table> ProductTables();
std::vector<Table> OrderTables();
std::vector<Table> PurchaseTables();
std::vector<Table> ServiceTables();
std::vector<Table> FinanceTables();
std::vector<Table> FiscalTables();
std::vector<Table> StationTables();

} // namespace velvora::schema
