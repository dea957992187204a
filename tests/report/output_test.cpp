/*
 * One three-page document is sent through every way out: HTML, PDF file, printer and preview
 * window. What comes out is read back with xmllint or Pdf rather than compared byte by byte. The
 * window tests need a display whose window manager activates and exposes windows, since keys and
 * frame sizes depend on it.
 */
#include "report/export.h"
#include "report/listing.h"
#include "report/page_view.h"
#include "report/preview_window.h"
#include "report/printing.h"
#include "support/pdf/pdf.h"

#include <QFileDialog>
#include <QPageRanges>
#include <QPrinter>
#include <QTest>
#include <QTimer>

namespace velvora::report {
namespace {

using test::Contem;
using test::Pdf;

// The page count is part of the contract: tests look for "Página 2 de 3" and three svg elements,
// so a change to the 120 rows or the layout can break them. The markup characters in title and
// cells are there to test escaping.
Document ThreePages()
{
    QImage logo(60, 40, QImage::Format_RGB32);
    logo.fill(Qt::darkCyan);
    Listing listing({.title = "Peças <A&B>", .company = "Loja", .logo = logo});
    Table& table = listing.AddTable({Column::Integer("Código"), Column::Text("Descrição")});
    for (int i = 0; i < 120; ++i)
        table.Row({i, "<script> & cia"});
    return listing.Finish();
}

TEST(Export, HtmlIsWellFormedAndEscaped)
{
    // xmllint parses the input as XML, so one unescaped "<" or "&" spoils the result. The texts
    // are compared after parsing, and the logo must appear once on each of the three pages.
    const QString query =
        "concat(//title, '|', count(//svg), '|', count(//image), '|', count(//text[.='<script> & cia']))";
    const test::Execucao run = test::Executar("xmllint", {"--xpath", query, "-"}, ToHtml(ThreePages()));
    EXPECT_EQ(QString(run.saida).trimmed(), "Peças <A&B>|3|3|120") << run.erros.toStdString();
}

TEST(Export, FailsWithoutLeavingAFile)
{
    const test::PastaTemporaria folder;
    // The first call has a document without pages, the second a folder that does not exist. The
    // final check also fails if that folder was created on the way.
    for (const auto save : {SavePdf, SaveHtml}) {
        EXPECT_THROW(save({}, folder.Caminho("vazio")), Erro);
        EXPECT_THROW(save(ThreePages(), folder.Caminho("nao/existe")), Erro);
    }
    EXPECT_TRUE(QDir(folder.Caminho()).isEmpty());
}

TEST(Printing, PrintsTheChosenPagesAndCopiesAndNamesAMissingPrinter)
{
    const test::PastaTemporaria folder;
    QPrinter printer(QPrinter::HighResolution);
    // The .pdf suffix makes QPrinter write a PDF file instead of using a device. Page 2 printed
    // twice gives two pages, both still numbered within the whole document.
    printer.setOutputFileName(folder.Caminho("job.pdf"));
    printer.setPageRanges(QPageRanges::fromString("2"));
    printer.setCopyCount(2);
    PrintOn(printer, ThreePages());
    const Pdf pdf(folder.Caminho("job.pdf"));
    EXPECT_EQ(pdf.PageCount(), 2);
    EXPECT_EQ(pdf.Text().count("Página 2 de 3"), 2);

    const PrintOptions direct{.preview = false, .dialog = false, .printer = "Balcão 9"};
    EXPECT_EQ(test::MensagemLancada([&] { DesktopOutput().Print(ThreePages(), direct); }),
              "Impressora não encontrada: Balcão 9");
}

TEST(PreviewWindow, TurnsPagesZoomsSavesAndClosesByKeys)
{
    const Document document = ThreePages();
    const test::PastaTemporaria folder;
    PreviewWindow window(document, {}, nullptr, folder.Caminho());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    QTest::keyClick(&window, Qt::Key_End);
    EXPECT_EQ(window.view().page(), 3);
    QTest::keyClick(&window, Qt::Key_PageUp, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_Plus);
    EXPECT_EQ(window.view().page(), 2);
    EXPECT_GT(window.view().zoom(), 1);

    // It starts in the folder it was given, not in the one the program was started from.
    QString startedIn;
    // The save dialog runs its own event loop inside keyClick, so its answer must be queued
    // beforehand. The timer fires once that loop is running.
    QTimer::singleShot(0, [&] {
        auto* dialog = window.findChild<QFileDialog*>();
        startedIn = dialog->directory().absolutePath();
        dialog->findChild<QLineEdit*>()->setText("salvo");
        // QFileDialog makes accept protected; the call goes through QDialog, where it is public.
        static_cast<QDialog*>(dialog)->accept();
    });
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(startedIn, QDir(folder.Caminho()).absolutePath());
    EXPECT_THAT(Pdf(folder.Caminho("salvo.pdf")).Text(), Contem("Página 3 de 3"));

    // Closing the dialog may leave the window inactive, and F10 must reach it.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_F10);
    EXPECT_FALSE(window.isVisible());
}

TEST(PreviewWindow, OpensWholeWithinTheScreenWhereverItsParentIs)
{
    const Document document = ThreePages();
    QWidget parent;
    const QRect area = parent.screen()->availableGeometry();
    // The parent is put in two opposite corners of the screen, where a preview merely centred on
    // it would hang over the edge. The height check keeps a tiny window from passing.
    for (const QPoint corner : {area.topLeft(), area.bottomRight() - QPoint(300, 200)}) {
        parent.setGeometry({corner, QSize(300, 200)});
        parent.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
        PreviewWindow window(document, {}, &parent);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_TRUE(area.contains(window.frameGeometry()))
            << window.frameGeometry().width() << "x" << window.frameGeometry().height();
        EXPECT_GT(window.height(), area.height() / 2);
    }
}

} // namespace
} // namespace velvora::report
