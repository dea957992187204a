/*
 * Generates the text file with GeraArquivo in a temporary folder and compares its lines with fixed
 * expectations. The fixture fills the record lists of the component s, Gerar writes the file and
 * reads it back, and several tests skip the first two lines, records 10 and 11, to reach the ones
 * they set up. A run consumes the lists: they are empty after a successful file and after a record
 * that fails, but kept when the file name cannot be used. Two tests leave the component aside and
 * check that a line formed by FormarDireto equals the one from FormarRegistro.
 */
#include "sped/sintegra/sintegra.h"

#include "sped/sintegra/leiautes.h"

#include "base/arquivos.h"
#include "base/pagina_de_codigo.h"
#include "support/fixtures.h"

#include <QDir>

namespace velvora::sped::sintegra {
namespace {

using test::Contem;
using testing::ElementsAre;
using namespace Qt::StringLiterals;

// The punctuation has to be gone in the file: TotalsCountWhatWasWritten expects 11222333000181 and
// 110042490, the latter filled with blanks to 14.
const QString cnpj = "11.222.333/0001-81", cpf = "123.456.789-09", ie = "110.042.490";
// Different days let a record with several dates, such as the one in Registros85 that takes all
// five, show when two of them change places.
const QDate d1(2017, 3, 1), d2(2017, 3, 2), d3(2017, 3, 3), d4(2017, 3, 4), d5(2017, 3, 5);

/// Fields are typed between "|"; one that ends in "~N" is filled with blanks to N.
QString Digitada(const QString& campos)
{
    // A field without "~" has an empty second section, whose toInt is 0, so it keeps its own
    // length. leftJustified does not cut: "110042490~14" gives nine digits and five blanks, while
    // a text longer than N would lengthen the line and fail the comparison.
    QString linha;
    for (const QString& campo : campos.split('|'))
        linha += campo.section('~', 0, 0).leftJustified(campo.section('~', 1).toInt());
    return linha;
}

class Sintegra : public testing::Test {
protected:
    Sintegra()
    {
        s.FileName = pasta.Caminho("sintegra.txt");
        // The name holds a line break. Written as typed, it would split record 10 in two and shift
        // the tests that count lines from the top.
        s.Registro10 = {cnpj, ie, "Pão & Açúcar\r\nLtda", "São Paulo", "SP", "(11) 93333-4444", d1, d2, "3", "2", "1"};
        s.Registro11 = {"Rua A", "12", "Fundos", "Centro", "01001-000", "João", "(11) 3333-4444"};
    }

    // Data records follow records 10 and 11, and the totals, type 90, close the result. An
    // exception from GeraArquivo passes through to the caller, which the test of bad records
    // relies on. The lists must be filled again before a second call.
    QStringList Gerar()
    {
        s.GeraArquivo();
        QStringList linhas = Decodificar(LerArquivo(s.FileName)).split("\r\n");
        // The last record also ends in CR LF, so split leaves one empty string after it. Taking it
        // off makes the size and the indexes count records only.
        EXPECT_EQ(linhas.takeLast(), "");
        return linhas;
    }

