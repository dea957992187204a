/*
 * Checks how register fields become the bytes of a SPED line, and how finished lines are buffered
 * and written to a file. The fixture holds one writer with the usual settings. Campos forms a
 * fresh line from any mix of values, so most tests change a setting and compare a whole line at
 * once. The later tests drive the writer itself, with its buffer, file name and failures, and the
 * last one checks the validators' tables.
 */
#include "base/arquivos.h"
#include "sped/linha.h"
#include "sped/validadores.h"
#include "support/fixtures.h"

namespace velvora::sped {
namespace {

using test::MensagemLancada;

// googletest builds a new fixture for each test, so a delimiter or picture changed in one test
// does not reach the next.
class Escritor : public testing::Test {
protected:
    // This body runs after geracao has been built from escritor. The settings made here, and those
    // that tests change later, still show in the lines, so they have to be read from the writer
    // when a line is formed.
    Escritor()
    {
        escritor.Delimitador = "|";
        escritor.CurMascara = "#0.00";
        escritor.TrimString = true;
    }

    // A left fold: Campos(a, b) becomes (linha << a) << b, so the fields are written in argument
    // order in a single statement.
    QByteArray Campos(const auto&... campos)
    {
        // The line is local, so its bytes are copied into a QByteArray before it goes out of
        // scope.
        Linha linha(geracao);
        return (linha << ... << campos).Bytes().toByteArray();
    }

    /// One statement of so many fields, `a` and `b` by turns.
    template <std::size_t... i>
    QByteArray Alternados(const auto& a, const auto& b, std::index_sequence<i...>)
    {
        // The index picks from the pair by parity: 0, 1, 2 gives a, b, a. std::tie holds
        // references, so the two values are not copied.
        return Campos(std::get<i % 2>(std::tie(a, b))...);
    }

