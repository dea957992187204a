/*
 * Builds the columns and indexes from which the table descriptions are composed. Flag, Id, Digest
 * and Synchronised are made from the plainer functions, so a change to Text also reaches Flag and
 * Digest.
 */
#include "data/schema/tables/tables.h"

namespace velvora::schema {

Column Integer(const char* name)
{
    return {name, ColumnType::Integer};
}

Column Float(const char* name)
{
    return {name, ColumnType::Float};
}

Column Money(const char* name)
{
    return {name, ColumnType::Money};
}

Column Text(const char* name, int size)
{
    return {name, ColumnType::Varchar, size};
}

Column FixedText(const char* name, int size)
{
    return {name, ColumnType::Char, size};
}

Column Memo(const char* name)
{
    return {name, ColumnType::Memo};
}

Column Date(const char* name)
{
    return {name, ColumnType::Date};
}

Column Time(const char* name)
{
    return {name, ColumnType::Time};
}

Column Timestamp(const char* name)
{
    return {name, ColumnType::Timestamp};
}

Column Flag(const char* name)
{
    return Text(name, 1);
}

Column Id()
{
    Column id = Integer("ID").Key();
    // Key() alone doesn't set this, which lets a key hold another table's number, as both do in
    // PRODUTO_COMPOSTO.
    id.generated = true;
    return id;
}

Column Digest()
{
    return Text("MD5REGISTRO", 32);
}

Column Synchronised()
{
    return FixedText("SINCRONIZADO", 1);
}

Index On(const QStringList& columns)
{
    return {columns, false};
}

Index UniqueOn(const QStringList& columns)
{
    return {columns, true};
}

Index DescendingOn(const QStringList& columns)
{
    return {columns, false, true};
}

Index ComputedBy(const QString& expression)
{
    // Members not named here keep their defaults; a unique computed index is therefore written
    // out, as in ORD_SERVICO.
    return {.computedBy = expression};
}

} // namespace velvora::schema
