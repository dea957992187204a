/*
 * Works the price table, the price adjustment and the sales follow-up as an operator does, by
 * labels, keys and buttons. Each test writes its rows first, opens the window on them and then
 * compares the screen, the messages and the database. Prices and stock are read from the database,
 * so a value merely shown on screen does not pass for a saved one. A window keeps what was typed
 * into it, and later steps of a test rely on that.
 */
#include "commercial/dm_vidu_dad.h"
#include "commercial/estoque/forms/frm_acompanha_venda.h"
#include "commercial/estoque/forms/frm_ajuste_preco.h"
#include "commercial/estoque/forms/frm_tab_preco.h"
#include "shell/rotinas/estoque.h"
#include "support/pdf/pdf.h"
#include "support/ui/teste_de_janela.h"

namespace velvora {
namespace {

using test::Contem;

class PrecosEVendas : public test::TesteDeJanela {
protected:
    // The defaults are appended to `valores`, not merged, so a caller must not pass one of these
    // four columns, which would then be listed twice.
    int Produto(const QString& descricao, Params valores = {})
    {
        valores.insert(
            valores.end(),
            {{"DESCRICAO", descricao}, {"CODIGO_NCM", "10063021"}, {"PRECO_COMPRA", 10}, {"PRECO_VENDA", 20}});
        return db.Insert("produtos", valores);
    }

    Currency Preco(int produto)
    {
        return db.Scalar("select preco_venda from produtos where id = :id", {{"id", produto}}).Money();
    }

