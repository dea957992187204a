/*
 * Works the Sintegra window as an operator would and compares its fixed-width records character by
 * character. SetUp stores a company, two products and the period; the helpers then add reductions,
 * coupons and notes typed by hand, and Gera ticks the wanted records, starts the run and reads the
 * file back. Rows must be stored before Gera is called. The last test checks that a failed run
 * also removes the file of an earlier one.
 */
#include "sintegra_lido.h"
#include "support/app/programa.h"

namespace velvora {
namespace {

using test::Contem;
using testing::ElementsAre;

class JanelaSintegra : public test::TesteDoPrograma {
protected:
    void SetUp() override
    {
        // The base class comes first, as the context, the database and the operator are used right
        // after it.
        TesteDoPrograma::SetUp();
        // The apostrophe is deliberate: a desk name pasted into SQL text would break the query, so
        // it has to travel as a value.
        Ctx().paf.gCaixa = "0'1";
        Db().Execute("update empresa set cnpj_cpf = '11.222.333/0001-81', inscricao_rg = '110042490114', uf = 'SP', "
                     "razao_social = 'COMERCIO DE ALIMENTOS E BEBIDAS DO VALE LTDA', cidade = 'ITU', "
                     "telefax = '01130305050', numero = '10'");
        // Rice is taxed at 17% and beer has no rate, which the expected lines show as 1700 and F.
        arroz = Produto("789001", "ARROZ", 2, 17);
        cerveja = Produto("789002", "CERVEJA", 1, 0);
        operador.Menu("Sintegra");
        operador.Preenche("De", "01/02/2024");
        operador.Preenche("à", "29/02/2024");
    }

    int Produto(const char* ean, const char* descricao, int tributacao, int aliquota)
    {
        return Db().Insert("produtos", {{"EAN13", ean},
                                        {"DESCRICAO", descricao},
                                        {"UNIDADE", "UN"},
                                        {"GRUPO", 1},
                                        {"CODIGO_NCM", "10063021"},
                                        {"TRIBUTACAO", tributacao},
                                        {"ALIQUOTA_ICMS", aliquota}});
    }

    // Movement and emission fall on different days on purpose: 60M and 60A must show the 11th, the
    // daily and item records the 10th.
    void Reducao(const char* caixa, const char* serie, double vendaBruta)
    {
        const int id = Db().Insert("registro60m", {{"IDEMPRESA", 1},
                                                   {"CAIXA", caixa},
                                                   {"SERIAECF", serie},
                                                   {"DATA_MOVIMENTO", dia},
                                                   {"DATA_EMISSAO", dia.addDays(1)},
                                                   {"COO_INICIAL", 5},
                                                   {"COO_FINAL", 9},
                                                   {"CONTADOR_REDUCAO", 31},
                                                   {"CONTADOR_REINICIO", 2},
                                                   {"VENDA_BRUTA", vendaBruta},
                                                   {"GRANDE_TOTAL", 1234.5}});
        Db().Insert("registro60a", {{"ID_REG60M", id}, {"ALIQUOTA_TRIB", "1700"}, {"TOTALIZADOR", vendaBruta}});
        // A totalizer at zero, which must not produce a 60A line.
        Db().Insert("registro60a", {{"ID_REG60M", id}, {"ALIQUOTA_TRIB", "N"}, {"TOTALIZADOR", 0}});
    }

    // The item is worth 2 x 10 - 1 = 19, the same as the gross sale given to the reduction of its
    // desk.
    void Cupom(const char* caixa, int produto, const char* cancelado = "N")
    {
        const int id = Db().Insert("pedido", {{"IDEMPRESA", 1},
                                              {"ID_CLASSIFICACAO", 1},
                                              {"IDCLIENTE", 1},
                                              {"ID_VENDEDOR", 1},
                                              {"DATA_PEDIDO", dia},
                                              {"CAIXA", caixa},
                                              {"COO", 7},
                                              {"CONFIRMADA", "S"},
                                              {"CANCELADO", cancelado}});
        Db().Insert("pedido_itens", {{"IDPEDIDO", id},
                                     {"IDPRODUTO", produto},
                                     {"NUM_ITEM", 1},
                                     {"QUANTIDADE", 2},
                                     {"VALOR", 10},
                                     {"DESCONTO", 1},
                                     {"ALIQ_ICMS", 17}});
    }

    // The rate follows the product: 17 for rice and 0 for anything else. Its base and ICMS are not
    // stored, so the file has to work them out from the total.
    void ItemDeNota(const char* numero, int produto, const char* caixa = "0'1")
    {
        Db().Insert("registro61", {{"IDEMPRESA", 1},
                                   {"CAIXA", caixa},
                                   {"DATA_EMISSAO", dia},
                                   {"NUM_ORDEM", numero},
                                   {"IDPRODUTO", produto},
                                   {"QUANTIDADE", 3},
                                   {"VALOR", 5},
                                   {"TOTAL", 15},
                                   {"ALIQ_ICMS", produto == arroz ? 17 : 0}});
    }

    // Ticks stay in the window from one call to the next, so an empty list repeats the previous
    // selection.
    test::SintegraLido Gera(const QStringList& registros)
    {
        for (const QString& registro : registros)
            operador.Marca(registro);
        operador.Clica("Gerar o arquivo");
        EXPECT_EQ(operador.Ok(), "Arquivo gerado em: " + arquivo);
        return test::SintegraLido(arquivo);
    }

