// The lines as the layout gives them, and how they change with the period, the picture and missing values.
#include "arquivo_de_contribuicoes.h"
#include "base/arquivos.h"

namespace velvora::sped::contribuicoes {
namespace {

using test::CodigosAte;
using test::Contem;

TEST_F(ArquivoDeContribuicoes, EveryRegisterMatchesTheLayout)
{
    // Each register stands once, so block 9 repeats their codes in the same order.
    QStringList esperadas = LerLinhas(":/sped_contribuicoes_tests/leiaute_completo.txt");
    QStringList contagens;
    // The first six characters are the code between its bars, so a line of register 0000 gives
    // |9900|0000|1|.
    for (const QString& linha : esperadas)
        contagens << "|9900" + linha.left(6) + "1|";
    // The file has 186 lines before block 9. With the four added here there are 190 lines of 9900;
    // 9001, 9990 and 9999 make the block 193, and 186 + 193 = 379 lines in all.
    esperadas << "|9001|0|" << contagens << "|9900|9001|1|"
              << "|9900|9900|190|"
              << "|9900|9990|1|"
              << "|9900|9999|1|"
              << "|9990|193|"
              << "|9999|379|";

    PreencherTodosOsRegistros();
    const QStringList linhas = Salvar().Linhas();
    // Stops at a different count, as the loop below would otherwise read past the end of the
    // shorter list.
    ASSERT_EQ(linhas.size(), esperadas.size());
    for (qsizetype i = 0; i < esperadas.size(); ++i)
        EXPECT_EQ(linhas[i], esperadas[i]);
}

TEST_F(ArquivoDeContribuicoes, ASecondSaveGivesTheSameBytes)
{
    PreencherTodosOsRegistros();
    Salvar();
    const QByteArray primeiro = LerArquivo(caminho);
    // Writing block 9 once more after the save must leave the file as it is.
    sped.WriteBloco_9();
    EXPECT_EQ(LerArquivo(caminho), primeiro);

    // Filled again in the same object: anything left over from the first save would appear twice
    // and change the bytes.
    PreencherTodosOsRegistros();
    Salvar();
    EXPECT_EQ(LerArquivo(caminho), primeiro);
}

TEST_F(ArquivoDeContribuicoes, LinesFollowThePeriod)
{
    struct Caso {
        int ano, mes;
        // Used as a regular expression, so F5[0-5] covers a range of registers and the bar in
        // 9900\|F5 is escaped.
        QString codigo;
        const char* trecho; ///< null means that there is no such line
    };
    const Caso casos[] = {
        {2014, 2, "0035", nullptr},
        {2014, 3, "0035", "|T2|"},
        {2015, 4, "C8", nullptr},
        {2015, 5, "C8", "|C890|"},
        {2012, 6, "C100", "|11,11|9|13,13|"},
        {2012, 7, "C100", "|11,11|2|13,13|"},
        {2012, 6, "D100", "|15,15|1|17,17|"},
        {2012, 7, "D100", "|15,15|0|17,17|"},
        {2011, 12, "F5[0-5]", nullptr},
        {2011, 12, "F560", "|1,01|"},
        {2012, 1, "9900\\|F5", "|F500|1||9900|F510|1||9900|F525|1||9900|F550|1|"},
        {2013, 12, "I", nullptr},
        {2014, 1, "I", "|I990|9|"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.codigo << " in " << caso.mes << "/" << caso.ano);
        PreencherTodosOsRegistros();
        // This payment code is the one whose written form depends on the period.
        sped.Bloco_C.New<TRegistroC001>().RegistroC010[0].RegistroC100[0].IND_PGTO = TVEVaIndPgto::tpSemPagamento;
        // Set after the registers are filled, because the lines are chosen and coded for the
        // period in force when the file is saved.
        Periodo(caso.ano, caso.mes);

        const QStringList linhas = Salvar().Linhas(caso.codigo);
        if (caso.trecho)
            EXPECT_THAT(linhas.join(""), Contem(caso.trecho));
        else
            EXPECT_THAT(linhas, testing::IsEmpty());
    }
}

TEST_F(ArquivoDeContribuicoes, WithoutAPictureSizesPadAndNeverCut)
{
    PreencherTodosOsRegistros();
    // With this picture numbers lose their fixed decimals, but a field's size still pads with
    // zeros: 606 in I100 becomes 00000606. A longer number keeps all its digits, and 7,1235 all
    // its decimals.
    sped.SetCurMascara("#");
    const QString arquivo = Salvar().Linhas().join('\n');
    for (const char* trecho :
         {"|T10|001112|\n|0205|", "|A170|1|T2|T3|404|505||1|01|909|101000|",
          "|C175|00T1|202|303|01|505|00061235|7123|81235|", "|C195|T1|01|0003|404|505|606|7,1235|812|",
          "|1111|12,1235|1312|14,1235|", "|I100|101|01|303|404|505|00000606|", "|M115|101|01|3030|00040400|",
          "|P100|01012017|02012017|303|T4|505|606|707|80800|"})
        EXPECT_THAT(arquivo, Contem(trecho));
}

TEST_F(ArquivoDeContribuicoes, UnfilledFieldsAreEmptyOrZeroAsEachRegisterHasIt)
{
    PreencherTodosOsRegistros();
    // New without a parent adds to the registers already open, so the tree has to be filled first.
    sped.Bloco_0.New<TRegistro0100>();
    // The municipality alone does not show: the expected 0150 line is blank throughout.
    sped.Bloco_0.New<TRegistro0150>().COD_MUN = 3550308;
    sped.Bloco_C.New<TRegistroC170>();
    sped.Bloco_C.New<TRegistroC191>();
    sped.Bloco_C.New<TRegistroC195>();
    sped.Bloco_C.New<TRegistroC380>();
    sped.Bloco_C.New<TRegistroC880>();
    sped.Bloco_D.New<TRegistroD601>();
    sped.Bloco_D.New<TRegistroD605>();
    sped.Bloco_F.New<TRegistroF510>();
    sped.Bloco_F.New<TRegistroF560>();
    // The same missing code is written as 00 in M115 but left empty in M225.
    sped.Bloco_M.New<TRegistroM115>().CST_PIS = TVEVaCstPis::stpisNenhum;
    sped.Bloco_M.New<TRegistroM225>().CST_PIS = TVEVaCstPis::stpisNenhum;
    // A zero that was given is written as 0,00, while the rate beside it, never filled, stays
    // empty.
    sped.Bloco_M.New<TRegistroM500>().VL_BC_COFINS = 0;
    // No 1102 is added by hand, yet an empty one is expected below, so it comes with the 1101.
    sped.Bloco_1.New<TRegistro1101>().CST_PIS = 63;

    const QStringList linhas = Salvar().Linhas();
    for (
        const QString esperada : {
            "|0100|||||00000000|||||0000000000|||0000000|",
            "|0150|||||||||||||",
            "|C170||||||0,00|0,00|0||0000||0,00|0,00|0,00|0,00|0,00|0,00|0|00||0,00|0,00|0,00|01|||||0,00|01|||||0,00||",
            "|C191||01|0000|0,00||||||||",
            "|C195||01|0000|0,00||||||0,00||",
            "|C380|00|||||0,00|0,00|",
            "|C880||0000|0,00|01|0,00|0,00|0,00|01|0,00|0,00|0,00||",
            "|D601|0000|||01|||0,00||",
            "|D605|0000|||01|||||",
            "|F510|0,00|01|0,00|0,00|0,00|0,00|01|0,00|0,00|0,00|0,00||0000|||",
            "|F560|0,00|01|0,00|0,000|0,0000|0,00|01|0,00|0,000|0,0000|0,00|||||",
            "|M115|0,00|00|0,00|0,00|||||",
            "|M225|0,00||0,00|0,00|||||",
            "|M500||0|0,00||||0,00|0,00|0,00|0,00|0,00|0||0,00|",
            "|1102||||",
        })
        EXPECT_TRUE(linhas.contains(esperada)) << esperada;
}

TEST_F(ArquivoDeContribuicoes, BlockIKeepsABlankForAMissingProcessOriginUnlessTrimmed)
{
    for (const bool aparar : {true, false}) {
        sped.SetTrimString(aparar);
        // The parents are opened anew in each round, since I199 needs an I100 to belong to and
        // saving leaves none behind.
        Abrir<TRegistroI001>(sped.Bloco_I).RegistroI010.New().RegistroI100.New();
        sped.Bloco_I.New<TRegistroI199>().IND_PROC = TVEVaOrigemProcesso::opNenhum;
        // The missing origin is written as one blank, which trimming removes.
        EXPECT_EQ(Salvar().Linhas("I199").join(""), aparar ? "|I199|||" : "|I199|| |");
    }
}

TEST(Codigos, TablesWithGapsOrEmptyCodes)
{
    // CodigosAte goes through the values from the first to the one given, so a gap in the codes,
    // such as 09 to 49, must not shift those after it.
    const QByteArray cst =
        "|01|02|03|04|05|06|07|08|09|49|50|51|52|53|54|55|56|60|61|62|63|64|65|66|67|70|71|72|73|74|75|98|99|";
    EXPECT_EQ(CodigosAte(TVEVaCstPis::stpisNenhum), cst);
    EXPECT_EQ(CodigosAte(TVEVaCstCofins::stcofinsNenhum), cst);
    EXPECT_EQ(CodigosAte(TVEVaCstIpi::stipiVazio), "|00|01|02|03|04|05|49|50|51|52|53|54|55|99|");
    // Two versions share code 002, so the code alone does not tell which value it came from.
    EXPECT_EQ(CodigosAte(TVEVaCodVer::vlVersao201), "|001|002|002|003");
    EXPECT_EQ(CodigosAte(TVEVaCodCont::ccPISPasepSalarios), "|01|02|03|04|31|32|51|52|53|54|70|71|72|99");

    // Dropping the leading bar keeps split from yielding an extra empty element, so a position in
    // the list equals the value's position in the type. The first code is itself empty, and 300
    // stands at both 34 and 106.
    const QList<QByteArray> icms = CodigosAte(TVEVaCstIcms::sticmsSimplesNacionalOutros).mid(1).split('|');
    ASSERT_EQ(icms.size(), 110);
    for (const auto& [posicao, codigo] :
         {std::pair{0, ""}, {11, "090"}, {12, "100"}, {34, "300"}, {99, "890"}, {106, "300"}})
        EXPECT_EQ(icms[posicao], codigo);
}

} // namespace
} // namespace velvora::sped::contribuicoes
