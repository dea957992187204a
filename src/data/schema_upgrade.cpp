#include "data/schema_upgrade.h"

#include "base/trava_de_arquivo.h"
#include "data/catalogue.h"
#include "data/create_database.h"
#include "data/firebird/services.h"
#include "data/schema/ddl.h"
#include "data/schema/schema.h"
#include "data/schema/seeds.h"
#include "data/transaction.h"
#include "data/work_folder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStorageInfo>
#include <algorithm>
#include <cerrno>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace velvora {
namespace {

using schema::Column;
using schema::Table;
using schema::TableObject;

// Enough of them for the user to find the rest.
constexpr int rowsNamed = 20;

// "ID 3" or "ID 3, ITEM 2" and then what it holds: "ID 3 (1/501)".
QString RowText(const QStringList& keys, const QStringList& key, const QString& value)
{
    QStringList texts;
    for (qsizetype i = 0; i < key.size(); ++i)
        texts << keys[i] + " " + key[i];
    return QString("%1 (%2)").arg(texts.join(", "), value);
}

// Those of `rows` that are named, and how many more there are.
QString RowsText(const Query& rows, const QStringList& keys)
{
    QStringList texts;
    for (const Row& row : rows) {
        if (texts.size() == rowsNamed) {
            texts << QString("e outras %1").arg(rows.ContaRegistros() - rowsNamed);
            break;
        }
        QStringList key;
        for (const QString& column : keys)
            key << row[column].Text();
        texts << RowText(keys, key, row["VALOR"].Text());
    }
    return texts.join("; ");
}

// Ours are named for their kind and table and numbered: IX_PEDIDO_3.
bool IsNumberedOf(const QString& name, const QString& prefix, const Table& table)
{
    static const QRegularExpression number("^_\\d+$");
    return name.startsWith(prefix + "_" + table.name) &&
           number.match(name.mid(prefix.size() + 1 + table.name.size())).hasMatch();
}

bool SameIndex(const CatalogueIndex& found, const schema::Index& wanted)
{
    if (found.ofConstraint || found.unique != wanted.unique || found.descending != wanted.descending)
        return false;
    if (!wanted.computedBy.isEmpty())
        return NormalisedSql(found.expression) == NormalisedSql(wanted.computedBy);
    return found.expression.isEmpty() && found.columns == wanted.columns;
}

QString TriggerSource(const TableObject& trigger)
{
    return NormalisedSql(trigger.statement.mid(trigger.statement.indexOf(" as begin ") + 1));
}

// How a part of a row stands in the engine's list of rows: a fixed-width text comes with its padding.
enum class Part { Number, Text, FixedText };

Part PartOf(const Column& column)
{
    switch (column.type) {
    case schema::ColumnType::Integer: return Part::Number;
    case schema::ColumnType::Char: return Part::FixedText;
    default: return Part::Text;
    }
}

QByteArrayView WithoutTrailingBlanks(QByteArrayView bytes)
{
    while (bytes.endsWith(' '))
        bytes.chop(1);
    return bytes;
}

// The keys of the rows read, one after the other, each part as the engine orders it: a number as a number.
class Keys {
public:
    explicit Keys(std::vector<Part> parts) : parts_(std::move(parts)) {}

    size_t Width() const { return parts_.size(); }
    size_t Next() const { return numbers_.size(); }

    // The part `i` of the next key, as the engine writes it in text; false for a number that it is not.
    bool Add(size_t i, QByteArrayView part)
    {
        if (parts_[i] == Part::Number) {
            bool read = false;
            numbers_.push_back(part.toLongLong(&read));
            return read;
        }
        numbers_.push_back(qint64(texts_.size()));
        texts_.push_back(QString::fromUtf8(parts_[i] == Part::FixedText ? WithoutTrailingBlanks(part) : part));
        return true;
    }

    QStringList Of(size_t key) const
    {
        QStringList texts;
        for (size_t i = 0; i < parts_.size(); ++i)
            texts << (parts_[i] == Part::Number ? QString::number(numbers_[key + i]) : Text(key + i));
        return texts;
    }

    bool Before(size_t left, size_t right) const
    {
        for (size_t i = 0; i < parts_.size(); ++i) {
            const bool number = parts_[i] == Part::Number;
            if (number && numbers_[left + i] != numbers_[right + i])
                return numbers_[left + i] < numbers_[right + i];
            if (!number && Text(left + i) != Text(right + i))
                return Text(left + i) < Text(right + i);
        }
        return false;
    }

private:
    // A text part holds the place of its text.
    const QString& Text(size_t part) const { return texts_[size_t(numbers_[part])]; }

    std::vector<Part> parts_;
    std::vector<qint64> numbers_;
    std::vector<QString> texts_;
};

// The rows of a table whose value is not null, as the engine lists them all in one value, for a fetch a row costs more
// than the rest of the work: each row's value and its key's parts, each part but the last ended by the byte 0xFF, and
// the rows joined by 0xFE, two bytes that UTF-8 text never holds, so no character within a value can be taken for
// where it ends. Each value is kept as listed and as the unique index compares it: a text that differs only in
// trailing blanks is the same value.
class ListedRows {
public:
    struct Listed {
        qsizetype at, size, compared; // the value's place in the list, its size, and the size that is compared
        size_t key;                   // where the row's key starts among the keys' parts
    };

    ListedRows(Connection& db, const Table& table, const QString& value, Part valuePart, Keys& keys)
    {
        QString listed = "(" + value + ")";
        for (const QString& key : table.KeyColumns())
            listed += " || x'FF' || " + key;
        // The engine writes a list a piece for each row and each separator, and each piece is a call to read it; the
        // list joined to nothing is written anew in pieces as large as a piece can be.
        list_ = db.Scalar(QString("select cast(list(%1, x'FE') as blob sub_type binary) || x'' from %2")
                              .arg(listed, table.name))
                    .Bytes();
        const QByteArrayView all(list_);
        for (qsizetype start = 0; start < all.size();) {
            qsizetype end = all.indexOf(rowEnd, start);
            if (end < 0)
                end = all.size();
            Read(table, all.sliced(start, end - start), start, valuePart, keys);
            start = end + 1;
        }
    }

