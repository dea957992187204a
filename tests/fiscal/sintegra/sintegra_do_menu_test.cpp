/*
 * Compares the Sintegra file with totals queried from the same database, first over a sample month
 * and then on a small note whose amounts can be followed by hand. Soma, DosPedidos and DasNotas
 * give the books' side; SintegraLido reads the file and adds up columns by position. Most tests
 * run GeraSintegraDoMenu, while one calls the record generators itself to reach those that the
 * comparison of the whole month leaves out. The later tests check that a refused or failed run
 * writes no file and that XML keys are handled as values.
 */
#include "fiscal/sintegra/sintegra_do_menu.h"
#include "sample_db/mes_de_negocios.h"
#include "sintegra_lido.h"
#include "support/database/instalacao_de_teste.h"

namespace velvora::fiscal {
namespace {

class SintegraDoMenu : public test::TesteComBanco {
protected:
    /// Over the standing documents of February.
    Currency Soma(const QString& valor, const QString& de, const QString& data, const QString& condicao = "1 = 1")
    {
        // The filters use the alias d, so the table text passed in has to define it. Each value is
        // rounded to cents before the sum, and the default condition 1 = 1 just completes the
        // clause.
        const QString sql = "select sum(cast(%1 as numeric(15, 2))) from %2 where extract(month from %3) = 2 "
                            "and d.confirmada = 'S' and d.cancelado = 'N' and %4";
        // The four texts are filled in by one arg() call, so a percent sign in one of them is not
        // taken for a placeholder.
        return db.Scalar(sql.arg(valor, de, data, condicao)).Money();
    }

    Currency DosPedidos(const QString& valor, const QString& condicao)
    {
        const Currency soma = Soma(valor, "pedido d", "d.data_entrega", condicao);
        // A condition that finds no sales would make a comparison pass as zero against zero, so it
        // fails here and names the query.
        EXPECT_GT(soma, 0) << valor << " where " << condicao;
        return soma;
    }

    Currency DasNotas(const QString& valor)
    {
        // The goods notes of the books are the purchases plus the company's own authorised notes
        // of model 55.
        return Soma(valor, "compras d", "d.data_compra") +
               DosPedidos(valor, "d.modelo = '55' and d.status_nfe = '100'");
    }

