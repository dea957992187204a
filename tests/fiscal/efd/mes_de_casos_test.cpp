// A month that holds one document of each kind that the EFD ICMS/IPI declares, each with the amounts that make its
// registers add up or not: the files of both profiles are held to the layouts' rules, read from their lines alone.
#include "lancamentos.h"

#include "base/arquivos.h"
#include "support/regras_fiscais/regras_fiscais.h"

namespace velvora::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MesDeCasos : public TesteDaEfd {
protected:
    MesDeCasos()
    {
        db.Insert("contato", {{"ID", 42}, {"NOME", "MERCADO PAULISTA"}, {"UF_END", "SP"}, {"CODCIDADE", 3550308}});
        db.Insert("contato", {{"ID", 43}, {"NOME", "ATACADO MINEIRO"}, {"UF_END", "MG"}, {"CODCIDADE", 3106200}});
    }

    /// A key of our own, of series 1, with its check digit.
    static QString ChaveNossa(const QString& modelo, int numero)
    {
        const QString semDigito = "35240211222333000181" + modelo + "001" +
                                  QString::number(numero).rightJustified(9, '0') + "1" +
                                  QString::number(numero).rightJustified(8, '0');
        int soma = 0;
        for (int i = 42, peso = 2; i >= 0; --i, peso = peso == 9 ? 2 : peso + 1)
            soma += semDigito[i].digitValue() * peso;
        return semDigito + QString::number(soma % 11 < 2 ? 0 : 11 - soma % 11);
    }

