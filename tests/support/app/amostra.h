// A small shop to look at and to test against, for company 1. The ids are those of a new database.
//
//   funcionario    1 and 2 sell, 3 manages
//   contato        1 to 3 are customers, 4 is a supplier
//   grupo          1 and 2
//   produtos       1 to 6, each with its stock row
//   classificacao  1 sale, 2 quote, 3 purchase
//   forma_pagto    1 cash, 2 in three instalments
#pragma once

namespace velvora {
class Connection;
}

namespace velvora::test {

void CriaAmostra(Connection& db);

} // namespace velvora::test
