/*
 * Builds the rows that are inserted into a new database, one Seed per table, from the program's
 * own lists of states, municipalities and tax codes. Seeds() gathers them, and InsertStatement()
 * writes the statement whose parameters take the texts of one row. Table and column names are
 * plain text here, so renaming a column in tables/ has to be repeated in this file.
 */
#include "data/schema/seeds.h"

#include "base/texto.h"
#include "base/uf.h"
#include "data/schema/schema.h"
#include "data/schema/tax_codes.h"
#include "dfe/municipios/municipios.h"

namespace velvora::schema {
namespace {

Seed Municipalities()
{
    QHash<QString, QString> stateNames;
    for (const Uf& uf : Ufs())
        stateNames.insert(uf.sigla, TirarAcentos(QString(uf.nome)).toUpper());

    Seed seed{"COD_MUN_IBGE", {"COD_UF", "COD_MUNICIPIO", "UF", "MUNICIPIO", "UF_SIGLA"}, {}};
    for (const municipios::Municipio& city : municipios::Municipios()) {
        const QString code = QString::number(city.codigo);
        const QString state = city.UF();
        // Code 3550308 becomes "35", "50308", "SAO PAULO", "SÃO PAULO", "SP": only the state's
        // name loses its accents.
        seed.rows.push_back({code.left(2), code.mid(2), stateNames.value(state), QString(city.nome).toUpper(), state});
    }
    return seed;
}

// A CST is the digit of the goods' origin followed by the two of their ICMS situation.
Seed IcmsSituations()
{
    // Origin "0" with situation "00" gives "000"; the descriptions join the other way round,
    // situation first.
    Seed seed{"CST", {"CODIGO", "DESCRICAO"}, {}};
    for (const TaxCode& origin : GoodsOrigins())
        for (const TaxCode& situation : IcmsSituationCodes())
            seed.rows.push_back(
                {QString(origin.code) + situation.code, QString(situation.description) + origin.description});
    return seed;
}

Seed CodeList(const QString& table, const QStringList& columns, std::span<const TaxCode> codes)
{
    Seed seed{table, columns, {}};
    for (const auto& [code, description] : codes)
        seed.rows.push_back({code, description});
    return seed;
}

} // namespace

QString Seed::InsertStatement() const
{
    // The first colon stands in the template and the join supplies the others.
    return QString("insert into %1 (%2) values (:%3)").arg(table, columns.join(", "), columns.join(", :"));
}

std::vector<Seed> Seeds()
{
    return {
        {"SCHEMA_VERSION", {"VERSION"}, {{QString::number(version)}}},
        Municipalities(),
        IcmsSituations(),
        CodeList("CSOSN", {"CODIGO", "DESCRICAO"}, CsosnCodes()),
        CodeList("CST_PIS_COFINS", {"COD_CST_PIS_COFINS", "DESCRICAO"}, PisCofinsCodes()),
        CodeList("CFOP", {"CFCOD", "CFNOME"}, CommonCfops()),
    };
}

} // namespace velvora::schema