    void CriaMes()
    {
        // Our NF-e of a good under IPI, and another of a good whose ST we retain.
        NotaDeVenda({{"NUMERO_DOC", "21"}, {"CHAVE_NFE", ChaveNossa("55", 21)}, {"VALOR", 100}, {"VALOR_TOTAL", 100}},
                    {{{"VALOR", 100},
                      {"VALOR_TOTAL", 100},
                      {"BASE_ICMS", 100},
                      {"VALOR_ICMS", 18},
                      {"CST_IPI", "50"},
                      {"BASE_IPI", 100},
                      {"ALIQ_IPI", 10},
                      {"VALOR_IPI", 10}}});
        NotaDeVenda({{"NUMERO_DOC", "22"}, {"CHAVE_NFE", ChaveNossa("55", 22)}, {"VALOR", 100}, {"VALOR_TOTAL", 100}},
                    {{{"VALOR", 100},
                      {"VALOR_TOTAL", 100},
                      {"CST", "010"},
                      {"CFOP", "5401"},
                      {"BASE_ICMS", 100},
                      {"VALOR_ICMS", 18},
                      {"BASE_ICMS_ST", 130},
                      {"ALIQ_ICMS_ST", 18},
                      {"VALOR_ICMS_ST", 5.4}}});
        // An NFC-e with two rates and an item under ST, issued at the shop's desk, whose reduction does not hold it.
        NotaDeVenda(
            {{"NUMERO_DOC", "23"}, {"CHAVE_NFE", ChaveNossa("65", 23)}, {"IDCLIENTE", 0}, {"CAIXA", "001"}, {"COO", 3}},
            {{},
             {{"ALIQ_ICMS", 7}, {"VALOR_ICMS", 0.7}},
             {{"CST", "00"}, {"ALIQ_ICMS", 7}, {"VALOR_ICMS", 0.7}},
             {{"CST", "010"}, {"CFOP", "5401"}, {"BASE_ICMS_ST", 13}, {"VALOR_ICMS_ST", 0.54}}});

        // The shop's desk sells taxed, exempt and ST goods; the fuel desk, fuel under ST.
        Reducao("001", {{"T1800", 20}, {"I", 5}, {"F", 10}});
        Venda({{"CAIXA", "001"}, {"COO", 2}, {"CCF", 1}, {"VALOR_TOTAL", 35}},
              {{{"VALOR", 20}, {"VALOR_TOTAL", 20}, {"BASE_ICMS", 20}, {"VALOR_ICMS", 3.6}},
               {{"CST", "040"}, {"ALIQ_ICMS", 0}, {"VALOR_ICMS", 0}, {"VALOR", 5}, {"VALOR_TOTAL", 5}},
               {{"CST", "060"}, {"CFOP", "5405"}, {"ALIQ_ICMS", 0}, {"VALOR_ICMS", 0}}});
        Reducao("002", {{"F", 50}});
        Venda({{"CAIXA", "002"}, {"COO", 2}, {"CCF", 1}, {"VALOR_TOTAL", 50}, {"CONFIRMADA", "S"}},
              {{{"IDPRODUTO", gasolina},
                {"CST", "060"},
                {"CFOP", "5656"},
                {"ALIQ_ICMS", 0},
                {"VALOR_ICMS", 0},
                {"QUANTIDADE", 10},
                {"VALOR", 5},
                {"VALOR_TOTAL", 50}}});

        // Consumer notes written by hand, series D1.
        NotaDeConsumidor({{"CFOP", "5102"}, {"BASE_ICMS", 30}, {"ALIQ_ICMS", 18}});

        // A supplier's note from another state: IPI, ST, freight, insurance and a discount on one of its items.
        Compra({{"IDFORNECEDOR", 43},
                {"NOTA", "4321"},
                {"SERIE", "2"},
                {"CHAVE_NFE", "31240222333444000106550020000043211000043215"},
                {"VALOR", 439},
                {"VALOR_TOTAL", 439},
                {"DESCONTO", 10},
                {"VALOR_FRETE", 18},
                {"VALOR_SEGURO", 5},
                {"BASE_ICMS", 376},
                {"VALOR_ICMS", 45.12},
                {"BASE_ICMS_ST", 150},
                {"VALOR_ICMS_ST", 15},
                {"VALOR_IPI", 25}},
               {{{"VALOR", 286},
                 {"DESCONTO", 10},
                 {"VALOR_TOTAL", 276},
                 {"CFOP", "2102"},
                 {"BASE_ICMS", 276},
                 {"ALIQ_ICMS", 12},
                 {"VALOR_ICMS", 33.12},
                 {"CST_IPI", "00"},
                 {"BASE_IPI", 286},
                 {"ALIQ_IPI", 5},
                 {"VALOR_IPI", 14.3}},
                {{"IDPRODUTO", cafe},
                 {"VALOR", 100},
                 {"VALOR_TOTAL", 100},
                 {"CST", "010"},
                 {"CFOP", "2403"},
                 {"BASE_ICMS", 100},
                 {"ALIQ_ICMS", 12},
                 {"VALOR_ICMS", 12},
                 {"BASE_ICMS_ST", 150},
                 {"ALIQ_ICMS_ST", 18},
                 {"VALOR_ICMS_ST", 15},
                 {"CST_IPI", "00"},
                 {"BASE_IPI", 100},
                 {"ALIQ_IPI", 10.7},
                 {"VALOR_IPI", 10.7}}});

        // The station's tank, filled by the company, with a nozzle on a pump that sold on an order and one on a pump
        // whose fuelling is not on a coupon yet.
        const int tanque =
            db.Insert("tanques_abastec", {{"TANQUE_NUMERO", 1}, {"ID_PRODUTO", gasolina}, {"ESTOQUE_INICIAL", 1000}});
        for (const int numero : {1, 2}) {
            const int bomba =
                db.Insert("bombas_abastec", {{"BOMBA_NUMERO", numero}, {"SERIE", "B" + QString::number(numero)}});
            db.Insert(
                "bicos_abastec",
                {{"BICO_CONCENTRADOR", "0" + QString::number(numero)}, {"ID_TANQUE", tanque}, {"ID_BOMBA", bomba}});
            if (numero == 1)
                db.Execute("update pedido_itens set id_bomba = :bomba where idproduto = :gasolina",
                           {{"bomba", bomba}, {"gasolina", gasolina}});
        }
        // A fuelling through each nozzle; only the first was sold on an order.
        for (const char* bico : {"01", "02"})
            db.Insert("abastecimentos",
                      {{"NUM_BICO", bico}, {"DATA_ABAST", dia}, {"LITROS", 10}, {"ENCERRANTE", 1010}});
        Compra({{"NOTA", "77"}, {"CONFIRMADA", "S"}, {"VALOR", 2500}, {"VALOR_TOTAL", 2500}}, {{{"IDPRODUTO", gasolina},
                                                                                                {"QUANTIDADE", 500},
                                                                                                {"VALOR", 5},
                                                                                                {"VALOR_TOTAL", 2500},
                                                                                                {"CST", "060"},
                                                                                                {"CFOP", "1652"},
                                                                                                {"ALIQ_ICMS", 0},
                                                                                                {"BASE_ICMS", 0},
                                                                                                {"VALOR_ICMS", 0}}});

        // A company under the Simples Nacional, without fuel, sells under CSOSN 102 goods that the order taxed.
        CriarEmpresa({{"CRT", simplesNacional}});
        NotaDeVenda({{"IDEMPRESA", 2}, {"NUMERO_DOC", "5"}, {"CHAVE_NFE", ChaveNossa("55", 5)}}, {{{"CSOSN", "102"}}});
        Compra({{"IDEMPRESA", 2}, {"NOTA", "8"}}, {{{"CFOP", "1102"}}});
    }

    /// The file of a profile, held to every rule of the layout.
    QByteArray Perfil(int perfil, bool simples = false)
    {
        ajustes.sPERFIL = perfil;
        const QString caminho = fiscal::GeraEfdIcmsIpi(db, relogio, ajustes, opcoes);
        EXPECT_EQ(
            regras::Relatar(regras::ValidarArquivo(regras::Leiaute::EfdIcmsIpi, caminho, {.simplesNacional = simples})),
            "")
            << "perfil " << perfil;
        return LerArquivo(caminho);
    }

    const int gasolina = db.Insert(
        "produtos", {{"DESCRICAO", "GASOLINA COMUM"}, {"UNIDADE", "LT"}, {"COMBUSTIVEL", "S"}, {"PRECO_COMPRA", 5}});
};