    QByteArrayView Compared(const Listed& row) const { return QByteArrayView(list_).sliced(row.at, row.compared); }
    QString Text(const Listed& row) const { return QString::fromUtf8(QByteArrayView(list_).sliced(row.at, row.size)); }

    std::vector<Listed> rows;

private:
    static constexpr char partEnd = '\xFF';
    static constexpr char rowEnd = '\xFE';

    // The value, and then each part of the key.
    void Read(const Table& table, QByteArrayView row, qsizetype at, Part valuePart, Keys& keys)
    {
        qsizetype end = keys.Width() == 0 ? row.size() : row.indexOf(partEnd);
        if (end < 0)
            Unreadable(table);
        const qsizetype compared = WithoutTrailingBlanks(row.first(end)).size();
        rows.push_back({at, valuePart == Part::FixedText ? compared : end, compared, keys.Next()});
        for (size_t i = 0; i < keys.Width(); ++i) {
            row = row.sliced(end + 1);
            const bool last = i + 1 == keys.Width();
            end = last ? row.size() : row.indexOf(partEnd);
            if (end < 0 || (last && row.contains(partEnd)) || !keys.Add(i, row.first(end)))
                Unreadable(table);
        }
    }

    [[noreturn]] static void Unreadable(const Table& table)
    {
        throw DatabaseError(QString("As linhas de %1 vieram ilegíveis do banco de dados.").arg(table.name));
    }

    QByteArray list_;
};

// What tells the user which rows of `table` repeat a value that the unique `index` would hold once, if any do. The
// rows are read once and their values counted here, as the index compares them: a grouping, or a join on one, would
// have the engine sort them. Only the rows named are put in order, of the value and then of the key.
std::optional<QString> Repeated(Connection& db, const Table& table, const schema::Index& index)
{
    const QString value = index.computedBy.isEmpty() ? index.columns.join(" || '/' || ") : index.computedBy;
    const QStringList keyColumns = table.KeyColumns();
    std::vector<Part> parts;
    for (const QString& key : keyColumns)
        parts.push_back(PartOf(*table.FindColumn(key)));
    Keys keys(std::move(parts));
    const bool oneColumn = index.computedBy.isEmpty() && index.columns.size() == 1;
    const Part valuePart = oneColumn ? PartOf(*table.FindColumn(index.columns.front())) : Part::Text;
    ListedRows values(db, table, value, valuePart, keys);
    std::vector<ListedRows::Listed>& rows = values.rows;
    QHash<QByteArrayView, qint64> times;
    times.reserve(qsizetype(rows.size()));
    for (const ListedRows::Listed& row : rows)
        ++times[values.Compared(row)];
    std::erase_if(rows, [&](const ListedRows::Listed& row) { return times.value(values.Compared(row)) < 2; });
    if (rows.empty())
        return std::nullopt;
    const auto named = rows.begin() + qsizetype(std::min<size_t>(rows.size(), rowsNamed));
    std::ranges::partial_sort(rows, named, [&](const ListedRows::Listed& left, const ListedRows::Listed& right) {
        const QByteArrayView leftValue = values.Compared(left), rightValue = values.Compared(right);
        if (leftValue != rightValue)
            return leftValue < rightValue;
        return keys.Before(left.key, right.key);
    });
    QStringList texts;
    for (auto row = rows.begin(); row != named; ++row)
        texts << RowText(keyColumns, keys.Of(row->key), values.Text(*row));
    if (named != rows.end())
        texts << QString("e outras %1").arg(rows.size() - rowsNamed);
    return QString("O índice único de %1 em %2 não foi criado, porque estas linhas repetem um valor que deveria ser de "
                   "uma só: %3. Corrija-as, e o índice será criado na próxima abertura.")
        .arg(table.name, value, texts.join("; "));
}

class Planner {
public:
    Planner(Connection& db, Catalogue found) : db_(db), found_(std::move(found)) {}

    void Plan()
    {
        for (const QString& generator : schema::Generators())
            if (!found_.generators.contains(generator))
                statements_ << QString("create sequence %1 start with %2").arg(generator).arg(FirstValue(generator));
        for (const Table& table : schema::Tables()) {
            const auto existing = found_.tables.constFind(table.name);
            if (existing == found_.tables.cend()) {
                statements_ << schema::CreateTable(table);
                for (const TableObject& object : schema::ObjectsOf(table))
                    statements_ << object.statement;
            } else {
                const QSet<QString> added = Columns(table, *existing);
                Objects(table, *existing, added);
            }
        }
    }

    QStringList differences; // that cannot be added
    QStringList leftOut;     // for the rows that break them

    // The drops first, so that a name that changed hands is free before it is taken again.
    QStringList Statements() const { return drops_ + statements_; }

private:
    int FirstValue(const QString& generator) const
    {
        const Table* table = schema::FindTable(generator.chopped(3));
        if (!table || !found_.tables.contains(table->name))
            return 0;
        return db_.Scalar(QString("select coalesce(max(ID), 0) from %1").arg(table->name)).Int();
    }

    bool HasRows(const Table& table) const { return db_.Exists(QString("select first 1 1 from %1").arg(table.name)); }

    QSet<QString> Columns(const Table& table, const CatalogueTable& existing)
    {
        QSet<QString> added;
        for (const Column& column : table.columns) {
            const QString wanted = schema::SqlType(column);
            const auto found = existing.columns.constFind(column.name);
            if (found == existing.columns.cend()) {
                const QString definition = schema::ColumnDefinition(column);
                if (column.required && !definition.contains(" default ") && HasRows(table))
                    differences << QString("falta a coluna %1.%2 (%3), que as linhas que a tabela já tem não têm "
                                           "como preencher")
                                       .arg(table.name, column.name, wanted);
                else
                    statements_ << QString("alter table %1 add %2").arg(table.name, definition);
                added << column.name;
            } else if (*found != wanted) {
                if (Widens(column, *found))
                    statements_
                        << QString("alter table %1 alter column %2 type %3").arg(table.name, column.name, wanted);
                else
                    differences << QString("a coluna %1.%2 é %3 no banco de dados, e este programa a tem como %4")
                                       .arg(table.name, column.name, *found, wanted);
            }
        }
        return added;
    }

