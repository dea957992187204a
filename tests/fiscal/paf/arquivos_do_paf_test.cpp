/*
 * Generates the PAF-ECF files straight from the database, without the menu, and checks their
 * records by type, width, totals and exact fields. Registros writes the file for February 2024 and
 * reads it back as lines, which the free functions above the fixture pick, measure and add up.
 * Data changed through Isql, outside the program, must come out marked with "?", while data
 * written by the program must not. All tests of the fixture write to the one path `arquivo`, so a
 * second generation replaces the first.
 */
#include "base/arquivos.h"
#include "base/arredondamento.h"
#include "fiscal/paf/registros_ecf.h"
#include "fiscal/paf/totalizadores.h"
#include "fiscal/paf/vendas_identificadas.h"
#include "sample_db/amostra.h"
#include "sample_db/mes_de_negocios.h"
#include "store/dm_veva.h"
#include "support/database/instalacao_de_teste.h"

namespace velvora::test {
namespace {

using namespace fiscal;
using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;

const Periodo fevereiro{QDate(2024, 2, 1), QDate(2024, 2, 29)};

QString Tipo(const QString& linha)
{
    // The R records have a type of three characters, such as R01, and the others of two, such as
    // E2.
    return linha.left(linha.startsWith('R') ? 3 : 2);
}

QStringList DoTipo(const QStringList& linhas, const QString& tipo)
{
    return linhas.filter(QRegularExpression('^' + tipo));
}

// The record types in the order of the file, each with its length. Equal neighbours count once.
QStringList Estrutura(const QStringList& linhas)
{
    QStringList tipos;
    for (const QString& linha : linhas)
        tipos << Tipo(linha) + ":" + QString::number(linha.size());
    // Only neighbours are merged, so D2 D3 D2 D3 stays as it is and shows each sale followed by
    // its items. A record of a wrong width would appear as an entry of its own.
    tipos.erase(std::unique(tipos.begin(), tipos.end()), tipos.end());
    return tipos;
}

// Adds up a numeric field. `posicao` counts from 1, as record layouts do, hence the - 1; text that
// is not a number adds 0.
qint64 Soma(const QStringList& linhas, int posicao, int largura)
{
    qint64 soma = 0;
    for (const QString& linha : linhas)
        soma += linha.mid(posicao - 1, largura).toLongLong();
    return soma;
}

// Runs of blanks become "|", to keep expected records readable. Their lengths are checked apart.
QStringList Compactas(QStringList linhas)
{
    return linhas.replaceInStrings(QRegularExpression(" +"), "|");
}

class ArquivosDoPaf : public TesteComBanco {
protected:
    ArquivosDoPaf()
    {
        ctx.paf.gPosto = ctx.paf.gRestaurante = true;
        // With a printer that does not answer, the rates are not asked of it, and the files can be
        // made without one.
        ctx.paf.sControleECFAtivo = ControleEcf::SemResposta;
    }

    QStringList Registros(const std::vector<int>& listaEstoque = {})
    {
        RegistrosECF(ctx, *veva.PAFECF, arquivo, fevereiro, listaEstoque);
        return LerLinhas(arquivo);
    }

    // The amount as a whole number of cents, to be compared exactly with the digits of the file.
    qint64 Centavos(const QString& sql) { return Escalar(db.Scalar(sql).Money(), 2); }

