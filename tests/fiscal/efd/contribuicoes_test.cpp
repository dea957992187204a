#include "lancamentos.h"

#include "base/erro.h"
#include "fiscal/efd/dm_sped.h"

#include <QDir>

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

    // Ordered in January, delivered in February, at desk 1.
    Venda({{"COO", 5}, {"CAIXA", "1"}, {"DATA_PEDIDO", QDate(2024, 1, 31)}},
          {{{"IDPRODUTO", cafe}, {"QUANTIDADE", 3}, {"DESCONTO", 1}}});
    ajustes.sIndEscri = 1;
    // By document a coupon stands in its reduction: without one, the file is refused, naming the desk and day.
    try {
        fiscal::GeraEfdContribuicoes(db, relogio, ajustes, opcoes);
        ADD_FAILURE() << "a coupon without its reduction";
    } catch (const Recusa& recusa) {
        EXPECT_THAT(recusa.what(), testing::HasSubstr("caixa 1 em 10/02/2024"));
    }
    Reducao("1", {});
    const EfdLida porDocumento = Contribuicoes();
    EXPECT_THAT(porDocumento.Campos("C010", {3}), ElementsAre("2"));
    EXPECT_THAT(porDocumento.Campos("C100", {5, 8}), ElementsAre("55 5", "01 6", "55 7", "65 8"));
    EXPECT_THAT(porDocumento.Campos("C170", {7, 25}),
                ElementsAre("30,00 67", "30,00 50", "30,00 01", "30,00 01", "30,00 01"));
    EXPECT_THAT(porDocumento.Linhas("C180"), testing::IsEmpty());
    EXPECT_THAT(porDocumento.Linhas("C190"), testing::IsEmpty());
    EXPECT_THAT(porDocumento.Campos("M210", {2, 4}), ElementsAre("01 58,00", "51 29,00"));
    EXPECT_THAT(porDocumento.Campos("M105", {3, 4}), ElementsAre("50 29,00"));
    EXPECT_THAT(porDocumento.Campos("C400", {2, 4, 5}), ElementsAre("2D ECF1 001"));
    EXPECT_THAT(porDocumento.Campos("C405", {2, 5}), ElementsAre("10022024 000009"));
    EXPECT_THAT(porDocumento.Campos("C481", {2, 3, 9}), ElementsAre("99 29,00 2"));
    EXPECT_THAT(porDocumento.Campos("C485", {2, 3, 9}), ElementsAre("50 29,00 2"));
    EXPECT_THAT(porDocumento.Linhas("C490"), testing::IsEmpty());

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

/// A month of every kind of document that the file books: a sale NF-e and its twin cancelled at the authority, a
/// purchase NF-e, a service order's NFS-e and one whose note was cancelled at the provider, and a freight bill.
class MesDeContribuicoes : public EfdContribuicoes {
protected:
    MesDeContribuicoes()
    {
        const Params tributos{{"CST_PIS", "01"},  {"CST_COFINS", "01"},  {"ALIQ_PIS", 1.65},    {"ALIQ_COFINS", 7.6},
                              {"BASE_PIS", 1000}, {"BASE_COFINS", 1000}, {"VALOR_TOTAL", 1000}, {"VALOR", 1000}};
        NotaDeVenda({{"VALOR_TOTAL", 1000}, {"CHAVE_NFE", Chave("55")}}, {tributos});
        Params cancelada = tributos;
        for (Param& campo : cancelada)
            if (campo.name.startsWith("BASE") || campo.name.startsWith("VALOR"))
                campo.value = 3200;
        NotaDeVenda({{"NUMERO_DOC", "8"}, {"VALOR_TOTAL", 3200}, {"STATUS_NFE", "101"}, {"CHAVE_NFE", Chave("55")}},
                    {cancelada});
        Compra({{"VALOR_TOTAL", 60}, {"CHAVE_NFE", Chave("55")}}, {{{"CST_PIS", "50"},
                                                                    {"CST_COFINS", "50"},
                                                                    {"ALIQ_PIS", 1.65},
                                                                    {"ALIQ_COFINS", 7.6},
                                                                    {"BASE_PIS", 60},
                                                                    {"BASE_COFINS", 60},
                                                                    {"VALOR_TOTAL", 60},
                                                                    {"VALOR", 60},
                                                                    {"CFOP", "1102"}}});

        db.Update("config", {{"ID_EMPRESA", 1}}, {{"ALIQ_ISS", 5}});
        Ordem("nfse123", 150);
        Ordem({}, 90); // its note was cancelled at the provider
        db.Insert("contato", {{"ID", 44}, {"NOME", "TRANSPORTADORA"}, {"CNPJ_CPF", "22.333.444/0001-06"}});
        // The freight bill of a purchase, with its own base and ICMS.
        const QString cte = QString(20, '3') + "57" + QString(22, '0');
        Compra({{"IDFORNECEDOR", 44},
                {"NOTA", "321"},
                {"VALOR_TOTAL", 150},
                {"BASE_ICMS", 150},
                {"ALIQ_ICMS", 12},
                {"VALOR_ICMS", 18},
                {"CHAVE_NFE", cte}},
               {{{"CFOP", "1353"}, {"VALOR", 150}, {"VALOR_TOTAL", 150}}});
    }

