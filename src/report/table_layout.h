// Lays a table out on pages. Column titles and the group in course are repeated on every page, and
// neither a title nor a total is ever left alone at the edge of one.
#pragma once

#include "report/paginator.h"
#include "report/table.h"

namespace velvora::report {

void AddTable(Paginator& pages, const Table& table);

} // namespace velvora::report
