/*
 * Tests the fiscal file rules against small in-memory files, one sound file for each of four
 * layouts. Three are literals of pipe-delimited registers and the fourth, Sintegra, is built
 * column by column. The sound files must first pass Validar without a violation; each row of a
 * table then swaps one piece of text in a sound file and expects the named rule to be reported.
 * Since the registers of a file add up to each other, a changed amount in one calls for changes in
 * its totals, its counts and the rows that search for its text. The last tests compare two
 * assessments of one month, chain two months and probe the CFOP table.
 */
#include "support/regras_fiscais/regras_fiscais.h"

#include <gmock/gmock.h>

namespace velvora::test::regras {
namespace {

// A month in a few registers: an own NF-e of a taxed and an ST item, another cancelled, a supplier's note from another
// state with IPI, ST, freight, insurance and a discount spread over two items, a reduction with taxed, ST and exempt
// totalizers and the items of its taxed one, a freight bill without ICMS, and the assessments that they give.
const QByteArray icmsIpi =
    "|0000|017|0|01022024|29022024|LOJA EXEMPLO LTDA|11222333000181||SP|111111111111|3550308|||A|1|\r\n"
    "|0150|F1|FORNECEDOR DE MINAS|1058|22333444000106||0011111111|3106200||RUA A||||\r\n"
    "|C100|1|0||55|00|1|100|35240211222333000181550010000001001000000109|05022024|05022024|300,00|0|0,00|0,00|300,00|9|"
    "0,00|0,00|0,00|200,00|36,00|0,00|0,00|0,00|0,00|0,00|||\r\n"
    "|C190|000|5102|18,00|200,00|200,00|36,00|0,00|0,00|0,00|0,00||\r\n"
    "|C190|060|5405|0,00|100,00|0,00|0,00|0,00|0,00|0,00|0,00||\r\n"
    "|C100|1|0||55|02|1|101|35240211222333000181550010000001011000000106|||||||||||||||||||||\r\n"
    "|C100|0|1|F1|55|00|2|4321|31240222333444000106550020000043211000043215|03022024|05022024|353,00|1|10,00|0,00|"
    "300,00|0|18,00|5,00|0,00|300,00|36,00|150,00|15,00|25,00|3,14|14,44|||\r\n"
    "|C170|1|P1||10|UN|200,00|10,00|0|000|2102||200,00|12,00|24,00|0,00|0,00|0,00|0|49||200,00|10,00|20,00|50|190,00|"
    "1,65|||3,14|50|190,00|7,60|||14,44|||\r\n"
    "|C170|2|P2||5|UN|100,00|0,00|0|010|2403||100,00|12,00|12,00|150,00|18,00|15,00|0|49||100,00|5,00|5,00|70|0,00|"
    "0,00|||0,00|70|0,00|0,00|||0,00|||\r\n"
    "|C190|000|2102|12,00|225,00|200,00|24,00|0,00|0,00|0,00|20,00||\r\n"
    "|C190|010|2403|12,00|128,00|100,00|12,00|150,00|15,00|0,00|5,00||\r\n"
    "|C400|2D|ECF-IF|MODELO|FAB0001|1|\r\n"
    "|C405|10022024|1|101|500|10000,00|117,90|\r\n"
    "|C420|01T1800|100,00|01||\r\n"
    "|C425|P1|4|UN|60,00|0,00|0,00|\r\n"
    "|C425|P3|2|UN|40,00|0,00|0,00|\r\n"
    "|C420|F1|10,00|||\r\n"
    "|C420|I1|7,90|||\r\n"
    "|C490|000|5102|18,00|100,00|100,00|18,00||\r\n"
    "|C490|060|5405|0,00|10,00|0,00|0,00||\r\n"
    "|C490|040|5102|0,00|7,90|0,00|0,00||\r\n"
    "|D100|0|1|F1|57|00|1||123|31240222333444000106570010000001231000000121|05022024|05022024|0||150,00|0,00|1|"
    "150,00|0,00|0,00|150,00|||\r\n"
    "|D190|090|2353|0,00|150,00|0,00|0,00|0,00||\r\n"
    "|E100|01022024|29022024|\r\n"
    "|E110|54,00|0,00|0,00|0,00|36,00|0,00|0,00|0,00|0,00|18,00|0,00|18,00|0,00|0,00|\r\n"
    "|E116|000|18,00|10032024|1234|||||022024|\r\n"
    "|E200|SP|01022024|29022024|\r\n"
    "|E210|0|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|\r\n"
    "|E500|0|01022024|29022024|\r\n"
    "|E510|2102|49|225,00|200,00|20,00|\r\n"
    "|E510|2403|49|128,00|100,00|5,00|\r\n"
    "|E520|0,00|0,00|25,00|0,00|0,00|25,00|0,00|\r\n"
    "|1001|0|\r\n"
    "|1010|N|N|S|N|N|N|N|N|N|\r\n"
    "|1300|P9|10022024|1000,000|0,000|1000,000|60,000|940,000|0,000|0,000|940,000|\r\n"
    "|1310|1|1000,000|0,000|1000,000|60,000|940,000|0,000|0,000|940,000|\r\n"
    "|1320|01||||||1100,000|1050,000|0,000|50,000|\r\n"
    "|1320|02||||||510,000|500,000|0,000|10,000|\r\n"
    "|1300|P9|11022024|940,000|0,000|940,000|20,000|920,000|0,000|0,000|920,000|\r\n"
    "|1310|1|940,000|0,000|940,000|20,000|920,000|0,000|0,000|920,000|\r\n"
    "|1320|01||||||1125,000|1100,000|5,000|20,000|\r\n"
    "|1320|02||||||510,000|510,000|0,000|0,000|\r\n"
    "|1350|SERIE1|FABRICANTE|MODELO|1|\r\n"
    "|1370|01|P9|1|\r\n"
    "|1370|02|P9|1|\r\n";

// The same sale and purchase under the non-cumulative regime, with a reduction's items consolidated.
const QByteArray contribuicoes =
    "|0000|006|0|||01022024|29022024|LOJA EXEMPLO LTDA|11222333000181|SP|3550308||00|2|\r\n"
    "|0110|1|1|1||\r\n"
    "|C100|1|0||55|00|1|100|35240211222333000181550010000001001000000109|05022024|05022024|300,00|0|0,00|0,00|300,00|9|"
    "0,00|0,00|0,00|200,00|36,00|0,00|0,00|0,00|3,30|15,20|||\r\n"
    "|C170|1|P1||10|UN|200,00|0,00|0|000|5102||||||||||||||01|200,00|1,65|||3,30|01|200,00|7,60|||15,20||\r\n"
    "|C170|2|P2||5|UN|100,00|0,00|0|060|5405||||||||||||||04|0,00|0,00|||0,00|04|0,00|0,00|||0,00||\r\n"
    "|C100|0|1|F1|55|00|2|4321|31240222333444000106550020000043211000043215|03022024|05022024|353,00|1|10,00|0,00|"
    "300,00|0|18,00|5,00|0,00|300,00|36,00|150,00|15,00|25,00|3,14|14,44|||\r\n"
    "|C170|1|P1||10|UN|200,00|10,00|0|000|2102||||||||||||||50|190,00|1,65|||3,14|50|190,00|7,60|||14,44||\r\n"
    "|C490|01022024|29022024|2D|\r\n"
    "|C491|P1|01|5102|100,00|100,00|1,65|||1,65||\r\n"
    "|C495|P1|01|5102|100,00|100,00|7,60|||7,60||\r\n"
    "|M001|0|\r\n"
    "|M200|4,95|0,00|0,00|4,95|0,00|0,00|4,95|0,00|0,00|0,00|0,00|4,95|\r\n"
    "|M210|01|300,00|300,00|0,00|0,00|300,00|1,6500|||4,95|0,00|0,00|0,00|0,00|4,95|\r\n"
    "|M600|22,80|0,00|0,00|22,80|0,00|0,00|22,80|0,00|0,00|0,00|0,00|22,80|\r\n"
    "|M610|01|300,00|300,00|0,00|0,00|300,00|7,6000|||22,80|0,00|0,00|0,00|0,00|22,80|\r\n";

// The same sale and its cancelled sibling, and the freight bill with its ICMS.
const QByteArray sef2 = "|0400|5102|SAIDA DE MERCADORIAS|SP10|\r\n"
                        "|E020|1|0||55|00|1|100|35240211222333000181550010000001001000000109|05022024|05022024|5102|"
                        "SP10|0|0|300,00|0,00|200,00|36,00|0,00|0,00|0,00|0,00|0,00|100,00|0,00|0,00|0,00|0,00||\r\n"
                        "|E025|200,00|0,00|5102|200,00|18,00|36,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0||\r\n"
                        "|E025|100,00|0,00|5405|0,00|0,00|0,00|0,00|0,00|0,00|100,00|0,00|0,00|0,00|0,00|0||\r\n"
                        "|E020|1|0||55|90|1|101|35240211222333000181550010000001011000000106|05022024|05022024|5102|"
                        "SP10|0|0|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00||\r\n"
                        "|E120|0|1|F1|3106200|57|00|1||123|31240222333444000106570010000001231000000121|05022024|"
                        "05022024|EA10|0|0|150,00|2353|150,00|12,00|18,00|0,00|0,00|0,00||\r\n";

// Builds one fixed-width record from pairs of a starting column and its text. Columns count from
// 1, as in the layout, so {31, ...} writes from index 30. Columns that no pair covers stay blank,
// and where two pairs overlap the later one wins.
QByteArray Colunas(const std::vector<std::pair<int, QByteArray>>& campos)
{
    // The record is 126 columns wide before its line end. A text that ran past the last column
    // would lengthen the line instead of being cut, so the widths in each pair have to be counted
    // by hand.
    QByteArray linha(126, ' ');
    for (const auto& [posicao, texto] : campos)
        linha.replace(posicao - 1, texto.size(), texto);
    return linha + "\r\n";
}

// Writes an amount as digits without a decimal comma, filled with zeros on the left: Valor(22500,
// 13), which is 225,00, gives 0000000022500.
QByteArray Valor(qint64 centavos, int largura)
{
    // rightJustified does not cut a number wider than largura, so one that doesn't fit would push
    // all later fields to the right. A zero over a doubled width, such as Valor(0, 26), fills two
    // neighbouring fields of 13 at once.
    return QByteArray::number(centavos).rightJustified(largura, '0');
}

// The supplier's note of the EFD above, by CFOP (50 with its IPI in 51 and ST in 53), and its items with the freight
// (991) and insurance (992) of each CFOP; then an own sale, its cancelled sibling and a freight bill (70), and the
// totals (90).
QByteArray Sintegra()
{
    // The note's identity in 11 columns: model 55, series 2 padded to three, and the number in six
    // digits. r50 and r54 share it so that their lines refer to the same note; r51 spells out the
    // series and number itself because its record has no model.
    const QByteArray fornecedor = "22333444000106", nota = "552  004321";
    // One line per CFOP of the note. What the total has beyond the ICMS base goes to the last
    // amount: for 2102, 225,00 less 200,00 leaves 25,00, and the amount before it stays zero. The
    // rate is fixed at 12%, which agrees with 24,00 on 200,00 and 12,00 on 100,00.
    const auto r50 = [&](const QByteArray& cfop, qint64 total, qint64 base, qint64 icms) {
        // The first text ends at column 26 and leaves 27 to 30 blank. The second starts at 31 and
        // fills the line exactly to 126, where N stands for a note that is not cancelled.
        return Colunas({{1, "50" + fornecedor + "0011111111"},
                        {31, "20240205MG" + nota + cfop + "T" + Valor(total, 13) + Valor(base, 13) + Valor(icms, 13) +
                                 Valor(0, 13) + Valor(total - base, 13) + "1200N"}});
    };
    // The IPI of one CFOP. Without a model, the CFOP starts two columns earlier than in r50, at 50
    // instead of 52.
    const auto r51 = [&](const QByteArray& cfop, qint64 total, qint64 ipi) {
        // The amounts end at column 105, so the N of column 126 needs a pair of its own and the
        // columns between them stay blank.
        return Colunas({{1, "51" + fornecedor + "0011111111"},
                        {31, "20240205MG2  004321" + cfop + Valor(total, 13) + Valor(ipi, 13) + Valor(0, 26)},
                        {126, "N"}});
    };
    // One item line. Numbers above 990 are not goods but the freight and insurance of a CFOP, so
    // their product code is 14 blanks; a real item gets P and its number, padded to the same 14
    // columns to keep the amounts at column 52.
    const auto r54 = [&](const QByteArray& cfop, const QByteArray& cst, int item, qint64 valor, qint64 desconto,
                         qint64 base, qint64 ipi) {
        return Colunas(
            {{1, "54" + fornecedor + nota + cfop + cst + Valor(item, 3)},
             {38, item > 990 ? QByteArray(14, ' ') : QByteArray("P" + QByteArray::number(item)).leftJustified(14)},
             {52, Valor(1000, 11) + Valor(valor, 12) + Valor(desconto, 12) + Valor(base, 12) +
                      Valor(cst == "010" ? 15000 : 0, 12) + Valor(ipi, 12) + "1200"}});
    };
    // The lines add up by CFOP. For 2102 the items give 200,00 - 10,00 + 20,00 of IPI + 12,00 of
    // freight + 3,00 of insurance = 225,00, the total of its 50. For 2403 they give 100,00 + 5,00
    // + 6,00 + 2,00 = 113,00, and the 15,00 of ST in the 53 make it 128,00. The first 90 counts
    // four lines of type 50, two of 51, one of 53, seven of 54 and one of 70; those 15 and the two
    // 90 lines make the 17 of type 99. A line added or removed here must change both counts.
    return r50("2102", 22500, 20000, 2400) + r50("2403", 12800, 10000, 1200) + r51("2102", 22500, 2000) +
           r51("2403", 12800, 500) +
           Colunas({{1, "53" + fornecedor + "0011111111"},
                    {31, "20240205MG" + nota + "2403T" + Valor(15000, 13) + Valor(1500, 13) + Valor(0, 13) + "N"}}) +
           r54("2102", "000", 1, 20000, 1000, 20000, 2000) + r54("2403", "010", 2, 10000, 0, 10000, 500) +
           r54("2102", "000", 991, 1200, 0, 0, 0) + r54("2102", "000", 992, 300, 0, 0, 0) +
           r54("2403", "010", 991, 600, 0, 0, 0) + r54("2403", "010", 992, 200, 0, 0, 0) +
           Colunas({{1, "5011222333000181111111111111"},
                    {31, "20240205SP551  0001005102P"},
                    {57, Valor(20000, 13) + Valor(20000, 13) + Valor(3600, 13) + Valor(0, 26) + "1800N"}}) +
           Colunas({{1, "5011222333000181111111111111"},
                    {31, "20240205SP551  0001015102P"},
                    {57, Valor(0, 13) + Valor(0, 13) + Valor(0, 13) + Valor(0, 13) + Valor(0, 13) + "0000S"}}) +
           Colunas({{1, "70" + fornecedor + "0011111111"},
                    {31, "20240205MG571  0001232353" + Valor(15000, 13) + Valor(15000, 14) + Valor(1800, 14) +
                             Valor(0, 14) + Valor(0, 14) + "2N"}}) +
           Colunas(
               {{1, "5411222333000181551  0001005102000001P1"},
                {52, Valor(1000, 11) + Valor(20000, 12) + Valor(0, 12) + Valor(20000, 12) + Valor(0, 24) + "1800"}}) +
           Colunas({{1, "9011222333000181111111111111"},
                    {31, "50000000045100000002530000000154000000077000000001"},
                    {126, "2"}}) +
           Colunas({{1, "9011222333000181111111111111"}, {31, "9900000017"}, {126, "2"}});
}

// One way to break a sound file: in the file of leiaute, de is replaced by para, and regra must
// then be reported. The pointers are not owned, and the table fills them with string literals.
// Rows that leave contexto out get the default one, under which the sound files pass.
struct Quebra {
    const char* regra;
    Leiaute leiaute;
    const char* de;
    const char* para;
    Contexto contexto = {};
};

// Gives the sound file of a layout, which the tests copy before they change it.
QByteArray Bom(Leiaute leiaute)
{
    switch (leiaute) {
    // The supplier's note totals 300,00 - 10,00 + 18,00 of freight + 5,00 of insurance + 25,00 of
    // IPI + 15,00 of ST = 353,00, split by C190 into 225,00 and 128,00. In E110 the debits are
    // 36,00 of the sale and 18,00 of the coupons, 54,00 in all; the credits are 24,00 + 12,00 =
    // 36,00, which leaves 18,00 to pay. On the first day the nozzles sell 50,000 and 10,000, the
    // 60,000 that leave the tank.
    case Leiaute::EfdIcmsIpi: return icmsIpi;
    // The contribution base is 200,00 of the sale and 100,00 of the coupons; the ST item, under
    // CST 04, adds nothing. PIS is 3,30 + 1,65 = 4,95 and COFINS 15,20 + 7,60 = 22,80, as M210 and
    // M610 say. The purchase is computed after its discount: 1,65% of 190,00 is 3,135, written as
    // 3,14.
    case Leiaute::EfdContribuicoes: return contribuicoes;
    // The two E025 lines, 200,00 and 100,00, make up the 300,00 of their E020. The cancelled
    // document keeps its key but has zeros for amounts, where the EFD leaves those fields empty.
    case Leiaute::Sef2: return sef2;
    case Leiaute::Sintegra: return Sintegra();
    }
    // Reached only by a value outside the four cases. The switch has no default, so a compiler
    // with that warning on can point out a new layout that lacks a file here.
    return {};
}

// The control for the test after it: a rule that already fired on a sound file would seem to catch
// its broken one whatever the change did.
TEST(RegrasFiscais, SoundFilesPass)
{
    // Comparing the report with an empty text, not just counting violations, prints each violation
    // when the test fails.
    for (Leiaute leiaute : {Leiaute::EfdIcmsIpi, Leiaute::EfdContribuicoes, Leiaute::Sef2, Leiaute::Sintegra})
        EXPECT_EQ(Relatar(Validar(leiaute, Bom(leiaute))).toStdString(), "") << int(leiaute);
}

// Each rule fails, with its name, on the sound file broken on purpose in the way that the rule exists to catch.
TEST(RegrasFiscais, EachRuleFailsOnAFileBrokenForIt)
{
    // For rows where the context makes the file wrong rather than its text: the sound files show
    // ICMS, such as the sale's 36,00, which the rule refuses once this flag is set.
    const Contexto simples{.simplesNacional = true};
    // A rule has several rows when it can be broken in several ways. In the first row C190 adds up
    // to 210,00 + 100,00 = 310,00 against a note of 300,00; in the second the freight drops to
    // 8,00, so the parts give 343,00 and not 353,00. The Sintegra rows swap texts of equal length,
    // blanks included, because a shorter or longer one would shift the columns after it and break
    // more than was meant.
    const std::vector<Quebra> quebras{
        {"C100_SOMA_C190", Leiaute::EfdIcmsIpi, "|5102|18,00|200,00|200,00|", "|5102|18,00|210,00|200,00|"},
        {"C100_TOTAL", Leiaute::EfdIcmsIpi, "|300,00|0|18,00|5,00|", "|300,00|0|8,00|5,00|"},
        {"C190_UNICO", Leiaute::EfdIcmsIpi, "|C190|060|5405|0,00|", "|C190|000|5102|18,00|"},
        {"C190_SOMA_C170", Leiaute::EfdIcmsIpi, "|200,00|12,00|24,00|", "|200,00|12,00|23,00|"},
        {"C100_CHAVE", Leiaute::EfdIcmsIpi, "|00|2|4321|", "|00||4321|"},
        {"C100_SEM_VALORES", Leiaute::EfdIcmsIpi, "1000000106||", "1000000106|05022024|"},
        {"C100_SEM_VALORES", Leiaute::EfdIcmsIpi, "|C100|0|1|F1|55|00|2|",
         "|C190|000|5102|18,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00||\r\n|C100|0|1|F1|55|00|2|"},
        {"C100_SEM_VALORES", Leiaute::EfdIcmsIpi, "|C100|1|0||55|02|1|101|", "|C100|1|0|C9|55|02|1|101|"},
        {"C100_MODELO", Leiaute::EfdIcmsIpi, "|C100|1|0||55|00|1|100|", "|C100|1|0||57|00|1|100|"},
        {"D100_SOMA_D190", Leiaute::EfdIcmsIpi, "|D190|090|2353|0,00|150,00|", "|D190|090|2353|0,00|140,00|"},
        {"D100_SOMA_D190", Leiaute::EfdIcmsIpi, "|D190|090|2353|0,00|150,00|0,00|0,00|0,00||\r\n", ""},
        {"C490_TOTALIZADORES", Leiaute::EfdIcmsIpi, "|C490|060|5405|0,00|10,00|0,00|0,00||\r\n", ""},
        {"C425_SOMA_C420", Leiaute::EfdIcmsIpi, "|C425|P3|2|UN|40,00|", "|C425|P3|2|UN|41,00|"},
        {"E110_DEBITOS", Leiaute::EfdIcmsIpi, "|100,00|100,00|18,00||", "|100,00|100,00|18,10||"},
        {"E110_CREDITOS", Leiaute::EfdIcmsIpi, "|0,00|36,00|0,00|0,00|0,00|0,00|18,00|",
         "|0,00|35,00|0,00|0,00|0,00|0,00|18,00|"},
        {"E110_SALDO", Leiaute::EfdIcmsIpi, "|18,00|0,00|18,00|0,00|0,00|", "|18,00|0,00|17,00|1,00|0,00|"},
        {"E110_AJUSTES", Leiaute::EfdIcmsIpi, "|E116|", "|E111|SP020001|CREDITO PRESUMIDO|5,00|\r\n|E116|"},
        {"E210_ST", Leiaute::EfdIcmsIpi, "|E210|0|0,00|0,00|0,00|0,00|0,00|0,00|",
         "|E210|1|0,00|0,00|0,00|0,00|0,00|5,00|"},
        {"E210_ST", Leiaute::EfdIcmsIpi, "|C190|060|5405|0,00|100,00|0,00|0,00|0,00|0,00|",
         "|C190|010|5401|0,00|100,00|0,00|0,00|0,00|0,00|\r\n|C190|010|6401|0,00|0,00|0,00|0,00|0,00|1,00|"},
        {"E210_SALDO", Leiaute::EfdIcmsIpi, "|0,00|0,00|0,00|0,00|0,00|\r\n|E500|",
         "|0,00|0,00|1,00|0,00|0,00|\r\n|E500|"},
        {"E520_E510", Leiaute::EfdIcmsIpi, "|E520|0,00|0,00|25,00|", "|E520|0,00|0,00|20,00|"},
        {"SIMPLES_SEM_ICMS", Leiaute::EfdIcmsIpi, "", "", simples},
        {"CST60_SEM_ST", Leiaute::EfdIcmsIpi, "|060|5405|0,00|100,00|0,00|0,00|0,00|0,00|",
         "|060|5405|0,00|100,00|0,00|0,00|10,00|1,80|"},
        {"CFOP_TABELA", Leiaute::EfdIcmsIpi, "|010|2403|", "|010|2405|"},
        {"1310_SOMA_1320", Leiaute::EfdIcmsIpi, "|1320|02||||||510,000|500,000|0,000|10,000|\r\n", ""},
        {"1320_ENCERRANTES", Leiaute::EfdIcmsIpi, "|1125,000|1100,000|5,000|20,000|",
         "|1125,000|1100,000|0,000|20,000|"},
        {"1320_BOMBA", Leiaute::EfdIcmsIpi, "|1370|02|P9|1|\r\n", ""},
        {"1320_BOMBA", Leiaute::EfdIcmsIpi, "|1370|02|P9|1|", "|1370|02|P9|2|"},
        {"1320_ENCADEADO", Leiaute::EfdIcmsIpi, "|1320|02||||||510,000|510,000|0,000|0,000|",
         "|1320|02||||||515,000|515,000|0,000|0,000|"},
        {"CFOP_SENTIDO", Leiaute::EfdIcmsIpi, "|C190|000|5102|18,00|200,00|", "|C190|000|1102|18,00|200,00|"},
        {"PIS_COFINS_BASE_ALIQUOTA", Leiaute::EfdIcmsIpi, "|1,65|||3,14|", "|1,65|||4,13|"},
        {"PIS_COFINS_BASE_ALIQUOTA", Leiaute::EfdContribuicoes, "|100,00|100,00|1,65|||1,65||",
         "|100,00|100,00|1,65|||1,60||"},
        {"PIS_COFINS_BASE_ALIQUOTA", Leiaute::EfdContribuicoes, "|50|190,00|1,65|||3,14|", "|99|0,00|0,00|||3,14|"},
        {"BLOCO_M", Leiaute::EfdContribuicoes, "|M200|4,95|", "|M205|4,95|"},
        {"M200_M210", Leiaute::EfdContribuicoes, "|M200|4,95|", "|M200|5,00|"},
        {"M600_M610", Leiaute::EfdContribuicoes, "|0,00|0,00|22,80|\r\n|M610|", "|0,00|0,00|20,00|\r\n|M610|"},
        {"M210_BASES", Leiaute::EfdContribuicoes, "|M210|01|300,00|300,00|", "|M210|01|300,00|250,00|"},
        {"M610_BASES", Leiaute::EfdContribuicoes, "|M610|01|300,00|300,00|", "|M610|01|300,00|250,00|"},
        {"ALIQUOTAS_DO_REGIME", Leiaute::EfdContribuicoes, "|0110|1|", "|0110|2|"},
        {"C010_CRITERIO", Leiaute::EfdContribuicoes, "|C100|1|0||55|00|1|100|",
         "|C010|11222333000181|1|\r\n|C100|1|0||55|00|1|100|"},
        {"C010_CRITERIO", Leiaute::EfdContribuicoes, "|C490|", "|C010|11222333000181|2|\r\n|C490|"},
        {"CANCELADO_SEM_APURACAO", Leiaute::EfdContribuicoes, "|C100|1|0||55|00|1|100|", "|C100|1|0||55|02|1|100|"},
        {"A100_A170", Leiaute::EfdContribuicoes, "|M001|0|",
         "|A100|1|0||00|1||77||10022024|10022024|100,00|1|0,00|100,00|1,65|100,00|7,60|0,00|0,00|5,00|\r\n|M001|0|"},
        {"CADASTROS_USADOS", Leiaute::EfdContribuicoes, "|0110|1|1|1||\r\n",
         "|0110|1|1|1||\r\n|0200|P9|ITEM|||UN|00|||||18,00|\r\n"},
        {"CREDITO_SEM_VALOR", Leiaute::EfdContribuicoes, "|M200|4,95|",
         "|M100|102|0|0,00|0,0000|||0,00|0,00|0,00|0,00|0|0,00|0,00|\r\n|M200|4,95|"},
        {"CFOP_TABELA", Leiaute::EfdContribuicoes, "|01|5102|100,00|100,00|1,65|", "|01|5199|100,00|100,00|1,65|"},
        {"CFOP_SENTIDO", Leiaute::EfdContribuicoes, "|000|2102|", "|000|5102|"},
        {"SEF2_E020_E025", Leiaute::Sef2, "|E025|200,00|", "|E025|190,00|"},
        {"SEF2_CHAVE", Leiaute::Sef2, "|E020|1|0||55|00|1|", "|E020|1|0||01|00|1|"},
        {"SEF2_SEM_VALORES", Leiaute::Sef2, "SP10|0|0|0,00|0,00|", "SP10|0|0|5,00|0,00|"},
        {"SEF2_SEM_VALORES", Leiaute::Sef2, "|E020|1|0||55|90|", "|E020|1|0|C1|55|90|"},
        {"SEF2_COP", Leiaute::Sef2, "|5102|SP10|0|0|300,00|", "|5102|5102|0|0|300,00|"},
        {"SEF2_COP", Leiaute::Sef2, "|5102|SP10|0|0|300,00|", "|5102|EA10|0|0|300,00|"},
        {"SEF2_TRANSPORTE", Leiaute::Sef2, "|EA10|0|0|150,00|2353|150,00|", "|EA10|0|0|160,00|2353|150,00|"},
        {"SEF2_TRANSPORTE", Leiaute::Sef2, "|E020|1|0||55|00|1|100|", "|E020|1|0||57|00|1|100|"},
        {"CFOP_TABELA", Leiaute::Sef2, "|5405|", "|5406|"},
        {"CFOP_SENTIDO", Leiaute::Sef2, "|E020|1|", "|E020|0|"},
        {"SIMPLES_SEM_ICMS", Leiaute::Sef2, "", "", simples},
        {"SINTEGRA_50_54", Leiaute::Sintegra, "T00000000225000000000020000", "T00000000225000000000019000"},
        {"SINTEGRA_50_54", Leiaute::Sintegra, "T0000000012800", "T0000000013800"},
        {"SINTEGRA_51_54", Leiaute::Sintegra, "210200000000225000000000002000", "210200000000225000000000002500"},
        {"SINTEGRA_50_SEM_VALORES", Leiaute::Sintegra, "0001015102P0000000000000", "0001015102P0000000010000"},
        {"SINTEGRA_50_SEM_VALORES", Leiaute::Sintegra, "551  0001005102000001P1", "551  0001015102000001P1"},
        {"SINTEGRA_70", Leiaute::Sintegra, "23530000000015000", "23530000000016000"},
        {"SINTEGRA_70", Leiaute::Sintegra, "20240205MG571  000123", "20240205MG011  000123"},
        {"CFOP_TABELA", Leiaute::Sintegra, "0043212403010002", "0043212405010002"},
        {"SIMPLES_SEM_ICMS", Leiaute::Sintegra, "", "", simples},
        // A type miscounted, a type left out, the lines of the file miscounted.
        {"SINTEGRA_90", Leiaute::Sintegra, "5400000007", "5400000006"},
        {"SINTEGRA_90", Leiaute::Sintegra, "7000000001", "          "},
        {"SINTEGRA_90", Leiaute::Sintegra, "9900000017", "9900000016"},
        // A block of nothing that says it has data, and one that miscounts its lines.
        {"BLOCOS", Leiaute::EfdIcmsIpi, "|1001|0|", "|H001|0|\r\n|H990|2|\r\n|1001|0|"},
        {"BLOCOS", Leiaute::EfdIcmsIpi, "|1001|0|", "|H001|1|\r\n|H990|3|\r\n|1001|0|"},
        {"BLOCOS", Leiaute::EfdContribuicoes, "|M001|0|", "|F001|0|\r\n|F990|2|\r\n|M001|0|"},
        // A count that the file does not have, and a register that block 9 leaves out.
        {"BLOCO_9", Leiaute::EfdIcmsIpi, "|1001|0|", "|9001|0|\r\n|9900|C100|2|\r\n|9990|4|\r\n|9999|4|\r\n|1001|0|"},
        {"BLOCO_9", Leiaute::EfdContribuicoes, "|M001|0|", "|9001|0|\r\n|9990|3|\r\n|9999|3|\r\n|M001|0|"},
        {"BLOCO_9", Leiaute::Sef2, "|0400|", "|9001|0|\r\n|9900|E020|2|\r\n|9990|4|\r\n|9999|4|\r\n|0400|"},
    };
    // Holds the table to the rule list: each name that Regras gives for a layout needs a row with
    // that same layout, so a rule shared by several layouts needs one row in each. A new rule
    // without a row fails here by name.
    for (Leiaute leiaute : {Leiaute::EfdIcmsIpi, Leiaute::EfdContribuicoes, Leiaute::Sef2, Leiaute::Sintegra})
        for (const QString& regra : Regras(leiaute))
            EXPECT_TRUE(std::any_of(quebras.begin(), quebras.end(),
                                    [&](const Quebra& q) { return q.leiaute == leiaute && regra == q.regra; }))
                << "no broken file for " << regra.toStdString();
    // The opposite check: a row whose rule name is misspelled or belongs to another layout finds
    // no violation of that name and fails below.
    for (const Quebra& q : quebras) {
        QByteArray arquivo = Bom(q.leiaute);
        // Without this check, a row whose text had been edited out of the sound file would test an
        // unbroken file and blame the rule. ASSERT leaves the test at once, so later rows do not
        // run until the stale one is mended.
        ASSERT_TRUE(arquivo.contains(q.de)) << q.regra << ": " << q.de;
        // A row with an empty de leaves the file as it is and relies on its context. Otherwise
        // every occurrence is replaced, not just the first: "|E020|1|" turns both the sale and its
        // cancelled sibling into entries. A text meant for one register must be long enough to
        // match there alone.
        if (*q.de)
            arquivo.replace(q.de, q.para);
        const std::vector<Violacao> violacoes = Validar(q.leiaute, arquivo, q.contexto);
        // Asks only that the named rule be among the violations. Others may come with it, since
        // one changed amount can upset several sums; the full report is printed if the expected
        // one is absent.
        EXPECT_FALSE(Da(violacoes, q.regra).empty()) << q.regra << " " << q.para << "\n"
                                                     << Relatar(violacoes).toStdString();
    }
}

// Checks that CompararE110 is silent on equal assessments and, on unequal ones, names the field,
// both amounts and the line.
TEST(RegrasFiscais, TwoProfilesOfOneMonthGiveOneAssessment)
{
    // A file compared with itself is the control.
    EXPECT_TRUE(CompararE110(icmsIpi, icmsIpi).empty());
    QByteArray semCupons = icmsIpi;
    // 36,00 is the debit of the note alone, without the 18,00 of the coupons. Only this field of
    // the register changes and the balance is left as it was, which is why exactly one difference
    // is expected.
    semCupons.replace("|E110|54,00|", "|E110|36,00|");
    const std::vector<Violacao> diferencas = CompararE110(icmsIpi, semCupons);
    // Stops the test before the element access below if the list is empty.
    ASSERT_EQ(diferencas.size(), 1u) << Relatar(diferencas).toStdString();
    EXPECT_EQ(diferencas[0].regra, "E110_PERFIS");
    // The E110 is the 25th register of icmsIpi, so a register added or removed before it changes
    // the number expected here.
    EXPECT_EQ(diferencas[0].detalhe.toStdString(), "VL_TOT_DEBITOS: 54,00 no primeiro, 36,00 (linha 25) no segundo");
}

// What February carries forward is what March opens with: the ICMS and IPI balances, each state's ST, and each
// nozzle's totalizer.
TEST(RegrasFiscais, AMonthOpensWhereTheOneBeforeClosed)
{
    // Only the registers that carry something into the next month, not a whole file. Credits of
    // 40,00 against debits of 10,00 leave 30,00 of ICMS to carry forward; the ST of SP leaves
    // 5,00, the IPI 25,00, and the nozzle closes at 1120,000.
    const QByteArray fevereiro = "|E110|10,00|0,00|0,00|0,00|40,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|30,00|0,00|\r\n"
                                 "|E200|SP|01022024|29022024|\r\n"
                                 "|E210|1|0,00|5,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|5,00|0,00|\r\n"
                                 "|E520|0,00|0,00|25,00|0,00|0,00|25,00|0,00|\r\n"
                                 "|1320|01||||||1120,000|1100,000|0,000|20,000|\r\n";
    // Opens with those same figures: 30,00 of ICMS, which cuts the debits of 50,00 to 20,00 to
    // pay, then 5,00 of ST for SP, 25,00 of IPI and the nozzle at 1120,000.
    const QByteArray marco = "|E110|50,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|30,00|20,00|0,00|20,00|0,00|0,00|\r\n"
                             "|E200|SP|01032024|31032024|\r\n"
                             "|E210|0|5,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|5,00|0,00|\r\n"
                             "|E520|25,00|0,00|0,00|0,00|0,00|25,00|0,00|\r\n"
                             "|1320|01||||||1130,000|1120,000|0,000|10,000|\r\n";
    EXPECT_EQ(Relatar(CompararMeses(fevereiro, marco)).toStdString(), "");
    // The first and last rows still add up within March, so comparing the months is what shows
    // them wrong: with no opening credit the 50,00 of debits are all due, and 1130,000 - 1110,000
    // does give 20,000. The RJ row keeps the amounts but moves them to another state, so the 5,00
    // that SP carried has no opening to match.
    const std::vector<std::tuple<const char*, const char*, const char*>> quebras{
        {"SALDOS_ENCADEADOS", "|0,00|0,00|30,00|20,00|", "|0,00|0,00|0,00|50,00|"},
        {"SALDOS_ENCADEADOS", "|E210|0|5,00|", "|E210|0|0,00|"},
        {"SALDOS_ENCADEADOS", "|E200|SP|01032024|31032024|", "|E200|RJ|01032024|31032024|"},
        {"SALDOS_ENCADEADOS", "|E520|25,00|", "|E520|0,00|"},
        {"ENCERRANTES_ENCADEADOS", "|1130,000|1120,000|0,000|10,000|", "|1130,000|1110,000|0,000|20,000|"},
    };
    for (const auto& [regra, de, para] : quebras) {
        QByteArray quebrado = marco;
        // Keeps a row from passing an unchanged March to the comparison.
        ASSERT_TRUE(quebrado.contains(de)) << de;
        quebrado.replace(de, para);
        const std::vector<Violacao> violacoes = CompararMeses(fevereiro, quebrado);
        // As in the rule table, the expected name must be among the violations, and others may
        // appear beside it.
        EXPECT_FALSE(Da(violacoes, regra).empty()) << regra << " " << para << "\n" << Relatar(violacoes).toStdString();
    }
}

TEST(RegrasFiscais, TheTableKnowsTheOperationsInForce)
{
    // Codes from entries and exits, inside and outside the state, so that a gap in one group of
    // the table shows up.
    for (const char* existe : {"1102", "1403", "2102", "5102", "5405", "5656", "5929", "6108", "1202", "5202", "7949"})
        EXPECT_TRUE(CfopExiste(existe)) << existe;
    // Several sit beside real codes, so a test by range or first digit would let them through:
    // 5405 exists but 5404 and 1405 do not. The five characters of 2101x and the empty text check
    // that the whole code has to match.
    for (const char* inventado : {"1405", "5404", "2101x", "", "0000", "8102", "5107"})
        EXPECT_FALSE(CfopExiste(inventado)) << inventado;
}

} // namespace
} // namespace velvora::test::regras
