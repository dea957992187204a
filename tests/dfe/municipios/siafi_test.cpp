/*
 * Converts between IBGE and SIAFI codes in both directions. CodIBGEToCodSiafi takes a number and
 * answers with text, while CodSiafiToCodIBGE reads text, answers "-1" where no municipality stands
 * and throws ErroDeConversao where the text is no whole number. The first three tests fix single
 * answers and the accepted ways of writing a number. The last one walks the positions 0 to 9999,
 * takes each answer back through the other function and compares the tallies with fixed figures.
 */
#include "base/erro.h"
#include "dfe/municipios/municipios.h"
#include "dfe/municipios/siafi.h"

#include <QMap>
#include <QSet>
#include <gtest/gtest.h>

#include <climits>

namespace velvora::municipios {
namespace {

TEST(Siafi, AnIbgeCodeGivesItsFourDigitsOrTheStatedFallback)
{
    // The width tells the two kinds of answer apart: a converted code is padded to four digits, so
    // 1100015 gives "0033", while 33 is handed back as "33". The pass-through ends at 9999. From
    // 10000 up, a code without a match gives an empty text.
    const std::pair<int, const char*> casos[] = {
        {1100015, "0033"},
        {1100106, "0001"},
        {1100205, "0003"},
        {1200013, "0643"},
        {2211001, "1219"},
        {3304557, "6001"},
        {3550308, "7107"},
        {4314902, "8801"},
        {5003157, "9997"},
        {5300108, "9701"},
        {5204557, "0031"},
        {5218052, "9557"},
        {5007554, "9806"},
        // below 10000 a code may already be a SIAFI code, and comes back as it is
        {33, "33"},
        {412, "412"},
        {0, "0"},
        {9999, "9999"},
        {-1, "-1"},
        {INT_MIN, "-2147483648"},
        // named municipalities without a SIAFI code, and codes of no municipality
        {25300, ""},
        {33800, ""},
        {530020, ""},
        {2200954, ""},
        {2605459, ""},
        {4314548, ""},
        {5003900, ""},
        {5104526, ""},
        {5104542, ""},
        {5218102, ""},
        {10000, ""},
        {1100014, ""},
        {1100016, ""},
        {1200012, ""},
        {5200049, ""},
        {5222303, ""},
        {5300107, ""},
        {5300109, ""},
        {INT_MAX, ""},
    };
    for (const auto& [codigo, siafi] : casos)
        EXPECT_EQ(CodIBGEToCodSiafi(codigo), siafi) << codigo;
}

TEST(Siafi, ASiafiTextIsReadAsAWholeNumberInAnyOfItsForms)
{
    // Leading spaces, zeros and a plus sign do not change the number, and "$", "x" or "0x" make it
    // hexadecimal: $25E5 is 9472 + 224 + 5 = 9701, the position of 5300108. A number outside the
    // positions is still a valid number and gives "-1" without an exception, up to both ends of
    // the signed 64-bit range.
    const std::pair<const char*, const char*> casos[] = {
        {"0001", "1100106"},
        {"1", "1100106"},
        {"000001", "1100106"},
        {"   1", "1100106"},
        {"+1", "1100106"},
        {"$1", "1100106"},
        {"x1", "1100106"},
        {"X1", "1100106"},
        {"0x1", "1100106"},
        {"0X01", "1100106"},
        {"09701", "5300108"},
        {"+9701", "5300108"},
        {"$25E5", "5300108"},
        {"9997", "5003157"},
        {"0003", "1100205"},
        {"7107", "3550308"},
        {"2959", "3557303"},
        {"9939", "4200051"},
        {"9806", "5007554"},
        {"4913", "3145703"},
        {"0692", "3152131"},
        {"0063", "5203939"},
        {"31", "5204557"},
        // codes out of the order of their neighbours
        {"5421", "3172202"},
        {"6199", "3505104"},
        {"6201", "3505005"},
        {"7433", "4114906"},
        {"8111", "4206009"},
        {"8675", "4319802"},
        {"9055", "5002407"},
        {"9309", "5208301"},
        {"9557", "5218052"},
        {"4115", "3169356"},
        // numbers at no position
        {"0000", "-1"},
        {"0", "-1"},
        {"0319", "-1"},
        {"1060", "-1"},
        {"1160", "-1"},
        {"6253", "-1"},
        {"9745", "-1"},
        {"9987", "-1"},
        {"9998", "-1"},
        {"9999", "-1"},
        {"10000", "-1"},
        {"-1", "-1"},
        {"-31", "-1"},
        {"-2147483648", "-1"},
        {"2147483647", "-1"},
        {"$7FFFFFFF", "-1"},
        {"$FFFFFFFFFFFFFFFF", "-1"},
        {"-$1", "-1"},
        {"9223372036854775807", "-1"},
        {"-9223372036854775808", "-1"},
    };
    for (const auto& [siafi, ibge] : casos)
        EXPECT_EQ(CodSiafiToCodIBGE(siafi), ibge) << siafi;
}

TEST(Siafi, ATextThatIsNoWholeNumberIsRefusedWithTheConversionMessage)
{
    // Spaces are accepted before the number but not after it, and a tab or a no-break space on
    // neither side. A sign goes before the prefix, so "-$1" is read while "$-1" is refused.
    // Hexadecimal digits need their prefix, and digits of other scripts do not count. The last
    // three are just past what 64 bits hold.
    const QString recusados[] = {
        "",
        " ",
        "+",
        "-",
        "$",
        "0x",
        "x",
        "$-1",
        "- 1",
        "+-1",
        "--1",
        "1a",
        "FFFF",
        "1e3",
        "1.0",
        "1,0",
        "1 ",
        "\t1",
        "1\t",
        QString(QChar(0xA0)) + "1",
        "1" + QString(QChar(0xA0)),
        QString::fromUtf8("١"),
        "9223372036854775808",
        "-9223372036854775809",
        "$10000000000000000",
    };
    for (const QString& texto : recusados) {
        try {
            CodSiafiToCodIBGE(texto);
            // Reached when the call returns instead of throwing. ADD_FAILURE does not stop the
            // test, so the remaining texts are still tried.
            ADD_FAILURE() << "aceitou '" << texto.toStdString() << "'";
        } catch (const ErroDeConversao& erro) {
            // The message quotes the text exactly as it was given, with its spaces and tabs.
            EXPECT_EQ(erro.Mensagem(), "'" + texto + "' is not a valid integer value");
        }
    }
}

// Tally of one state: filled positions, the lowest and the highest of them, how many are at most
// 999 and how many are 9000 or more. The lowest starts at INT_MAX so that the first position
// replaces it.
struct Figuras {
    int preenchidas = 0, menor = INT_MAX, maior = 0, ate999 = 0, de9000 = 0;
    bool operator==(const Figuras&) const = default;
};

TEST(Siafi, ThePositionsSpreadOverTheStatesAsTheDocumentsKnowThem)
{
    QMap<QString, Figuras> porUF;
    QSet<int> vistos;
    QList<int> vazias, paresPreenchidas;
    int porMilhar[10] = {};
    for (int posicao = 0; posicao <= 9999; ++posicao) {
        const int ibge = CodSiafiToCodIBGE(QString::number(posicao)).toInt();
        if (ibge == -1) {
            // Collects the odd positions from 1001 to 9997 that lead nowhere. Even ones are mostly
            // empty in that range, so for them the filled ones are collected further down.
            if (posicao >= 1000 && posicao <= 9997 && posicao % 2 == 1)
                vazias << posicao;
            continue;
        }
        const Municipio* municipio = BuscarMunicipio(ibge);
        // Must be an ASSERT, since the pointer is dereferenced below.
        ASSERT_NE(municipio, nullptr) << posicao;
        // Two positions that lead to the same municipality would make the way back ambiguous.
        EXPECT_FALSE(vistos.contains(ibge)) << ibge;
        vistos << ibge;
        // The way back has to give the same position in four digits: 33 leads to 1100015, which
        // must return "0033".
        EXPECT_EQ(CodIBGEToCodSiafi(ibge), QString::number(posicao).rightJustified(4, '0'));
        Figuras& uf = porUF[municipio->UF()];
        ++uf.preenchidas;
        uf.menor = std::min(uf.menor, posicao);
        uf.maior = std::max(uf.maior, posicao);
        // The comparison adds 1 or 0.
        uf.ate999 += posicao <= 999;
        uf.de9000 += posicao >= 9000;
        ++porMilhar[posicao / 1000];
        if (posicao >= 1000 && posicao % 2 == 0)
            paresPreenchidas << posicao;
    }

    // For example, AM has 62 positions from 201 to 9851, 53 of them up to 999 and 9 from 9000 on,
    // which leaves none in between.
    const QMap<QString, Figuras> esperado{
        {"RO", {52, 1, 981, 52, 0}},      {"AC", {22, 105, 661, 22, 0}},    {"AM", {62, 201, 9851, 53, 9}},
        {"RR", {15, 26, 315, 15, 0}},     {"PA", {143, 40, 641, 143, 0}},   {"AP", {16, 70, 673, 16, 0}},
        {"TO", {139, 72, 9733, 59, 80}},  {"MA", {217, 104, 1287, 213, 0}}, {"PI", {222, 266, 9767, 76, 1}},
        {"CE", {184, 983, 9917, 6, 4}},   {"RN", {167, 412, 3003, 14, 0}},  {"PB", {223, 440, 2243, 52, 0}},
        {"PE", {184, 544, 2639, 8, 0}},   {"AL", {102, 560, 2891, 3, 0}},   {"SE", {75, 2647, 3251, 0, 0}},
        {"BA", {417, 1112, 9859, 0, 1}},  {"MG", {853, 564, 5731, 97, 0}},  {"ES", {78, 758, 6011, 6, 0}},
        {"RJ", {92, 770, 6009, 10, 0}},   {"SP", {645, 790, 7273, 20, 0}},  {"PR", {399, 830, 9983, 28, 11}},
        {"SC", {293, 886, 9991, 34, 17}}, {"RS", {496, 952, 9829, 24, 5}},  {"MS", {77, 141, 9997, 5, 72}},
        {"MT", {139, 89, 9937, 21, 84}},  {"GO", {245, 31, 9995, 21, 211}}, {"DF", {1, 9701, 9701, 0, 1}},
    };
    for (const auto& [uf, figuras] : esperado.asKeyValueRange()) {
        // A state that never came up gets an empty tally here, which then fails the comparison.
        const Figuras& tem = porUF[uf];
        EXPECT_EQ(tem, figuras) << uf.toStdString() << ": " << tem.preenchidas << " " << tem.menor << " " << tem.maior
                                << " " << tem.ate999 << " " << tem.de9000;
    }
    // This is 7 fewer than the 5565 named rows: the seven-digit codes from 2200954 to 5218102 that
    // the first test expects to have no SIAFI code. It also catches a state missing from the
    // expected map.
    EXPECT_EQ(vistos.size(), 5558);
    EXPECT_EQ(CodSiafiToCodIBGE("9998") + CodSiafiToCodIBGE("9999"), "-1-1");

    // One pair for each of the 27 states: the position, then the IBGE code it must lead to.
    const QList<int> capitais[] = {{3, 1100205},    {139, 1200401},  {255, 1302603},  {301, 1400100},  {427, 1501402},
                                   {605, 1600303},  {9733, 1721000}, {921, 2111300},  {1219, 2211001}, {1389, 2304400},
                                   {1761, 2408102}, {2051, 2507507}, {2531, 2611606}, {2785, 2704302}, {3105, 2800308},
                                   {3849, 2927408}, {4123, 3106200}, {5705, 3205309}, {6001, 3304557}, {7107, 3550308},
                                   {7535, 4106902}, {8105, 4205407}, {8801, 4314902}, {9051, 5002704}, {9067, 5103403},
                                   {9373, 5208707}, {9701, 5300108}};
    for (const QList<int>& capital : capitais)
        EXPECT_EQ(CodSiafiToCodIBGE(QString::number(capital[0])), QString::number(capital[1]));

    EXPECT_EQ(vazias, (QList<int>{3001, 4053, 4509, 6089, 6091, 6093, 6095, 6097, 6099, 6253, 7229, 7261, 7269, 7271,
                                  7275, 7277, 7279, 7281, 7283, 7285, 7287, 7289, 7291, 9707, 9709, 9745, 9987}));
    // The even positions run from 1000 to 1176 with four gaps, and three more stand alone further
    // up.
    QList<int> pares;
    for (int par = 1000; par <= 1176; par += 2) {
        if (par != 1060 && par != 1106 && par != 1110 && par != 1160)
            pares << par;
    }
    pares << 4196 << 5238 << 9806;
    EXPECT_EQ(paresPreenchidas, pares);
    // Follows from the two lists above. The second thousand has its 500 odd positions and 85 even
    // ones, hence 585, and the eighth loses 13 odd ones, hence 487.
    EXPECT_EQ(QList<int>(std::begin(porMilhar), std::end(porMilhar)),
              (QList<int>{998, 585, 500, 499, 499, 501, 493, 487, 500, 496}));

    // Three municipalities that the public table lists under other codes answer by the documents' codes.
    for (const auto& [siafi, ibge] : {std::pair{3077, 2903276}, {4196, 3102704}, {5238, 3125507}})
        EXPECT_EQ(CodSiafiToCodIBGE(QString::number(siafi)), QString::number(ibge)) << siafi;
}

} // namespace
} // namespace velvora::municipios
