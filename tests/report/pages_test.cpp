/*
 * These tests cover the layers beneath a listing: text wrapping and measuring, bands of marks, the
 * paginator that turns bands into pages, roll paper and label sheets. Wrapping is checked directly
 * on strings, while most of the others finish a document and read its text, barcodes and page
 * sizes back through Pdf.
 */
#include "report/labels.h"
#include "report/paginator.h"
#include "support/pdf/pdf.h"

namespace velvora::report {
namespace {

using test::Contem;
using test::Pdf;
using testing::ElementsAre;
using testing::IsEmpty;

const QString kKey = "35240311222333000181550010000001231000001234";

TEST(WrapText, BreaksAtBlanksAndKeepsTheTextsOwnLayout)
{
    // A monospaced font turns a width into a count of columns, so the expected breaks can be
    // counted by hand.
    const Style mono(10, Family::Mono);
    const double tenColumns = TextWidth(u"0123456789", mono);
    // "  um  dois" is exactly ten columns and keeps its inner blanks, while the blank at the break
    // is dropped. "\r\n" counts as one break, the lone "\r" after it makes the empty line, and the
    // final "\n" adds none.
    EXPECT_THAT(WrapText("  um  dois tres\r\n\rquatro\n", tenColumns, mono),
                ElementsAre("  um  dois", "tres", "", "quatro"));
    // A word wider than the line is cut at the width. With no width at all, each line still takes
    // one character, so wrapping always ends.
    EXPECT_THAT(WrapText("a 0123456789AB", tenColumns, mono), ElementsAre("a", "0123456789", "AB"));
    EXPECT_THAT(WrapText("ab", 0, mono), ElementsAre("a", "b"));
}

// The widest line and word are those of the lines that the text is wrapped into: a break of any kind ends one, and
// any other control character takes a blank's room.
TEST(WrapText, WidestLineAndWordAreThoseOfItsLines)
{
    const Style sans(9);
    const auto widest = [&](QStringList lines) {
        double most = 0;
        for (const QString& line : lines)
            most = std::max(most, TextWidth(line, sans));
        return most;
    };
    struct Case {
        QString text;
        QStringList lines;
        QStringList words;
    };
    // The tab row shows the difference from a blank: it is measured as one but does not end a
    // word, so "ab WWWWWW" counts as a single word.
    const Case cases[] = {
        {"", {}, {}},
        {"Óleo lubrificante 5W30", {"Óleo lubrificante 5W30"}, {"Óleo", "lubrificante", "5W30"}},
        {"WWW ii\r\nMMMM\rl\n", {"WWW ii", "MMMM", "l"}, {"WWW", "ii", "MMMM", "l"}},
        {"ab\tWWWWWW cd", {"ab WWWWWW cd"}, {"ab WWWWWW", "cd"}},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(WidestLine(c.text, sans), widest(c.lines)) << c.text.toStdString();
        EXPECT_DOUBLE_EQ(WidestWord(c.text, sans), widest(c.words)) << c.text.toStdString();
    }
}

TEST(Form, ShrinksTextsToTheirBoxesAndItsCodesScan)
{
    const QString slip = "00193373700000001000500940144816060680935031";
    const QString address = "https://example.org/qr?p=" + kKey + "|2|1";
    Paginator pages;
    pages.background = [](Band& band, PageNumber) { band.RotatedText({6, 150}, -90, "Na margem", Style(7).Center()); };
    Band band = pages.NewBand();
    // "Fim" closes the long name, so finding it in the PDF shows that the text was shrunk or
    // wrapped without losing its end.
    band.AppendFields(8, {{"NOME / RAZÃO SOCIAL", QString("Comércio de Combustíveis ").repeated(7) + "Fim"},
                          {"VALOR TOTAL DA NOTA", "123.456.789,01", 16, Align::Right, true}});
    // The twelve-digit EAN gets its check digit when drawn and scans as 7891000315507. The
    // eight-digit one already carries its own. Interleaved 2 of 5 encodes digits in pairs, and
    // this slip has 44.
    for (const auto& [symbology, data, size] :
         std::vector<std::tuple<Symbology, QString, QSizeF>>{{Symbology::Code128, kKey, {75, 12}},
                                                             {Symbology::Interleaved2of5, slip, {103, 13}},
                                                             {Symbology::Ean, "789100031550", {32, 15}},
                                                             {Symbology::Ean, "96385074", {22, 15}},
                                                             {Symbology::QrCode, address, {40, 28}}}) {
        band.AppendGap(6);
        band.AppendBarcode(size, symbology, data);
    }
    pages.Add(band);

    const Pdf pdf(pages.Finish("Formulário"));
    EXPECT_THAT(pdf.Codes(), testing::UnorderedElementsAre(kKey, slip, "7891000315507", "96385074", address));
    EXPECT_THAT(pdf.Text(), testing::AllOf(Contem("123.456.789,01"), Contem("Fim"), Contem("Na margem")));
    EXPECT_THAT(pdf.Collisions(), IsEmpty());
    // The right check digit here is 7, so a full code ending in 0 must be refused rather than
    // drawn.
    EXPECT_THROW(band.AppendBarcode({30, 10}, Symbology::Ean, "7891000315500"), Erro);
}

TEST(Paginator, FinishingHandsThePagesOverAndStartsAnew)
{
    Paginator pages;
    // The same paginator serves both rounds; a page or text kept from the first would show up in
    // the second document.
    for (const QString texto : {"Primeiro", "Segundo"}) {
        Band band = pages.NewBand();
        band.AppendText(texto);
        pages.Add(band);
        const Document documento = pages.Finish(texto);
        ASSERT_EQ(documento.pages.size(), 1);
        EXPECT_EQ(Pdf(documento).Text().simplified(), texto);
    }
}

// Finishing hands each sheet's marks to its page one sheet at a time: a sheet given over must let its storage go, or
// a long report holds every page twice by the last one.
TEST(Band, PlacedByMovingItLetsItsStorageGo)
{
    Band page(100);
    page.AppendText("Cabeçalho");
    Band body(100);
    for (int i = 0; i < 100; ++i)
        body.AppendText(QString::number(i));
    page.Place({0, 10}, std::move(body));
    ASSERT_EQ(page.marks().size(), 101);
    EXPECT_EQ(std::get<TextMark>(page.marks().back()).text, "99");
    EXPECT_EQ(body.marks().capacity(), 0); // NOLINT(bugprone-use-after-move): a band given over is left empty
}

TEST(Paginator, RollIsAsLongAsItsContent)
{
    // Width 80, margins that add 2 + 4 to the length, and a least length of 30. The short band
    // gives a page of 30; grown to 700, it gives 706.
    const Paper roll = Paper::Roll(80, {2, 2, 2, 4}, 30);
    Band band(roll.ContentWidth());
    band.AppendPair("TOTAL R$", "10,00");
    Document document = SingleBand("Cupom", roll, band);
    // The band grows after it has gone into the first document, whose page must keep its length of
    // 30.
    band.GrowTo(700);
    document.Append(SingleBand("Outro", roll, band));

    const Pdf pdf(document);
    ASSERT_EQ(pdf.PageCount(), 2);
    EXPECT_NEAR(pdf.PageSize(1).width(), 80, 0.5);
    EXPECT_NEAR(pdf.PageSize(1).height(), 30, 0.5);
    EXPECT_NEAR(pdf.PageSize(2).height(), 706, 0.5);
    EXPECT_EQ(pdf.Text(), "TOTAL R$ 10,00\nTOTAL R$ 10,00");
}

TEST(Paginator, RefusesPagesWithNoRoomInsteadOfLoopingForEver)
{
    Paginator pages;
    // The header is drawn anew on each page, so a band that does not fit beneath it would not fit
    // on the next page either. Add has to throw instead of opening pages without end.
    pages.header = [](Band& band, PageNumber) { band.GrowTo(290); };
    EXPECT_THROW(pages.Add(pages.NewBand(10)), Erro);
}

TEST(Labels, FillRowsThenSheets)
{
    // Labels are numbered from 0 and run across before going down. Fourteen fill the first sheet,
    // E0 to E13, so the fifteenth stands alone on the second.
    const Pdf pdf(Labels("Etiquetas", {}, 15, [](Band& label, int i) { label.AppendText(QString("E%1").arg(i)); }));
    EXPECT_TRUE(pdf.Text(1).startsWith("E0 E1\nE2 E3"));
    EXPECT_EQ(pdf.Text(2), "E14");
}

} // namespace
} // namespace velvora::report
