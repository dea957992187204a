// Matches the paid titles of a bank's return to their accounts, and settles those.
#pragma once

#include "boleto/titulo.h"

#include <deque>

namespace velvora {

class Connection;
class Contas;

// One transaction. Answers a line for each payment that settled no account, saying why.
QStringList BaixaTitulos(Connection& db, Contas& contas, const std::deque<boleto::TVEVaTitulo>& titulos);

} // namespace velvora
