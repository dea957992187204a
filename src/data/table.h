// A table of the schema as the data layer sees it: its fields, its key and the statements that write its rows.
// Only the schema's own table and column names ever reach a statement's text.
#pragma once

#include "data/row.h"
#include "data/sql.h"

#include <QHash>
#include <QStringList>

namespace velvora {

struct Table {
    // Throws for a name that the schema lacks.
    static const Table& Named(const QString& name);

    QString name;
    std::shared_ptr<const FieldList> fields;
    QStringList key;
    bool hasGenerator = false;
    // Each field's place by its name as the schema spells it, so that a statement of many columns finds each at once.
    QHash<QString, int> places;

    // The place in `fields` of the field of that name, without regard to case; throws for a name the table lacks.
    int FieldPlace(const QString& name) const;
    bool HasDigest() const;
    // The key columns with the values that they have in `row`.
    Params KeyOf(const Row& row) const;

    // `where` lists columns and the values that they must equal.
    Sql SelectSql(const Params& where) const;
    // With `drawKey`, the insert draws the ID from the table's generator and gives it back.
    Sql InsertSql(const Params& values, bool drawKey = false) const;
    Sql UpdateSql(const Params& where, const Params& values) const;
    Sql DeleteSql(const Params& where) const;
};

} // namespace velvora