    // Mostly small, differing numbers, so that a value written in the wrong field changes the
    // line. Lists set with "=" are replaced on a second call, while those filled through Add are
    // extended.
    void PreencherTudo()
    {
        s.Informa88SME = s.Informa88SMS = s.Informa88EAN = s.Informa88C = s.InformaSapiMG = true;
        s.Registros50 = {{cpf, "ISENTO", d1, "RJ", "1", "U", "1234567", "5.102", "P", Currency(1234.5), 2, 3, 4, -5,
                          Currency(7.5), "N"}};
        s.Registros51 = {{cnpj, ie, d1, "RJ", "U", "7", "5102", 1, 2, 3, 4, "N"}};
        s.Registros53 = {{cnpj, ie, d1, "RJ", "1", " U", "7", "5403", "T", 1, 2, 3, "N", "4"}};
        s.Registros54 = {{cnpj, "1", "U", "7", "5102", "010", 9, "P1", Currency(1.5), 2, 3, 4, 5, 6, 18},
                         {cnpj, "1", "U", "7", "5102", "010", 991, "FRETE"}};
        s.Registros55 = {{cnpj, ie, d1, "SP", "RJ", 1, 23, "G9", 4, d2, "32017", "CONV"}};
        // A vehicle belongs to the item with the same document, series, number and item number.
        // The second one names a number that no item has, and is left out of the file without an
        // error.
        s.Registros56 = {{cnpj, "1", "U", "7", "5102", "010", 9, "P1", "2", cpf, 5, "9BW-1"}, {.Numero = "sem 54"}};
        // The records 60A, 60D and 60I below repeat this day and serial number, blanks included. A
        // 60A that finds no 60M with the same pair makes GeraArquivo throw.
        s.Registros60M = {{d1, " EC1 ", 1, "2D", 2, 3, 4, 5, 6, 7}};
        s.Registros60A = {{d1, " EC1 ", "17,00", 1}};
        s.Registros60D = {{d1, " EC1 ", "P1", 1, 2, 3, "F", 4}};
        s.Registros60I = {{d1, " EC1 ", "2D", "8", 9, "P1", 1, 2, 3, "I", 4}};
        s.Registros60R = {{"32017", "P1", 1, 2, 3, "N"}};
        s.Registros61 = {{d1, "2", "D", "1", 1234567, 12, 1, 2, 3, 4, 5, 6}};
        s.Registros61R = {{"032017", "P1", 1, 2, 3, 4}};
        s.Registros70 = {{cnpj, ie, d1, "RJ", "8", "U", "2", "7", "1353", 1, 2, 3, 4, 5, "", "N"}};
        s.Registros71 = {{cnpj, ie, d1, "RJ", "8", "U", "2", "7", "MG", cpf, "ISENTO", d2, "1", "3", "9", 4}};
        s.Registros74.Add({d1, "P1", 1, 2, "1", "123", "IE", "SP"});
        s.Registros75.Add({d1, d2, "P1", "21069010", "  Café  ", "UN", 1, 2, 3, 4});
        // Repeats the code of the line above with the other fields empty; a code goes to the file
        // once.
        s.Registros75.Add({.Codigo = "P1"});
        s.Registros76 = {{cnpj, ie, 22, "U", "2", 123, "5307", trTerceiros, d1, "RJ", 1, 2, 3, 4, 5, 25, "N"}};
        s.Registros77 = {{cnpj, 22, "U", "2", 123, "5307", trRessarcimento, 9, "S1", 1, 2, 3, 4, 25, cpf, 77}};
        s.Registros85 = {{"12/3", d1, "1", "RE", d2, "BL", d3, "1", "249", d4, "7", d5, "55", "U"}};
        s.Registros86 = {{"RE", d1, cnpj, ie, "RJ", "7", d2, "1", "U", "P1", 1, 2, 3, "0"}};
        s.Registros88Ean.Add({eanIndefinido, 1234567, "Café", "UN", "96385074"});
        s.Registro88EC = {"Ana", cpf, "CRC", "1133", "a@b", 1};
        s.Registro88SF = {"Soft", cnpj, cpf, "1144", "c@d", 0};
        s.Registros88C = {{cnpj, "1", "U", "7", "5403", 9, "P1", 1, 2, 3, 4, 5, 6}};
        s.Registros88D = {{cnpj, ie, "RJ", "1", "U", "7", "P", d1, d2, "1", "MG", "2", "3", "ES", "4"}};
        s.Registros88E = {{cnpj, ie, "P1", "S2"}};
        s.Registros88T = {{cnpj, d1, "RJ", "1", "U", "7", "P", "2", cpf, "MG", "5", 3, "AAA1111", "SP", "BBB2222", "PR",
                           "CCC3333", "SC"}};
        s.Registros88SP02 = {{d1, "P1", "Café", "UN", 1, 2, 3, "1", cnpj, ie, "MG"}};
        s.Registros88SP03 = {
            {cnpj, ie, d1, "RJ", "1", "U", "7", "2102", "T", 1, 2, 3, 4, 5, 12, "N", "S", 18, d2, "M"}};
        s.Registros88STES = {{cnpj, d1, "P1", Currency(12.5), 2, 3}};
        s.Registros88STITNF = {{cnpj, "1", "U", "7", "2403", "010", 9, d1, "P1", 1, 2, 3, 4, 5, 12, 18, 6}};
    }

