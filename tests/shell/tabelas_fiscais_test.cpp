/*
 * Saves fiscal rows through the datasets of TabelasFiscais and checks how they are selected again
 * and whether their digests still match. GravarReducao makes the parent row that the totalizers of
 * the 60A set refer to. VerificaMD5Registro reads the saved row afresh, so a change made through
 * Isql, outside the program, shows up as a digest that no longer fits.
 */
#include "shell/tabelas_fiscais.h"

#include "shell/registro_fiscal.h"
#include "support/database/instalacao_de_teste.h"

namespace velvora::test {
namespace {

class TabelasFiscaisTest : public TesteComBanco {
protected:
    // Desk and serial are not among the columns set here; they come from ctx.paf, which must
    // therefore be filled before the row is saved. Returns the id the saved row received.
    int GravarReducao(const QString& caixa, const QString& serie, int crz)
    {
        ctx.paf.gCaixa = caixa;
        ctx.paf.gSerial = serie;
        fiscais.Dados_60M(0);
        fiscais.Cds60M.Append();
        fiscais.Cds60M.Set({{"CONTADOR_REDUCAO", crz}, {"VENDA_BRUTA", 1234.56}});
        GravaDados(fiscais.Cds60M);
        return fiscais.Cds60M["ID"].Int();
    }

    TabelasFiscais fiscais{ctx};
    const QDate hoje = relogio.DataAtual();
};

TEST_F(TabelasFiscaisTest, ReductionsAreChosenByPeriodAndDeskOrByCounterAndSerial)
{
    GravarReducao("001", "BE01", 7);
    // Both reductions have counter 7, so the counter alone cannot tell them apart. The quote in
    // the desk's name must reach the query as part of the value.
    const int segunda = GravarReducao("0'2", "BE02", 7);

    EXPECT_FALSE(fiscais.Dados_60M(hoje.addDays(-5), hoje.addDays(-1)));
    fiscais.Dados_60M(hoje, hoje);
    EXPECT_EQ(fiscais.Cds60M.RecordCount(), 2);
    fiscais.Dados_60M(hoje, hoje, "0'2");
    EXPECT_EQ(fiscais.Cds60M["ID"].Int(), segunda);
    fiscais.Dados_60MPorContador(7, "BE02");
    EXPECT_EQ(fiscais.Cds60M["ID"].Int(), segunda);
}

TEST_F(TabelasFiscaisTest, OnlyTheRowChangedOutsideTheProgramFailsItsCheck)
{
    const int reducao = GravarReducao("001", "BE01", 7);
    fiscais.Dados_60A(reducao);
    for (const char* aliquota : {"1700", "F"}) {
        fiscais.Cds60A.Append();
        // The serial given here is wrong on purpose: saving replaces it, and the counter, with
        // those of the reduction opened by Dados_60A.
        fiscais.Cds60A.Set({{"ALIQUOTA_TRIB", aliquota}, {"TOTALIZADOR", 12.5}, {"SERIAECF", "OUTRA"}});
    }
    GravaDados(fiscais.Cds60A);
    EXPECT_EQ(Isql("select distinct seriaecf, contador_reducao from registro60a;"),
              "SERIAECF BE01\nCONTADOR_REDUCAO 7");

    // Changes 12.5 to 1.25 without renewing the digest. Only this row may fail: its neighbour and
    // the parent reduction are checked by their own digests.
    Isql("update registro60a set totalizador = 1.25 where id = 2;");
    EXPECT_TRUE(VerificaMD5Registro(db, RegistroFiscal::Reducao, reducao));
    EXPECT_TRUE(VerificaMD5Registro(db, RegistroFiscal::TotalizadorDaReducao, reducao, 1));
    EXPECT_FALSE(VerificaMD5Registro(db, RegistroFiscal::TotalizadorDaReducao, reducao, 2));
    EXPECT_FALSE(VerificaMD5Registro(db, RegistroFiscal::TotalizadorDaReducao, reducao, 3)) << "no such totalizer";
}

TEST_F(TabelasFiscaisTest, EveryKindOfRowIsFoundAndChecked)
{
    using enum RegistroFiscal;
    const std::vector<std::tuple<RegistroFiscal, const char*, Params>> casos{
        {Pedido, "pedido", {}},
        {Produto, "produtos", {}},
        {ItemDoPedido, "pedido_itens", {{"IDPEDIDO", 1}, {"IDPRODUTO", 1}}},
        {PagamentoDoPedido, "pedido_formapag", {{"IDPEDIDO", 1}}},
        {DadosTecnicos, "dados_tecnicos", {}},
        {DocumentoEcf, "controledocecf", {}},
        {Abastecimento, "abastecimentos", {}},
        {MovimentoA2, "paf_registro_a2", {{"VALOR", 10.5}}},
    };
    for (const auto& [tipo, tabela, colunas] : casos) {
        // Checked before the insert as well: a row that does not exist must fail, so the success
        // afterwards is due to the new row, which gets id 1 in its table.
        EXPECT_FALSE(VerificaMD5Registro(db, tipo, 1, 1)) << tabela;
        db.Insert(tabela, colunas);
        EXPECT_TRUE(VerificaMD5Registro(db, tipo, 1, 1)) << tabela;
    }
}

TEST_F(TabelasFiscaisTest, NotesIssuedByHand)
{
    const int produto = db.Insert("produtos", {});
    // The higher number goes in first and the lowest of all belongs to company 2, so neither
    // insertion order nor the other company may affect the first and last numbers, 0009 and 0012.
    for (const auto& [numero, empresa, caixa] : {std::tuple{"0012", 1, "001"}, {"0009", 1, "002"}, {"0001", 2, "002"}})
        db.Insert("registro61", {{"NUM_ORDEM", numero},
                                 {"IDEMPRESA", empresa},
                                 {"CAIXA", caixa},
                                 {"IDPRODUTO", produto},
                                 {"DATA_EMISSAO", hoje}});

    EXPECT_THAT(NumeroOrdemRegistro61(db, 1, hoje), testing::FieldsAre("0009", "0012"));
    // A day without notes gives two empty texts and not an error.
    EXPECT_THAT(NumeroOrdemRegistro61(db, 1, hoje.addDays(1)), testing::FieldsAre("", ""));
    fiscais.Dados_61(hoje, hoje);
    EXPECT_EQ(fiscais.CdsReg61.RecordCount(), 1);
}

} // namespace
} // namespace velvora::test
