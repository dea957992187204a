// The DDL and the seeds, judged by isql-fb with none of our data layer in between.
#include "data/schema/ddl.h"
#include "data/schema/schema.h"
#include "data/schema/seeds.h"
#include "support/fixtures.h"

namespace velvora::schema {
namespace {

using test::Contem;

/// Runs a script, its statements ended by "^", on a new database, going on after errors.
test::Execucao RunOnNewDatabase(const QString& script)
{
    const test::PastaTemporaria folder;
    // With `autoddl` off, the tables need the commit before rows can go in. Both texts go into one
    // `arg` call, so a percent sign within the DDL is not taken for a place to fill.
    const QString setup = QString("set term ^; set autoddl off^ set list on^\n"
                                  "create database '%1' page_size 16384 default character set UTF8^\n%2^ commit^\n")
                              .arg(folder.Caminho("novo.fdb"), CreateStatements().join("^\n"));
    const QString file = folder.Gravar("script.sql", (setup + script + "\n").toUtf8());
    // The engine gets a lock folder of its own, so the run does not share locks with another
    // engine on the machine.
    return test::Executar(
        "env", {"FIREBIRD_LOCK=" + folder.Caminho(), "isql-fb", "-q", "-u", "SYSDBA", "-ch", "UTF8", "-i", file});
}

// Writes each value as a quoted text, doubling the quotes within it, and leaves the engine to
// convert it to the column's type. The row is copied because `replaceInStrings` changes it in
// place.
QString SeedScript()
{
    QString script;
    for (const Seed& seed : Seeds())
        for (QStringList row : seed.rows)
            script += QString("insert into %1 (%2) values ('%3')^\n")
                          .arg(seed.table, seed.columns.join(","), row.replaceInStrings("'", "''").join("','"));
    return script;
}

TEST(Schema, FirebirdAcceptsEveryTableAndSeed)
{
    const auto run = RunOnNewDatabase(SeedScript() + R"(
        select municipio || '/' || uf_sigla || '/' || uf as cidade from cod_mun_ibge
            where cod_uf = '35' and cod_municipio = '50308'^
        select descricao from cst where codigo = '041'^
        select count(cfnome) - count(distinct cfnome) as repetidos from cfop^)");

    // The script goes on after errors, so a single refused table or seed shows up here.
    EXPECT_EQ(run.erros, "");
    EXPECT_EQ(run.saida.simplified(), "CIDADE SAO PAULO/SP/SAO PAULO DESCRICAO Não tributada REPETIDOS 0");
}

TEST(Schema, DeletingARowTakesItsChildrenButNotAProductInUse)
{
    // The tax row goes in before its product and must be accepted, since the script may fail only
    // once. That failure is the first delete, while an order's item uses the product. Once the
    // order is gone, taking its item along, the second delete succeeds and takes the tax row too.
    const auto run = RunOnNewDatabase(R"(
        insert into produto_aliquota (id, idproduto) values (1, 7)^
        insert into produtos (id) values (7)^
        insert into pedido (id) values (1)^
        insert into pedido_itens (id, idpedido, idproduto) values (1, 1, 7)^
        delete from produtos^
        select count(*) as em_uso from produtos^
        delete from pedido^
        delete from produtos^
        select (select count(*) from pedido_itens) + (select count(*) from produto_aliquota)
            + (select count(*) from produtos) as restantes from rdb$database^)");

    EXPECT_THAT(run.erros, Contem("FK_PEDIDO_ITENS"));
    EXPECT_EQ(run.erros.count("Statement failed"), 1);
    EXPECT_EQ(run.saida.simplified(), "EM_USO 1 RESTANTES 0");
}

TEST(Schema, TheProductListIsReadInTheOrderOfAnIndexRatherThanSorted)
{
    // `planonly` makes isql-fb print the plan without running the query, so no rows are needed.
    const auto run = RunOnNewDatabase(R"(
        set planonly on^
        select p.id from produtos p left join estoque e on e.idproduto = p.id and e.idempresa = 1
            where p.ativo = 'T' order by p.descricao collate unicode^)");

    EXPECT_EQ(run.erros, "");
    EXPECT_THAT(run.saida, Contem("ORDER IX_PRODUTOS_"));
    EXPECT_THAT(run.saida, testing::Not(Contem("SORT")));
}

TEST(Schema, APlanCanNameAnIndexByItsColumns)
{
    // The name is looked up by table, columns and direction, so a plan need not spell out a name
    // that the schema gives. The engine refuses a plan with an index it cannot use, hence the
    // check for no errors.
    const QString ascending = IndexName("ABASTECIMENTOS", {"NUM_BICO", "DATA_ABAST"});
    const QString descending = IndexName("ABASTECIMENTOS", {"NUM_BICO", "DATA_ABAST"}, true);
    const auto run = RunOnNewDatabase(QString(R"(
        set planonly on^
        select sum(litros) from abastecimentos where num_bico = '01' and data_abast < current_date
            plan (abastecimentos index (%1))^
        select first 1 data_abast from abastecimentos where num_bico = '01'
            plan (abastecimentos order %2) order by num_bico desc, data_abast desc^)")
                                          .arg(ascending, descending));

    EXPECT_EQ(run.erros, "");
    EXPECT_THAT(run.saida, Contem(("INDEX (" + ascending + ")").toUtf8()));
    EXPECT_THAT(run.saida, Contem(("ORDER " + descending).toUtf8()));
    EXPECT_NE(ascending, descending);
    // The same columns in another order are another index, and asking for one that is not
    // described throws instead of giving a wrong name.
    EXPECT_THROW(IndexName("ABASTECIMENTOS", {"DATA_ABAST", "NUM_BICO"}), std::logic_error);
}

TEST(Schema, LookUpsIgnoreCase)
{
    // Lookups take any case, but the names come back as the schema writes them. An unknown table
    // or column gives a null pointer, which callers must check before using it.
    EXPECT_EQ(FindTable("produto_composto")->KeyColumns(), QStringList({"ID", "ID_PRODUTO"}));
    EXPECT_EQ(FindTable("config")->FindColumn("SAT_PPPoE_USER")->size, 20);
    EXPECT_EQ(FindTable("config")->FindColumn("nenhuma"), nullptr);
    EXPECT_EQ(FindTable("nenhuma"), nullptr);
}

} // namespace
} // namespace velvora::schema