    TDmViduDad dados{ctx};
    test::CapturedOutput saida;
};

TEST_F(PrecosEVendas, ThePriceTableChangesOnlyWhatItLists)
{
    db.Insert("grupo", {{"DESCRICAO", "MERCEARIA"}});
    db.Insert("subgrupo", {{"IDGRUPO", 1}, {"DESCRICAO", "GRÃOS"}});
    db.Insert("contato", {{"NOME", "ATACADO"}, {"TIPO_CONTATO", "F"}});
    const int arroz = Produto("ARROZ", {{"GRUPO", 1}, {"SUBGRUPO", 1}});
    const int sal = Produto("SAL", {{"GRUPO", 1}, {"MARGEM_LUCRO", 50}});
    // The same supplier is linked twice, yet the list by supplier must show the product once.
    for (int vez = 0; vez < 2; ++vez)
        db.Insert("produto_fornecedor", {{"IDPRODUTO", sal}, {"IDFORNECEDOR", 1}});

    operador.Abre<TFrmTabPreco>(dados);
    operador.Marca("Reajustar todos os produtos selecionados");
    // The last percentage is valid and is refused because no product has been listed yet. It stays
    // in the field for the adjustment below.
    for (const auto& [percentual, aviso] : {std::pair{"", "informar o percentual de"},
                                            {"dez", "apenas numeros"},
                                            {"100,5", "superior a 100%"},
                                            {"0", "não pode ser 0%"},
                                            {"10", "selecionar os produtos"}}) {
        operador.Preenche("Percentual", percentual);
        operador.Tecla(Qt::Key_F4);
        EXPECT_THAT(operador.Ok(), Contem(aviso));
    }

    operador.Escolhe("SubGrupo", "GRÃOS");
    operador.Tecla(Qt::Key_F2);
    operador.Escolhe("Reajuste", "Decréscimo");
    // 20 less 10 % is 18. SAL is in the same group but has no subgroup, so it was not listed and
    // keeps its price.
    operador.Tecla(Qt::Key_F4);
    EXPECT_EQ(Preco(arroz), 18);
    EXPECT_EQ(Preco(sal), 20);

    operador.Escolhe("Selecionar por:", "3 - Fornecedor");
    operador.Tecla(Qt::Key_F2);
    EXPECT_EQ(operador.Coluna("Descrição"), QStringList{"SAL"});
    operador.PreencheCelula("SAL", "R$ Venda", "25");
    operador.Tecla(Qt::Key_Return);
    EXPECT_EQ(Preco(sal), 25);
    // The price is worked out again from the purchase price and the margin: 10 plus 50 % is 15,
    // whatever was typed before.
    operador.Tecla(Qt::CTRL | Qt::Key_T);
    EXPECT_EQ(operador.Coluna("R$ Venda"), QStringList{"15,00"});
}

TEST_F(PrecosEVendas, AnAdjustmentRecomputesThePriceOnlyAfterAnEdit)
{
    const int arroz = Produto("ARROZ", {{"EAN13", "7891000100103"}, {"CUSTO_OPER", 3}, {"OUTRAS_DESP", 2}});
    // An entry needs this stock row to exist, as the next test shows.
    GravaEstoque(ctx, arroz, 10);
    const auto procura = [&](const QString& codigo) {
        operador.Preenche("EAN", codigo);
        operador.Tecla(Qt::Key_Return);
    };

    operador.Abre<TfrmAjustePreco>(dados, saida);
    procura("45");
    EXPECT_EQ(operador.Ok(), "Produto não encontrado!");
    // The product's EAN is another, so this finds it by its id.
    procura("1");
    // A negative entry takes stock out, 10 - 3 = 7. No field of the price was edited, so the 20
    // stays although costs are on record.
    operador.Preenche("Entrada", "-3");
    operador.Clica("Salvar");
    EXPECT_EQ(EstoqueEmpresa(ctx, arroz), 7);
    EXPECT_EQ(Preco(arroz), 20);

    procura("7891000100103");
    operador.Preenche("Margem", "50");
    operador.Preenche("Frete", "5");
    operador.Preenche("Aliq.S.Simples", "4");
    operador.Clica("Salvar");
    // The stored 3 and 2 and the freight of 5 add 10 % to the cost of 10,00, giving 11,00; then
    // 11,00 x 1,5 x 1,04 = 17,16.
    EXPECT_EQ(Preco(arroz), Currency(17.16));
    // The earlier entry of -3 must not be booked again by the second save.
    EXPECT_EQ(EstoqueEmpresa(ctx, arroz), 7);
    EXPECT_EQ(operador.Foco(), "EAN");
}

TEST_F(PrecosEVendas, AnEntryWithNoStockRowInTheCompanyIsRefusedWithThePrice)
{
    const int arroz = Produto("ARROZ");
    operador.Abre<TfrmAjustePreco>(dados, saida);
    operador.Preenche("EAN", "1");
    operador.Tecla(Qt::Key_Return);
    operador.Preenche("Margem", "50");
    operador.Preenche("Entrada", "5");
    operador.Clica("Salvar");

    // The margin alone would have changed the price; it is given up together with the entry, so
    // nothing is half saved.
    EXPECT_THAT(operador.Ok(), Contem("Gerar Dados do Estoque"));
    EXPECT_EQ(Preco(arroz), 20);
    EXPECT_FALSE(db.Exists("select 1 from estoque"));
}

TEST_F(PrecosEVendas, TodaysSalesAddUpByCashDesk)
{
    const int arroz = Produto("ARROZ");
    // `total` is what was paid, after the discount. Ids run from 1 in the order of the calls, so
    // the sale of desk 002 is ITEM 4.
    const auto vende = [&](const char* caixa, QDate dia, double total, double desconto, const char* cancelado) {
        const int id = db.Insert("pedido", {{"IDEMPRESA", 1},
                                            {"CAIXA", caixa},
                                            {"DATA_ENTREGA", dia},
                                            {"CONFIRMADA", "S"},
                                            {"CANCELADO", cancelado},
                                            {"VALOR_TOTAL", total},
                                            {"DESCONTO", desconto}});
        db.Insert("pedido_itens", {{"IDPEDIDO", id}, {"IDPRODUTO", arroz}, {"DESCRICAO", QString("ITEM %1").arg(id)}});
        db.Insert("pedido_formapag", {{"IDPEDIDO", id}, {"DESCRICAO", "DINHEIRO"}, {"VALOR", total}});
    };
    const QDate hoje = relogio.DataAtual();
    vende("001", hoje, 90, 10, "N");
    vende("001", hoje, 30, 0, "S");
    vende("001", hoje.addDays(-1), 500, 0, "N");
    vende("002", hoje, 7, 0, "N");

    operador.Abre<TfrmAcompanhaVenda>(ctx, saida);
    // The gross 130,00 is 90 + 10 of discount + 30 cancelled; taking off the last two leaves
    // 90,00. Yesterday's 500 is not in it.
    EXPECT_EQ(operador.Linhas().first(), (QStringList{"1", "001", "130,00", "10,00", "30,00", "90,00"}));
    // The payments are those of the desk selected, without the cancelled 30 and without the 7 of
    // desk 002.
    EXPECT_EQ(operador.Linhas(1), (QList<QStringList>{{"DINHEIRO", "90,00"}}));
    operador.DuploClique("002");
    operador.Clica("Imprimir Cupom");
    EXPECT_THAT(saida.Last().Text(), Contem("ITEM 4"));
}

} // namespace
} // namespace velvora
