#include "lancamentos.h"

namespace velvora::test {
namespace {

using testing::ElementsAre;

class EfdContribuicoes : public TesteDaEfd {
protected:
    /// Three units at 10.00, less 1.00.
    static Params Linha(const char* cst, double aliquota)
    {
        return {{"QUANTIDADE", 3},    {"DESCONTO", 1},     {"VALOR_TOTAL", 29},
                {"CST_PIS", cst},     {"CST_COFINS", cst}, {"ALIQ_PIS", aliquota},
                {"ALIQ_COFINS", 7.6}, {"BASE_PIS", 29},    {"BASE_COFINS", 29}};
    }
    static Params Comprada(const char* cst, double aliquota)
    {
        Params linha = Linha(cst, aliquota);
        linha.push_back({"CFOP", "1102"});
        return linha;
    }
};

// Under C010's consolidated criterion the NF-e stand in their consolidations; a typed note and an NFC-e, which no
// consolidation takes, are listed with their items; by document, every note is listed and none consolidated.
TEST_F(EfdContribuicoes, EachNoteStandsOnceUnderEitherCriterionOfC010)
{
    // Both regimes, so that each basic rate keeps its lines.
    ajustes.sIncidencia = 2;
    db.Insert("contato", {{"ID", 43}, {"NOME", "ATACADO"}, {"CNPJ_CPF", "45.723.174/0001-10"}, {"INSC_RG", "ISENTO"}});
    Compra({{"CHAVE_NFE", Chave("55")}}, {Comprada("67", 1.65)});
    Compra({{"IDFORNECEDOR", 43}, {"NOTA", "6"}}, {Comprada("50", 1.65)});
    NotaDeVenda({{"CHAVE_NFE", Chave("55")}}, {Linha("01", 1.65), Linha("01", 0.65)});
    NotaDeVenda({{"NUMERO_DOC", "8"}, {"CHAVE_NFE", Chave("65")}}, {Linha("01", 1.65)});

    ajustes.sIndEscri = 1;
    const EfdLida porDocumento = Contribuicoes();
    EXPECT_THAT(porDocumento.Campos("C010", {3}), ElementsAre("2"));
    EXPECT_THAT(porDocumento.Campos("C100", {5, 8}), ElementsAre("55 5", "01 6", "55 7", "65 8"));
    EXPECT_THAT(porDocumento.Campos("C170", {7, 25}),
                ElementsAre("30,00 67", "30,00 50", "30,00 01", "30,00 01", "30,00 01"));
    EXPECT_THAT(porDocumento.Linhas("C180"), testing::IsEmpty());
    EXPECT_THAT(porDocumento.Linhas("C190"), testing::IsEmpty());
    EXPECT_THAT(porDocumento.Campos("M210", {2, 4}), ElementsAre("01 58,00", "51 29,00"));
    EXPECT_THAT(porDocumento.Campos("M105", {3, 4}), ElementsAre("50 29,00"));

    // Ordered in January, delivered in February.
    Venda({{"COO", 5}, {"DATA_PEDIDO", QDate(2024, 1, 31)}},
          {{{"IDPRODUTO", cafe}, {"QUANTIDADE", 3}, {"DESCONTO", 1}}});
    ajustes.sIndEscri = 0;
    const EfdLida consolidada = Contribuicoes();
    EXPECT_THAT(consolidada.Campos("C010", {3}), ElementsAre("1"));
    EXPECT_THAT(consolidada.Campos("0150", {2, 5, 7}), testing::Contains("F00043 45723174000110 "));
    EXPECT_THAT(consolidada.Campos("C100", {5, 8}), ElementsAre("01 6", "65 8"));
    EXPECT_THAT(consolidada.Campos("C170", {7, 25}), ElementsAre("30,00 50", "30,00 01"));
    EXPECT_THAT(consolidada.Campos("C180", {2, 8}), ElementsAre("55 58,00"));
    EXPECT_THAT(consolidada.Campos("C181", {4, 7}), ElementsAre("29,00 0,6500", "29,00 1,6500"));
    EXPECT_THAT(consolidada.Campos("C191", {3}), ElementsAre("67"));
    EXPECT_THAT(consolidada.Campos("C491", {2, 3, 5}), ElementsAre("2 99 29,00"));
    EXPECT_THAT(consolidada.Campos("M210", {2, 4}), ElementsAre("01 58,00", "51 29,00"));
    EXPECT_EQ(consolidada.Codigos("F") + ' ' + consolidada.Codigos("1"), "F001 F990 1001 1990");
}

TEST_F(EfdContribuicoes, TheConsolidatedCriteriaCountDocumentsAndNotLines)
{
    for (const char* numero : {"1", "2"})
        NotaDeVenda({{"NUMERO_DOC", numero}, {"VALOR_TOTAL", 58}}, {Linha("01", 0.65), Linha("01", 0.65)});
    // Another company's sale is in its own file only.
    const int outra = db.Insert("empresa", {{"RAZAO_SOCIAL", "OUTRA"}, {"CNPJ_CPF", "45723174000110"}});
    NotaDeVenda({{"IDEMPRESA", outra}, {"VALOR_TOTAL", 58}}, {Linha("01", 0.65)});

    // The consolidated criteria are the cumulative regime's (Lucro Presumido).
    ajustes.sIncidencia = 1;
    ajustes.sEscrApur = 0;
    const EfdLida caixa = Contribuicoes();
    EXPECT_EQ(caixa.Codigos("C") + ' ' + caixa.Codigos("F"), "C001 C990 F001 F010 F500 F525 F525 F990");
    EXPECT_THAT(caixa.Campos("1900", {3, 7, 8}), ElementsAre("55 116,00 2"));
    ajustes.sEscrApur = 1;
    EXPECT_THAT(Contribuicoes().Campos("F5", {1, 2}), ElementsAre("F550 116,00"));
}

// The stored values, rounded item by item, add up to 19,17 and 88,55; the file takes the base times the rate.
TEST_F(EfdContribuicoes, EachContributionIsItsBaseTimesItsRate)
{
    NotaDeVenda({{"CHAVE_NFE", Chave("55")}}, {{{"QUANTIDADE", 3},
                                                {"VALOR", 388.5},
                                                {"VALOR_TOTAL", 1165.5},
                                                {"CST_PIS", "01"},
                                                {"CST_COFINS", "01"},
                                                {"BASE_PIS", 1165.5},
                                                {"BASE_COFINS", 1165.5},
                                                {"ALIQ_PIS", 1.65},
                                                {"ALIQ_COFINS", 7.6},
                                                {"VALOR_PIS", 19.17},
                                                {"VALOR_COFINS", 88.55}}});

    const EfdLida consolidada = Contribuicoes();
    EXPECT_THAT(consolidada.Campos("C181", {6, 7, 10}), ElementsAre("1165,50 1,6500 19,23"));
    EXPECT_THAT(consolidada.Campos("C185", {6, 7, 10}), ElementsAre("1165,50 7,6000 88,58"));
    ajustes.sIndEscri = 1;
    const EfdLida porDocumento = Contribuicoes();
    EXPECT_THAT(porDocumento.Campos("C170", {26, 27, 30, 32, 33, 36}),
                ElementsAre("1165,50 1,6500 19,23 1165,50 7,6000 88,58"));
    EXPECT_THAT(porDocumento.Campos("C100", {26, 27}), ElementsAre("19,23 88,58"));
    EXPECT_THAT(porDocumento.Campos("M210", {4, 8}), ElementsAre("1165,50 19,23"));

    // The consolidated criteria are the cumulative regime's, with its rates.
    ajustes.sIncidencia = 1;
    ajustes.sEscrApur = 0;
    EXPECT_THAT(Contribuicoes().Campos("F500", {5, 6, 7, 10, 11, 12}),
                ElementsAre("1165,50 0,6500 7,58 1165,50 3,0000 34,97"));
}

/// A sale of 1000,00 and a purchase whose supplier's note gave CST 01 on a base of 60,00, at the basic rates.
class BlocoM : public EfdContribuicoes, public testing::WithParamInterface<int> {
protected:
    BlocoM()
    {
        const Params tributos{{"CST_PIS", "01"},  {"CST_COFINS", "01"},  {"ALIQ_PIS", 1.65},    {"ALIQ_COFINS", 7.6},
                              {"BASE_PIS", 1000}, {"BASE_COFINS", 1000}, {"VALOR_TOTAL", 1000}, {"VALOR", 1000}};
        NotaDeVenda({{"VALOR_TOTAL", 1000}, {"CHAVE_NFE", Chave("55")}}, {tributos});
        Params comprado = tributos;
        comprado.insert(comprado.end(), {{"VALOR_TOTAL", 60},
                                         {"VALOR", 60},
                                         {"BASE_PIS", 60},
                                         {"BASE_COFINS", 60},
                                         {"VALOR_PIS", 0.99},
                                         {"CFOP", "1102"}});
        Compra({{"VALOR_TOTAL", 60}, {"CHAVE_NFE", Chave("55")}}, {comprado});
        ajustes.sIncidencia = GetParam();
    }
};

// The non-cumulative regime takes its credit from the purchase; the cumulative one has none, at its own rates.
TEST_P(BlocoM, AssessesEachContributionFromTheLinesOfTheFile)
{
    const bool cumulativo = GetParam() == 1;
    const EfdLida efd = Contribuicoes();
    EXPECT_THAT(efd.Campos("C191", {3, 7, 8, 11}),
                ElementsAre(cumulativo ? "70 60,00 0,0000 0,00" : "50 60,00 1,6500 0,99"));
    if (cumulativo) {
        EXPECT_THAT(efd.Campos("M210", {2, 3, 4, 5, 8, 13}), ElementsAre("51 1000,00 1000,00 0,6500 6,50 6,50"));
        EXPECT_THAT(efd.Campos("M610", {2, 5, 8, 13}), ElementsAre("51 3,0000 30,00 30,00"));
        EXPECT_THAT(efd.Linhas("M100"), testing::IsEmpty());
        EXPECT_THAT(efd.Campos("M200", {2, 3, 5, 8, 9, 12, 13}), ElementsAre("0,00 0,00 0,00 0,00 6,50 6,50 6,50"));
        EXPECT_THAT(efd.Campos("M205", {2, 3, 4}), ElementsAre("12 810902 6,50"));
        EXPECT_THAT(efd.Campos("M600", {2, 3, 5, 8, 9, 12, 13}), ElementsAre("0,00 0,00 0,00 0,00 30,00 30,00 30,00"));
        return;
    }
    EXPECT_THAT(efd.Campos("M210", {2, 3, 4, 5, 8, 13}), ElementsAre("01 1000,00 1000,00 1,6500 16,50 16,50"));
    EXPECT_THAT(efd.Campos("M100", {2, 4, 5, 8, 12, 13, 14, 15}),
                ElementsAre("101 60,00 1,6500 0,99 0,99 0 0,99 0,00"));
    EXPECT_THAT(efd.Campos("M105", {2, 3, 4, 6, 7}), ElementsAre("01 50 60,00 60,00 60,00"));
    EXPECT_THAT(efd.Campos("M200", {2, 3, 5, 8, 9, 12, 13}), ElementsAre("16,50 0,99 15,51 15,51 0,00 0,00 15,51"));
    EXPECT_THAT(efd.Campos("M205", {2, 3, 4}), ElementsAre("08 691201 15,51"));
    EXPECT_THAT(efd.Campos("M500", {2, 4, 5, 8, 14}), ElementsAre("101 60,00 7,6000 4,56 4,56"));
    EXPECT_THAT(efd.Campos("M600", {2, 3, 5, 8, 13}), ElementsAre("76,00 4,56 71,44 71,44 71,44"));
    EXPECT_THAT(efd.Campos("M605", {2, 3, 4}), ElementsAre("08 585601 71,44"));
}

INSTANTIATE_TEST_SUITE_P(Regimes, BlocoM, testing::Values(0, 1),
                         [](const auto& regime) { return regime.param == 0 ? "NaoCumulativo" : "Cumulativo"; });

TEST_F(EfdContribuicoes, AServiceKeepsItsOrdersIss)
{
    const int servico = db.Insert("classificacao", {{"TIPO", 4}, {"APROPRIAR_ICMS_AP", "S"}});
    Venda({{"ID_CLASSIFICACAO", servico}, {"NUMDAV", "1"}, {"VALOR_ISS", 2.9}, {"VALOR_OUTROS", 1}},
          {Linha("01", 0.65), Linha("01", 0.65)});
    Venda({{"ID_CLASSIFICACAO", servico}, {"NUMDAV", "2"}, {"STATUS_NFE", "101"}}, {{}});

    const EfdLida efd = Contribuicoes();
    EXPECT_THAT(efd.Campos("A100", {4, 21}), ElementsAre("C00042 2,90"));
    EXPECT_THAT(efd.Campos("A170", {5, 6}), ElementsAre("58,00 2,00"));
    EXPECT_THAT(efd.Campos("0200", {6, 7}), ElementsAre(" 09"));
}

} // namespace
} // namespace velvora::test
