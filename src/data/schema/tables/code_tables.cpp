// Lists that the government publishes.
#include "data/schema/tables/tables.h"

namespace velvora::schema {
namespace {

// The key is the state's abbreviation, not its number, so CODIGO is only required and two rows
// could share one.
Table CodUfIbge()
{
    const std::vector<Column> columns{
        FixedText("CODIGO", 2).Required(),
        FixedText("UF", 2).Key(),
        Text("DESCRICAO", 20),
        Date("DATA_INICIO"),
    };
    return {"COD_UF_IBGE", columns};
}

Table CodMunIbge()
{
    // UF holds the state's name in capitals and UF_SIGLA its abbreviation, as the seed fills them.
    // Neither key column identifies a city by itself, because the five digits are only read within
    // a state.
    const std::vector<Column> columns{
        FixedText("COD_UF", 2).Key(), FixedText("COD_MUNICIPIO", 5).Key(),
        Text("UF", 20).Required(),    Text("MUNICIPIO", 50).Required(),
        FixedText("UF_SIGLA", 2),
    };
    // COD_MUNICIPIO comes second in the primary key, which therefore cannot serve a search by it
    // alone.
    return {"COD_MUN_IBGE", columns, {On({"COD_MUNICIPIO"}), On({"UF_SIGLA"})}};
}

Table CodPais()
{
    const std::vector<Column> columns{
        Text("COD_PAIS", 4).Key(),
        Text("PAIS", 30).Required(),
        Text("DDI", 3),
    };
    return {"COD_PAIS", columns};
}

Table Cnae()
{
    const std::vector<Column> columns{
        Text("SECAO", 1).Key(),  Text("DIVISAO", 2).Key(),   Text("GRUPO", 4).Key(),
        Text("CLASSE", 7).Key(), Text("SUBCLASSE", 9).Key(), Text("DENOMINACAO", 200).Required(),
    };
    // SUBCLASSE is the last of five key columns, so finding an activity by its subclass needs an
    // index of its own.
    return {"CNAE", columns, {On({"SUBCLASSE"})}};
}

Table Cst()
{
    // Three characters hold the digit of the origin and the two of the situation that the seed
    // puts together.
    const std::vector<Column> columns{
        Text("CODIGO", 3).Key(),
        Text("DESCRICAO", 100),
    };
    return {"CST", columns};
}

Table Csosn()
{
    const std::vector<Column> columns{
        Text("CODIGO", 3).Key(),
        Text("DESCRICAO", 100),
    };
    return {"CSOSN", columns};
}

Table CstPisCofins()
{
    const std::vector<Column> columns{
        Text("COD_CST_PIS_COFINS", 2).Key(),
        Text("DESCRICAO", 150).Required(),
    };
    return {"CST_PIS_COFINS", columns};
}

Table Cfop()
{
    // The seed fills only CFCOD and CFNOME, so CFNOTA is null in the rows of a new database.
    const std::vector<Column> columns{
        Text("CFCOD", 4).Key(),
        Text("CFNOME", 250),
        Memo("CFNOTA"),
    };
    return {"CFOP", columns};
}

Table Ncm()
{
    // EXCECAO is part of the key, so one code can have several rows. An insert that leaves it out
    // gets 0, and a second such insert for the same code breaks the key.
    const std::vector<Column> columns{
        Text("CODIGO", 10).Key(), Integer("EXCECAO").Key().Default(0),
        Integer("TABELA"),        Float("ALIQ_NACIONAL"),
        Float("ALIQ_IMPORTACAO"), Text("DESCRICAO", 2048),
        Float("ALIQ_ESTADUAL"),   Float("ALIQ_MUNICIPAL"),
    };
    return {"NCM", columns};
}

Table TabCest()
{
    // The key is the pair, so one CEST may cover several NCM codes and one NCM may appear under
    // several CESTs. The index on NCM serves the search from that side.
    const std::vector<Column> columns{
        Text("CEST", 7).Key(),
        Text("NCM", 8).Key(),
        Text("DESCRICAO", 200),
    };
    return {"TAB_CEST", columns, {On({"NCM"})}};
}

Table Tipoendereco()
{
    const std::vector<Column> columns{
        Id(),
        Text("DESCRICAO", 20),
        Text("SIGLA", 3),
    };
    return {"TIPOENDERECO", columns};
}

Table BandeirasTef()
{
    // Whoever inserts a row supplies CODIGO; it is not marked as generated.
    const std::vector<Column> columns{
        Integer("CODIGO").Key(),
        Text("DESCRICAO", 30),
    };
    return {"BANDEIRAS_TEF", columns};
}

} // namespace

std::vector<Table> CodeTables()
{
    // None of these tables links to another, so their order is free. A table that is left out of
    // this list is not described to the rest of the program.
    return {CodUfIbge(),    CodMunIbge(), CodPais(), Cnae(),    Cst(),          Csosn(),
            CstPisCofins(), Cfop(),       Ncm(),     TabCest(), Tipoendereco(), BandeirasTef()};
}

} // namespace velvora::schema