    void Ordem(const QString& chave, double valor)
    {
        db.Insert("ord_servico", {{"IDEMPRESA", 1},
                                  {"ID_CONTATO", 42},
                                  {"N_CONTROLE", "501"},
                                  {"RPS_NFSE", chave.isEmpty() ? Value() : Value("501")},
                                  {"CHAVE_NFSE", chave.isEmpty() ? Value() : Value(chave)},
                                  {"DATA_OS", dia},
                                  {"VALOR_COBRADO", valor}});
    }
};

// The cancelled note is in no register, and its 3200,00 in no assessment, whichever criterion writes the sales.
TEST_F(MesDeContribuicoes, ACancelledNoteIsNeverAssessed)
{
    for (int porDocumento : {0, 1}) {
        ajustes.sIndEscri = porDocumento;
        const EfdLida efd = Contribuicoes();
        const QStringList listadas = porDocumento ? QStringList{"5", "7"} : QStringList{};
        const QStringList consolidadas = porDocumento ? QStringList{} : QStringList{"1000,00"};
        EXPECT_EQ(efd.Campos("C100", {8}), listadas) << porDocumento;
        EXPECT_EQ(efd.Campos("C180", {8}), consolidadas);
        // The sale and the service.
        EXPECT_THAT(efd.Campos("M210", {2, 4}), ElementsAre("01 1150,00"));
    }
    ajustes.sIncidencia = 1;
    for (int criterio : {0, 1}) {
        ajustes.sEscrApur = criterio;
        const EfdLida efd = Contribuicoes();
        EXPECT_NEAR(efd.Soma(criterio ? "F550" : "F500", 2), 1150, 0.001);
        EXPECT_THAT(efd.Campos("M210", {2, 4}), ElementsAre("51 1150,00"));
        EXPECT_THAT(efd.Campos("1900", {3, 7, 8}), ElementsAre("55 1000,00 1"));
    }
}

// A note is of the month the provider issued it in, under the number it gave: January's order whose note was issued
// in February is February's, and February's whose note came in March is not.
TEST_F(MesDeContribuicoes, AServiceNoteIsOfTheMonthItWasIssuedIn)
{
    const auto emitida = [&](const QString& rps, QDate ordem, QDate emissao) {
        db.Insert("ord_servico", {{"IDEMPRESA", 1},
                                  {"ID_CONTATO", 42},
                                  {"N_CONTROLE", rps},
                                  {"RPS_NFSE", rps},
                                  {"CHAVE_NFSE", "nfse" + rps},
                                  {"NUMERO_NFSE", "2024" + rps},
                                  {"EMISSAO_NFSE", QDateTime(emissao, QTime(23, 30))},
                                  {"DATA_OS", ordem},
                                  {"VALOR_COBRADO", 40}});
    };
    emitida("502", {2024, 1, 31}, {2024, 2, 1});
    emitida("503", {2024, 2, 29}, {2024, 3, 1});
    EXPECT_THAT(Contribuicoes().Campos("A100", {8, 9, 10}),
                ElementsAre("501 nfse123 " + dia.toString("ddMMyyyy"), "2024502 nfse502 01022024"));
}