    // A text made wider keeps every value whole; any other change of type could not.
    static bool Widens(const Column& column, const QString& found)
    {
        static const QRegularExpression text("^(varchar|char)\\((\\d+)\\)$");
        const QRegularExpressionMatch match = text.match(found);
        const bool sameKind =
            match.hasMatch() && (match.captured(1) == "varchar") == (column.type == schema::ColumnType::Varchar);
        return sameKind && (column.type == schema::ColumnType::Varchar || column.type == schema::ColumnType::Char) &&
               match.captured(2).toInt() < column.size;
    }

    void Objects(const Table& table, const CatalogueTable& existing, const QSet<QString>& added)
    {
        const std::vector<TableObject> objects = schema::ObjectsOf(table);
        DropStale(table, existing, objects);
        for (const TableObject& object : objects) {
            switch (object.kind) {
            case TableObject::Kind::Index: Index(table, existing, object, added); break;
            case TableObject::Kind::Trigger: Trigger(object); break;
            case TableObject::Kind::ForeignKey: ForeignKey(table, existing, object, added); break;
            }
        }
    }

    // An index or a trigger of ours that is not what the description now names so: numbers move when a link or an
    // index comes before them. It is made again under its new name, holding nothing that a row needs.
    void DropStale(const Table& table, const CatalogueTable& existing, const std::vector<TableObject>& objects)
    {
        const auto wanted = [&objects](const QString& name) {
            return std::ranges::find(objects, name, &TableObject::name);
        };
        for (const CatalogueIndex& index : existing.indexes) {
            const auto object = wanted(index.name);
            if (IsNumberedOf(index.name, "IX", table) && !index.ofConstraint &&
                (object == objects.end() || !object->index || !SameIndex(index, *object->index)))
                drops_ << "drop index " + index.name;
        }
        for (const CatalogueTrigger& trigger : found_.triggers) {
            const auto object = wanted(trigger.name);
            if (IsNumberedOf(trigger.name, "TD", table) &&
                (object == objects.end() || object->kind != TableObject::Kind::Trigger ||
                 trigger.table != object->column->linkedTable || trigger.source != TriggerSource(*object)))
                drops_ << "drop trigger " + trigger.name;
        }
    }

    void Index(const Table& table, const CatalogueTable& existing, const TableObject& object,
               const QSet<QString>& added)
    {
        const schema::Index& index = *object.index;
        const auto same = [&](const CatalogueIndex& found) {
            return found.name == object.name && SameIndex(found, index);
        };
        if (std::ranges::any_of(existing.indexes, same))
            return;
        if (index.unique && !TouchesAdded(index, added)) {
            if (const std::optional<QString> repeated = Repeated(db_, table, index)) {
                leftOut << *repeated;
                return;
            }
        }
        statements_ << object.statement;
    }

    // New columns hold nothing yet, and the engine would not know them before the commit.
    static bool TouchesAdded(const schema::Index& index, const QSet<QString>& added)
    {
        return std::ranges::any_of(added, [&index](const QString& column) {
            return index.columns.contains(column) ||
                   QRegularExpression("\\b" + column + "\\b", QRegularExpression::CaseInsensitiveOption)
                       .match(index.computedBy)
                       .hasMatch();
        });
    }

    void Trigger(const TableObject& object)
    {
        const auto same = [&](const CatalogueTrigger& found) {
            return found.name == object.name && found.table == object.column->linkedTable &&
                   found.source == TriggerSource(object);
        };
        if (!std::ranges::any_of(found_.triggers, same))
            statements_ << object.statement;
    }

    void ForeignKey(const Table& table, const CatalogueTable& existing, const TableObject& object,
                    const QSet<QString>& added)
    {
        const Column& column = *object.column;
        const bool cascade = column.link == schema::Link::ChildOf;
        const auto same = [&](const CatalogueForeignKey& found) {
            return found.column == column.name && found.target == column.linkedTable && found.cascade == cascade;
        };
        if (std::ranges::any_of(existing.foreignKeys, same))
            return;
        if (!added.contains(column.name)) {
            const Query orphans =
                db_.Select(QString("select %1, %2 as valor from %3 t where %2 is not null and not exists "
                                   "(select 1 from %4 p where p.ID = t.%2) order by %1")
                               .arg(table.KeyColumns().join(", "), column.name, table.name, column.linkedTable));
            if (!orphans.IsEmpty()) {
                leftOut << QString("O vínculo de %1.%2 com %3 não foi criado, porque estas linhas indicam um registro "
                                   "de %3 que não existe: %4. Corrija-as, e o vínculo será criado na próxima abertura.")
                               .arg(table.name, column.name, column.linkedTable, RowsText(orphans, table.KeyColumns()));
                return;
            }
        }
        // A link of ours on the column that now means something else gives way to the new one.
        for (const CatalogueForeignKey& found : existing.foreignKeys)
            if (found.column == column.name && IsNumberedOf(found.name, "FK", table))
                drops_ << QString("alter table %1 drop constraint %2").arg(table.name, found.name);
        QString name = object.name;
        for (char suffix = 'A'; found_.names.contains(name); ++suffix)
            name = object.name + "_" + suffix;
        statements_ << schema::CreateForeignKey(table, column, name);
    }

