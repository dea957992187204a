// The days from one date to another, both included.
#pragma once

#include <QDate>

namespace velvora {

struct Periodo {
    QDate inicio;
    QDate fim;
};

} // namespace velvora