    const Periodo fevereiro{{2024, 2, 1}, {2024, 2, 29}};
    const QString arquivo = pasta.Caminho("sintegra.txt");
};

TEST_F(SintegraDoMenu, AgreesWithTheBooks)
{
    amostra::CriaMesFiscal(ctx);
    // With no state on any contact, the lines of record 50 must still show SP.
    db.Execute("update contato set uf_end = null");
    GeraSintegraDoMenu(ctx, arquivo, fevereiro);
    const test::SintegraLido lido(arquivo);

    // A purchase's total holds its ST and IPI; a sale note's are beside its total.
    EXPECT_EQ(lido.Soma("50", 57, 13),
              Soma("d.valor_total", "compras d", "d.data_compra") +
                  DosPedidos("d.valor_total + coalesce(d.valor_icms_st, 0) + coalesce(d.valor_ipi, 0)",
                             "d.modelo = '55' and d.status_nfe = '100'"));
    EXPECT_EQ(lido.Soma("50", 83, 13), DasNotas("d.valor_icms"));
    // The ICMS base of the items in record 54 must add up to the base of their notes in record 50.
    EXPECT_EQ(lido.Soma("54", 87, 12), lido.Soma("50", 70, 13));
    EXPECT_THAT(lido.Campos("50", 39, 2), testing::Each("SP"));

    // Both printers sell every day, so a sale filed under both, or a 60R repeated for each reduction, would show.
    const Currency cupons = DosPedidos("d.valor_total", "d.coo > 0");
    // Two printers with one reduction a day over the 29 days of February 2024.
    EXPECT_EQ(lido.Linhas("60M").size(), 2 * 29);
    EXPECT_EQ(lido.Soma("60A", 36, 12), lido.Soma("60M", 58, 16));
    // The same coupons are added up by day, by item and by month, and the three totals must agree
    // with the books.
    EXPECT_EQ(lido.Soma("60D", 59, 16), cupons);
    EXPECT_EQ(lido.Soma("60I", 70, 13), cupons);
    EXPECT_EQ(lido.Soma("60R022024", 37, 16), cupons);

    const Currency aMao = db.Scalar("select sum(total) from registro61 where data_emissao < '2024-03-01'").Money();
    // Record 61 joins the notes typed by hand in registro61 with the orders of model 65 or marked
    // as manual.
    EXPECT_EQ(lido.Soma("61", 58, 13), aMao + DosPedidos("d.valor_total", "(d.modelo = '65' or d.notamanual = 'S')"));

    // Record 75 must list each product of these two records once. Duplicates are removed here but
    // not from the file's side, so a repeated 75 fails.
    QStringList produtos = lido.Campos("54", 38, 14) + lido.Campos("60D", 32, 14);
    produtos.removeDuplicates();
    EXPECT_THAT(lido.Campos("75", 19, 14), testing::UnorderedElementsAreArray(produtos));

    // A cancelled note stays in the file, marked and without items.
    db.Execute("update pedido set cancelado = 'S' where modelo = '55'");
    GeraSintegraDoMenu(ctx, arquivo, fevereiro);
    // Reads the rewritten file into a second object; lido still holds the first version for the
    // comparison.
    const test::SintegraLido canceladas(arquivo);
    // P marks the company's own notes and T those of third parties, so there must be as many
    // cancelled lines as there were own notes before.
    EXPECT_EQ(canceladas.Campos("50", 126, 1).count("S"), lido.Campos("50", 56, 1).count("P"));
    // With the sales cancelled, the items that remain are those of the purchases.
    EXPECT_EQ(canceladas.Soma("54", 87, 12), Soma("d.base_icms", "compras d", "d.data_compra"));
}

TEST_F(SintegraDoMenu, TheOtherRecordsAgreeWithTheBooks)
{
    amostra::CriaMesFiscal(ctx);
    // Read before the update, which touches neither of the two columns used later, ID and
    // VALOR_TOTAL.
    const Row frete = db.SelectRow("select * from compras order by id");
    // Characters 21 and 22 of an access key hold the document's model. Writing 57 there turns this
    // purchase into a freight document, a CT-e.
    db.Execute("update compras set chave_nfe = overlay(chave_nfe placing '57' from 21), transp_cnpj_cpf = '1' "
               "where id = :id",
               {{"id", frete["ID"]}});
    const int produto = db.Scalar("select min(idproduto) from estoque").Int();
    // One product keeps a stock of 7 and the others drop to zero, so record 74 must have a single
    // line, 7,000.
    db.Execute("update estoque set quantidade = iif(idproduto = :id, 7, 0)", {{"id", produto}});

    sped::sintegra::TVEVaSintegra sintegra;
    sintegra.FileName = arquivo;
    // Works on the sintegra object passed in: the calls below collect their records there, and
    // GeraArquivo then writes them to FileName.
    RegistrosDoSintegra registros(db, ctx.IdEmpresaAtual, fevereiro, sintegra);
    registros.GerarRegistro10("3", "3", "1");
    registros.GerarRegistro51();
    registros.GerarRegistro53();
    registros.GerarRegistro61();
    registros.GerarRegistro61R();
    registros.GerarRegistro70();
    registros.GerarRegistro74(relogio.DataAtual());
    sintegra.GeraArquivo();
    const test::SintegraLido lido(arquivo);

    EXPECT_EQ(lido.Soma("51", 67, 13), DasNotas("d.valor_ipi"));
    EXPECT_EQ(lido.Soma("53", 70, 13), DasNotas("d.valor_icms_st"));
    // Both ways of summing the notes must agree. The blank in "61 " leaves out the 61R lines,
    // whose columns differ.
    EXPECT_EQ(lido.Soma("61R", 37, 16), lido.Soma("61 ", 58, 13));
    EXPECT_EQ(lido.Soma("70", 56, 13), frete["VALOR_TOTAL"].Money());
    // Only the purchase turned into a freight document may come back from this query.
    EXPECT_EQ(TDmAuxiliar(db, ctx.IdEmpresaAtual).AbreDadosRegistro71(fevereiro).ContaRegistros(), 1);
    EXPECT_THAT(lido.Campos("74", 25, 13), testing::ElementsAre("0000000007000"));
    EXPECT_EQ(lido.Campos("75", 19, 14), lido.Campos("74", 11, 14));
}

// A supplier's NF-e of series 2 with two CFOPs, one with IPI and one under ST, and freight on the note alone; the same
// note of another company is in that company's file only.
TEST_F(SintegraDoMenu, EachCfopKeepsItsOwnStAndIpiAndItsItemsAddUpToIt)
{
    // The supplier of the note stored below for both companies.
    db.Insert("contato", {{"ID", 43}, {"NOME", "ATACADO"}, {"CNPJ_CPF", "45.723.174/0001-10"}, {"UF_END", "SP"}});
    const int arroz = db.Insert("produtos", {{"DESCRICAO", "ARROZ"}, {"UNIDADE", "UN"}});
    const int outra = db.Insert("empresa", {{"RAZAO_SOCIAL", "OUTRA"}});
    for (const int empresa : {ctx.IdEmpresaAtual, outra}) {
        const int compra = db.Insert("compras", {{"IDEMPRESA", empresa},
                                                 {"IDFORNECEDOR", 43},
                                                 {"NOTA", "77"},
                                                 {"CHAVE_NFE", "35240245723174000110550020000000771000000770"},
                                                 {"DATA_COMPRA", QDate(2024, 2, 10)},
                                                 {"CONFIRMADA", "S"},
                                                 {"CANCELADO", "N"},
                                                 {"VALOR_FRETE", 8},
                                                 {"VALOR_TOTAL", 173.4}});
        // The note's total is 100 + 50 of goods, 10 of IPI, 5,40 of ST and 8 of freight, or
        // 173,40. No single item carries both taxes, so a tax under the wrong CFOP shows in both
        // lines.
        for (const Params& item : {Params{{"CFOP", "1102"},
                                          {"VALOR", 50},
                                          {"QUANTIDADE", 2},
                                          {"VALOR_TOTAL", 100},
                                          {"BASE_ICMS", 100},
                                          {"ALIQ_ICMS", 18},
                                          {"VALOR_ICMS", 18},
                                          {"VALOR_IPI", 10}},
                                   Params{{"CFOP", "1403"},
                                          {"CST", "010"},
                                          {"VALOR", 50},
                                          {"QUANTIDADE", 1},
                                          {"VALOR_TOTAL", 50},
                                          {"BASE_ICMS_ST", 70},
                                          {"VALOR_ICMS_ST", 5.4}}}) {
            Params linha{{"IDCOMPRA", compra}, {"IDPRODUTO", arroz}, {"CANCELADO", "N"}};
            linha.insert(linha.end(), item.begin(), item.end());
            db.Insert("compras_itens", linha);
        }
    }
    GeraSintegraDoMenu(ctx, arquivo, fevereiro);
    const test::SintegraLido lido(arquivo);

    // Model, series, number, CFOP and the accounting value, with the part of the freight by the items' values.
    EXPECT_THAT(lido.Campos("50", 41, 29),
                testing::ElementsAre("552  0000771102T0000000011533", "552  0000771403T0000000005807"));
    // CFOP, item, value, discount or expense, and IPI.
    QStringList itens;
    // mid() counts from 0 while Campos and Soma count from 1, so mid(62, 12) is what they would
    // call position 63.
    for (const QString& linha : lido.Linhas("54"))
        itens << QStringList{linha.mid(27, 4), linha.mid(34, 3), linha.mid(62, 12), linha.mid(74, 12),
                             linha.mid(110, 12)}
                     .join(' ');
    // The freight has its own lines with item number 991, split by item value: 8 x 100 / 150 =
    // 5,33 and 8 x 50 / 150 = 2,67. The amount stands in the column that holds the discount on
    // ordinary items.
    EXPECT_THAT(itens, testing::ElementsAre("1102 001 000000010000 000000000000 000000001000",
                                            "1403 002 000000005000 000000000000 000000000000",
                                            "1102 991 000000000000 000000000533 000000000000",
                                            "1403 991 000000000000 000000000267 000000000000"));
    // A CFOP's record 50 is its items' value less discount plus IPI, its expenses, and its items' ST (5,40 on 1403).
    QMap<QString, Currency> dos54;
    for (const QString& linha : lido.Linhas("54")) {
        const auto valor = [&](int inicio) { return Currency::DeCentavos(linha.mid(inicio, 12).toLongLong()); };
        // Above 990 that column is an expense to add, otherwise a discount to take off. CFOP 1102
        // gives 100 - 0 + 10 + 5,33 = 115,33, and 1403 gives 50 + 2,67 before its ST.
        dos54[linha.mid(27, 4)] += linha.mid(34, 3).toInt() > 990 ? valor(74) : valor(62) - valor(74) + valor(110);
    }
    // The columns added up above don't include the ST, so it is put in by hand: 52,67 + 5,40 =
    // 58,07.
    dos54["1403"] += Currency(5.4);
    for (const QString& linha : lido.Linhas("50"))
        EXPECT_EQ(dos54.value(linha.mid(51, 4)), Currency::DeCentavos(linha.mid(56, 13).toLongLong())) << linha;
    // Both items are of the same product, which is listed once.
    EXPECT_THAT(lido.Campos("75", 19, 14), testing::ElementsAre(QString::number(arroz)));

    // A CFOP that the national table lacks stops the run, and no file is written.
    QFile::remove(arquivo);
    db.Execute("update compras_itens set cfop = '1405' where cfop = '1403'");
    EXPECT_THROW(GeraSintegraDoMenu(ctx, arquivo, fevereiro), Recusa);
    EXPECT_FALSE(QFile::exists(arquivo));
}

TEST_F(SintegraDoMenu, AFailedItemQueryWritesNothing)
{
    // Gives the month a reduction, so that the run has coupons to look for and gets as far as
    // their items.
    db.Insert("registro60m", {{"IDEMPRESA", ctx.IdEmpresaAtual}, {"DATA_MOVIMENTO", fevereiro.inicio}});
    // Renaming the column makes the item query fail in the database, after other records may
    // already have been gathered. The file must not appear half written.
    Isql("alter table pedido_itens alter num_item to outro_nome;");
    EXPECT_THROW(GeraSintegraDoMenu(ctx, arquivo, fevereiro), Erro);
    EXPECT_FALSE(QFile::exists(arquivo));
}

TEST_F(SintegraDoMenu, TheKeyOfAStoredXmlIsOnlyEverAValue)
{
    // The key is stored with the prefix NFe but looked up and deleted below by its digits alone.
    db.Insert("nfe_xml", {{"CHAVE_NFE", "NFe123"}, {"XML", "<NFe/>"}});
    // This row has neither the prefix nor an XML, and a lookup of 456 is expected to find nothing.
    db.Insert("nfe_xml", {{"CHAVE_NFE", "456"}});
    TDmAuxiliar auxiliar(db, ctx.IdEmpresaAtual);
    // Taken as a value, this text equals no stored key and deletes nothing, so the row for 123
    // must still be found afterwards. As part of the SQL text it would make the condition true for
    // other rows.
    auxiliar.Exclui_NFeXML("' or '' = '");
    EXPECT_EQ(auxiliar.Dados_NFeXML("123")["XML"].Text(), "<NFe/>");
    EXPECT_FALSE(auxiliar.Dados_NFeXML("456").Exists());
    auxiliar.Exclui_NFeXML("123");
    EXPECT_FALSE(auxiliar.Dados_NFeXML("123").Exists());
}

} // namespace
} // namespace velvora::fiscal
