// A few documents of February, each written as its key and its contact say, and each entry the sum of its shares.
#include "fiscal/sef2/geracao.h"
#include "support/database/instalacao_de_teste.h"
#include "support/sped/arquivo_lido.h"

namespace velvora {
namespace {

using testing::ElementsAre;

// Holds one purchase note with two items and one coupon with one item, small enough to trace each
// expected amount by hand. Tests change these rows before they call Gera, which reads the database
// anew each time.
class GeracaoDoSEF2 : public test::TesteComBanco {
protected:
    GeracaoDoSEF2()
    {
        db.Execute("update empresa set crt = 2"); // a normal regime
        // Both contacts carry names and tax numbers that differ from the texts on their documents,
        // which shows where the file takes them from.
        db.Insert("contato", {{"ID", 42}, {"NOME", "MARIA APARECIDA"}, {"CNPJ_CPF", "529.982.247-25"}});
        db.Insert("contato", {{"ID", 43}, {"NOME", "ATACADO"}, {"CNPJ_CPF", "45.723.174/0001-10"}, {"UF_END", "SP"}});
        const int arroz = db.Insert("produtos", {{"DESCRICAO", "ARROZ"}, {"UNIDADE", "UN"}});

        // A supplier's NF-e of series 2: goods with IPI, goods under ST, and freight on the note alone.
        const int compra = db.Insert("compras", {{"IDEMPRESA", 1},
                                                 {"IDFORNECEDOR", 43},
                                                 {"FORNECEDOR", "TEXTO DA NOTA"},
                                                 {"NOTA", "77"},
                                                 {"SERIE", "2"},
                                                 {"CHAVE_NFE", "35240245723174000110550020000000771000000770"},
                                                 {"DATA_COMPRA", dia},
                                                 {"DATA_EMISSAO", dia},
                                                 {"CONFIRMADA", "S"},
                                                 {"CANCELADO", "N"},
                                                 {"VALOR", 150},
                                                 {"VALOR_FRETE", 8},
                                                 {"VALOR_TOTAL", 173.4},
                                                 {"BASE_ICMS", 100},
                                                 {"VALOR_ICMS", 18}});
        // The note's total is 100 + 50 of goods, 8 of freight, 10 of IPI and 5,40 of ST, or
        // 173,40. IPI sits on the first item and ST on the second, so a tax that strays to the
        // other CFOP changes both lines.
        for (const Params& item : {Params{{"CFOP", "1102"},
                                          {"CST", "000"},
                                          {"VALOR_TOTAL", 100},
                                          {"BASE_ICMS", 100},
                                          {"ALIQ_ICMS", 18},
                                          {"VALOR_ICMS", 18},
                                          {"BASE_IPI", 100},
                                          {"ALIQ_IPI", 10},
                                          {"VALOR_IPI", 10}},
                                   Params{{"CFOP", "1403"},
                                          {"CST", "010"},
                                          {"VALOR_TOTAL", 50},
                                          {"BASE_ICMS_ST", 70},
                                          {"ALIQ_ICMS_ST", 18},
                                          {"VALOR_ICMS_ST", 5.4}}}) {
            Params linha{{"IDCOMPRA", compra}, {"IDPRODUTO", arroz}, {"QUANTIDADE", 1}, {"DESCRICAO", "ARROZ"}};
            // The columns common to both items come first and those of the item are appended, so
            // neither list may repeat a column of the other.
            linha.insert(linha.end(), item.begin(), item.end());
            db.Insert("compras_itens", linha);
        }

        // A coupon of a named customer, whose text on the order is the cash desk's.
        const int cupom = db.Insert("pedido", {{"IDEMPRESA", 1},
                                               {"IDCLIENTE", 42},
                                               {"ID_VENDEDOR", 1},
                                               {"CLIENTE", "CONSUMIDOR"},
                                               {"CNPJCPF", "111.111.111-11"},
                                               {"COO", 15},
                                               {"CCF", 3},
                                               {"DATA_ENTREGA", dia},
                                               {"DATA_PEDIDO", dia},
                                               {"CONFIRMADA", "S"},
                                               {"CANCELADO", "N"},
                                               {"VALOR", 20},
                                               {"VALOR_TOTAL", 20}});
        // Two units at 10 make 20,00, and 18% of that is the 3,60 of ICMS expected in the tests.
        db.Insert("pedido_itens", {{"IDPEDIDO", cupom},
                                   {"IDPRODUTO", arroz},
                                   {"NUM_ITEM", 1},
                                   {"QUANTIDADE", 2},
                                   {"VALOR", 10},
                                   {"VALOR_TOTAL", 20},
                                   {"CFOP", "5102"},
                                   {"CST", "000"},
                                   {"BASE_ICMS", 20},
                                   {"ALIQ_ICMS", 18},
                                   {"VALOR_ICMS", 3.6}});
    }

    // Writes February under a fixed name, so a second call replaces the file. The structure check
    // runs on each file before a test looks at its values.
    test::ArquivoSpedLido Gera(sped::sef2::TVEVaSEF2Arquivo conteudo)
    {
        const QString arquivo = pasta.Caminho("sef2.txt");
        fiscal::GeraSEF2(db, relogio, {1, {{2024, 2, 1}, {2024, 2, 29}}, conteudo, sped::sef2::raOriginal, arquivo},
                         fiscal::PerfilSEF2(pasta.Caminho("REG_030.ini")));
        test::ArquivoSpedLido lido(arquivo);
        EXPECT_EQ(lido.Divergencias(), QStringList());
        return lido;
    }

