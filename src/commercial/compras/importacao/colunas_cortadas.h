// What of a document that comes in would not fit the columns that keep it, so that the user hears of it before the
// purchase, or the contact or product proposed from it, is stored with it cut.
#pragma once

#include "data/sql.h"

#include <QStringList>

namespace velvora {

// One line for each text of `colunas` that is longer than its column of `tabela` holds, in their order, each named
// with `onde` before it ("Item 3 - ") when that is given.
QStringList ColunasCortadas(const QString& tabela, const Params& colunas, const QString& onde = {});

// What the import tells the user of those lines before it stores them in `onde` ("a compra").
QString AvisoDeColunasCortadas(const QStringList& cortadas, const QString& onde = "a compra");

} // namespace velvora
