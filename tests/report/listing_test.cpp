/*
 * Each test builds a Listing through its public calls, finishes it into a document and reads the
 * result back through Pdf as text, page counts and overlapping marks. The expected strings follow
 * the reading order of the page, so one match checks values, number format and neighbouring lines
 * together. Layout rules are tested by varying the row count, which moves the page break across
 * the place of interest.
 */
#include "report/listing.h"
#include "support/pdf/pdf.h"

namespace velvora::report {
namespace {

using test::Contem;
using test::Pdf;
using testing::IsEmpty;
using testing::Not;

const QDate kMarch(2024, 3, 1);

Heading HeadingOf(const QString& title)
{
    return {title, "Posto São João Ltda\nCNPJ 11.222.333/0001-81", Period(kMarch, kMarch.addDays(30)),
            QDateTime(kMarch, QTime(9, 5))};
}

TEST(Listing, TotalsEachGroupAndRepeatsTitlesOnEveryPage)
{
    // Ana has rows 0 to 9, of which 4 to 9 are "A prazo": 6 × 0,1 = 0,600 and 6 × 110,10 = 660,60.
    // The whole listing adds up to 90 × 110,10 = 9.909,00.
    Listing listing(HeadingOf("Vendas e Comissões"));
    Table& table = listing.AddTable({Column::Integer("Pedido"), Column::Date("Data"), Column::Text("Cliente"),
                                     Column::Quantity("Litros").Sum(), Column::Money("Valor").Sum()});
    for (int i = 0; i < 90; ++i) {
        // Group is called before each row, even when the name has not changed; only a change
        // closes the group and prints its total. Level 1 nests within the seller.
        table.Group(i < 10 ? "Vendedor: Ana" : "Vendedor: Bruno");
        table.Group(i < 4 || (i >= 10 && i < 80) ? "À vista" : "A prazo", 1);
        table.Row({1000 + i, kMarch, "Oficina Conceição", 0.1, Currency(110.1)});
    }
    listing.AddSummary({{"Comissão", 12.5}, {"Saldo do período", Currency(9896.5), true}});

    const Pdf pdf(listing.Finish());
    ASSERT_EQ(pdf.PageCount(), 3);
    EXPECT_THAT(pdf.Text(1), Contem("Total - A prazo 0,600 660,60\nTotal - Vendedor: Ana 1,000 1.101,00"));
    EXPECT_THAT(pdf.Text(1), Contem("Período: 01/03/2024 a 31/03/2024"));
    EXPECT_THAT(pdf.Text(2), Contem("Pedido Data Cliente Litros Valor\nVendedor: Bruno (continuação)\nÀ vista (cont"));
    EXPECT_THAT(pdf.Text(2), Contem("Emitido em 01/03/2024 09:05 Página 2 de 3"));
    EXPECT_THAT(pdf.Text(), Contem("Total geral 9,000 9.909,00"));
    EXPECT_THAT(pdf.Text(3), Contem("Saldo do período 9.896,50"));
    // Titles repeat on later pages, but a data row must be printed exactly once.
    EXPECT_EQ(pdf.Text().count("01/03/2024 Oficina Conceição 0,100 110,10"), 90);
    EXPECT_THAT(pdf.Collisions(), IsEmpty());
}

TEST(Listing, NeverLeavesATitleOrATotalAloneAtThePageBreak)
{
    // Sixteen lengths move the start of the second group over the foot of the page, so that its
    // title, the first group's total and the continued title each get a chance to be stranded
    // there.
    for (int rows = 40; rows < 56; ++rows) {
        Listing listing({"Quebra"});
        Table& table = listing.AddTable({Column::Text("Nome"), Column::Money("Valor").Sum()});
        for (int i = 0; i < rows + 6; ++i) {
            table.Group(i < rows ? "Primeiro" : "Segundo");
            table.Row({"linha", 1});
        }
        const QString text = Pdf(listing.Finish()).Text();
        // "Página" belongs to the footer, so a title right before it would be the last line of its
        // page.
        EXPECT_THAT(text, Not(Contem("Segundo\nPágina"))) << rows;
        EXPECT_THAT(text, Not(Contem("(continuação)\nTotal"))) << rows;
        EXPECT_THAT(text, Not(Contem("(continuação)\nSegundo"))) << rows;
    }
}

TEST(Listing, TotalsAddUpThePrintedRows)
{
    // The total must add the amounts as printed: 1,85 + 1,85 + 0,00 = 3,70. Adding the raw values
    // would give 3,694, printed as 3,69. The same 1.845 is given as a double and as Currency
    // because both must round alike.
    Listing listing({"Comissões"});
    Table& table = listing.AddTable({Column::Text("Pedido"), Column::Money("Comissão").Sum()});
    table.Row({"1", 1.845});
    table.Row({"2", Currency(1.845)});
    table.Row({"3", 0.004});
    EXPECT_THAT(Pdf(listing.Finish()).Text(), Contem("1 1,85\n2 1,85\n3 0,00\nTotal geral 3,70"));
}

TEST(Listing, KeepsARowWithAllItsDetailsAndNamesTheTableOnTheNextPage)
{
    for (int days = 9; days < 14; ++days) {
        Listing listing({"LMC"});
        Table& table = listing.AddTable({Column::Date("Data"), Column::Quantity("Vendas").Sum()}, "GASOLINA COMUM");
        table.SubColumns({Column::Code("Bico"), Column::Quantity("Vendas no bico")});
        for (int day = 0; day < days; ++day) {
            table.Row({kMarch.addDays(day), 30});
            for (const char* bico : {"01", "02", "03", "04", "05", "06", "07", "08"})
                table.SubRow({bico, 3.75});
        }
        const Pdf pdf(listing.Finish());
        ASSERT_GE(pdf.PageCount(), 2) << days;
        // Each day has eight detail rows under one line of detail titles. If a page broke inside a
        // day, its count of titles times eight would no longer equal its count of details.
        for (int page = 1; page <= pdf.PageCount(); ++page)
            EXPECT_EQ(pdf.Text(page).count("Bico Vendas no bico") * 8, pdf.Text(page).count(" 3,750")) << days;
        EXPECT_THAT(pdf.Text(2), Contem("GASOLINA COMUM (continuação)\nData Vendas\n")) << days;
    }
}

TEST(Listing, WrapsTextsAndShrinksRatherThanCutAValue)
{
    std::vector<Column> columns{Column::Text("Descrição")};
    std::vector<Cell> cells{"Óleo lubrificante sintético para motores a gasolina"};
    // Ten wide amounts beside a long description cannot keep their normal size. Each is expected
    // twice, in the row and in the total, which makes 20 uncut values.
    for (int i = 0; i < 10; ++i) {
        columns.push_back(Column::Money("Valor do mês").Sum());
        cells.emplace_back(Currency(98'765'432));
    }
    Listing listing({"Largo"});
    listing.AddTable(columns).Row(cells);
    listing.AddTable({Column::Text("Observação")}).Row({QString("palavra ").repeated(3000)});

    const Pdf pdf(listing.Finish());
    EXPECT_EQ(pdf.Text().count("98.765.432,00"), 20);
    EXPECT_EQ(pdf.Text().count("palavra"), 3000);
    EXPECT_THAT(pdf.Collisions(), IsEmpty());
}

TEST(Listing, PrintsDetailsBoxesAndEmptyTablesInOrder)
{
    Listing listing(HeadingOf("Pedidos do cliente"), Paper::A4Landscape());
    Band customer = listing.NewBand();
    customer.AppendFields(9, {{"Cliente", "Oficina Conceição"}, {"Telefone", "(11) 5555-0100", 40}});
    listing.Add(customer);
    Table& orders =
        listing.AddTable({Column::Code("Pedido"), Column::Date("Entrega"), Column::Money("Total")}, "Pedidos");
    orders.SubColumns({Column::Text("Produto"), Column::Quantity("Qtd")});
    // A null date and an empty cell print as blanks, so the text reads "7 30,00" and "8
    // 01/03/2024" with nothing in the gap.
    orders.Row({7, QDate(), 30});
    orders.SubRow({"Filtro", 2});
    orders.SubRow({"Aditivo", 1.5});
    orders.Row({8, kMarch, {}});
    orders.Note("Entregar pela manhã");
    listing.AddTable({Column::Text("Motivo")}, "Devoluções");
    listing.AddText("Sem garantia.", "Observações");
    listing.AddSignatures({"Vendedor", "Comprador"});

    const Pdf pdf(listing.Finish());
    EXPECT_THAT(pdf.Text(),
                Contem("7 30,00\nProduto Qtd\nFiltro 2,000\nAditivo 1,500\n8 01/03/2024\nEntregar pela manhã\n"
                       "Devoluções\nMotivo\nNenhum registro encontrado.\nObservações\nSem garantia."));
    EXPECT_NEAR(pdf.PageSize().width(), 297, 0.5);
    // The reference is used after another table was added and the listing finished, so the table
    // must stay in place until then.
    EXPECT_THROW(orders.Row({1}), Erro);
}

} // namespace
} // namespace velvora::report
