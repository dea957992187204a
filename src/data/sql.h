// Named values (a statement's ":parameters", or columns to write) and statements put together clause by clause.
#pragma once

#include "data/value.h"

#include <vector>

namespace velvora {

struct Param {
    QString name; // without the colon; case does not matter
    Value value;
};

// Written in place: {{"id", 7}, {"nome", nome}}.
using Params = std::vector<Param>;

// For statements with optional clauses:
//     Sql sql("select * from agenda where data = :dia", {{"dia", dia}});
//     if (funcionario > 0)
//         sql.Add("and idfunc = :funcionario", {{"funcionario", funcionario}});
struct Sql {
    explicit Sql(QString firstClause, Params values = {}) : text(std::move(firstClause)), params(std::move(values)) {}

    Sql& Add(const QString& clause, const Params& values = {})
    {
        text += ' ' + clause;
        params.insert(params.end(), values.begin(), values.end());
        return *this;
    }

    QString text;
    Params params;
};

} // namespace velvora