    // Declared before s, so the folder is built first and destroyed last.
    test::PastaTemporaria pasta;
    TVEVaSintegra s;
};

TEST_F(Sintegra, EveryRecordEqualsItsLayout)
{
    const QStringList esperado = LerLinhas(":/sped_sintegra_tests/completo.txt");
    PreencherTudo();
    const QStringList linhas = Gerar();
    // Stops here on a difference, since the loop below indexes both lists by the same position.
    ASSERT_EQ(linhas.size(), esperado.size());
    for (qsizetype i = 0; i < linhas.size(); ++i)
        EXPECT_EQ(linhas[i], Digitada(esperado[i]));

    // The second file must equal the first, so nothing from the first run may stay behind, not
    // even in the lists that Add extends.
    PreencherTudo();
    EXPECT_EQ(Gerar(), linhas);
}

TEST_F(Sintegra, TotalsCountWhatWasWritten)
{
    // With no data the file has records 10, 11 and this total, hence 99 followed by 00000003: the
    // total line counts itself.
    EXPECT_EQ(Gerar().mid(2), QStringList{Digitada("90|11222333000181|110042490~14|9900000003~95|1")});

    // Two 60R, one 61R and a vehicle without its item. The vehicle must be in neither the lines
    // nor the totals.
    s.Registros60R.resize(2);
    s.Registros61R.resize(1);
    s.Registros56.resize(1);
    // Records 10 and 11 and the three data lines take the first five places. Two lines of totals
    // remain: the first has 60 with 00000002 and 61 with 00000001, the second the grand total of 5
    // + 2 = 7.
    EXPECT_THAT(Gerar().mid(5), ElementsAre(Contem("     60000000026100000001   "), Contem("9900000007")));
}

TEST_F(Sintegra, PrinterDaysAreSortedAndKeepTheirOwnRecords)
{
    // Returns the order of the lines as pairs: the letter after "60" and the first letter of the
    // serial number, at index 11 after the type and an eight-digit date. It fills the lists on
    // each call because Gerar empties them.
    const auto ordem = [&](TVersaoValidador versao) {
        s.VersaoValidador = versao;
        // Added out of order: the later day comes first, and within d1 the CRZ 2 of A comes before
        // the CRZ 1 of C. Sorting by day and then CRZ gives C, A, B.
        s.Registros60M = {{d2, "B", 0, "2D"},
                          {.Emissao = d1, .NumSerie = "A", .ModeloDoc = "2D", .CRZ = 2},
                          {.Emissao = d1, .NumSerie = "C", .ModeloDoc = "2D", .CRZ = 1}};
        s.Registros60A = {{d2, "B"}, {d1, "A"}};
        QString siglas;
        for (const QString& linha : Gerar().mid(2, 5))
            siglas += QString(linha[2]) + linha[11] + ' ';
        return siglas;
    };
    // In this version each 60A comes right after the 60M of its own day and serial number.
    EXPECT_EQ(ordem(vv524), "MC MA AA MB AB ");
    // Here the 60M all come first, and the 60A follow in the order they were added, B before A.
    EXPECT_EQ(ordem(vv523), "MC MA MB AB AA ");
}

TEST_F(Sintegra, EachItemIsFollowedByAllItsVehiclesInTheirOrder)
{
    s.Registros54 = {
        {.Numero = "1", .NumeroItem = 1}, {.Numero = "1", .NumeroItem = 2}, {.Numero = "2", .NumeroItem = 1}};
    // The vehicles are listed in another order than the items. The last differs from the first
    // item only in its series, so it has no item and must not appear after B.
    s.Registros56 = {{.Numero = "2", .NumeroItem = 1, .Chassi = "C"},
                     {.Numero = "1", .NumeroItem = 1, .Chassi = "A"},
                     {.Numero = "1", .NumeroItem = 1, .Chassi = "B"},
                     {.Serie = "U", .Numero = "1", .NumeroItem = 1, .Chassi = "sem 54"}};
    QString ordem;
    // Three items and three vehicles make six lines. An item shows the last digits of its number
    // and item number, at indexes 26 and 36; a vehicle shows its chassis letter, which ends its
    // field at index 86.
    for (const QString& linha : Gerar().mid(2, 6))
        ordem +=
            linha.left(2) + (linha.startsWith("56") ? linha.mid(86, 1) : linha.mid(26, 1) + linha.mid(36, 1)) + ' ';
    EXPECT_EQ(ordem, "5411 56A 56B 5412 5421 56C ");
}

TEST_F(Sintegra, LongListsKeepTheirOrderAndProductsGoByTheirWholeCode)
{
    constexpr int itens = 40000; // many blocks of the list, the small ones and then the large
    // The reference is kept while thousands of records are added, so growing the list must not
    // move the ones already in it.
    const TRegistro54& primeiro = s.Registros54.push_back({.Numero = "0", .NumeroItem = 1});
    for (int i = 1; i < itens; ++i)
        s.Registros54.push_back({.Numero = QString::number(i), .NumeroItem = 1});
    EXPECT_EQ(primeiro.Numero, "0");
    s.Registros54.resize(itens / 3); // back across the blocks, and on again
    // The resize left 13333 records, numbered 0 to 13332. The next gets the current size as its
    // number, so number and index agree again up to 39999.
    while (s.Registros54.size() < size_t(itens))
        s.Registros54.push_back({.Numero = QString::number(s.Registros54.size()), .NumeroItem = 1});
    ASSERT_EQ(s.Registros54.size(), size_t(itens));
    int fora = 0;
    // Counts the mismatches, so that a broken list gives one failure and not thousands.
    for (int i = 0; i < itens; ++i)
        fora += s.Registros54[i].Numero != QString::number(i);
    EXPECT_EQ(fora, 0);
    for (TRegistro54& registro : s.Registros54) // a walk that may change the records
        registro.NumeroItem = 2;
    EXPECT_EQ(s.Registros54[itens - 1].NumeroItem, 2);
    // Codes that are prefixes of each other, differ only at the end or mix digits and letters,
    // with "1000" added twice.
    for (const char* codigo : {"10001", "1000", "10000", "2", "100", "1000A", "ab", "a", "1000", "\u00e9", "1"})
        s.Registros75.Add({.Codigo = codigo});

    const QStringList linhas = Gerar();
    QStringList numeros, codigos;
    for (const QString& linha : linhas) {
        // The number field is six wide and starts at index 21; toInt drops its leading zeros so it
        // compares with the plain numbers.
        if (linha.startsWith("54"))
            numeros << QString::number(linha.mid(21, 6).toInt());
        else if (linha.startsWith("75"))
            codigos << linha.mid(18, 14).trimmed();
    }
    QStringList esperados;
    for (int i = 0; i < itens; ++i)
        esperados << QString::number(i);
    EXPECT_EQ(numeros, esperados);
    // Text order, not numeric: "10001" comes before "2", a prefix before the longer code, and the
    // repeated "1000" appears once.
    EXPECT_EQ(codigos, QStringList({"1", "100", "1000", "10000", "10001", "1000A", "2", "a", "ab", "\u00e9"}));
}

/// Texts held inside a record and texts too long or too odd for it: each comes back as it went in, compares as
/// the QString does, and the usual record's line, where it is formed directly, is the line of the long way.
TEST(TextoCurto, KeepsTheTextAndItsRecordsLineIsTheLongWays)
{
    // Lengths on both sides of 8, 16 and 24, plus punctuation, outer blanks, control characters
    // and letters outside ASCII. They must all differ, because the number of entries in the hash
    // is compared with the size of this array.
    const QString textos[] = {"",
                              "5",
                              "5102",
                              "5.102",
                              " 12 ",
                              "\u00a012\u00a0",
                              "(11) 3.4-5/6,7",
                              "1234567",
                              "12345678",
                              "123456789012345",
                              "1234567890123456",
                              "11.222.333/0001-81",
                              "12345678901234567890123",
                              "123456789012345678901234",
                              "Pão",
                              "ab\tc",
                              "a\r\nb",
                              "\u20ac5",
                              "\u00855",
                              "~\u007f"};
    QHash<TextoCurto<24>, QString> porTexto;
    for (const QString& texto : textos) {
        const TextoCurto<8> curto(texto);
        TextoCurto<24> longo(texto);
        EXPECT_EQ(curto.Texto(), texto);
        EXPECT_EQ(longo.Texto(), texto);
        EXPECT_EQ(curto.size(), texto.size());
        EXPECT_EQ(TextoCurto<24>(longo), longo);
        EXPECT_EQ(longo, texto);
        // Only the sign counts: "" is less than "5", and "5.102" is greater.
        EXPECT_EQ(longo <=> TextoCurto<24>(u"5"_s), QString::compare(texto, u"5"_s) <=> 0) << texto;
        // The key is a copy made before longo is moved from. The lookups at the end prove that it
        // kept its own text and that an equal text built later has the same hash.
        porTexto.insert(longo, texto);
        TextoCurto<24> movido(std::move(longo));
        EXPECT_EQ(movido.Texto(), texto);
        // A text that was moved from must be a usable, empty one.
        EXPECT_EQ(longo, TextoCurto<24>());

        // Each field alone, in each of its forms: zeros, cleaned, from the end, plain.
        int diretas = 0;
        // Fills a single field, given as a member pointer, and forms the line both ways.
        // FormarDireto may decline a record by returning false; then there is nothing to compare
        // and diretas stays as it is.
        const auto conferir = [&](auto campo, int item) {
            TRegistro54 registro{.NumeroItem = item};
            registro.*campo = texto;
            char direto[kLarguraDoRegistro];
            LinhaFixa linha;
            FormarRegistro<leiaute<TRegistro54>>(linha, registro);
            if (FormarDireto<leiaute<TRegistro54>>(direto, registro)) {
                // The buffer has no terminating zero, so the view needs the explicit width.
                EXPECT_EQ(QByteArrayView(direto, kLarguraDoRegistro), linha.Vista()) << texto;
                ++diretas;
            }
        };
        for (const int item : {1, 991}) {
            conferir(&TRegistro54::CPFCNPJ, item);
            conferir(&TRegistro54::Modelo, item);
            conferir(&TRegistro54::Serie, item);
            conferir(&TRegistro54::Numero, item);
            conferir(&TRegistro54::CFOP, item);
            conferir(&TRegistro54::CST, item);
            conferir(&TRegistro54::Codigo, item);
        }
        // Seven fields with two item numbers give 14 attempts. For a text held inside the record
        // at least one must be formed directly; otherwise the comparisons above could pass without
        // ever having run.
        if (TextoCurto<24>(texto).EhCurto()) {
            EXPECT_GT(diretas, 0) << texto;
        }
    }
    EXPECT_EQ(porTexto.size(), qsizetype(std::size(textos)));
    for (const QString& texto : textos)
        EXPECT_EQ(porTexto.value(TextoCurto<24>(texto)), texto);
}

/// Amounts, counts and dates on each side of the digits that a field takes at once, of the field's width and of a
/// half: where the usual record's line is formed directly, it is the line of the long way, and the usual values are.
TEST(FormarDireto, NumbersAndDatesAreTheLongWays)
{
    // Tells whether the record was formed directly, after checking that both lines are equal. A
    // false is no failure here; the callers decide for which values it is one.
    const auto direto = [&]<class R>(const R& registro) {
        char linhaDireta[kLarguraDoRegistro];
        LinhaFixa linha;
        FormarRegistro<leiaute<R>>(linha, registro);
        if (!FormarDireto<leiaute<R>>(linhaDireta, registro))
            return false;
        EXPECT_EQ(QByteArrayView(linhaDireta, kLarguraDoRegistro), linha.Vista());
        return true;
    };
    const int inteiros[] = {0,
                            1,
                            9,
                            10,
                            99,
                            100,
                            999,
                            1'000,
                            9'999,
                            10'000,
                            99'999,
                            100'000,
                            9'999'999,
                            10'000'000,
                            99'999'999,
                            100'000'000,
                            123'456'789,
                            999'999'999,
                            1'000'000'000,
                            2'147'483'647,
                            -1};
    for (const int numero : inteiros) {
        // A single "&" evaluates all three calls, so a record that declines does not keep the next
        // ones from being compared.
        const bool diretos =
            direto(TRegistro55{.Banco = numero, .Agencia = numero}) &
            direto(TRegistro60M{.NumOrdem = numero, .ModeloDoc = "2D", .CooInicial = numero, .CRZ = numero}) &
            direto(TRegistro76{.Modelo = numero, .Numero = numero, .Aliquota = numero});
        // From 0 to 99 all three records must take the direct way. Beyond that, or below zero, one
        // may decline, but a line it does form must still be right.
        EXPECT_TRUE(diretos || numero < 0 || numero >= 100) << numero;
    }
    // In ten-thousandths: halves, carries and the largest amounts of 4, 8, 11, 12 and 13 digits.
    const qint64 brutos[] = {0,
                             1,
                             49,
                             50,
                             149,
                             150,
                             99'949,
                             99'950,
                             999'949,
                             999'950,
                             9'999'950,
                             999'999'994'999,
                             999'999'995'000,
                             1'000'000'000'000,
                             99'999'999'995'000,
                             99'999'999'994'999,
                             999'999'999'994'999,
                             999'999'999'995'000,
                             -50,
                             -999'999'995'000,
                             std::numeric_limits<qint64>::max(),
                             std::numeric_limits<qint64>::min()};
    // A unit is 10000, so 49 and 50 are 0.0049 and 0.0050, either side of half a cent. The
    // smallest qint64 has no positive counterpart, so its sign cannot simply be turned.
    for (const qint64 bruto : brutos) {
        const Currency valor = Currency::DeBruto(bruto);
        const bool diretos =
            direto(TRegistro54{.Quantidade = valor, .Valor = valor, .BaseST = valor, .Aliquota = valor}) &
            direto(TRegistro50{.ValorContabil = valor, .Icms = valor, .Aliquota = valor});
        // The rate's four digits hold less than a hundred.
        EXPECT_TRUE(diretos || bruto < 0 || bruto >= 999'950) << bruto;
    }
    // The year of a null QDate is 0, so the null date falls among those that may decline, with the
    // years below 1 and above 9999.
    for (const QDate dia : {QDate(), QDate(1, 1, 1), QDate(999, 12, 31), QDate(2017, 3, 1), QDate(9999, 12, 31),
                            QDate(10'000, 1, 1), QDate(-1, 1, 1)})
        EXPECT_TRUE(direto(TRegistro76{.DataDocumento = dia}) || dia.year() < 1 || dia.year() > 9999) << dia.year();

    // The digits a field takes at once, against the standard library's.
    for (quint32 numero = 0; numero < 100'000'000; numero += numero < 100'000 ? 1 : 9'973) {
        // snprintf adds a terminating zero, hence nine characters; OitoDigitos is given room for
        // the eight digits alone.
        char oito[8], esperados[9];
        OitoDigitos(oito, numero);
        std::snprintf(esperados, sizeof esperados, "%08u", numero);
        ASSERT_EQ(QByteArrayView(oito, 8), QByteArrayView(esperados, 8));
        // Four digits are the second half of the eight: 42 is "00000042" and "0042".
        if (numero < 10'000) {
            char quatro[4];
            QuatroDigitos(quatro, numero);
            ASSERT_EQ(QByteArrayView(quatro, 4), QByteArrayView(esperados + 4, 4));
        }
    }
}

TEST_F(Sintegra, ABadRecordWritesNothingAndTheNextRunIsClean)
{
    // An existing file is put under the target name, to see whether a failed run touches it.
    const QByteArray anterior = "o arquivo anterior\r\n";
    pasta.Gravar("sintegra.txt", anterior);
    s.Registros54.resize(5000); // lines enough to reach the disk before the bad record is found
    s.Registros60A = {{d1, "EC1"}};
    EXPECT_EQ(test::MensagemLancada([&] { Gerar(); }),
              "Registro 60A sem registro 60M correspondente!\r01/03/2017 - EC1");
    // Fifteen digits in a field of fourteen push the line from 126 to 127 characters, which is
    // refused instead of cut.
    s.Registros50 = {{.CPFCNPJ = "112223330001810"}};
    EXPECT_THAT(test::MensagemLancada([&] { Gerar(); }), Contem("\rpossui 127 posições."));
    // Both failures leave the old content in place, and the folder listing shows that no partial
    // file stays beside it.
    EXPECT_EQ(LerArquivo(s.FileName), anterior);
    EXPECT_EQ(QDir(pasta.Caminho()).entryList(QDir::Files), QStringList{"sintegra.txt"});
    // Records 10, 11 and 90 only: the failed runs emptied the lists, so the bad records do not
    // come back.
    EXPECT_EQ(Gerar().size(), 3);
}

TEST_F(Sintegra, AnUnusableNameKeepsTheRecords)
{
    s.Registros50.resize(1);
    // A blank name and a folder that does not exist. The record is still there after each failure,
    // so a caller can correct the name and generate again.
    for (const QString& nome : {QString(" "), pasta.Caminho("nada/s.txt")}) {
        s.FileName = nome;
        EXPECT_THROW(s.GeraArquivo(), Erro);
        EXPECT_EQ(s.Registros50.size(), 1u);
    }
}

} // namespace
} // namespace velvora::sped::sintegra