    // Gives one string for each line of the register, with the chosen fields joined by a space. An
    // empty field stays visible as an extra space: "C00042 2D  3" has no series. Field 1 is the
    // register's code.
    static QStringList Campos(const test::ArquivoSpedLido& lido, const QString& registro, std::vector<int> campos)
    {
        QStringList linhas;
        for (const QString& linha : lido.Linhas(registro)) {
            QStringList valores;
            for (const int campo : campos)
                valores << linha.section('|', campo, campo);
            linhas << valores.join(' ');
        }
        return linhas;
    }

    // Its initializer runs before the constructor's body, which already uses it for the documents'
    // dates.
    const QDate dia{2024, 2, 10};
};

TEST_F(GeracaoDoSEF2, EachEntryIsTheSumOfItsSharesAndHasItsDocumentsModel)
{
    // Freight of 8 is split by item value: 8 x 100 / 150 = 5,33 and 8 x 50 / 150 = 2,67. The
    // shares are then 100 + 10 + 5,33 = 115,33 for CFOP 1102 and 50 + 5,40 + 2,67 = 58,07 for
    // 1403.
    const auto lido = Gera(sped::sef2::aSEF);
    // Model, series and number; the coupon by its CCF.
    EXPECT_THAT(Campos(lido, "E020", {4, 5, 7, 8}), ElementsAre("F00043 55 2 77", "C00042 2D  3"));
    // Names and numbers come from the contacts, not from TEXTO DA NOTA or CONSUMIDOR on the
    // documents. A CNPJ goes to field 5 and a CPF to field 6, so each line has one of the two
    // empty. The code is the contact's number in five digits after F for the supplier or C for the
    // customer.
    EXPECT_THAT(Campos(lido, "0150", {2, 3, 5, 6}),
                ElementsAre("C00042 MARIA APARECIDA  52998224725", "F00043 ATACADO 45723174000110 "));

    // Each CFOP keeps its own IPI and ST, and the freight is shared by the items' values.
    EXPECT_THAT(Campos(lido, "E025", {2, 4, 5, 7, 8, 9, 12, 13}),
                ElementsAre("115,33 1102 100,00 18,00 0,00 0,00 100,00 10,00",
                            "58,07 1403 0,00 0,00 70,00 5,40 0,00 0,00", "20,00 5102 20,00 3,60 0,00 0,00 0,00 0,00"));
    // The entry adds up its shares: 115,33 + 58,07 = 173,40. The coupon has no ST or IPI, and its
    // entry leaves those three fields blank where its share writes 0,00.
    EXPECT_THAT(Campos(lido, "E020", {16, 18, 19, 20, 26, 27}),
                ElementsAre("173,40 100,00 18,00 5,40 100,00 10,00", "20,00 20,00 3,60   "));
}

// Under the Simples Nacional a sale is written under its CSOSN and charges no ICMS; a normal company's does.
TEST_F(GeracaoDoSEF2, ASaleFollowsItsCompanysRegime)
{
    // The CSOSN is there under both regimes, so the company's crt alone decides whether the sale
    // shows ICMS. In this table 2 stands for the normal regime and 0 for the Simples Nacional.
    db.Execute("update pedido_itens set csosn = '102'");
    for (const auto& [regime, esperado] : {std::pair{2, "20,00 5102 20,00 3,60"}, {0, "20,00 5102 0,00 0,00"}}) {
        db.Execute("update empresa set crt = :crt", {{"crt", regime}});
        // Contains, because the purchase's lines are in E025 too. The streamed regime tells which
        // round failed.
        EXPECT_THAT(Campos(Gera(sped::sef2::aSEF), "E025", {2, 4, 5, 7}), testing::Contains(esperado)) << regime;
    }
    // Relies on the loop having left the company at crt 0, so the item is written with its CSOSN.
    EXPECT_THAT(Campos(Gera(sped::sef2::aEDOC), "C300", {11}), testing::Contains("102"));
}

// A CFOP that the national table lacks stops the run before the file is touched, naming the note.
TEST_F(GeracaoDoSEF2, ACfopOutsideTheTableIsRefused)
{
    // Only the second item gets the odd CFOP; the rest of the note remains valid.
    db.Execute("update compras_itens set cfop = '1405' where cfop = '1403'");
    const QString arquivo = pasta.Caminho("sef2.txt");
    try {
        // Called directly and not through Gera, which would go on to read a file that must not
        // exist.
        fiscal::GeraSEF2(db, relogio,
                         {1, {{2024, 2, 1}, {2024, 2, 29}}, sped::sef2::aSEF, sped::sef2::raOriginal, arquivo},
                         fiscal::PerfilSEF2(pasta.Caminho("REG_030.ini")));
        // Reached only if the call returns normally. An exception of a type other than Recusa
        // leaves the test and fails it as well.
        ADD_FAILURE() << "no refusal";
    } catch (const Recusa& recusa) {
        // The operator needs both the CFOP and the number of the note to find the item.
        EXPECT_THAT(recusa.Mensagem().toStdString(),
                    testing::AllOf(testing::HasSubstr("1405"), testing::HasSubstr("77")));
    }
    EXPECT_FALSE(QFile::exists(arquivo));
}

TEST_F(GeracaoDoSEF2, TheExtractGivesTheSameModelAndSeries)
{
    const auto lido = Gera(sped::sef2::aEDOC);
    // The extract pads the series to three digits, 2 to 002 and none to 000, where the entries
    // content writes 2 and an empty field.
    EXPECT_THAT(Campos(lido, "C020", {4, 5, 7, 8}), ElementsAre("F00043 55 002 77", "C00042 2D 000 3"));
}

} // namespace
} // namespace velvora