    Connection& db_;
    const Catalogue found_;
    QStringList drops_, statements_;
};

void FillEmptySeedTables(Connection& db)
{
    for (const schema::Seed& seed : schema::Seeds())
        if (seed.table != "SCHEMA_VERSION" && !db.Exists(QString("select first 1 1 from %1").arg(seed.table)))
            InsertSeed(db, seed);
}

// How much of each kind a database holds, against what the description makes: a database of this version whose counts
// agree has it all, which one statement tells at each start in place of reading the whole catalogue. Answers how many
// indexes it lacks when that is all that differs, and nothing when anything else does.
std::optional<qint64> IndexesLacking(Connection& db)
{
    qint64 columns = 0, textLengths = 0, indexes = 0, triggers = 0;
    for (const Table& table : schema::Tables()) {
        columns += qint64(table.columns.size());
        ++indexes; // the key's
        for (const Column& column : table.columns) {
            if (column.type == schema::ColumnType::Varchar || column.type == schema::ColumnType::Char)
                textLengths += column.size;
            if (column.link == schema::Link::KeptWith)
                ++triggers;
            else if (schema::InTheDatabase(column.link))
                ++indexes;
        }
        indexes += qint64(table.indexes.size());
    }
    const Row found = db.SelectRow(
        "select (select count(*) from rdb$relation_fields where coalesce(rdb$system_flag, 0) = 0) as colunas, "
        // Each column of ours has a domain of its own, which goes with it.
        "(select coalesce(sum(rdb$character_length), 0) from rdb$fields "
        "where coalesce(rdb$system_flag, 0) = 0 and rdb$field_type in (14, 37)) as textos, "
        "(select count(*) from rdb$indices where coalesce(rdb$system_flag, 0) = 0) as indices, "
        "(select count(*) from rdb$triggers where coalesce(rdb$system_flag, 0) = 0) as gatilhos, "
        "(select count(*) from rdb$generators where coalesce(rdb$system_flag, 0) = 0) as geradores "
        "from rdb$database");
    if (found["COLUNAS"].Int64() != columns || found["TEXTOS"].Int64() != textLengths ||
        found["GATILHOS"].Int64() != triggers || found["GERADORES"].Int64() != schema::Generators().size() ||
        found["INDICES"].Int64() > indexes)
        return std::nullopt;
    return indexes - found["INDICES"].Int64();
}

// A database of this version that lacks only unique indexes, each of them for rows that still break it, has all that
// it can have: what to tell of it, without reading the whole catalogue. Nothing when it may lack anything else.
std::optional<QStringList> OnlyIndexesThatRowsBreak(Connection& db, qint64 lacking)
{
    QStringList names, told;
    std::vector<std::pair<const Table*, const schema::Index*>> unique;
    for (const Table& table : schema::Tables()) {
        if (std::ranges::none_of(table.indexes, &schema::Index::unique))
            continue;
        for (const TableObject& object : schema::ObjectsOf(table))
            if (object.kind == TableObject::Kind::Index && object.index->unique) {
                names << object.name;
                unique.emplace_back(&table, object.index);
            }
    }
    QSet<QString> present;
    for (const Row& index : db.Select("select trim(rdb$index_name) as nome from rdb$indices where rdb$unique_flag = 1 "
                                      "and coalesce(rdb$system_flag, 0) = 0"))
        present << index["NOME"].Text();
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (present.contains(names[i]))
            continue;
        const std::optional<QString> repeated = Repeated(db, *unique[size_t(i)].first, *unique[size_t(i)].second);
        if (!repeated)
            return std::nullopt;
        told << *repeated;
    }
    if (told.size() != lacking)
        return std::nullopt;
    return told;
}

// A disk without the room that a rebuild needs, told as it is.
class NoRoomForRebuild : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

constexpr char upgradeFolders[] = "atualizando-";
constexpr char unchanged[] = ", e nada dele foi alterado";

QString Failure(const QString& file)
{
    return QString("Não foi possível atualizar o banco de dados %1 para esta versão do programa").arg(file);
}

// What a failed upgrade left of the database: all of it as it was, or the structure of this version without its code
// tables, which a server's database changed in place may be left with.
enum class Left { Unchanged, StructureWithoutCodes };