// The order's NFS-e, not its cancelled one, is in block A with its PIS and COFINS at the regime's rates; under the
// cumulative regime's consolidation, in F500. The freight bill gives its credit in block D, and block C has it not.
TEST_F(MesDeContribuicoes, ServiceNotesAndFreightBillsReachTheirBlocks)
{
    const EfdLida efd = Contribuicoes();
    EXPECT_THAT(efd.Campos("A100", {4, 8, 9, 12, 16, 18, 21}),
                ElementsAre("C00042 501 nfse123 150,00 2,48 11,40 7,50"));
    EXPECT_THAT(efd.Campos("A170", {3, 5, 9, 10, 11, 12}), ElementsAre("OS 150,00 01 150,00 1,65 2,48"));
    EXPECT_THAT(efd.Campos("0200", {2, 7}), testing::Contains("OS 09"));
    EXPECT_THAT(efd.Campos("D100", {2, 3, 4, 5, 9, 15, 18, 19, 20}),
                ElementsAre("0 1 F00044 57 321 150,00 150,00 150,00 18,00"));
    EXPECT_THAT(efd.Campos("D101", {2, 3, 4, 5, 6, 7, 8}), ElementsAre("2 150,00 50 01 150,00 1,6500 2,48"));
    EXPECT_THAT(efd.Campos("D105", {4, 6, 7, 8}), ElementsAre("50 150,00 7,6000 11,40"));
    EXPECT_THAT(efd.Campos("C190", {5}), ElementsAre(testing::Not("")));
    EXPECT_THAT(efd.Campos("C191", {7}), ElementsAre("60,00"));
    // The purchase's and the freight's credits.
    EXPECT_THAT(efd.Campos("M100", {2, 4, 8}), ElementsAre("101 210,00 3,47"));

    ajustes.sIncidencia = 1;
    ajustes.sEscrApur = 0;
    const EfdLida caixa = Contribuicoes();
    EXPECT_THAT(caixa.Linhas("A100"), testing::IsEmpty());
    EXPECT_THAT(caixa.Linhas("D100"), testing::IsEmpty());
    EXPECT_THAT(caixa.Campos("F500", {2, 6, 7}), ElementsAre("150,00 0,6500 0,98", "1000,00 0,6500 6,50"));
    EXPECT_THAT(caixa.Campos("F525", {6}), testing::UnorderedElementsAre("1", "OS"));
    // Only what F525 names: no participant, and the items sold.
    EXPECT_THAT(caixa.Linhas("0150"), testing::IsEmpty());
    EXPECT_EQ(caixa.Linhas("0200").size(), 2);
}

// A new installation has never saved the settings: its file holds the month's documents, by the detailed criterion.
TEST_F(MesDeContribuicoes, ANewInstallationsSettingsWriteTheMonthsDocuments)
{
    fiscal::TDmSPED novos(ctx);
    novos.LeIni();
    novos.sPATH = destino.Caminho();
    novos.sCOD_VERPC = ajustes.sCOD_VERPC;
    ajustes = novos;
    const EfdLida efd = Contribuicoes();
    EXPECT_THAT(efd.Campos("0110", {2, 5}), ElementsAre("1 "));
    EXPECT_THAT(efd.Campos("C180", {8}), ElementsAre("1000,00"));
    EXPECT_THAT(efd.Campos("C191", {7}), ElementsAre("60,00"));
    EXPECT_THAT(efd.Linhas("A100").size(), 1);
    EXPECT_THAT(efd.Linhas("M200").size(), 1);
}

// A consolidated criterion belongs to the cumulative regime alone: under another, nothing is read or written.
TEST_F(MesDeContribuicoes, AConsolidatedCriterionOutsideTheCumulativeRegimeIsRefused)
{
    for (int incidencia : {0, 2})
        for (int criterio : {0, 1}) {
            ajustes.sIncidencia = incidencia;
            ajustes.sEscrApur = criterio;
            try {
                fiscal::GeraEfdContribuicoes(db, relogio, ajustes, opcoes);
                ADD_FAILURE() << incidencia << criterio;
            } catch (const Recusa& recusa) {
                EXPECT_THAT(recusa.what(), testing::HasSubstr(criterio ? "(Registro F550)" : "(Registro F500)"));
                EXPECT_THAT(recusa.what(), testing::HasSubstr("Regime Apuração Contr."));
            }
        }
    EXPECT_THAT(QDir(destino.Caminho()).entryList(QDir::Files), testing::IsEmpty());
}

// A purchase whose situation gives a credit at no rate gives none: block M writes no line of nothing.
TEST_F(EfdContribuicoes, ACreditOfNothingIsNotWritten)
{
    NotaDeVenda({{"CHAVE_NFE", Chave("55")}}, {Linha("01", 1.65)});
    Params semAliquota = Comprada("50", 0);
    for (Param& campo : semAliquota)
        if (campo.name == "ALIQ_COFINS")
            campo.value = 0;
    Compra({{"CHAVE_NFE", Chave("55")}}, {semAliquota});
    const EfdLida efd = Contribuicoes();
    EXPECT_THAT(efd.Campos("C191", {3, 8}), ElementsAre("50 0,0000"));
    EXPECT_THAT(efd.Linhas("M100"), testing::IsEmpty());
    EXPECT_THAT(efd.Linhas("M500"), testing::IsEmpty());
}

} // namespace
} // namespace velvora::test