    test::PastaTemporaria pasta;
    // Has to stay above geracao: members are initialised in the order of declaration, and geracao
    // is built from this one.
    TVEVaEscritorTXT escritor;
    Geracao geracao{escritor, {}, {}};
};

TEST_F(Escritor, TextsAreFilledCutAndTrimmed)
{
    // Zeros both fills and cuts: ABC to 2 leaves AB, 7 to 3 gives 007, and an empty text gives 000
    // unless Opcional leaves the field empty.
    EXPECT_EQ(Campos(Zeros(u"ABC", 2), Zeros(u"7", 3), Zeros(u"", 3), Opcional(Zeros(u"", 3))), "|AB|007|000|");
    // Numbers are cut at the end like texts, so 4567 in three places gives 456 and not 567.
    EXPECT_EQ(Campos(Zeros(7, 3), Zeros(4567, 3), 0, Opcional(0), -12), "|007|456|0||-12");
    // Blanks go from the end only. The bytes are those of Windows-1252, where the euro sign is
    // 0x80, and a character it does not have becomes a question mark.
    EXPECT_EQ(Campos("  AB \t", "Ação € 漢"), "|  AB|A\xE7\xE3o \x80 ?");
    EXPECT_EQ(Linha(geracao).RFill(u"AB CD", 7, '?').RFill(u"AB", 5).Bytes(), "|AB?CD??|AB");
    escritor.TrimString = false;
    EXPECT_EQ(Campos("AB "), "|AB ");
}

TEST_F(Escritor, NoValueShiftsTheFieldsOrSplitsTheLine)
{
    // A delimiter, CR or LF inside a value becomes one blank each, so CR LF leaves two. What turns
    // blank at the end is then trimmed. 1|2 to four places becomes 01 2, which shows that the
    // zeros are still added.
    EXPECT_EQ(Campos("A|B\r\nC|", Zeros(u"1|2", 4), QString("é|\r")), "|A B  C|01 2|\xE9");
    // Long texts are taken several characters at a time: each of these stands in another place of a group.
    EXPECT_EQ(Campos("abcdefg|ijklm\rop\nrstuvwx|"), "|abcdefg ijklm op rstuvwx");
    escritor.Delimitador = ";;";
    // A delimiter of two characters gives way to one blank as a whole; a single semicolon and the
    // bar are ordinary text now.
    EXPECT_EQ(Campos("A;;B;C|"), ";;A B;C|");
    // With no delimiter the fields run together, each of them from the line's first byte on.
    escritor.Delimitador = "";
    EXPECT_EQ(Campos("A|B"), "A|B");
    // The expected text is split in two literals because a hexadecimal escape takes in all the hex
    // digits after it, and 12 would be read as part of \xE9.
    EXPECT_EQ(Campos(Zeros(7, 3), "é", Opcional(0), 12), "007\xE9"
                                                         "12");
}

TEST_F(Escritor, ARegistersTextHasTheBytesOfTheSameQString)
{
    // Short and long, around the length that a register holds inside, with delimiters, blanks, line ends, letters
    // that are their own bytes and characters that are not, this last kind too first or last in texts of two or three.
    const QString textos[] = {"",
                              "7",
                              "KG",
                              "PÃO FRANCÊS",
                              "7891000100103",
                              "A|B",
                              "|",
                              "AB  ",
                              " ",
                              "A;;B;",
                              "ABCDEFGHIJKLMNOPQ",
                              "ABCDEFGHIJKLMNOPQRSTUV|",
                              "ABCDEFGHIJKLMNOPQRSTUV¦",
                              "ABCDEFGHIJKLMNOPQRSTUVW",
                              "ABCDEFGHIJKLMNOPQRSTUVW ",
                              "ABCDEFGHIJKLMNOPQRSTUVWX",
                              "ABCDEFGHIJKLMNOPQRSTUVWXY",
                              "ÀÉÎÕÜ ç ÿ ª º ° ¦ £ «»",
                              "A\r\nB",
                              "A\tB\t",
                              "Ação € 漢",
                              QString(u'\x85'),
                              "A\x7F",
                              "\tB",
                              "ÿĀ",
                              "¡¿",
                              "\u00A0Z",
                              "Z\u0085",
                              "AB€",
                              "ĠAB"};
    // Held inside exactly when each character is printable and one byte in the file, and the text fits.
    const auto dentro = [](const QString& texto) {
        // True for the empty text, as all_of is on an empty range. The euro sign fails: it is one
        // byte in the file, but its code, U+20AC, lies outside both ranges.
        return texto.size() <= TextoDoRegistro::capacidade && std::ranges::all_of(texto, [](QChar letra) {
                   return (letra >= u'\x20' && letra <= u'\x7E') || (letra >= u'\xA0' && letra <= u'\xFF');
               });
    };
    // The last delimiter is not ASCII but lies in the range a short text may hold, so it too has
    // to be found and blanked there.
    for (const char* delimitador : {"|", ";;", "", "¦"})
        for (const bool aparar : {true, false}) {
            escritor.Delimitador = delimitador;
            escritor.TrimString = aparar;
            for (const QString& texto : textos) {
                const TextoDoRegistro campo = texto;
                TextoDoRegistro copia = campo, movido = TextoDoRegistro(texto);
                EXPECT_EQ(campo, texto);
                // Assigned over a short text and over a long one, as a register's fields are filled again.
                TextoDoRegistro sobreCurto = "curto", sobreLongo = QString(30, 'L');
                sobreCurto = texto;
                sobreLongo = texto;
                EXPECT_TRUE(campo.EhCurto() == dentro(texto) && sobreCurto.EhCurto() == dentro(texto) &&
                            sobreLongo.EhCurto() == dentro(texto))
                    << texto;
                EXPECT_TRUE(sobreCurto.Texto() == texto && sobreLongo.Texto() == texto) << texto;
                EXPECT_TRUE(copia == campo && movido == campo && copia.size() == texto.size()) << texto;
                // Gives the move something other than the text that movido already holds, so a
                // move that did nothing would be noticed. copia is not read after it.
                copia = TextoDoRegistro("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
                movido = std::move(copia);
                EXPECT_EQ(movido, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
                // The field goes in twice, so a wrong length after the first would displace the
                // second.
                EXPECT_EQ(Campos(campo, campo), Campos(texto, texto)) << texto << " " << delimitador;
                // 2 cuts the longer texts, 13 is the exact length of the bar code in the list, and
                // 30 exceeds the longest text, so each is filled.
                for (const int tamanho : {2, 13, 30})
                    EXPECT_EQ(Campos(Zeros(campo, tamanho), Opcional(Zeros(campo, tamanho))),
                              Campos(Zeros(texto, tamanho), Opcional(Zeros(texto, tamanho))))
                        << texto << " " << delimitador << " " << tamanho;
            }
        }
}

TEST_F(Escritor, PicturesRoundToEvenAndFixedDecimalsAwayFromZero)
{
    // Halves go to the even digit: 0.125 gives 0,12 and 0.135 gives 0,14. The picture's two
    // decimals win over the 3 passed to Valor, and a negative amount that rounds to zero loses its
    // sign.
    EXPECT_EQ(Campos(Currency(1234.5), Valor(1234.5, 3), Valor(0.125), Valor(0.135), Valor(-0.001)),
              "|1234,50|1234,50|0,12|0,14|0,00");
    // Casas rounds halves away from zero. 2.675 has to give 2,68 although the nearest double lies
    // slightly below it.
    EXPECT_EQ(Campos(Casas(0.125, 2), Casas(2.675, 2), Casas(2.5, 0), Casas(-1.0, 3)), "|0,13|2,68|3|-1,000");
    EXPECT_EQ(Campos(Casas(0.1 + 0.2, 2), Casas(-1234567.8915, 3), Casas(9999999.9996, 3), Casas(1e7 + 0.5, 0)),
              "|0,30|-1234567,892|10000000,000|10000001");
    // 1.234567 becomes 1.2346 before the picture adds its fifth decimal. In the result the point
    // groups thousands and the comma marks decimals.
    EXPECT_EQ(Campos(ComMascara(1.234567, u"#0.00000"), ComMascara(1234.25, u"#,##0.0")), "|1,23460|1.234,2");
}

TEST_F(Escritor, AmountsKeepTheirSignTheirHalvesAndEveryDigit)
{
    // DeBruto takes ten-thousandths, so this is 922337203685477.5807, the largest amount that a
    // qint64 holds.
    const Currency maior = Currency::DeBruto(std::numeric_limits<qint64>::max());
    // The file's picture and the rates' own: halves to the even digit, and no "-0,00".
    EXPECT_EQ(Campos(Currency(-1234.565), Currency(-1234.575), Currency(-0.005), Currency(-0.015), Currency()),
              "|-1234,56|-1234,58|0,00|-0,02|0,00");
    // The same halves above zero, and on each side of the largest amount that is written where the line is formed.
    EXPECT_EQ(Campos(Currency(1234.565), Currency(1234.575), Currency(0.005), Currency(0.015),
                     Currency::DeBruto(9'999'999'999'999), Currency::DeBruto(10'000'000'000'000)),
              "|1234,56|1234,58|0,00|0,02|1000000000,00|1000000000,00");
    // Halves and carries on each side of the largest amount whose ten-thousandths take 32 bits.
    EXPECT_EQ(Campos(Currency::DeBruto(4'294'967'250), Currency::DeBruto(4'294'967'295),
                     Currency::DeBruto(4'294'967'296), Currency::DeBruto(4'294'967'350), Currency::DeBruto(999'950)),
              "|429496,72|429496,73|429496,73|429496,74|100,00");
    EXPECT_EQ(Campos(ComMascara(Currency(-18), u"#0.0000"), ComMascara(Currency(), u"#0.0000"),
                     ComMascara(Currency(0.0125), u"#0.000"), ComMascara(Currency(0.0135), u"#0.000")),
              "|-18,0000|0,0000|0,012|0,014");
    // A quantity is money first: four decimals, then the picture's.
    EXPECT_EQ(Campos(ComMascara(0.12345, u"#0.00000"), ComMascara(0.00149999, u"#0.000"), ComMascara(-2.5, u"#0")),
              "|0,12340|0,002|-2");
    // On each side of the largest quantity that is written where the line is formed.
    EXPECT_EQ(Campos(ComMascara(Currency::DeBruto(42'949'672'959'999), u"#0.000000"),
                     ComMascara(Currency::DeBruto(42'949'672'960'000), u"#0.00000")),
              "|4294967295,999900|4294967296,00000");
    EXPECT_EQ(Campos(maior, -maior, ComMascara(maior, u"#0.00000"), Casas(-maior, 1)),
              "|922337203685477,58|-922337203685477,58|922337203685477,58070|-922337203685477,6");
    // Unlike the pictures above, Casas takes -0.005 to -0,01; -0.0049 falls to zero and is written
    // without a sign.
    EXPECT_EQ(Campos(Casas(Currency(-0.0049), 2), Casas(-2.5, 0), Casas(Currency(-0.005), 2)), "|0,00|-3|-0,01");

    // Values on both sides of a change in the number of digits. The smallest qint64 is the hard
    // one, since its positive counterpart does not fit the type.
    EXPECT_EQ(Campos(9, 10, 99, 100, 999'999, 1'000'000, 999'999'999'999'999'999, 1'000'000'000'000'000'000,
                     std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min()),
              "|9|10|99|100|999999|1000000|999999999999999999|1000000000000000000|9223372036854775807|"
              "-9223372036854775808");
    EXPECT_EQ(Campos(999'999'999, 1'000'000'000, 4'294'967'295u, 4'294'967'296, quint16(65'535), -10),
              "|999999999|1000000000|4294967295|4294967296|65535|-10");

    escritor.CurMascara = "#";
    // With this picture the comma is left out: -1.5 to three decimals is -1,500 and is written
    // -1500. An optional -0.004 rounds to zero and leaves the field empty.
    EXPECT_EQ(Campos(Valor(-0.05), Valor(-1.5, 3), Opcional(Valor(-0.004)), Valor(maior, 4)),
              "|-005|-1500||9223372036854775807");
    // Opcional also drops the leading zeros, so 0.05 is 005 without it and 5 with it. With false
    // as second argument a zero is written, as 000.
    EXPECT_EQ(Campos(Currency(0.05), Opcional(Currency(0.05)), Opcional(Currency()), Opcional(Currency(), false)),
              "|005|5||000");
}

TEST_F(Escritor, ALongLineKeepsAllItsBytes)
{
    const QString longo(700, 'A');
    EXPECT_EQ(Campos(longo, Zeros(u"7", 500), Currency(1)),
              "|" + QByteArray(700, 'A') + "|" + QByteArray(499, '0') + "7|1,00");

    // One statement of more fields than the room made as it begins, each of the widest that go in where it is formed.
    const TextoDoRegistro curto(QString(TextoDoRegistro::capacidade, 'B'));
    // 999999999.9999, which rounds up to 1000000000,00 and gains a digit on the way.
    const Currency grande = Currency::DeBruto(9'999'999'999'999);
    constexpr int campos = 80;
    const QByteArray muitos = Alternados(curto, grande, std::make_index_sequence<campos>());
    QByteArray esperados;
    // Even places hold the text and odd ones the amount, the same parity as in Alternados.
    for (int i = 0; i < campos; ++i)
        esperados += i % 2 == 0 ? "|" + QByteArray(TextoDoRegistro::capacidade, 'B') : QByteArray("|1000000000,00");
    EXPECT_EQ(muitos, esperados);
}

TEST_F(Escritor, OptionalAndAbsentValuesAreEmpty)
{
    const std::optional<Currency> ausente, zero = 0;
    // Under this picture Opcional looks at the value before rounding: 0.001 is not zero and is
    // written as 0,00, while a true zero leaves the field empty.
    EXPECT_EQ(Campos(Opcional(Currency()), Opcional(Currency(), false), Opcional(Valor(0.001))), "||0,00|0,00");
    // An absent optional gives an empty field, one that holds zero gives 0,00.
    EXPECT_EQ(Campos(Valor(ausente), Valor(zero), Casas(ausente, 4), Opcional(Casas(0.0, 2))), "||0,00||");
    EXPECT_EQ(Campos(QDate(), QDate(2017, 2, 3), QDate(987, 6, 5)), "||03022017|05060987");
    // With false as last argument an empty date is written as 30 December 1899, day zero of OLE
    // Automation dates.
    EXPECT_EQ(Linha(geracao).LFill(QDate(), u"ddmmyyyy", false).LFill(QDate(2017, 2, 3), u"yyyymm").Bytes(),
              "|30121899|201702");
}

TEST_F(Escritor, WithoutAPictureTheCommaGoesAndNoDigitIsLost)
{
    escritor.CurMascara = "#";
    // The rate 12.5 is 12,50 without its comma, filled to six places: 001250.
    EXPECT_EQ(Campos(Aliquota(12.5), Valor(0.05), Opcional(Valor(0.05)), Opcional(Aliquota(0.001)), Valor(1.5, 3),
                     Valor(1234.5, 2, 2)),
              "|001250|005|5||1500|123450");
}

TEST_F(Escritor, AFullBufferIsAppendedToTheFile)
{
    escritor.NomeArquivo = pasta.Gravar("sped.txt", "antigo");
    // Takes away the old file as well as the lines held, which is why the text antigo is not found
    // in the file below.
    escritor.Reset();
    escritor.SetLinhasBuffer(3);

    // A line of blanks is refused with -1 and takes no position, so the next one gets index 0.
    EXPECT_EQ(escritor.Add(" \t"), -1);
    EXPECT_EQ(escritor.Add("|1"), 0);
    EXPECT_EQ(escritor.Add(" |é "), 1);
    // Two lines are below the limit of three and are still in memory.
    EXPECT_FALSE(QFile::exists(escritor.NomeArquivo));
    escritor.Add("|3");
    escritor.Add("|4");
    EXPECT_EQ(LerArquivo(escritor.NomeArquivo), "|1|\r\n|\xE9|\r\n|3|\r\n");
    EXPECT_EQ(escritor.Conteudo(), QStringList{"|4|"});

    // Writes the fourth line first; without this the reload would bring back three lines.
    escritor.WriteBuffer();
    escritor.LoadFromFile();
    EXPECT_EQ(escritor.Conteudo(), (QStringList{"|1|", "|é|", "|3|", "|4|"}));
}

TEST_F(Escritor, AFileKeptOpenFollowsItsName)
{
    escritor.ManterAberto(true);
    // A limit of one makes each Add write at once, so the files can be read while the writer still
    // holds them open.
    escritor.SetLinhasBuffer(1);
    escritor.NomeArquivo = pasta.Caminho("a.txt");
    escritor.Add("|1");
    escritor.Add("|2");
    escritor.NomeArquivo = pasta.Caminho("b.txt");
    escritor.Add("|3");
    EXPECT_EQ(LerArquivo(pasta.Caminho("a.txt")), "|1|\r\n|2|\r\n");
    EXPECT_EQ(LerArquivo(pasta.Caminho("b.txt")), "|3|\r\n");
    // Removed, the file starts anew, rather than its lines going on into the one removed.
    escritor.Reset();
    escritor.Add("|4");
    EXPECT_EQ(LerArquivo(pasta.Caminho("b.txt")), "|4|\r\n");
    // On Linux this device can be opened but refuses writes for lack of space, which makes the
    // write fail without filling a disk.
    escritor.NomeArquivo = "/dev/full";
    EXPECT_THROW(escritor.Add("|5"), ErroDeArquivo);
    EXPECT_EQ(escritor.Conteudo(), QStringList{"|5|"});
}

TEST_F(Escritor, AFailedFlushKeepsTheLines)
{
    escritor.SetLinhasBuffer(10);
    escritor.Add("|1");
    // WriteBuffer is called without a file name, and the line has to outlast this error and the
    // next one.
    EXPECT_EQ(MensagemLancada<EVEVaTXTClassErro>([&] { escritor.WriteBuffer(); }), "\"NomeArquivo\" não especificado");
    escritor.NomeArquivo = "/dev/full";
    EXPECT_THROW(escritor.WriteBuffer(), ErroDeArquivo);
    EXPECT_EQ(escritor.Conteudo(), QStringList{"|1|"});
}

TEST(Validadores, AcceptOnlyWhatTheTablesHold)
{
    // An empty CNPJ or CPF passes, an empty state does not.
    EXPECT_TRUE(SPEDCampoCNPJValido("") && SPEDCampoCPFValido("") && SPEDCampoUFValido("EX"));
    EXPECT_FALSE(SPEDCampoUFValido("") || SPEDCampoIEValido("", "SP"));
    EXPECT_TRUE(SPEDCodMunValido(5300108) && SPEDCodMunValido(9999999));
    EXPECT_FALSE(SPEDCodMunValido(0) || SPEDCodGenValido("7"));
    // The second code is judged by the first: 08 is good with 06 and refused with 29, and 00 the
    // other way round.
    EXPECT_TRUE(SPEDCodConsValido("06", "08") && SPEDCodConsValido("29", "00") && SPEDCodConsValido("29", "97"));
    EXPECT_FALSE(SPEDCodConsValido("06", "00") || SPEDCodConsValido("29", "08") || SPEDCodConsValido("21", "01"));
}

} // namespace
} // namespace velvora::sped
