/*
 * Computes and checks the digest of a row from a text made of its fields, run together in column
 * order. Checking and renewing both go through the same text, so a change to how any field is
 * written invalidates the digests already stored.
 */
#include "data/digest.h"

#include "base/resumo.h"
#include "base/texto.h"
#include "data/connection.h"
#include "data/table.h"

namespace velvora {

namespace {

// The digest column itself must stay out, or storing a digest would change the text it was taken
// of.
QString Contribution(const Field& field, const Value& value)
{
    // COO_1 and CCF_1 are the order's numbers that the items' query brings along.
    if (field.name == digestColumn || field.name == u"COO_1" || field.name == u"CCF_1")
        return {};
    if (field.type == FieldType::Text)
        return Aparar(value.Text());
    // A null number counts as "0", where a null moment would not reach this line.
    if (field.type == FieldType::Integer || field.type == FieldType::Float)
        return value.IsNull() ? "0" : value.Text();
    if (field.IsMoment()) {
        const auto [date, time] = value.Moment();
        return FormatarData(date) + (time == Timestamp().time ? QString() : ' ' + FormatarHora(time));
    }
    return {};
}

} // namespace

QString TextoDoRegistro(const Row& row)
{
    QString text;
    int index = 0;
    for (const Field& field : row.Fields())
        text += Contribution(field, row.At(index++));
    return text;
}

QString MD5Registro(const Row& row)
{
    return MD5Texto(TextoDoRegistro(row));
}

bool DigestMatches(const Row& row)
{
    return row[digestColumn].Text().trimmed() == MD5Registro(row);
}

void RenewDigest(Connection& db, const QString& tableName, const Params& where)
{
    const Table& table = Table::Named(tableName);
    if (!table.HasDigest())
        return;
    // Select holds all the rows before the loop starts, so the updates below can run; inside
    // ForEach they would throw.
    for (const Row& row : db.Select(table.SelectSql(where))) {
        if (DigestMatches(row))
            continue;
        const Sql update = table.UpdateSql(table.KeyOf(row), {{digestColumn, MD5Registro(row)}});
        db.Execute(update.text, update.params);
    }
}

} // namespace velvora
