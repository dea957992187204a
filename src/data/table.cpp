#include "data/table.h"

#include "data/database_error.h"
#include "data/schema/schema.h"

#include <map>

namespace velvora {

namespace {

FieldType TypeOf(const schema::Column& column)
{
    using enum schema::ColumnType;
    switch (column.type) {
    case Integer: return FieldType::Integer;
    case Float:
    case Money: return FieldType::Float;
    case Varchar: return FieldType::Text;
    case Char: return FieldType::FixedText;
    case Memo: return FieldType::Memo;
    case Date: return FieldType::Date;
    case Time: return FieldType::Time;
    case schema::ColumnType::Timestamp: return FieldType::Timestamp;
    }
    Q_UNREACHABLE();
}

Table Describe(const schema::Table& described)
{
    FieldList fields;
    QHash<QString, int> places;
    for (const schema::Column& column : described.columns) {
        places.insert(column.name, int(fields.size()));
        fields.push_back({column.name, TypeOf(column), column.size, column.required, {}, described.name, column.name});
    }
    return {described.name, std::make_shared<FieldList>(std::move(fields)), described.KeyColumns(),
            std::ranges::any_of(described.columns, &schema::Column::generated), std::move(places)};
}

} // namespace

int Table::FieldPlace(const QString& name) const
{
    if (const auto place = places.constFind(name); place != places.cend())
        return *place;
    return FieldIndex(*fields, name);
}

const Table& Table::Named(const QString& name)
{
    static const auto tables = [] {
        std::map<QString, Table> byName;
        for (const schema::Table& table : schema::Tables())
            byName.emplace(table.name, Describe(table));
        return byName;
    }();

    const auto table = tables.find(name.toUpper());
    if (table == tables.end())
        throw DatabaseError("Tabela desconhecida: " + name);
    return table->second;
}

} // namespace velvora