// What went wrong, what it left of the database, and what to do about it; `onACopy` when the upgrade was made on a copy
// of the file.
DatabaseError UpgradeFailure(const DatabaseError& error, const ConnectionSettings& settings,
                             Left left = Left::Unchanged, bool onACopy = false)
{
    const QString file = QFileInfo(settings.path).fileName();
    // The version is recorded with the code tables, so the next opening finds it short of this one and fills them.
    const QString failure =
        left == Left::Unchanged
            ? Failure(file) + unchanged
            : QString("A estrutura do banco de dados %1 foi atualizada para a versão %2 deste programa, mas as tabelas "
                      "de códigos não puderam ser preenchidas; o preenchimento será tentado de novo na próxima "
                      "abertura do programa")
                  .arg(file)
                  .arg(schema::version);
    switch (error.Causa()) {
    case DatabaseError::Cause::DiskFull:
        if (dynamic_cast<const NoRoomForRebuild*>(&error))
            return error;
        if (settings.IsRemote())
            return DatabaseError(failure +
                                     ": o disco do servidor está cheio. Libere espaço nele e abra o programa de novo.",
                                 error.Causa(), error.Engine());
        // The copy is made beside the database, and grows a little with the upgrade.
        return DatabaseError(QString("%1: o disco está cheio. A atualização precisa de cerca de %2 MB livres na pasta "
                                     "%3; libere esse espaço e abra o programa de novo.")
                                 .arg(failure)
                                 .arg(QFileInfo(settings.path).size() * 5 / 4 / (1024 * 1024) + 1)
                                 .arg(QFileInfo(QFileInfo(settings.path).canonicalFilePath()).absolutePath()),
                             error.Causa(), error.Engine());
    case DatabaseError::Cause::InUse:
        return DatabaseError(failure + ". Outra estação está usando o banco de dados, que só se altera sem ninguém "
                                       "nele: feche o programa nas outras estações e abra-o de novo.",
                             error.Causa(), error.Engine());
    case DatabaseError::Cause::WriteFailed:
    case DatabaseError::Cause::ReadFailed: {
        if (MensagemDe(error).startsWith(Failure(file)))
            return error;
        const bool written = error.Causa() == DatabaseError::Cause::WriteFailed;
        // A database changed in place has the transaction that could not be written undone; one that could not be
        // read there is told as the engine found it.
        if (!onACopy && written)
            return DatabaseError(failure + ". " + MensagemDe(error), error.Causa(), error.Engine());
        if (!onACopy)
            break;
        // On a copy the engine reads and writes only the copy and the files that it makes beside it.
        return DatabaseError(QString("%1. A cópia em que o banco de dados é atualizado não pôde ser %2 (os detalhes "
                                     "estão no registro do programa). Verifique o disco e a sua conexão (o cabo, ou a "
                                     "rede quando a pasta é de outro computador) e abra o programa de novo.")
                                 .arg(failure, written ? "gravada no disco" : "lida do disco"),
                             error.Causa(), error.Engine());
    }
    case DatabaseError::Cause::Other: break;
    }
    if (MensagemDe(error).startsWith(Failure(file)))
        return error;
    if (error.Engine() != MensagemDe(error))
        return DatabaseError(failure + ". " + MensagemDe(error), error.Causa(), error.Engine());
    qWarning("%s", qUtf8Printable(error.Engine()));
    if (!settings.IsRemote() || left == Left::StructureWithoutCodes)
        return DatabaseError(failure + ". O motor do banco de dados recusou a alteração; os detalhes estão no registro "
                                       "do programa.",
                             error.Causa(), error.Engine());
    // A server killed in the middle of an upgrade may have left what keeps every later one from being made; a copy
    // restored from a backup has none of it.
    const QString path = settings.path.section(':', 1);
    return DatabaseError(
        QString("%1. O servidor do banco de dados recusou a alteração (os detalhes estão no registro do "
                "programa). Se uma atualização foi interrompida nele, refaça o banco de dados pela sua "
                "cópia de segurança: feche o programa em todas as estações e, no servidor, execute\n"
                "    gbak -backup -user SYSDBA %2 /tmp/loja.fbk\n"
                "    gbak -create -user SYSDBA /tmp/loja.fbk %2.novo\n"
                "e então troque o arquivo %2 pelo %2.novo, guardando o antigo, e abra o programa.")
            .arg(failure, path),
        error.Causa(), error.Engine());
}

// The version recorded, once the database is known for ours and not newer.
int RecordedVersion(Connection& db)
{
    if (!db.Exists("select 1 from rdb$relations where rdb$relation_name = 'SCHEMA_VERSION'"))
        throw NotOurDatabase(
            QString("O arquivo %1 é um banco de dados do Firebird, mas não deste sistema: não tem as suas tabelas.")
                .arg(db.Settings().path));
    const int version = db.Scalar("select max(VERSION) from SCHEMA_VERSION").Int();
    if (version > schema::version)
        throw DatabaseError(QString("O banco de dados %1 é da versão %2, mais nova que a deste programa, que "
                                    "conhece até a versão %3. Use o programa que o atualizou, ou atualize este.")
                                .arg(QFileInfo(db.Settings().path).fileName())
                                .arg(version)
                                .arg(schema::version));
    return version;
}

// What the database lacks, or the refusal that names what cannot be added.
Planner Plan(Connection& db)
{
    Planner planner(db, Catalogue::Read(db));
    planner.Plan();
    if (!planner.differences.isEmpty())
        throw DatabaseError(QString("O banco de dados %1 difere deste programa de um modo que não se pode "
                                    "atualizar:\n- %2\nRestaure a cópia de segurança feita por este programa.")
                                .arg(QFileInfo(db.Settings().path).fileName(), planner.differences.join(";\n- ")));
    return planner;
}

// The changes of the structure, in one transaction.
void ApplyStructure(Connection& db, const QStringList& statements)
{
    if (statements.isEmpty())
        return;
    Transaction transaction(db);
    for (const QString& statement : statements)
        db.ExecuteDirect(statement);
    transaction.Commit();
}

// The code tables that are empty, and the version last, once the rest is there: in a transaction after the structure's,
// for the new tables are known only once committed.
void FillCodesAndRecord(Connection& db, int version)
{
    Transaction transaction(db);
    FillEmptySeedTables(db);
    if (version != schema::version) {
        db.Execute("delete from SCHEMA_VERSION");
        db.Execute("insert into SCHEMA_VERSION (VERSION) values (:versao)", {{"versao", schema::version}});
    }
    transaction.Commit();
}

// Plans and applies the upgrade on the file `path`, and leaves it with forced writes. Meanwhile the engine writes
// without waiting for the disk, which the file's delivery waits for once.
void UpgradeFile(const QString& path, const ConnectionSettings& settings, SchemaUpgrade& upgrade)
{
    Connection file({path, settings.user, settings.password});
    file.SetForcedWrites(false);
    const Planner planner = Plan(file);
    upgrade.statements = planner.Statements();
    upgrade.leftOut = planner.leftOut;
    ApplyStructure(file, upgrade.statements);
    FillCodesAndRecord(file, upgrade.version);
    file.SetForcedWrites(true);
}

// The room that a rebuild of the file `name` takes: its backup and the file restored from it, which the engine
// writes while the file and the database stay, with some to spare.
qint64 RebuildRoom(const WorkFolder& work, const QString& name)
{
    return QFileInfo(work.FilePath(name)).size() * 5 / 2;
}

QString Megabytes(qint64 bytes)
{
    return QString::number(bytes / (1024 * 1024) + 1);
}

