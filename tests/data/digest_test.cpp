/*
 * Checks the digest kept in each saved row, and the clean-up of signed text files, against the
 * md5sum program. A row is first turned into one text, whose rules the first test fixes field by
 * field, and the digest of that text goes into `MD5REGISTRO`. The later tests change rows through
 * datasets, through the connection and behind its back, to see when the digest still matches.
 */
#include "data/digest.h"

#include "base/arquivos.h"
#include "base/resumo.h"
#include "data/linhas_ead.h"
#include "support/database/instalacao_de_teste.h"

namespace velvora::test {
namespace {

// Feeds the bytes to the program and keeps the 32 digits before the file name it prints, in
// capitals as the rows store them.
QString Md5sum(const QByteArray& bytes)
{
    return QString::fromLatin1(Executar("md5sum", {}, bytes).saida.left(32)).toUpper();
}

using DigestTest = TesteComBanco;

TEST_F(DigestTest, EachKindOfFieldHasItsText)
{
    // An empty number counts as 0 and an empty date as 30/12/1899. Single characters, small and
    // big integers and blobs add nothing to the text. In the last case only the first `coo`
    // counts.
    const std::pair<const char*, const char*> cases[] = {
        {"cast(' a b ' as varchar(9))", "a b"},
        {"cast(null as varchar(9))", ""},
        {"cast(-7 as integer)", "-7"},
        {"cast(null as double precision)", "0"},
        {"12.50", "12,5"},
        {"0.1e0 + 0.2e0", "0,3"},
        {"1e20", "1E20"},
        {"date '2017-03-01'", "01/03/2017"},
        {"timestamp '2017-03-01 14:05:09'", "01/03/2017 14:05:09"},
        {"time '14:05:09'", "30/12/1899 14:05:09"},
        {"cast(null as date)", "30/12/1899"},
        {"cast('S' as char(1)), cast(1 as smallint), cast(1 as bigint), cast('x' as blob sub_type text)", ""},
        {"1 as coo, 2 as coo, 3 as ccf_1, 4 as md5registro", "1"},
    };
    for (const auto& [columns, text] : cases)
        EXPECT_EQ(TextoDoRegistro(db.SelectRow(QString("select %1 from rdb$database").arg(columns))), text) << columns;
}

TEST_F(DigestTest, ASavedRowCarriesItsDigestUntilChangedFromOutside)
{
    ClientDataSet documents(db, "controledocecf");
    documents.OpenEmpty();
    documents.Append();
    documents.Set({{"ID", 5}, {"COO", 12}, {"SIGLA", "Ç1"}, {"DATA", QDate(2024, 3, 15)}, {"IDEMPRESA", 1}});
    GravaDados(documents);

    // The text joins 5, 12, zeros for empty numbers, "?1" for "Ç1", the date, 30/12/1899 for an
    // empty date, and 1, with nothing between them.
    const QString digest = Md5sum("512000?115/03/202430/12/18991");
    EXPECT_EQ(documents["MD5REGISTRO"], digest);
    EXPECT_EQ(Isql("select md5registro from controledocecf;"), "MD5REGISTRO " + digest);
    EXPECT_TRUE(DigestMatches(db.SelectRow("select * from controledocecf")));

    // Written outside the data layer, so the stored digest stays that of the old row.
    Isql("update controledocecf set coo = 13;");
    EXPECT_FALSE(DigestMatches(db.SelectRow("select * from controledocecf")));
    EXPECT_FALSE(DigestMatches(db.SelectRow("select * from controledocecf where id = 0")));
}

TEST_F(DigestTest, StaysTrueWhenADataSetSeesOnlyPartOfTheRow)
{
    const int id = db.Insert("produtos", {{"DESCRICAO", "CAFÉ"}});
    ClientDataSet prices(db, "produtos");
    prices.Open("select id, preco_venda from produtos");
    // Changes the row after the dataset has read it. Saving the price must digest the whole row as
    // stored, including this stock, and not just the two columns the dataset holds.
    db.Update("produtos", {{"ID", id}}, {{"ESTOQUE", 2.5}});
    EXPECT_TRUE(DigestMatches(db.SelectRow("select * from produtos")));

    prices.Edit();
    prices.Set("PRECO_VENDA", 9.9);
    GravaDados(prices);
    EXPECT_TRUE(DigestMatches(db.SelectRow("select * from produtos")));
}

TEST(SignedFile, LosesOnlyItsSignatureLines)
{
    const PastaTemporaria folder;
    const QString file = folder.Gravar("a.txt", "P1 A\xC7\xC3O\r\nEAD0123\r\nP9 EAD\n");
    RemoveLinhasEAD(file);
    // The line ended by a bare LF gets CRLF, and one more line end follows. The accented bytes
    // stay as they were, and "EAD" elsewhere in a line does not make it a signature.
    EXPECT_EQ(LerArquivo(file), "P1 A\xC7\xC3O\r\nP9 EAD\r\n\r\n");
    EXPECT_EQ(MD5Arquivo(file), Md5sum(LerArquivo(file)));

    RemoveLinhasEAD(folder.Gravar("b.txt", "EAD0123\r\n"));
    EXPECT_EQ(LerArquivo(folder.Caminho("b.txt")), "");
    // A file that is not there is passed over, and must not be created.
    RemoveLinhasEAD(folder.Caminho("missing.txt"));
    EXPECT_FALSE(QFile::exists(folder.Caminho("missing.txt")));
}

} // namespace
} // namespace velvora::test
