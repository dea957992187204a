/*
 * Runs the product data module and the functions that work on its CdsProdutos row. Inclui leaves a
 * new row open and unsaved, and a test then either saves it with GravaDados or hands it to the
 * function under test. Because the functions change or check that open row, several tests read
 * their results from the dataset, not from the table.
 */
#include "commercial/cadastros/dm_produtos.h"
#include "commercial/cadastros/ficha_do_produto.h"
#include "support/database/instalacao_de_teste.h"

namespace velvora {
namespace {

class Produtos : public test::TesteComBanco {
protected:
    void Inclui(const Params& valores = {})
    {
        produto.OpenEmpty();
        produto.Append({{"DESCRICAO", "CAFÉ"}, {"CODIGO_NCM", "09012100"}, {"ITEM_A_COMPOR", "N"}});
        // Set comes after the common values, so a test can override them.
        produto.Set(valores);
    }

    TDmProdutos produtos{ctx};
    ClientDataSet& produto = produtos.CdsProdutos;
};

TEST_F(Produtos, SavingFillsThePriceAndTheBarCode)
{
    // With a cost of 10 and a margin of 30, multiplication gives 10 × 1.30 = 13.00. Division gives
    // 10 / 0.70 = 14.2857, which is cut to 14.28, not rounded up.
    for (const auto& [calculo, preco] :
         {std::pair{CalculoDePreco::Multiplicacao, 13.0}, {CalculoDePreco::Divisao, 14.28}}) {
        Configurar({{"TIPO_CALC_PERC", calculo}, {"MARGEM_LUCRO", 30}});
        Inclui({{"PRECO_COMPRA", 10}});
        GravaDados(produto);
        EXPECT_EQ(produto["PRECO_VENDA"], preco);
    }
    // Neither product was given a bar code; the second is found by the number 2 padded with zeros
    // to 13 digits.
    EXPECT_TRUE(produtos.Dados_Produto("0000000000002"));

    // Division is still configured from the last pass, and a margin of 100 would divide by 1 - 1 =
    // 0. The save is refused and the row stays open for correction.
    Inclui({{"PRECO_COMPRA", 10}, {"MARGEM_LUCRO", 100}});
    EXPECT_THROW(GravaDados(produto), Recusa);
    EXPECT_TRUE(produto.IsEditing());
}

TEST_F(Produtos, APeriodListsAProductOnceForEachConfirmedSale)
{
    const int cafe = db.Insert("produtos", {{"DESCRICAO", "CAFÉ"}});
    // Only the first two sales count: the third is unconfirmed and the fourth belongs to company
    // 2. They are delivered on the last day of the period, which is therefore included.
    for (const auto& [empresa, confirmada] : {std::pair{1, "S"}, {1, "S"}, {1, "N"}, {2, "S"}}) {
        const int pedido = db.Insert(
            "pedido", {{"IDEMPRESA", empresa}, {"CONFIRMADA", confirmada}, {"DATA_ENTREGA", QDate(2024, 2, 29)}});
        db.Insert("pedido_itens", {{"IDPEDIDO", pedido}, {"IDPRODUTO", cafe}});
    }
    produtos.Dados_Produto2({2024, 2, 1}, {2024, 2, 29}, true);
    EXPECT_EQ(produtos.CdsProdutos2.RecordCount(), 2);
}

TEST_F(Produtos, TheNotesCstGivesTheKindOfTaxation)
{
    // 0 is a real result, that of 040, so a code with no counterpart has to come out null.
    for (const auto& [cst, tributacao] :
         {std::pair<const char*, Value>{"060", 1}, {"041", 3}, {"040", 0}, {"200", 2}, {"101", {}}}) {
        Inclui();
        ProdutoDaNota nota;
        nota.xCST_INTERNO = cst;
        CopiaDaNota(ctx, nota, produto);
        EXPECT_EQ(produto["TRIBUTACAO"], tributacao) << cst;
    }
}

TEST_F(Produtos, OnlyWhatLooksLikeAGtinIsChecked)
{
    Configurar({{"VERIFICA_GTIN", "S"}});
    // The first has the right check digit, 3. The other two pass unchecked: one is too short, and
    // the other starts with a run of zeros like the codes made up on saving.
    for (const char* aceito : {"7891000100103", "99999", "0000000012345"}) {
        Inclui({{"EAN13", aceito}});
        EXPECT_NO_THROW(ConfereEan(ctx, produto)) << aceito;
    }
    Inclui({{"EAN13", "7891000100104"}});
    EXPECT_THROW(ConfereEan(ctx, produto), Erro);
    // The same wrong code is accepted once the product is sold by weight.
    produto.Set("PESAVEL", "S");
    EXPECT_NO_THROW(ConfereEan(ctx, produto));
}

TEST_F(Produtos, TheSimplesExemptionNeedsASoundFile)
{
    Inclui({{"ALIQUOTA_ICMS", 18}, {"CST_PIS", "01"}});
    produtos.Dados_Produto_Aliquota(produto["ID"].Int());
    const auto isenta = [&] { IsentaTributos(ctx, produtos); };

    EXPECT_THAT(test::MensagemLancada(isenta), test::Contem("tributos.ini"));
    // ALIQUOTA_ICMS=0 is valid and comes first, yet the bad value after it must keep the whole
    // file from being applied: the product stays at 18 and no state row is written.
    pasta.Gravar("tributos.ini", "[TRIBUTOS]\nALIQUOTA_ICMS=0\nAliquotaUF=SP\nAliquotaALIQUOTA=zero");
    EXPECT_THROW(isenta(), Erro);
    EXPECT_EQ(produto["ALIQUOTA_ICMS"], 18);
    EXPECT_FALSE(db.Exists("select id from produto_aliquota"));

    // The second pass must replace the SP row; an added one would make the list longer than
    // "SP400".
    for (const char* csosn : {"102", "400"}) {
        pasta.Gravar("tributos.ini", QByteArray("[TRIBUTOS]\nALIQUOTA_ICMS=0\nAliquotaUF=SP\nAliquotaCSOSN=") + csosn);
        isenta();
        EXPECT_EQ(db.Scalar("select cast(list(uf || csosn) as varchar(50)) from produto_aliquota").Text(),
                  QString("SP") + csosn);
    }
    EXPECT_TRUE(produto.IsEditing());
    EXPECT_EQ(produto["ALIQUOTA_ICMS"], 0);
    // CST_PIS is cleared although the file doesn't name it.
    EXPECT_TRUE(produto["CST_PIS"].IsNull());
}

} // namespace
} // namespace velvora