TEST_F(MesDeCasos, EveryDocumentAddsUpAndBothProfilesAssessTheSameTax)
{
    CriaMes();
    const QByteArray perfilA = Perfil(0);
    const QByteArray perfilB = Perfil(1);
    EXPECT_EQ(regras::Relatar(regras::CompararE110(perfilA, perfilB)), "");

    ajustes.sPERFIL = 0;
    const EfdLida efd = IcmsIpi();
    // VL_DOC, SER, VL_MERC, VL_DESC, VL_FRT, VL_SEG, VL_ICMS, VL_ICMS_ST and VL_IPI of the supplier's note and ours.
    EXPECT_THAT(
        efd.Campos("C100", {12, 7, 16, 14, 18, 19, 22, 24, 25}),
        ElementsAre("439,00 2 386,00 10,00 18,00 5,00 45,12 15,00 25,00",
                    "2500,00  2500,00 0,00 0,00 0,00 0,00 0,00 0,00", "110,00 1 100,00 0,00 0,00 0,00 18,00 0,00 10,00",
                    "105,40 1 100,00 0,00 0,00 0,00 18,00 5,40 0,00", "40,54 1 40,00 0,00 0,00 0,00 5,00 0,54 "));
    // The gross goods with the discount beside them; the freight and insurance by the items' goods.
    EXPECT_THAT(efd.Campos("C170", {3, 7, 8}).mid(0, 2), ElementsAre("1 286,00 10,00", "2 100,00 0,00"));
    EXPECT_THAT(efd.Campos("C190", {2, 3, 5}).mid(0, 2), ElementsAre("000 2102 307,34", "010 2403 131,66"));
    // One line for each situation, CFOP and rate, "00" being "000", and the NFC-e's ICMS.
    EXPECT_THAT(efd.Campos("C190", {2, 4, 7}).mid(5), ElementsAre("000 7,00 1,40", "000 18,00 1,80", "010 18,00 1,80"));
    // Every totalizer sold, whatever the desk.
    EXPECT_THAT(efd.Campos("C490", {2, 3, 5, 7}),
                ElementsAre("000 5102 20,00 3,60", "040 5102 5,00 0,00", "060 5405 10,00 0,00", "060 5656 50,00 0,00"));
    EXPECT_THAT(efd.Campos("E110", {2, 6}), ElementsAre("50,00 45,12"));
    EXPECT_THAT(efd.Campos("E210", {8, 13}), ElementsAre("5,94 5,94"));
    EXPECT_THAT(efd.Campos("1010", {4}), ElementsAre("S"));
    EXPECT_THAT(efd.Campos("1300", {2}), testing::Not(IsEmpty()));
    // Both nozzles moved, though only the first one's fuelling was sold on an order: each has its movement and its
    // pump.
    EXPECT_THAT(efd.Campos("1370", {2}), ElementsAre("01", "02"));
    EXPECT_THAT(efd.Campos("1320", {2, 11}), ElementsAre("01 10,000", "02 10,000"));
    EXPECT_THAT(efd.Campos("1310", {6}), ElementsAre("20,000"));
}

TEST_F(MesDeCasos, ACompanyUnderTheSimplesNacionalDeclaresItsCsosnAndNoOtherCompanysStation)
{
    CriaMes();
    opcoes.empresa = 2;
    Perfil(0, true);
    const EfdLida efd = IcmsIpi();
    EXPECT_THAT(efd.Campos("C100", {8}), ElementsAre("8", "5"));
    EXPECT_THAT(efd.Campos("C190", {2, 6, 7}), ElementsAre("000 0,00 0,00", "102 0,00 0,00"));
    EXPECT_THAT(efd.Campos("E110", {2, 6}), ElementsAre("0,00 0,00"));
    EXPECT_THAT(efd.Campos("1010", {4}), ElementsAre("N"));
    EXPECT_THAT(efd.Linhas("1300"), IsEmpty());
}

// A sale whose line kept no CSOSN is declared under its product's, and one whose product has none either stops the
// run by the product's name.
TEST_F(MesDeCasos, ASimplesSaleWithoutACsosnTakesItsProductsOrIsRefused)
{
    CriaMes();
    opcoes.empresa = 2;
    NotaDeVenda({{"IDEMPRESA", 2}, {"NUMERO_DOC", "6"}, {"CHAVE_NFE", ChaveNossa("55", 6)}}, {{{"IDPRODUTO", cafe}}});
    const QString recusa = MensagemLancada<Recusa>([&] { fiscal::GeraEfdIcmsIpi(db, relogio, ajustes, opcoes); });
    EXPECT_THAT(recusa, Contem(QString("O produto %1 - CAFE não tem CSOSN no documento 6 de 10/02/2024").arg(cafe)));

    db.Update("produtos", {{"ID", cafe}}, {{"CSOSN_INTERNO", "103"}});
    EXPECT_THAT(IcmsIpi().Campos("C190", {2}), ElementsAre("000", "102", "103"));
}

} // namespace
} // namespace velvora::test
