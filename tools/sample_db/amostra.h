// A small shop to look at and to test against, for company 1. The ids are those of a new database.
//
//   funcionario    1 and 2 sell, 3 manages
//   contato        1 to 3 are customers, 4 is a supplier
//   grupo          1 and 2
//   produtos       1 to 6, each with its stock row
//   classificacao  1 sale, 2 quote, 3 purchase
//   forma_pagto    1 cash, 2 in three instalments
#pragma once

#include "data/connection.h"

namespace velvora::amostra {

void CriaAmostra(Connection& db);
// The company itself, with its configuration row, for a database that has none. Answers its id.
int CriaEmpresa(Connection& db);

// Inserts a table of rows, each of which also gets the columns in `comuns`, and answers their ids.
std::vector<int> Insere(Connection& db, const QString& tabela, const QStringList& colunas,
                        const std::vector<std::vector<Value>>& linhas, const Params& comuns = {});

} // namespace velvora::amostra
