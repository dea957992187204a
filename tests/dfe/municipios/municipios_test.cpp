/*
 * Looks municipality names up by code in two ways. Chosen codes must give their exact text, and
 * other numbers an empty one. Then each row of Municipios() is looked up again by its own code,
 * which ties the lookup, the spelling and the state from UF() together, so a dropped, moved or
 * doubled row upsets a count.
 */
#include "dfe/municipios/municipios.h"
#include "support/fixtures.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include <climits>

namespace velvora::municipios {
namespace {

TEST(Municipios, ACodeGivesItsTextOrNothing)
{
    const std::pair<int, const char*> casos[] = {
        {1100015, "Alta Floresta D Oeste/RO"},
        {1100130, "Machadinho Doeste/RO"},
        {2201919, "Bom Principio Do Piaui/PI"}, // fails the IBGE check digit
        {2408409, "Olho-D Agua Do Borges/RN"},
        {2800100, "Amparo De Sao Francisco/SE"},
        {3550308, "Sao Paulo/SP"},
        {4317103, "Sant  Ana Do Livramento/RS"},
        {5208707, "Goiania/GO"},
        {5300108, "Brasilia/DF"},
        {25300, "Goiânia/GO"},
        {33800, "Aparecida de Goiânia/GO"},
        {530020, "Brazlandia/DF"},
    };
    for (const auto& [codigo, texto] : casos)
        EXPECT_EQ(CodIBGEToNomeMunicipio(codigo), texto);
    // Most of these sit one away from a code that exists, such as 1100014 and 1100016 around
    // 1100015, so a search that settles for the nearest row fails here.
    for (const int codigo : {INT_MIN, -1, 0, 25301, 1100014, 1100016, 5108957, 5300109, INT_MAX})
        EXPECT_EQ(CodIBGEToNomeMunicipio(codigo), "") << codigo;
}

TEST(Municipios, EveryStateHasItsRowsWellSpelledAndDistinct)
{
    const QMap<QString, int> esperado{{"AC", 22},  {"AL", 102}, {"AM", 62},  {"AP", 16},  {"BA", 417}, {"CE", 184},
                                      {"DF", 1},   {"ES", 78},  {"GO", 246}, {"MA", 217}, {"MG", 853}, {"MS", 78},
                                      {"MT", 141}, {"PA", 143}, {"PB", 223}, {"PE", 185}, {"PI", 223}, {"PR", 399},
                                      {"RJ", 92},  {"RN", 167}, {"RO", 52},  {"RR", 15},  {"RS", 497}, {"SC", 293},
                                      {"SE", 75},  {"SP", 645}, {"TO", 139}};
    // A lone capital counts as a word, and words may be parted by several spaces, so "Sant  Ana"
    // passes. Accented letters do not match.
    const QRegularExpression grafia("^[A-Z][a-z]*(( +|-)[A-Z][a-z]*)*/[A-Z]{2}$");

    QMap<QString, int> contagem;
    QSet<QString> textos;
    for (const Municipio& municipio : Municipios()) {
        const QString texto = CodIBGEToNomeMunicipio(municipio.codigo);
        EXPECT_TRUE(grafia.match(texto).hasMatch()) << municipio.codigo;
        textos << texto;
        ++contagem[municipio.UF()];
    }
    EXPECT_TRUE(contagem == esperado);
    // The counts per state add up to 5565, so as many distinct texts means that no two rows share
    // a name and state.
    EXPECT_EQ(textos.size(), 5565);
}

} // namespace
} // namespace velvora::municipios