    const QDate dia{2024, 2, 10};
    const QString arquivo = pasta.Caminho("sintegra.txt");
    int arroz = 0, cerveja = 0;
};

TEST_F(JanelaSintegra, EachReductionHoldsTheSalesOfItsOwnDesk)
{
    // The serial number is longer than its field and is cut to its first 20 characters,
    // SERIE-A-LONGA-DEMAIS.
    Reducao("001", "SERIE-A-LONGA-DEMAIS-PARA-ELE", 19);
    Reducao("002", "SERIE-B", 19);
    // A reduction without sales leaves no line of type 60 at all.
    Reducao("003", "SEM-VENDAS", 0);
    Cupom("001", arroz);
    // The cancelled coupon must not change the totals; counted, it would turn 19,00 into 38,00.
    Cupom("001", arroz, "S");
    Cupom("002", cerveja);
    // Another company's desk is in its own file only.
    const int outra = Db().Insert("empresa", {{"RAZAO_SOCIAL", "OUTRA"}});
    Db().Insert("registro60m", {{"IDEMPRESA", outra},
                                {"CAIXA", "004"},
                                {"SERIAECF", "DA-OUTRA"},
                                {"DATA_MOVIMENTO", dia},
                                {"DATA_EMISSAO", dia},
                                {"COO_INICIAL", 1},
                                {"COO_FINAL", 2},
                                {"VENDA_BRUTA", 5},
                                {"GRANDE_TOTAL", 5}});
    // The chosen purpose becomes the last digit of record 10.
    operador.Escolhe("Finalidade", "5 - Desfazimento");
    const auto lido = Gera({"60D - Resumo diário", "60I - Itens dos cupons", "60R - Resumo mensal", "75 - Produtos"});

    // The name is cut at 35 characters, and the phone loses its leading zero to fit ten digits.
    EXPECT_THAT(lido.Linhas("10"), ElementsAre("1011222333000181110042490114  COMERCIO DE ALIMENTOS E BEBIDAS DO "
                                               "ITU                           SP11303050502024020120240229335"));
    // Quantities have three decimals and amounts two: 2000 is 2 units and 1900 is 19,00. In 60D
    // the ICMS of 323 is 17% of 19,00. The monthly 60R of a product comes once, after the first
    // reduction that sold it.
    EXPECT_THAT(lido.Linhas("60"),
                ElementsAre("60M20240211SERIE-A-LONGA-DEMAIS0012D00000500000900003100200000000000019000000000000123450",
                            "60A20240211SERIE-A-LONGA-DEMAIS1700000000001900",
                            "60D20240210SERIE-A-LONGA-DEMAIS789001        0000000002000"
                            "0000000000001900000000000000190017000000000000323",
                            "60I20240210SERIE-A-LONGA-DEMAIS2D000007001789001        0000000002000"
                            "00000000009500000000009501700000000000170",
                            "60R022024789001        0000000002000000000000000190000000000000019001700",
                            Contem("60M20240211SERIE-B "), Contem("60A20240211SERIE-B "),
                            Contem("60D20240210SERIE-B             789002"),
                            Contem("60I20240210SERIE-B             2D000007001789002"), Contem("1900F")));
    EXPECT_THAT(lido.Campos("75", 19, 14), ElementsAre("789001", "789002"));
    // Ten lines of type 60 and two of type 75 are counted. The total of 16 adds records 10 and 11
    // and the two lines of type 90 themselves.
    EXPECT_THAT(lido.Campos("90", 31, 20), ElementsAre("6000000010", "75000000029900000016"));
    // A second run with the same ticks must give the same file.
    EXPECT_EQ(Gera({}).Linhas(""), lido.Linhas(""));
}

TEST_F(JanelaSintegra, NotesByHandAreSummedFromTheirTotals)
{
    ItemDeNota("41", arroz);
    ItemDeNota("41", arroz);
    ItemDeNota("42", cerveja);
    // Same note number but another desk: its 15,00 must stay out, so beer comes to 15,00 and not
    // 30,00.
    ItemDeNota("42", cerveja, "002");
    // Record 61R can't be ticked until 61 is, so the order of the list passed to Gera matters.
    EXPECT_FALSE(operador.Habilitado("61R - Itens das notas"));
    const auto lido = Gera({"61 - Notas de venda a consumidor", "61R - Itens das notas"});

    // The blank after 61 keeps the 61R lines out, since records are picked by how they begin.
    // There is one line for each rate, both with the day's first and last numbers, 41 and 42. Rice
    // has 2 x 15 = 30,00 and an ICMS of 5,10; beer goes to the exempt column.
    EXPECT_THAT(lido.Campos("61 ", 31, 95),
                ElementsAre("2024021002D    000041000042"
                            "00000000030000000000003000000000000510000000000000000000000000001700",
                            "2024021002D    000041000042"
                            "00000000015000000000000000000000000000000000000000000000000015000000"));
    // Rice 30 and beer 15, in both value columns.
    EXPECT_EQ(lido.Soma("61R", 37, 16), 45);
    EXPECT_EQ(lido.Soma("61R", 53, 16), 45);
}

TEST_F(JanelaSintegra, ANumberTooLongForItsFieldLeavesNoFile)
{
    Reducao("001", "SERIE-A", 19);
    // Leaves a good file behind, so the final check proves that the failed run removed it.
    Gera({});
    // The counter has three digits in 60M, as 002 in the other test shows, and 1000 needs four.
    Db().Execute("update registro60m set contador_reinicio = 1000");
    // Clicked directly, because Gera expects the message of a successful run.
    operador.Clica("Gerar o arquivo");
    EXPECT_THAT(operador.Ok(), testing::AllOf(Contem("Erro ao gravar o arquivo. verifique!"), Contem("60M")));
    EXPECT_FALSE(QFile::exists(arquivo));
}

} // namespace
} // namespace velvora
