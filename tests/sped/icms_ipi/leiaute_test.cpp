// The lines as the layout gives them, and how they change with the period and the layout version.
#include "arquivo_fiscal.h"
#include "base/arquivos.h"

namespace velvora::sped::icms_ipi {
namespace {

using enum TVEVaCodVer;
using test::CodigosAte;

TEST_F(ArquivoFiscal, EveryRegisterMatchesTheLayout)
{
    // The constructor has already begun a January 2017 file in version 110, so the expected lines
    // hold for that period and version alone.
    PreencherTodosOsRegistros();
    const QStringList linhas = Salvar().Linhas();

    const QStringList esperadas = LerLinhas(":/sped_icms_ipi_tests/leiaute_completo.txt");
    // A difference in line count ends the test here, since the loop below would otherwise index
    // past the end of the shorter list.
    ASSERT_EQ(linhas.size(), esperadas.size());
    for (qsizetype i = 0; i < esperadas.size(); ++i)
        EXPECT_EQ(linhas[i], esperadas[i]);
}

TEST_F(ArquivoFiscal, LinesFollowThePeriodAndTheVersion)
{
    // One file to generate: its period and version, a pattern that picks lines by register code,
    // and the text those lines must hold. The pattern is matched from the start of the code and
    // may run on into the line, as "9900\\|0[356]0" does to reach the counts of certain registers.
    struct Caso {
        int ano, mes;
        TVEVaCodVer versao;
        QString codigo;
        const char* trecho; ///< "\n" is the end of the line; null means that there is no such line
    };
    // Many rows come in pairs on either side of a change, so a switch made a month or a version
    // off fails one of the two. For C100, December 2011 writes 1 between 15,15 and 17,17, while
    // January 2012 writes 0.
    const Caso casos[] = {
        {2016, 12, vlVersao110, "0200", "|T10|11,11|\n"},
        {2014, 12, vlVersao110, "0210", nullptr},
        {2015, 1, vlVersao110, "0210", "|T1|"},
        {2010, 6, vlVersao110, "0[35]0", nullptr},
        {2010, 7, vlVersao110, "9900\\|0[356]0", "|0300|1|\n|9900|0305|1|\n|9900|0500|1|\n|9900|0600|1|"},
        {2011, 12, vlVersao110, "C100", "|15,15|1|17,17|"},
        {2012, 1, vlVersao110, "C100", "|15,15|0|17,17|"},
        {2011, 12, vlVersao110, "C170", "|26,26|27,124|28,1235|29,29|T3|31,31|32,32|"},
        {2012, 1, vlVersao110, "C170", "|26,2600|"},
        {2017, 1, vlVersao109, "C113", "|08012017|\n"},
        {2013, 9, vlVersao110, "C4(05|60)", "|000004|5,05|6,06|\n|C460|T1|00|0000T3|"},
        {2013, 10, vlVersao110, "C4(05|60)", "|000000004|5,05|6,06|\n|C460|T1|00|0000000T3|"},
        {2012, 6, vlVersao110, "D100", "|15,15|1|17,17|"},
        {2012, 7, vlVersao110, "D100", "|15,15|0|17,17|"},
        {2017, 1, vlVersao100, "E113", "|06012017||T7|8,08|\n"},
        {2017, 1, vlVersao102, "E240", "|06012017||T7|8,08|\n"},
        {2017, 1, vlVersao103, "E240", "|06012017|T7|8,08|\n"},
        {2017, 1, vlVersao100, "E116", "|T7|T8|\n"},
        {2017, 1, vlVersao101, "E116", nullptr},
        {2017, 1, vlVersao102, "E250", "|T7|T8|\n"},
        {2017, 1, vlVersao103, "E116", "|T8|T9|\n"},
        {2017, 1, vlVersao108, "E3", nullptr},
        {2016, 12, vlVersao109, "E310", "|E310|1|2,02|3,03|4,04|13,13|5,05|15,15|6,06|7,07|8,08|0,00|0,00|11,11|\n"},
        {2010, 12, vlVersao110, "G", nullptr},
        {2011, 1, vlVersao102, "G110", "|G110|01012011|31012011||1,01|0,00|2,02|"},
        {2011, 1, vlVersao100, "G12", "|008|9,09|0,00|\n"},
        {2011, 1, vlVersao102, "G126", nullptr},
        {2011, 1, vlVersao103, "G126", "|003|"},
        {2012, 6, vlVersao104, "H005", "|2,02|\n"},
        {2012, 6, vlVersao104, "H020", nullptr},
        {2012, 7, vlVersao103, "H005", "|2,02|\n"},
        {2012, 7, vlVersao103, "H020", nullptr},
        {2012, 7, vlVersao104, "H0(05|20)", "|2,02|02|\n|H020|"},
        {2014, 12, vlVersao110, "H010", "|T9|\n"},
        {2015, 1, vlVersao110, "H010", "|T9|10,12|\n"},
        {2015, 12, vlVersao110, "K", nullptr},
        {2016, 1, vlVersao110, "K", "|K990|2|"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.codigo << " in " << caso.mes << "/" << caso.ano);
        // Filling comes before Preparar, so the case's own period, version and profile are the
        // ones in force when the file is saved.
        PreencherTodosOsRegistros();
        // New gives back the K001 that was just filled, not an empty one. With its K100 gone,
        // block K comes down to K001 and K990, which is why the January 2016 row expects
        // "|K990|2|".
        sped.Bloco_K.New<TRegistroK001>().RegistroK100.Clear(); // its dates suit one period only
        Preparar(caso.ano, caso.mes, caso.versao).IND_PERFIL = TVEVaIndPerfil::pfPerfilC;

        const QStringList linhas = Salvar().Linhas(caso.codigo);
        // The added line break ends the last line too, so a text such as "|T9|\n" proves that no
        // field follows T9. A null text asks for the absence of the whole register.
        if (caso.trecho)
            EXPECT_THAT(linhas.join('\n') + '\n', test::Contem(caso.trecho));
        else
            EXPECT_THAT(linhas, testing::IsEmpty());
    }
}

TEST(Codigos, TablesWithGapsOrEmptyCodes)
{
    // The list runs up to the value passed in, with a bar before each code. Here the codes jump
    // from 10 to 99, so they cannot be worked out from the position in the enum.
    EXPECT_EQ(CodigosAte(TVEVaTipoItem::tiOutras), "|00|01|02|03|04|05|06|07|08|09|10|99");
    // Two values share the code 9, so the code alone does not tell which of them was set.
    EXPECT_EQ(CodigosAte(TVEVaOrigemProcesso::opNenhum), "|0|1|2|3|9|9");
    // The first value has an empty code, hence the two bars at the start; in tfNenhum and iaNenhum
    // below it is the last one that is empty, hence the bar at the end.
    EXPECT_EQ(CodigosAte(TVEVaTpLigacao::tlTrifasico), "||1|2|3");
    EXPECT_EQ(CodigosAte(TVEVaGrupoTensao::gtB4b), "||01|02|03|04|05|06|07|08|09|10|11|12|13|14");
    EXPECT_EQ(CodigosAte(TVEVaIndFrt::tfNenhum), "|0|1|2|9|");
    EXPECT_EQ(CodigosAte(TVEVaApuracaoIPI::iaNenhum), "|0|1|");
    // The last value is written as 0, although the codes before it count up from 1.
    EXPECT_EQ(CodigosAte(TVEVaTpAssinante::assNenhum), "|1|2|3|4|5|6|0");
    // The codes 05 and 15 are skipped, and the list jumps from 20 to 91.
    EXPECT_EQ(CodigosAte(TVEVaConhecEmbarque::ceCOutros),
              "|01|02|03|04|06|07|08|09|10|11|12|13|14|16|17|18|19|20|91|92|93|99");
}

} // namespace
} // namespace velvora::sped::icms_ipi
