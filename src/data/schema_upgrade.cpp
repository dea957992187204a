#include "data/schema_upgrade.h"

#include "data/catalogue.h"
#include "data/create_database.h"
#include "data/schema/ddl.h"
#include "data/schema/schema.h"
#include "data/schema/seeds.h"
#include "data/transaction.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace velvora {
namespace {

using schema::Column;
using schema::Table;
using schema::TableObject;

// Enough of them for the user to find the rest.
constexpr int rowsNamed = 20;

// "ID 3" or "ID 3, ITEM 2" and then what they hold: "ID 3 (1/501)".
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
            key << column + " " + row[column].Text();
        texts << QString("%1 (%2)").arg(key.join(", "), row["VALOR"].Text());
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
            const QString value = index.computedBy.isEmpty() ? index.columns.join(" || '/' || ") : index.computedBy;
            const Query repeated =
                db_.Select(QString("select %1, valor from (select %1, (%2) as valor from %3) where valor in "
                                   "(select (%2) from %3 group by 1 having count(*) > 1) order by valor, %1")
                               .arg(table.KeyColumns().join(", "), value, table.name));
            if (!repeated.IsEmpty()) {
                leftOut << QString(
                               "O índice único de %1 em %2 não foi criado, porque estas linhas repetem um valor que "
                               "deveria ser de uma só: %3. Corrija-as, e o índice será criado na próxima abertura.")
                               .arg(table.name, value, RowsText(repeated, table.KeyColumns()));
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
// agree has it all, which one statement tells at each start in place of reading the whole catalogue.
bool CountsAgree(Connection& db)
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
    return found["COLUNAS"].Int64() == columns && found["TEXTOS"].Int64() == textLengths &&
           found["INDICES"].Int64() == indexes && found["GATILHOS"].Int64() == triggers &&
           found["GERADORES"].Int64() == schema::Generators().size();
}

} // namespace

SchemaUpgrade UpgradeSchema(Connection& db)
{
    const QString file = QFileInfo(db.Settings().path).fileName();
    SchemaUpgrade upgrade;
    {
        Transaction transaction(db);
        if (!db.Exists("select 1 from rdb$relations where rdb$relation_name = 'SCHEMA_VERSION'"))
            throw NotOurDatabase(
                QString("O arquivo %1 é um banco de dados do Firebird, mas não deste sistema: não tem as suas tabelas.")
                    .arg(db.Settings().path));
        upgrade.version = db.Scalar("select max(VERSION) from SCHEMA_VERSION").Int();
        if (upgrade.version > schema::version)
            throw DatabaseError(QString("O banco de dados %1 é da versão %2, mais nova que a deste programa, que "
                                        "conhece até a versão %3. Use o programa que o atualizou, ou atualize este.")
                                    .arg(file)
                                    .arg(upgrade.version)
                                    .arg(schema::version));
        if (upgrade.version == schema::version && CountsAgree(db))
            return upgrade;

        Planner planner(db, Catalogue::Read(db));
        planner.Plan();
        if (!planner.differences.isEmpty())
            throw DatabaseError(QString("O banco de dados %1 difere deste programa de um modo que não se pode "
                                        "atualizar:\n- %2\nRestaure a cópia de segurança feita por este programa.")
                                    .arg(file, planner.differences.join(";\n- ")));
        upgrade.statements = planner.Statements();
        upgrade.leftOut = planner.leftOut;
        try {
            for (const QString& statement : upgrade.statements)
                db.ExecuteDirect(statement);
            transaction.Commit();
        } catch (const DatabaseError& error) {
            // The engine changes a table only while no other connection uses it.
            throw DatabaseError(QString("Não foi possível atualizar o banco de dados %1 para esta versão do programa, "
                                        "e nada dele foi alterado. Feche o programa nas outras estações e abra-o de "
                                        "novo.\n\n%2")
                                    .arg(file, MensagemDe(error)));
        }
    }
    // The new tables are known only once committed. The version comes last, once the rest is there.
    Transaction transaction(db);
    FillEmptySeedTables(db);
    if (upgrade.version != schema::version) {
        db.Execute("delete from SCHEMA_VERSION");
        db.Execute("insert into SCHEMA_VERSION (VERSION) values (:versao)", {{"versao", schema::version}});
    }
    transaction.Commit();
    return upgrade;
}

} // namespace velvora