// What tells the user that the disk has no room for the rebuild of `work`'s file `name`: the room that the whole
// upgrade takes, the copy with it, for the copy goes as the refusal is told.
NoRoomForRebuild NoRoomToRebuild(const WorkFolder& work, const QString& name, const QString& failure)
{
    const QString folder = QFileInfo(work.FilePath(name)).absoluteDir().absolutePath().section('/', 0, -2);
    return NoRoomForRebuild(
        QString(
            "%1: o banco de dados tem erros, que a atualização corrige refazendo-o pela sua cópia de segurança, e o "
            "disco não tem espaço para isso: a atualização precisa de cerca de %2 MB livres na pasta %3. Libere "
            "esse espaço e abra o programa de novo.")
            .arg(failure, Megabytes(QFileInfo(work.FilePath(name)).size() + RebuildRoom(work, name)), folder),
        DatabaseError::Cause::DiskFull);
}

// Whether the validation found rows of `table` that cannot be read, beyond its indexes, which a rebuild makes anew.
bool HasUnreadableRows(const firebird::DamagedTable& table)
{
    return std::ranges::any_of(table.errors, [](const QString& error) { return !error.startsWith("Index"); });
}

// What tells the user that rows of `table` cannot be read (of the engine's own tables, when it is empty), where the
// engine found them so, and what can still be saved.
DatabaseError Unreadable(const DatabaseError& error, const QString& failure, const ConnectionSettings& settings,
                         const QString& table, qint64 page, const QStringList& errors)
{
    qWarning("%s", qUtf8Printable(error.Engine()));
    static const QRegularExpression record("Record (\\d+)");
    QStringList records;
    for (const QString& found : errors)
        if (const QRegularExpressionMatch match = record.match(found); match.hasMatch())
            records << match.captured(1);
    records.removeDuplicates();
    QString where = table.isEmpty() ? QString("as tabelas do próprio motor do banco de dados, que descrevem as "
                                              "outras, têm linhas danificadas")
                    : page > 0      ? QString("a página %1 da tabela %2 está danificada").arg(page).arg(table)
                                    : QString("a tabela %1 tem linhas danificadas").arg(table);
    if (!records.isEmpty())
        where += QString(" (%1 %2 dela)").arg(records.size() == 1 ? "o registro" : "os registros", records.join(", "));
    const QString saved = table.isEmpty() ? QString("As tabelas da loja")
                                          : QString("As outras tabelas, e as outras linhas de %1,").arg(table);
    return DatabaseError(
        QString("%1: %2, que o motor do banco de dados não consegue ler, nem para refazê-lo pela sua cópia de "
                "segurança. %3 ainda podem ser salvas: feche o programa em todas as estações e peça a um técnico que "
                "repare uma cópia do arquivo %4 (gfix -mend, que deixa de fora só as linhas danificadas) e a refaça "
                "pela sua cópia de segurança (gbak -backup e gbak -create); as linhas danificadas estão, como eram, "
                "na última cópia de segurança do banco de dados.")
            .arg(failure, where, saved, QFileInfo(settings.path).fileName()),
        DatabaseError::Cause::Other, error.Engine());
}

// The copy of `work`'s file `name`, restored from a backup of it, which the engine rebuilds table by table: what an
// interrupted change of the tables left in a file, and keeps the engine from making some of them again, it has not.
// The room it takes is asked for before it begins.
void Rebuild(const WorkFolder& work, const QString& name, const QString& rebuilt, const ConnectionSettings& settings,
             const QString& failure)
{
    const QStorageInfo disk(QFileInfo(work.FilePath(name)).absolutePath());
    if (disk.isValid() && disk.bytesAvailable() < RebuildRoom(work, name))
        throw NoRoomToRebuild(work, name, failure);
    try {
        firebird::CopyThroughBackup({work.FilePath(name), settings.user, settings.password}, work.FilePath("copia.fbk"),
                                    work.FilePath(rebuilt));
    } catch (const firebird::UnreadableTable& unreadable) {
        QStringList errors;
        for (const firebird::DamagedTable& table :
             firebird::DamagedTables({work.FilePath(name), settings.user, settings.password}))
            if (table.name == unreadable.table)
                errors = table.errors;
        throw Unreadable(unreadable, failure, settings, unreadable.table, unreadable.page, errors);
    } catch (const DatabaseError& error) {
        if (error.Causa() == DatabaseError::Cause::DiskFull)
            throw NoRoomToRebuild(work, name, failure);
        throw;
    }
    QFile::remove(work.FilePath("copia.fbk"));
}

// The tables that hold fewer rows in `rebuilt` than in `file`, with how many each lacks.
QStringList RowsLost(const ConnectionSettings& file, const ConnectionSettings& rebuilt)
{
    Connection before(file), after(rebuilt);
    QStringList tables, counts;
    for (const Row& table : before.Select("select trim(rdb$relation_name) as nome from rdb$relations where "
                                          "coalesce(rdb$system_flag, 0) = 0 and rdb$view_blr is null order by 1")) {
        tables << table["NOME"].Text();
        counts << QString("(select count(*) from \"%1\")").arg(tables.back());
    }
    if (tables.isEmpty())
        return {};
    const QString query = "select " + counts.join(" || ' ' || ") + " from rdb$database";
    const QStringList had = before.Scalar(query).Text().split(' '), has = after.Scalar(query).Text().split(' ');
    QStringList lost;
    for (qsizetype i = 0; i < had.size() && i < has.size(); ++i)
        if (has[i].toLongLong() < had[i].toLongLong())
            lost << QString("%1 linhas de %2").arg(had[i].toLongLong() - has[i].toLongLong()).arg(tables[i]);
    return lost;
}

// The tables of ours in which the engine's validation finds errors in `file`; none when they are all in its own.
std::vector<firebird::DamagedTable> DamagedTablesOf(const ConnectionSettings& file)
{
    try {
        return firebird::DamagedTables(file);
    } catch (const DatabaseError& error) {
        // Only the names are lost.
        qWarning("%s", qUtf8Printable(error.Engine()));
        return {};
    }
}