    const QString arquivo = pasta.Caminho("paf.txt");
    TDmVeVa veva{ctx};
};

TEST_F(ArquivosDoPaf, AMonthHasEveryRecordAtItsWidthAndTheDatabasesTotals)
{
    amostra::CriaMesFiscal(ctx, 10);
    // A name of 50 accented letters and a description of 90 put the widths to the test: the
    // lengths expected below must hold for these lines too.
    db.Update("empresa", {{"ID", 1}}, {{"RAZAO_SOCIAL", QString(50, u'Ç')}, {"CNPJ_CPF", "11.222.333/0001-81"}});
    db.Update("produtos", {{"ID", 1}}, {{"DESCRICAO", QString(90, 'A')}});

    const QStringList linhas = Registros();

    EXPECT_EQ(Estrutura(linhas).join(' '), "U1:94 A2:48 P2:105 E2:96 E3:84 D2:218 D3:196 D2:218 D3:196 B2:171 C2:173 "
                                           "S2:85 S3:177 R01:310 R02:104 R03:72 R04:197 R05:274 R06:87 R07:112");
    // The two updates above went through `db`, and so they leave no mark, unlike those made by
    // Isql further down.
    EXPECT_THAT(linhas.filter("?"), IsEmpty());
    const QString cupons = " from pedido where coo > 0 and extract(month from data_entrega) = 2";
    const qint64 notas = Centavos("select sum(total) from registro61 where extract(month from data_emissao) = 2");
    // The gross sales of the reductions equal the sum of their totalizers.
    EXPECT_EQ(Soma(DoTipo(linhas, "R02"), 90, 14), Soma(DoTipo(linhas, "R03"), 60, 13));
    // Manual notes count among the documents here and among the items in R05, but not among the
    // payments in R07, which are of coupons only.
    EXPECT_EQ(Soma(DoTipo(linhas, "R04"), 115, 14), Centavos("select sum(valor_total)" + cupons) + notas);
    EXPECT_EQ(Soma(DoTipo(linhas, "R05"), 216, 14), Soma(DoTipo(linhas, "R02"), 90, 14) + notas);
    EXPECT_EQ(Soma(DoTipo(linhas, "R07"), 86, 13), Centavos("select sum(valor_total)" + cupons));
    // Litres are written with three decimals and Centavos gives two, hence the factor 10: 12,34
    // litres are 1234 here and 12340 in the file.
    EXPECT_EQ(Soma(DoTipo(linhas, "C2"), 164, 10),
              10 * Centavos("select sum(litros) from abastecimentos where extract(month from data_abast) = 2"));
    EXPECT_EQ(DoTipo(linhas, "R06EC010000000000000002").size(), 29);

    // One change for each kind of record, with the marks that it adds. A product shows in two
    // records, P2 and E2, and the technical data in two R01.
    const std::pair<QString, QStringList> alteracoes[] = {
        {"produtos set preco_venda = 1 where id = 2", {"P2", "E2"}},
        {"paf_registro_a2 set valor = 1 where id = 1", {"A2"}},
        {"abastecimentos set litros = 1 where id = 1", {"C2"}},
        {"dados_tecnicos set versao = '2'", {"R01", "R01"}},
        {"registro60m set venda_bruta = 1 where id = 1", {"R02"}},
        {"registro60a set totalizador = 1 where id = 1", {"R03"}},
        {"pedido set valor = 1 where coo = 1001 and caixa = '002'", {"R04"}},
        {"pedido_itens set valor = 1 where id_abastecimento = 1", {"R05"}},
        {"controledocecf set gnf = 1 where id = 1", {"R06"}},
        {"pedido_formapag set valor = 1 where id = 1", {"R07"}},
    };
    QStringList esperados;
    for (const auto& [alteracao, tipos] : alteracoes) {
        Isql("update " + alteracao + "; commit;");
        QStringList marcados = Registros().filter("?");
        std::ranges::transform(marcados, marcados.begin(), Tipo);
        // `esperados` grows with each round because earlier changes stay in the database: P2 and
        // E2 after the first, P2, E2 and A2 after the second. The order is left free, as the file
        // does not follow that of the changes.
        EXPECT_THAT(marcados, testing::UnorderedElementsAreArray(esperados << tipos)) << alteracao;
    }
    EXPECT_THAT(DoTipo(Registros(), "P2").filter("?"), ElementsAre(Contem("7890000000024 FEIJ")));
}

TEST_F(ArquivosDoPaf, TheFieldsOfACouponAndOfAManualNote)
{
    amostra::CriaAmostra(db);
    const QDate dia(2024, 2, 29);
    db.Insert("dados_pdv", {{"CAIXA", "001"}, {"SERIAL_ECF", "S1"}, {"LETRA_ADD", "B"}, {"MODELO_ECF", "M1"}});
    const int cupom = db.Insert("pedido", {{"IDEMPRESA", 1},
                                           {"ID_CLASSIFICACAO", 1},
                                           {"IDCLIENTE", 1},
                                           {"ID_VENDEDOR", 1},
                                           {"MODELO", "2D"},
                                           {"CAIXA", "001"},
                                           {"COO", 12},
                                           {"CCF", 7},
                                           {"DATA_ENTREGA", dia},
                                           {"CLIENTE", "CONSUMIDOR"},
                                           {"CNPJCPF", "11111111111"},
                                           {"VALOR", 20},
                                           {"DESCONTO", 1},
                                           {"ACRESCIMO", 0.5},
                                           {"VALOR_TOTAL", 19.5}});
    db.Insert("pedido_itens", {{"IDPEDIDO", cupom},
                               {"IDPRODUTO", 1},
                               {"NUM_ITEM", 1},
                               {"EAN13", "789"},
                               {"DESCRICAO", "ARROZ"},
                               {"QUANTIDADE", 2},
                               {"VALOR", 10},
                               {"VALOR_TOTAL", 20}});
    // Three items of two notes: 000005 has two with different taxation, 000006 has one. The last
    // argument holds the values common to the three rows.
    amostra::Insere(db, "registro61", {"NUM_ORDEM", "CST", "ALIQ_ICMS"},
                    {{"000005", "040", 0}, {"000005", "000", 9.5}, {"000006", "60", 0}},
                    {{"DATA_EMISSAO", dia},
                     {"IDEMPRESA", 1},
                     {"ID_CLIENTE", 2},
                     {"IDPRODUTO", 5},
                     {"DESCRICAO", "X"},
                     {"QUANTIDADE", 3},
                     {"VALOR", 2},
                     {"TOTAL", 6}});
    db.Execute("update estoque set estoque_dia = iif(idproduto = 3, -5, 0)");

    const QStringList linhas = Compactas(Registros({3, 99, 1}));

    const QString zeros(13, '0');
    const QStringList r04 = DoTipo(linhas, "R04");
    // CCF 7 and COO 12, the date, then in cents 20,00 less 1,00 plus 0,50, which makes 19,50. The
    // buyer CONSUMIDOR with the CPF 11111111111 comes out as a blank name and zeros.
    EXPECT_EQ(r04.value(0),
              "R04S1|BM1|0100000000700000001220240229000000000020000000000000100V0000000000050V00000000001950N" +
                  zeros + "D|0" + zeros);
    // The two items of note 5, of 6,00 each, make one document of 12,00. The note's number takes
    // the place of the CCF, and the COO is zero.
    EXPECT_THAT(r04.value(1),
                Contem("R04|000000000050000000002024022900000000001200" + zeros + "|" + zeros + "|00000000001200N"));

    const QStringList r05 = DoTipo(linhas, "R05");
    ASSERT_EQ(r05.size(), 4);
    // Here the COO comes before the CCF, the reverse of R04. The quantity 2 has three decimals,
    // 0002000, and the price 10,00 two, 00001000.
    EXPECT_EQ(r05[0], "R05S1|BM1|01000000012000000007001789|ARROZ|0002000PC|00001000" + QString(16, '0') +
                          "0000000000200004T1800N" + QString(33, '0') + "TT32");
    // Note 5, item 001, product 5. The next line is item 002 of the same note, and the count
    // starts again at 001 for note 6.
    EXPECT_THAT(r05[1], AllOf(Contem("0000000050015|"), Contem("600I02|N")));
    EXPECT_THAT(r05[2], AllOf(Contem("0000000050025|"), Contem("60000T0950N")));
    EXPECT_THAT(r05[3], AllOf(Contem("0000000060015|"), Contem("600F04|N")));
    // Only listed products appear, 3 before 1 as in the list, and 99 yields no line. A stock of
    // zero carries the minus sign, like the -5 of product 3.
    EXPECT_THAT(DoTipo(linhas, "E2"), ElementsAre(Contem("|PC|-000005000"), Contem("|PC|-000000000")));
    EXPECT_THAT(DoTipo(linhas, "P2").value(0), Contem("|PC|TTT1800000000002590"));
}

TEST(TotalizadorDaReducao, NamesRatesAndSituations)
{
    // The position, 3, goes before a rate and after a situation; discounts and cancellations have
    // none. A rate is brought to four digits: "700" gives T0700 and "T12,00" gives T1200.
    for (const auto& [situacao, codigo] : {std::pair{"1700", "03T1700"},
                                           {"700", "03T0700"},
                                           {"T12,00", "03T1200"},
                                           {"F", "F03"},
                                           {"IS", "IS03"},
                                           {"desc", "DT"},
                                           {"CANC", "Can-T"}})
        EXPECT_EQ(TotalizadorDaReducao(situacao, 3), codigo);
}

TEST_F(ArquivosDoPaf, AFailureLeavesNoFile)
{
    ctx.paf.sControleECFAtivo = ControleEcf::Ativo; // and so the rates are asked of a printer that is not there
    EXPECT_THROW(Registros(), Erro);
    Isql("alter table pedido drop cnpjcpf; commit;");
    EXPECT_THROW(VendasIdentificadas(ctx, arquivo, {}, 2, 2024), Erro);
    // One check serves both failures, since the two generators were given the same path.
    EXPECT_FALSE(QFile::exists(arquivo));
}

TEST_F(ArquivosDoPaf, IdentifiedSalesAreTotalledByBuyer)
{
    const QDate dia(2024, 2, 29);
    // Only the first two rows count for the buyer: 10,10 + 20,20 = 30,30. The others are
    // cancelled, without a COO, or of 1 March, and the last has no buyer.
    amostra::Insere(db, "pedido", {"CNPJCPF", "VALOR_TOTAL", "COO", "CANCELADO", "DATA_ENTREGA"},
                    {{"52998224725", 10.1, 1, "N", dia},
                     {"52998224725", 20.2, 2, "N", dia},
                     {"52998224725", 100, 3, "S", dia},
                     {"52998224725", 100, 0, "N", dia},
                     {"52998224725", 100, 4, "N", dia.addDays(1)},
                     {Value(), 5, 5, "N", dia}},
                    {{"IDEMPRESA", 1}, {"ID_CLASSIFICACAO", 1}, {"IDCLIENTE", 1}, {"ID_VENDEDOR", 1}});
    // First and last day of the month, then the date and time of generation, 15 March 2024 at
    // 10:30:00.
    const QString quando = "202402012024022920240315103000";

    VendasIdentificadas(ctx, arquivo, "", 2, 2024);
    const QStringList linhas = LerLinhas(arquivo);
    EXPECT_EQ(Estrutura(linhas).join(' '), "Z1:94 Z2:94 Z3:72 Z4:60 Z9:36");
    // Sales without a CPF are totalled too, under a buyer of 14 zeros.
    EXPECT_THAT(DoTipo(linhas, "Z4"),
                ElementsAre("Z40000000000000000000000000500" + quando, "Z40005299822472500000000003030" + quando));
    // The closing record ends with the number of Z4 records, here two.
    EXPECT_TRUE(linhas.last().endsWith("000002"));

    // A CPF with punctuation finds the one stored as digits, and the sales without a buyer are
    // then left out.
    VendasIdentificadas(ctx, arquivo, "529.982.247-25", 2, 2024);
    EXPECT_THAT(DoTipo(LerLinhas(arquivo), "Z4"), ElementsAre(Contem("3030")));
}

} // namespace
} // namespace velvora::test
