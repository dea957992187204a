/*
 * Inspects a PDF file by running command-line tools on it and parsing what they print. A Pdf holds
 * only a path, either to a file it saved in its own temporary folder or to one the caller names,
 * and each query starts its tool anew. Run is the common way to the Poppler tools: it records a
 * test failure on a nonzero exit and still returns the output, so queries go on with text that may
 * be empty.
 */
#include "support/pdf/pdf.h"

#include "base/arquivos.h"
#include "report/export.h"

#include <QRegularExpression>

namespace velvora::test {
namespace {

QString Run(const QString& tool, const QStringList& arguments)
{
    const Execucao run = Executar(tool, arguments);
    EXPECT_EQ(run.codigo, 0) << tool << ": " << run.erros.toStdString();
    return QString::fromUtf8(run.saida);
}

QStringList OnlyPage(int page)
{
    // Page 0 gives no options, which makes the tools take the whole document; page 3 gives "-f 3
    // -l 3".
    return page == 0 ? QStringList() : QStringList{"-f", QString::number(page), "-l", QString::number(page)};
}

struct Word {
    QString text;
    QRectF ink;
};

std::vector<Word> WordsOf(const QString& page)
{
    static const QRegularExpression pattern(R"re(xMin="(.+?)" yMin="(.+?)" xMax="(.+?)" yMax="(.+?)">(.*?)<)re");
    std::vector<Word> words;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(page)) {
        const auto number = [&](int group) { return match.captured(group).toDouble(); };
        const QRectF box(QPointF(number(1), number(2)), QPointF(number(3), number(4)));
        // The box holds the font's whole height, which neighbouring lines may share a little of.
        const double slack = std::min(box.width(), box.height()) * 0.2;
        // Coordinates are in points. A word of 30 x 10 loses 2 at the top and bottom and 0.2 at
        // each side, leaving 29.6 x 6. Since slack is at most a fifth of the height, at least 60%
        // of the height remains.
        words.push_back({match.captured(5), box.adjusted(0.2, slack, -0.2, -slack)});
    }
    return words;
}

} // namespace

// path_ is built from folder_, so folder_ must stay declared before it in the class.
Pdf::Pdf(const report::Document& document) : path_(folder_.Caminho("document.pdf"))
{
    report::SavePdf(document, path_);
    if (const QString kept = qEnvironmentVariable("VELVORA_PDF_DIR"); !kept.isEmpty())
        GravarArquivo(JuntarCaminho(CriarPasta(kept), NomeSeguro(document.title) + ".pdf"), LerArquivo(path_));
}

// The file is not copied, so it must outlive this object.
Pdf::Pdf(const QString& path) : path_(path) {}

int Pdf::PageCount() const
{
    // The leading newline ties the match to the start of a line. Without a match the count is 0.
    return QRegularExpression(R"(\nPages: +(\d+))").match(Run("pdfinfo", {path_})).captured(1).toInt();
}

QSizeF Pdf::PageSize(int page) const
{
    const auto points =
        QRegularExpression(R"(size: +([\d.]+) x ([\d.]+))").match(Run("pdfinfo", OnlyPage(page) << path_));
    return QSizeF(points.captured(1).toDouble(), points.captured(2).toDouble()) * 25.4 / 72;
}

namespace {

QString Lines(const QString& text)
{
    QStringList lines = text.split('\n');
    // Column spacing and blank lines are lost here, so tests can compare the words of a line but
    // not their positions.
    for (QString& line : lines)
        line = line.simplified();
    lines.removeAll("");
    return lines.join('\n');
}

} // namespace

QString Pdf::Text(int page) const
{
    return Lines(Run("pdftotext", OnlyPage(page) << "-layout" << path_ << "-"));
}

QString Pdf::TextAsDrawn(int page) const
{
    return Lines(Run("pdftotext", OnlyPage(page) << "-raw" << path_ << "-"));
}

QStringList Pdf::Codes(int page) const
{
    const QString picture = folder_.Caminho("page");
    // With -singlefile the picture is named "page.pgm", without a page number, which is the name
    // read below.
    Run("pdftoppm", OnlyPage(page) << "-r"
                                   << "300"
                                   << "-gray"
                                   << "-singlefile" << path_ << picture);
    // Not called through Run, because zbarimg exits with a nonzero code when it finds no symbol,
    // and a page without codes is a valid result.
    const Execucao found = Executar("zbarimg", {"--quiet", "--raw", "--nodbus", picture + ".pgm"});
    EXPECT_NE(found.codigo, -1) << "zbarimg did not run";
    return QString::fromUtf8(found.saida).split('\n', Qt::SkipEmptyParts);
}

QStringList Pdf::Collisions() const
{
    QStringList found;
    // Each piece after the split is one page, starting with its width and height attributes;
    // mid(1) drops the text before the first page. Cutting at the quotes puts the width in field 1
    // and the height in field 3.
    for (const QString& page : Run("pdftotext", {"-bbox", path_, "-"}).split("<page ").mid(1)) {
        const QRectF paper(0, 0, page.section('"', 1, 1).toDouble(), page.section('"', 3, 3).toDouble());
        const std::vector<Word> words = WordsOf(page);
        for (auto word = words.begin(); word != words.end(); ++word) {
            if (!paper.contains(word->ink))
                found << word->text + " leaves the paper";
            // Compares only with earlier words, so each overlapping pair is reported once and no
            // word is compared with itself.
            for (auto other = words.begin(); other != word; ++other) {
                if (word->ink.intersects(other->ink))
                    found << word->text + " covers " + other->text;
            }
        }
    }
    return found;
}

} // namespace velvora::test