// Where the validation found errors: in tables of ours, or in the engine's own.
QString DamagedTablesText(const std::vector<firebird::DamagedTable>& damaged)
{
    QStringList tables;
    for (const firebird::DamagedTable& table : damaged)
        tables << QString("%1 (%2 %3)")
                      .arg(table.name)
                      .arg(table.errors.size())
                      .arg(table.errors.size() == 1 ? "erro" : "erros");
    return tables.isEmpty() ? QString("nas tabelas do próprio motor do banco de dados, que descrevem as outras")
                            : (tables.size() == 1 ? "na tabela " : "nas tabelas ") + tables.join(", ");
}

// Whether the validation's summary `found` tells of records, or pages of them, that the engine cannot read: a backup
// stops at them, and the engine then stops taking connections in this process.
bool RowsUnreadable(const QStringList& found)
{
    static const QRegularExpression count("Number of (record level|data page|blob page) errors\\s*:\\s*(\\d+)");
    return std::ranges::any_of(found, [](const QString& line) {
        const QRegularExpressionMatch match = count.match(line);
        return match.hasMatch() && match.captured(2).toInt() > 0;
    });
}

void Tell(UpgradeProgress* progress, UpgradeProgress::Step step)
{
    if (progress)
        progress->step = step;
}

// Upgrades `work`'s file `name`, and answers it, or the file rebuilt from a backup of it when the engine could not
// make the upgrade there, or when the engine's full validation finds errors in it, in its own tables' indexes as
// anywhere: a database that an earlier program's killed change left so carries them into the copy. A rebuild is
// told in `upgrade`, and made only when every table keeps all its rows.
QString UpgradedFile(const WorkFolder& work, const ConnectionSettings& settings, SchemaUpgrade& upgrade,
                     const QString& failure, UpgradeProgress* progress)
{
    const auto at = [&](const QString& name) -> ConnectionSettings {
        return {work.FilePath(name), settings.user, settings.password};
    };
    QStringList found;
    try {
        Tell(progress, UpgradeProgress::Step::Changing);
        UpgradeFile(work.FilePath("novo.fdb"), settings, upgrade);
        Tell(progress, UpgradeProgress::Step::Validating);
        found = firebird::ValidationErrors(at("novo.fdb"));
        if (found.isEmpty())
            return "novo.fdb";
        qWarning("A validação do banco de dados %s encontrou erros: %s", qUtf8Printable(settings.path),
                 qUtf8Printable(found.join("; ")));
    } catch (const DatabaseError& error) {
        if (error.Causa() != DatabaseError::Cause::Other)
            throw;
        qWarning("%s", qUtf8Printable(MensagemDe(error)));
        found = firebird::ValidationErrors(at("novo.fdb"));
    }
    const bool damaged = !found.isEmpty();
    const std::vector<firebird::DamagedTable> tables =
        damaged ? DamagedTablesOf(at("novo.fdb")) : std::vector<firebird::DamagedTable>();
    // Rows that cannot be read would stop the rebuild: what can be saved of them is told instead. The full
    // validation may end before its summary counts them, so the tables' own validation is asked too.
    if (RowsUnreadable(found) || std::ranges::any_of(tables, HasUnreadableRows)) {
        const DatabaseError details(found.join('\n'), DatabaseError::Cause::Other, found.join('\n'));
        for (const firebird::DamagedTable& table : tables)
            if (HasUnreadableRows(table))
                throw Unreadable(details, failure, settings, table.name, 0, table.errors);
        throw Unreadable(details, failure, settings, {}, 0, {});
    }
    const QString where = DamagedTablesText(tables);
    Tell(progress, UpgradeProgress::Step::Rebuilding);
    Rebuild(work, "novo.fdb", "refeito.fdb", settings, failure);
    if (const QStringList lost = RowsLost(at("novo.fdb"), at("refeito.fdb")); !lost.isEmpty())
        throw DatabaseError(QString("%1: o banco de dados tem erros nas suas páginas, e refazê-lo pela sua cópia de "
                                    "segurança perderia %2. Feche o programa em todas as estações e peça a um técnico "
                                    "que o repare.")
                                .arg(failure, lost.join(", ")));
    Tell(progress, UpgradeProgress::Step::Changing);
    UpgradeFile(work.FilePath("refeito.fdb"), settings, upgrade);
    Tell(progress, UpgradeProgress::Step::Validating);
    if (const QStringList left = firebird::ValidationErrors(at("refeito.fdb")); !left.isEmpty()) {
        qWarning("%s", qUtf8Printable(left.join("\n")));
        throw DatabaseError(failure + ": o banco de dados tem erros que nem a sua reconstrução pela cópia de segurança "
                                      "corrigiu (os detalhes estão no registro do programa). Restaure a última cópia "
                                      "de segurança do banco de dados.");
    }
    upgrade.rebuilt =
        !damaged
            ? QString("O banco de dados %1 não pôde ser atualizado como estava, e foi refeito pela sua cópia de "
                      "segurança, com todas as linhas de cada tabela, antes de ser atualizado.")
                  .arg(QFileInfo(settings.path).fileName())
            : QString("O banco de dados %1 tinha erros %2, e foi refeito pela sua cópia de segurança, com todas as "
                      "linhas de cada tabela, antes de ser atualizado.")
                  .arg(QFileInfo(settings.path).fileName(), where);
    return "refeito.fdb";
}

// The name beside `real` that keeps the file as it was when a rebuild replaces it.
QString DamagedName(const QString& real)
{
    return real + ".danificado-" + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
}

// The names of `real` that keep its damaged files.
QFileInfoList DamagedNames(const QString& real)
{
    return QDir(QFileInfo(real).absolutePath())
        .entryInfoList({QFileInfo(real).fileName() + ".danificado-*"}, QDir::Files | QDir::Hidden | QDir::System);
}

