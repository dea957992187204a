#include "data/catalogue.h"

namespace velvora {
namespace {

// The type codes of RDB$FIELDS.RDB$FIELD_TYPE.
QString TypeOf(const Row& field)
{
    const int scale = field["SCALE"].Int();
    const int length = field["LENGTH"].Int();
    const QString numeric = QString("numeric(%1,%2)").arg(field["PRECISION_"].Int()).arg(-scale);
    switch (field["TYPE"].Int()) {
    case 7: return scale < 0 ? numeric : "smallint";
    case 8: return scale < 0 ? numeric : "integer";
    case 16: return scale < 0 ? numeric : "bigint";
    case 10: return "float";
    case 27: return "double precision";
    case 14: return QString("char(%1)").arg(length);
    case 37: return QString("varchar(%1)").arg(length);
    case 261: return field["SUBTYPE"].Int() == 1 ? "blob sub_type text" : "blob";
    case 12: return "date";
    case 13: return "time";
    case 35: return "timestamp";
    case 23: return "boolean";
    default: return QString("tipo %1").arg(field["TYPE"].Int());
    }
}

QString WithoutOuterParentheses(QString expression)
{
    expression = expression.trimmed();
    while (expression.startsWith('(') && expression.endsWith(')'))
        expression = expression.mid(1, expression.size() - 2).trimmed();
    return expression;
}

void ReadColumns(Connection& db, Catalogue& catalogue)
{
    for (const Row& field :
         db.Select("select trim(rf.rdb$relation_name) as tabela, trim(rf.rdb$field_name) as coluna, "
                   "f.rdb$field_type as type, coalesce(f.rdb$field_sub_type, 0) as subtype, "
                   "coalesce(f.rdb$field_scale, 0) as scale, coalesce(f.rdb$field_precision, 0) as precision_, "
                   "coalesce(f.rdb$character_length, f.rdb$field_length) as length "
                   "from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
                   "join rdb$relations r on r.rdb$relation_name = rf.rdb$relation_name "
                   "where coalesce(r.rdb$system_flag, 0) = 0 and r.rdb$view_blr is null"))
        catalogue.tables[field["TABELA"].Text()].columns.insert(field["COLUNA"].Text(), TypeOf(field));
}

void ReadIndexes(Connection& db, Catalogue& catalogue)
{
    QHash<QString, QStringList> segments;
    for (const Row& segment : db.Select("select trim(rdb$index_name) as indice, trim(rdb$field_name) as coluna "
                                        "from rdb$index_segments order by rdb$index_name, rdb$field_position"))
        segments[segment["INDICE"].Text()] << segment["COLUNA"].Text();

    for (const Row& index :
         db.Select("select trim(i.rdb$index_name) as nome, trim(i.rdb$relation_name) as tabela, "
                   "coalesce(i.rdb$unique_flag, 0) as unico, coalesce(i.rdb$index_type, 0) as descendente, "
                   "i.rdb$expression_source as expressao, rc.rdb$constraint_type as restricao "
                   "from rdb$indices i left join rdb$relation_constraints rc on rc.rdb$index_name = i.rdb$index_name "
                   "where coalesce(i.rdb$system_flag, 0) = 0")) {
        const QString name = index["NOME"].Text();
        catalogue.names << name;
        catalogue.tables[index["TABELA"].Text()].indexes.push_back(
            {name, segments.value(name), WithoutOuterParentheses(index["EXPRESSAO"].Text()), index["UNICO"].Int() == 1,
             index["DESCENDENTE"].Int() == 1, !index["RESTRICAO"].IsNull()});
    }
}

void ReadForeignKeys(Connection& db, Catalogue& catalogue)
{
    for (const Row& key : db.Select(
             "select trim(rc.rdb$constraint_name) as nome, trim(rc.rdb$relation_name) as tabela, "
             "trim(s.rdb$field_name) as coluna, trim(p.rdb$relation_name) as alvo, trim(ref.rdb$delete_rule) as regra "
             "from rdb$relation_constraints rc "
             "join rdb$ref_constraints ref on ref.rdb$constraint_name = rc.rdb$constraint_name "
             "join rdb$relation_constraints p on p.rdb$constraint_name = ref.rdb$const_name_uq "
             "join rdb$index_segments s on s.rdb$index_name = rc.rdb$index_name "
             "where rc.rdb$constraint_type = 'FOREIGN KEY'"))
        catalogue.tables[key["TABELA"].Text()].foreignKeys.push_back(
            {key["NOME"].Text(), key["COLUNA"].Text(), key["ALVO"].Text(), key["REGRA"].Text() == "CASCADE"});
    for (const Row& constraint : db.Select("select trim(rdb$constraint_name) as nome from rdb$relation_constraints"))
        catalogue.names << constraint["NOME"].Text();
}

} // namespace

QString NormalisedSql(QString sql)
{
    return sql.simplified().toLower();
}

Catalogue Catalogue::Read(Connection& db)
{
    Catalogue catalogue;
    ReadColumns(db, catalogue);
    ReadIndexes(db, catalogue);
    ReadForeignKeys(db, catalogue);
    for (const Row& trigger :
         db.Select("select trim(rdb$trigger_name) as nome, trim(rdb$relation_name) as tabela, "
                   "rdb$trigger_source as fonte from rdb$triggers where coalesce(rdb$system_flag, 0) = 0"))
        catalogue.triggers.push_back(
            {trigger["NOME"].Text(), trigger["TABELA"].Text(), NormalisedSql(trigger["FONTE"].Text())});
    for (const Row& generator : db.Select(
             "select trim(rdb$generator_name) as nome from rdb$generators where coalesce(rdb$system_flag, 0) = 0"))
        catalogue.generators << generator["NOME"].Text();
    return catalogue;
}

} // namespace velvora
