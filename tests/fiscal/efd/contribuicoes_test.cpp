#include "lancamentos.h"

namespace velvora::test {
namespace {

using testing::ElementsAre;

class EfdContribuicoes : public TesteDaEfd {
protected:
    /// Three units at 10.00, less 1.00.
    static Params Linha(const char* cst, double aliquota)
    {
        return {{"QUANTIDADE", 3},   {"DESCONTO", 1},        {"VALOR_TOTAL", 29}, {"CST_PIS", cst},
                {"CST_COFINS", cst}, {"ALIQ_PIS", aliquota}, {"ALIQ_COFINS", 7.6}};
    }
};

TEST_F(EfdContribuicoes, TheDetailedCriterionListsNotesAndConsolidatesThemByRate)
{
    db.Insert("contato", {{"ID", 43}, {"NOME", "ATACADO"}, {"CNPJ_CPF", "45.723.174/0001-10"}, {"INSC_RG", "ISENTO"}});
    Compra({}, {Linha("67", 1.65)});
    Compra({{"IDFORNECEDOR", 43}}, {Linha("", 1.65)});
    NotaDeVenda({{"CHAVE_NFE", Chave("65")}}, {Linha("01", 1.65), Linha("01", 0.65)});
    // Ordered in January, delivered in February.
    Venda({{"COO", 5}, {"DATA_PEDIDO", QDate(2024, 1, 31)}},
          {{{"IDPRODUTO", cafe}, {"QUANTIDADE", 3}, {"DESCONTO", 1}}});

    const EfdLida efd = Contribuicoes();
    EXPECT_THAT(efd.Campos("0150", {2, 5, 7}), testing::Contains("F00043 45723174000110 "));
    EXPECT_THAT(efd.Campos("C100", {5}), ElementsAre("01", "01", "65"));
    EXPECT_THAT(efd.Campos("C170", {7, 25}), ElementsAre("29,00 67", "29,00 99", "29,00 01", "29,00 01"));
    EXPECT_THAT(efd.Campos("C180", {8}), ElementsAre("58,00"));
    EXPECT_THAT(efd.Campos("C181", {4, 7}), ElementsAre("29,00 0,6500", "29,00 1,6500"));
    EXPECT_THAT(efd.Campos("C185", {4}), ElementsAre("58,00"));
    EXPECT_THAT(efd.Campos("C191", {2, 3}), ElementsAre(" 67", "45723174000110 50"));
    EXPECT_THAT(efd.Campos("C491", {2, 3, 5}), ElementsAre("2 99 29,00"));
    EXPECT_THAT(efd.Campos("C495", {2, 3, 5}), ElementsAre("2 50 29,00"));
    EXPECT_EQ(efd.Codigos("F") + ' ' + efd.Codigos("1"), "F001 F990 1001 1990");
}

TEST_F(EfdContribuicoes, TheConsolidatedCriteriaCountDocumentsAndNotLines)
{
    for (const char* numero : {"1", "2"})
        NotaDeVenda({{"NUMERO_DOC", numero}, {"VALOR_TOTAL", 58}}, {Linha("01", 0.65), Linha("01", 0.65)});

    ajustes.sEscrApur = 0;
    const EfdLida caixa = Contribuicoes();
    EXPECT_EQ(caixa.Codigos("C") + ' ' + caixa.Codigos("F"), "C001 C990 F001 F010 F500 F525 F525 F990");
    EXPECT_THAT(caixa.Campos("1900", {3, 7, 8}), ElementsAre("55 116,00 2"));
    ajustes.sEscrApur = 1;
    EXPECT_THAT(Contribuicoes().Campos("F5", {1, 2}), ElementsAre("F550 116,00"));
}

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
