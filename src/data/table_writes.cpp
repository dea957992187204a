// The statements that write a table's rows, and the operations of Connection that are built on them.

#include "data/connection.h"
#include "data/digest.h"
#include "data/schema/schema.h"
#include "data/table.h"
#include "data/transaction.h"

#include <QRegularExpression>

namespace velvora {

namespace {

// Builds parameterised insert, update, delete and select statements from lists of named values,
// and runs them for Connection. Column names in the text come from the table's own field list,
// while the values travel as parameters. Insert and Update keep their statement and the digest
// renewal in one Transaction, so a failure in either undoes both. Delete first counts the rows
// that point at the doomed ones, and throws instead of deleting when it finds some.
const QString& ColumnName(const Table& table, const Param& param)
{
    return (*table.fields)[table.FieldPlace(param.name)].name;
}

// Adds `"COLUMN" = :<prefix>COLUMN` for each value.
void AddEqualities(Sql& sql, const Table& table, const Params& values, const QString& prefix, const QString& separator)
{
    QStringList equalities;
    for (const Param& param : values) {
        const QString& column = ColumnName(table, param);
        // The prefix keeps a column's new value apart from its condition: an update of ID by ID
        // reads `"ID" = :SET_ID` and then `"ID" = :WHERE_ID`, two parameters with different
        // values.
        equalities << QString("\"%1\" = :%2%1").arg(column, prefix);
        sql.params.push_back({prefix + column, param.value});
    }
    sql.Add(equalities.join(separator));
}

Sql Where(Sql sql, const Table& table, const Params& where)
{
    AddEqualities(sql.Add("where"), table, where, "WHERE_", " and ");
    return sql;
}

// Null when no value has that name. The pointer looks into `values`, so it is good only until that
// list changes; Insert therefore searches again after adding the ID.
const Value* Find(const Params& values, const QString& name)
{
    const auto named = [&](const Param& param) { return param.name.compare(name, Qt::CaseInsensitive) == 0; };
    const auto param = std::ranges::find_if(values, named);
    return param == values.end() ? nullptr : &param->value;
}

// The conditions that find the same rows once `values` are written.
Params After(Params where, const Params& values)
{
    for (Param& condition : where) {
        // An update of SITUACAO from 1 to 2 where SITUACAO is 1 must look for 2 afterwards.
        // Conditions on columns that were not written stay as they are.
        if (const Value* written = Find(values, condition.name))
            condition.value = *written;
    }
    return where;
}

// Deleting a row that others point at would leave them pointing at nothing: a customer's orders at no customer.
void RefuseIfPointedAt(Connection& db, const Table& table, const Params& where)
{
    const std::vector<schema::Referrer>& referrers = schema::ReferrersOf(table.name);
    if (referrers.empty())
        return;
    const Sql deleted = Where(Sql("select ID from " + table.name), table, where);
    QStringList uses;
    for (const schema::Referrer& referrer : referrers) {
        QStringList pointing;
        // The same subselect is repeated for each referring column, and its named parameters are
        // passed once. Joining with "or" counts a row once even if two of its columns point at
        // deleted rows.
        for (const schema::Column* column : referrer.columns)
            pointing << QString("%1 in (%2)").arg(column->name, deleted.text);
        const int rows =
            db.Scalar(QString("select count(*) from %1 where %2").arg(referrer.table->name, pointing.join(" or ")),
                      deleted.params)
                .Int();
        if (rows > 0)
            uses << QString("%1 (%2)")
                        .arg(referrer.table->rows.isEmpty() ? referrer.table->name.toLower() : referrer.table->rows)
                        .arg(rows);
    }
    // Thrown only after the loop, so that the message names every table in the way, with its
    // count.
    if (!uses.isEmpty())
        throw Recusa("O registro não pode ser excluído, pois está em uso: " + uses.join(", ") + ".");
}

} // namespace

bool Table::HasDigest() const
{
    return FindField(*fields, digestColumn) >= 0;
}

Params Table::KeyOf(const Row& row) const
{
    Params values;
    for (const QString& column : key)
        values.push_back({column, row[column]});
    return values;
}

Sql Table::SelectSql(const Params& where) const
{
    return Where(Sql("select * from " + name), *this, where);
}

Sql Table::InsertSql(const Params& values, bool drawKey) const
{
    QStringList columns;
    for (const Param& param : values)
        columns << ColumnName(*this, param);
    QString placed = ':' + columns.join(", :");
    if (drawKey) {
        const QString drawn = QString("gen_id(%1_ID, 1)").arg(name);
        // Without values, `placed` is a lone colon and must be replaced, not extended. With NOME
        // it becomes `:NOME, gen_id(X_ID, 1)` for a table X.
        placed = columns.isEmpty() ? drawn : placed + ", " + drawn;
        columns << "ID";
    }
    return Sql(QString("insert into %1 (\"%2\") values (%3)%4")
                   .arg(name, columns.join("\", \""), placed, drawKey ? QString(" returning ID") : QString()),
               values);
}

Sql Table::UpdateSql(const Params& where, const Params& values) const
{
    Sql sql(QString("update %1 set").arg(name));
    AddEqualities(sql, *this, values, "SET_", ", ");
    return Where(sql, *this, where);
}

Sql Table::DeleteSql(const Params& where) const
{
    return Where(Sql("delete from " + name), *this, where);
}

int Connection::ProximoID(const QString& name)
{
    static const QRegularExpression identifier(R"(\A[A-Za-z]\w*\z)");
    // The name becomes part of the statement's text, where no parameter can stand, so only a plain
    // identifier passes.
    if (!identifier.match(name).hasMatch())
        throw DatabaseError("Gerador desconhecido: " + name);
    return Scalar(QString("select gen_id(%1_ID, 1) from rdb$database").arg(name)).Int();
}

int Connection::Insert(const QString& tableName, Params values)
{
    const Table& table = Table::Named(tableName);
    // A new row's ID is drawn by its insert, which gives it back, rather than by a statement of its own.
    const bool drawKey = table.hasGenerator && !Find(values, "ID");

    Transaction transaction(*this);
    const Sql insert = table.InsertSql(values, drawKey);
    // "returning ID" makes the insert yield a row, hence SelectRow. The ID joins `values` because
    // the digest's key and the result below are read from there.
    if (drawKey)
        values.push_back({"ID", SelectRow(insert.text, insert.params)["ID"]});
    else
        Execute(insert.text, insert.params);
    // The new Row serves to list the key's columns; After fills in the values just written.
    if (table.HasDigest())
        RenewDigest(*this, table.name, After(table.KeyOf(Row(table.fields)), values));
    transaction.Commit();

    const Value* id = Find(values, "ID");
    // 0 when no ID was given or drawn.
    return id ? id->Int() : 0;
}

int Connection::Update(const QString& tableName, const Params& where, const Params& values)
{
    Transaction transaction(*this);
    const Sql update = Table::Named(tableName).UpdateSql(where, values);
    const int matched = Execute(update.text, update.params);
    // The original conditions might no longer match the updated rows, so the digest is renewed
    // through the rewritten ones.
    if (matched > 0)
        RenewDigest(*this, tableName, After(where, values));
    transaction.Commit();
    return matched;
}

int Connection::Delete(const QString& tableName, const Params& where)
{
    const Table& table = Table::Named(tableName);
    RefuseIfPointedAt(*this, table, where);
    const Sql erase = table.DeleteSql(where);
    return Execute(erase.text, erase.params);
}

} // namespace velvora