// The file that `path` finally names, which the upgrade replaces: a link to it, to the file or to a folder on the
// way, stays as it was, and names the new file. A file that has other names as well cannot be replaced so that they
// see the new file, so it is refused.
QString RealFile(const QString& path, const QString& failure)
{
    const QString real = QFileInfo(path).canonicalFilePath();
    if (real.isEmpty())
        throw DatabaseError(failure + ": o arquivo " + path + " não foi encontrado.");
    // A run killed as it delivered a rebuilt file may have left the old file's second name, which keeps it.
    struct stat status {};
    if (stat(QFile::encodeName(real).constData(), &status) == 0 && status.st_nlink > 1)
        for (const QFileInfo& kept : DamagedNames(real)) {
            struct stat other {};
            if (stat(QFile::encodeName(kept.absoluteFilePath()).constData(), &other) == 0 &&
                other.st_dev == status.st_dev && other.st_ino == status.st_ino)
                QFile::remove(kept.absoluteFilePath());
        }
    if (stat(QFile::encodeName(real).constData(), &status) == 0 && status.st_nlink > 1)
        throw DatabaseError(QString("%1: o arquivo %2 tem %3 nomes (links físicos), e a atualização, que troca o "
                                    "arquivo por um novo, só daria o novo a um deles. Deixe ao banco de dados um só "
                                    "nome, trocando os outros por links simbólicos para ele (ln -sf), e abra o "
                                    "programa de novo.")
                                .arg(failure, real)
                                .arg(status.st_nlink));
    return real;
}

// The engine's change of a table is not all or nothing on the disk: a process killed while it commits one may leave
// pages that keep every later try from being made. So the file is changed as a copy of it, which takes the file's
// name only once it is whole and on the disk. The engine lets go of a file when its last connection closes, and this
// process then holds the same lock that the engine holds on an open file: no engine, of this process or another, opens
// it until the copy has its name.
void UpgradeCopy(Connection& db, SchemaUpgrade& upgrade, UpgradeProgress* progress)
{
    const ConnectionSettings settings = db.Settings();
    const QString failure = Failure(QFileInfo(settings.path).fileName()) + unchanged;
    std::optional<DatabaseError> failed;
    db.Close();
    try {
        const QString real = RealFile(settings.path, failure);
        const WorkFolder work(QFileInfo(real).absolutePath(), upgradeFolders, real, failure);
        const TravaDeArquivo held(real);
        if (!held.Segura() && held.Causa() != EWOULDBLOCK)
            throw WorkFolder::SystemFailure(failure, QString("o arquivo %1 não pôde ser aberto").arg(real),
                                            held.Causa());
        if (!held.Segura())
            throw DatabaseError(failure, DatabaseError::Cause::InUse);
        if (progress) {
            progress->step = UpgradeProgress::Step::Copying;
            progress->copied = 0;
            progress->size = QFileInfo(real).size();
            progress->running = true;
        }
        const auto ended = qScopeGuard([&] {
            if (progress)
                progress->running = false;
        });
        work.CopyIn(real, "novo.fdb", [&](qint64 copied) {
            if (progress)
                progress->copied = copied;
        });
        const QString upgraded = UpgradedFile(work, settings, upgrade, failure, progress);
        if (upgrade.rebuilt.isEmpty()) {
            work.Deliver(upgraded, real);
        } else {
            // The damaged file keeps a name of its own beside the new one until the user removes it.
            const QString kept = DamagedName(real);
            if (link(QFile::encodeName(real).constData(), QFile::encodeName(kept).constData()) != 0)
                throw WorkFolder::SystemFailure(
                    failure, QString("o arquivo %1 não pôde ser guardado como %2").arg(real, kept), errno);
            try {
                work.Deliver(upgraded, real);
            } catch (const DatabaseError&) {
                QFile::remove(kept);
                throw;
            }
            upgrade.rebuilt += QString(" O arquivo como estava, com os erros, ficou guardado como %1; apague-o quando "
                                       "não precisar mais dele.")
                                   .arg(kept);
        }
    } catch (const DatabaseError& error) {
        failed = UpgradeFailure(error, settings, Left::Unchanged, true);
    }
    db.Open();
    if (failed)
        throw *failed;
}

// `inPlace` changes the file of a local database as a server's is changed.
SchemaUpgrade Upgrade(Connection& db, bool inPlace, UpgradeProgress* progress = nullptr)
{
    const ConnectionSettings& settings = db.Settings();
    if (const QString real = QFileInfo(settings.path).canonicalFilePath(); !settings.IsRemote() && !real.isEmpty())
        WorkFolder::RemoveAbandoned(QFileInfo(real).absolutePath(), upgradeFolders);
    SchemaUpgrade upgrade;
    upgrade.version = RecordedVersion(db);
    if (upgrade.version == schema::version) {
        if (const std::optional<qint64> lacking = IndexesLacking(db)) {
            if (*lacking == 0)
                return upgrade;
            if (const std::optional<QStringList> told = OnlyIndexesThatRowsBreak(db, *lacking)) {
                upgrade.leftOut = *told;
                return upgrade;
            }
        }
    }

    const Planner planner = Plan(db);
    upgrade.statements = planner.Statements();
    upgrade.leftOut = planner.leftOut;
    if (!upgrade.statements.isEmpty() && !settings.IsRemote() && !inPlace) {
        UpgradeCopy(db, upgrade, progress);
        return upgrade;
    }
    // A server finishes or undoes each transaction whatever becomes of this process.
    try {
        ApplyStructure(db, upgrade.statements);
    } catch (const DatabaseError& error) {
        throw UpgradeFailure(error, settings);
    }
    try {
        FillCodesAndRecord(db, upgrade.version);
    } catch (const DatabaseError& error) {
        throw UpgradeFailure(error, settings,
                             upgrade.statements.isEmpty() ? Left::Unchanged : Left::StructureWithoutCodes);
    }
    return upgrade;
}

} // namespace

SchemaUpgrade UpgradeSchema(Connection& db, UpgradeProgress* progress)
{
    return Upgrade(db, false, progress);
}

SchemaUpgrade UpgradeSchemaInPlace(Connection& db)
{
    return Upgrade(db, true);
}

} // namespace velvora
