#include "ecf/drivers/naofiscal/leiaute.h"

#include <gtest/gtest.h>

#include <QByteArrayList>

namespace velvora::ecf {
namespace {

TEST(MascaraDoItem, FillsOneLetterAtATimeFromEitherEnd)
{
    QByteArray linha = PreencheMascara("III CCC", "III CCC", 'I', "7", false);
    EXPECT_EQ(linha, "7   CCC");
    linha = PreencheMascara(linha, "III CCC", 'C', "12345", false);
    EXPECT_EQ(linha, "7   123");
    EXPECT_EQ(PreencheMascara("III CCC", "III CCC", 'C', "12345", true), "III 345");
    EXPECT_EQ(PreencheMascara("III CCC", "III CCC", 'C', "9", true), "III   9");
    EXPECT_EQ(PreencheMascara("III CCC", "III CCC", 'I', "", false), "    CCC");
    EXPECT_EQ(PreencheMascara("II", "II  XX", 'X', "ab", false), "II  ab") << "a short line gives blanks";
}

TEST(Leiaute, JustifiesFromMarginToMargin)
{
    const Leiaute l{48};
    const QByteArray total = l.Justificado("TOTAL  R$|12,50");
    EXPECT_EQ(total.size(), 48);
    EXPECT_TRUE(total.startsWith("TOTAL  R$ "));
    EXPECT_TRUE(total.endsWith(" 12,50"));

    // Three separators and ten blanks to share: the rightmost gaps take what is left over.
    EXPECT_EQ(Leiaute{18}.Justificado("ab|cd|ef|gh"), "ab   cd   ef    gh");
    EXPECT_EQ(Leiaute{10}.Justificado("|x|y"), "    x    y") << "a leading bar starts with a gap";
    EXPECT_EQ(Leiaute{6}.Justificado("sem barra"), "sem ba");
    EXPECT_EQ(Leiaute{6}.Justificado("  a|b  "), "a    b") << "trimmed before it is spread";
}

TEST(Leiaute, CentresLeftAlignsAndCuts)
{
    const Leiaute l{10};
    EXPECT_EQ(l.Centralizado("abc"), "   abc    ");
    EXPECT_EQ(l.Centralizado("abc", '-'), "---abc----");
    EXPECT_EQ(l.Centralizado("abcdefghijkl"), "abcdefghij");
    EXPECT_EQ(l.AEsquerda("ab"), "ab        ");
    EXPECT_EQ(l.Tracejada(), "----------");
    EXPECT_EQ(l.Fechamento(), "==========");
    EXPECT_EQ(l.Fatiado("abcdefghijklmnopqrstuvw"), QByteArrayList({"abcdefghij", "klmnopqrst", "uvw"}));
    EXPECT_EQ(l.Quebrado("ab\r\ncdefghijklm\n\nz\n"), QByteArrayList({"ab", "cdefghijkl", "m", "", "z"}));
}

TEST(Leiaute, ExpandedWidthHalvesToTheEvenNumber)
{
    EXPECT_EQ(ColunasExpandido(48, "\x0E"), 24);
    EXPECT_EQ(ColunasExpandido(57, "\x0E"), 28);
    EXPECT_EQ(ColunasExpandido(59, "\x0E"), 30);
    EXPECT_EQ(ColunasExpandido(48, {}), 48);
}

TEST(NotacaoDeComando, WritesEveryByteAndReadsNumbersAndText)
{
    EXPECT_EQ(NotacaoDeComando("\x1B@"), "#27,#64");
    EXPECT_EQ(NotacaoDeComando({}), "");
    EXPECT_EQ(NotacaoDeComando("\x1Bv\x96"), "#27,#118,#150");
    EXPECT_EQ(LerNotacaoDeComando(" #27,#64\t"), "\x1B@");
    EXPECT_EQ(LerNotacaoDeComando("#27,w"), "\x1Bw");
    EXPECT_EQ(LerNotacaoDeComando("#27,#150"), QByteArray("\x1B\x96"));
    EXPECT_EQ(LerNotacaoDeComando(""), QByteArray());
    EXPECT_EQ(LerNotacaoDeComando(NotacaoDeComando(QByteArray("\x1Bm\x00\xFF", 4))), QByteArray("\x1Bm\x00\xFF", 4));
}

} // namespace
} // namespace velvora::ecf
