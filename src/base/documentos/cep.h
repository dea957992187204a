// The ranges of postal codes that belong to each state.
#pragma once

#include <QString>

namespace velvora {

/// The abbreviation of the state that a postal code lies in; empty when it lies in none.
QString UFdoCEP(int cep);

} // namespace velvora
