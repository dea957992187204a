/*
 * Drives orders through `Pedidos` against a test database and reads the outcome back by SQL, so
 * what is checked is mostly the stored row and not the object's memory. The fixture prepares the
 * shop and its settings; a test then adjusts settings, products or classifications before it adds
 * a line, as these decide how the line is taxed, priced or refused. `LancaPedido` makes an order
 * with its lines and leaves it held in `pedidos`, where later calls act on it. Several
 * expectations name ids and numbers outright, so an extra insert or order placed earlier shifts
 * them.
 */
#include "data/digest.h"
#include "support/documentos/loja_de_teste.h"
#include "support/falhas/falhas.h"

namespace velvora::test {
namespace {

using testing::ElementsAre;

class Pedido : public TesteComBanco {
protected:
    Pedido()
    {
        Configurar(PreparaLoja(db));
        // "2 - Regime Normal", which charges the ICMS that a line's situation gives.
        db.Update("empresa", {{"ID", ctx.IdEmpresaAtual}}, {{"CRT", 2}});
    }

    // The stock flag is on here, so when a test sees no stock movement, that comes from the kind
    // of order and not from the flag.
    int Classificacao(TipoDePedido tipo)
    {
        return db.Insert("classificacao", {{"TIPO", tipo}, {"MODELO", "2D"}, {"BAIXAR_ESTOQUE", "S"}});
    }
    // The line goes to the order that `pedidos` holds at the time, so an order must have been
    // launched before.
    QString RecusaDe(const NovoItem& item)
    {
        return MensagemLancada<Recusa>([&] { pedidos.IncluiItem(item); });
    }

    // Built before the constructor's body runs, so settings made there, or later by a test, must
    // take effect on an object that already exists.
    Pedidos pedidos{ctx};
};

// Three at 9,85 make 29,55. At 18 % the ICMS is 5,319, kept as 5,31, and the PIS is 0,4875, kept
// as 0,48; rounding would give 5,32 and 0,49.
TEST_F(Pedido, TaxesFollowTheSituationAndAreTruncated)
{
    db.Update(
        "produtos", {{"ID", 1}},
        {{"PRECO_VENDA", 9.85}, {"MVA", 40}, {"ALIQUOTA_PIS", 1.65}, {"ALIQUOTA_COFINS", 7.6}, {"ALIQUOTA_IPI", 5}});
    // A reduction of 40 % leaves 17,73 as the base, for PIS, COFINS and IPI too. The margin of 40
    // % then lifts the substitution's base, from 29,55 to 41,37 and from 17,73 to 24,822, which
    // keeps its third decimal while the amount is cut to 4,46.
    const struct {
        const char* cst;
        double reducao;
        const char* esperado; // ICMS base and amount, the same for ST, then PIS, COFINS and IPI
        const char* csosn = "";
    } casos[] = {
        {"000", 0, "29,55 5,31 0 0 0,48 2,24 1,47"},
        {"020", 40, "17,73 3,19 0 0 0,29 1,34 0,88"},
        {"110", 0, "29,55 5,31 41,37 7,44 0,48 2,24 1,47"},
        {"070", 40, "0 0 24,822 4,46 0,29 1,34 0,88"},
        {"040", 0, "0 0 0 0 0,48 2,24 1,47"},
        // Goods whose ICMS was taken by substitution before are charged none again.
        {"060", 0, "0 0 0 0 0,48 2,24 1,47"},
        {"010", 0, "29,55 5,31 0 0 0,48 2,24 1,47", "500"},
    };
    for (const auto& [cst, reducao, esperado, csosn] : casos) {
        // A line takes its taxes from this row when it is included, so the row must change before
        // the order is launched.
        db.Update("produto_aliquota", {{"IDPRODUTO", 1}}, {{"CST", cst}, {"REDUCAO_BASE", reducao}, {"CSOSN", csosn}});
        const QString id = QString::number(LancaPedido(pedidos, {{.produto = 1, .quantidade = 3}}));
        // The order has a single line, so its own totals must equal the line's and one expectation
        // serves both tables.
        for (const QString de : {"pedido_itens where idpedido = ", "pedido where id = "})
            EXPECT_THAT(
                Linhas(db, "select base_icms, valor_icms, base_icms_st, valor_icms_st, valor_pis, valor_cofins, "
                           "valor_ipi from " +
                               de + id),
                ElementsAre(esperado))
                << cst;
    }
}

// A company of the Simples Nacional charges no ICMS of its own, as its books declare none, and retains the
// substitution by its CSOSN; a line without one is refused by the product's name.
TEST_F(Pedido, ASimplesCompanysLineIsTaxedByItsCsosn)
{
    db.Update("empresa", {{"ID", ctx.IdEmpresaAtual}}, {{"CRT", 0}});
    db.Update("produtos", {{"ID", 1}}, {{"PRECO_VENDA", 9.85}, {"MVA", 40}});
    // CSOSN 900 leaves the substitution to the CST: 070 retains 7,44 and 000 nothing. With 500
    // nothing is retained, even under 010.
    const struct {
        const char* cst;
        const char* csosn;
        const char* esperado; // ICMS base and amount, the same for ST
    } casos[] = {
        {"000", "102", "0 0 0 0"}, {"010", "201", "0 0 41,37 7,44"}, {"070", "900", "0 0 41,37 7,44"},
        {"000", "900", "0 0 0 0"}, {"010", "500", "0 0 0 0"},
    };
    for (const auto& [cst, csosn, esperado] : casos) {
        db.Update("produto_aliquota", {{"IDPRODUTO", 1}}, {{"CST", cst}, {"CSOSN", csosn}});
        const QString id = QString::number(LancaPedido(pedidos, {{.produto = 1, .quantidade = 3}}));
        EXPECT_THAT(Linhas(db, "select base_icms, valor_icms, base_icms_st, valor_icms_st from pedido_itens where "
                               "idpedido = " +
                                   id),
                    ElementsAre(esperado))
            << csosn;
        EXPECT_THAT(Linhas(db, "select csosn from pedido_itens where idpedido = " + id), ElementsAre(csosn));
    }

    db.Update("produto_aliquota", {{"IDPRODUTO", 1}}, {{"CST", "000"}, {"CSOSN", Value()}});
    const QString recusa = MensagemLancada<Recusa>([&] { LancaPedido(pedidos, {{.produto = 1, .quantidade = 3}}); });
    EXPECT_THAT(recusa, Contem("O produto 1 - "));
    EXPECT_THAT(recusa, Contem("não tem CSOSN"));
}

// A return to the supplier gives back what the supplier's note charged, under the classification's CFOP, and is no
// sale: the product's price stays.
TEST_F(Pedido, AReturnToTheSupplierIsBookedAtTheReturnedNotesValues)
{
    // Under these settings a sale's line can rewrite the product's price, so the unchanged price
    // below shows that a return is treated apart.
    Configurar({{"ATUALIZAR_PRECO", "S"}, {"PERMITIRVALORNEGATIVO", "N"}});
    Compras compras{ctx};
    LancaCompra(compras, 1, 10);
    compras.EditaItem();
    compras.CdsComprasItens.Set({{"VALOR", 6}, {"CST", "010"}, {"ALIQ_ICMS_ST", 18}, {"ALIQ_IPI", 10}, {"MVA", 40}});
    // The item's total of 60,00 must be there first, as the taxes are worked out from it.
    compras.CalculaTotalDoItem();
    for (const char* tributo : {"ICMS", "ICMS_ST", "IPI"})
        compras.CalculaTributoDoItem(tributo);
    compras.GravaItem();
    compras.Finalizar();
    // A later note of another supplier is not the one returned.
    LancaCompra(compras, 1, 5);
    compras.DefineFornecedor(1);
    GravaDados(compras.CdsCompras);
    compras.Finalizar();

    const int devolucao = db.Insert("classificacao", {{"DESCRICAO", "DEVOLUÇÃO A FORNECEDOR"},
                                                      {"TIPO", 0},
                                                      {"TIPO_MOVIMENTO", 1},
                                                      {"MODELO", "55"},
                                                      {"DEVOLUCAO", "S"},
                                                      {"CFOP", "5202"},
                                                      {"BAIXAR_ESTOQUE", "S"}});
    const QString precos = Linhas(db, "select preco_venda from produtos where id = 1").front();
    pedidos.Incluir();
    pedidos.DefineCliente(4);
    // Set before the lines are included, since it is the classification that gives them their CFOP
    // and sends them to the returned note for their values.
    pedidos.CdsPedidos.Set("ID_CLASSIFICACAO", devolucao);
    pedidos.GravaCabecalhoPedido();
    // Four of the ten; product 2 was never bought from this supplier and goes back at its purchase price.
    pedidos.IncluiItem({.produto = 1, .quantidade = 4});
    pedidos.IncluiItem({.produto = 2, .quantidade = 1});

    // The note: 60,00 with ICMS and its substitution at 18 % (10,80 each) and IPI at 10 % (6,00).
    const QString compraDoOutro = Linhas(db, "select preco_compra from produtos where id = 2").front();
    // Four tenths of the note: 60,00 gives 24, 10,80 gives 4,32 and 6,00 gives 2,4. The blank
    // after the second line's price ends the number, so a longer one with the same beginning does
    // not match.
    EXPECT_THAT(Linhas(db, "select idproduto, cfop, valor, valor_total, cst, base_icms, valor_icms, base_icms_st, "
                           "valor_icms_st, base_ipi, valor_ipi from pedido_itens order by id"),
                ElementsAre("1 5202 6 24 010 24 4,32 24 4,32 24 2,4", Contem("2 5202 " + compraDoOutro + " ")));
    EXPECT_EQ(Linhas(db, "select preco_venda from produtos where id = 1").front(), precos);
    EXPECT_THAT(Linhas(db, "select devolucao, valor_icms_st, valor_ipi from pedido"), ElementsAre("S 4,32 2,4"));

    // Under the Simples Nacional the same return charges its ICMS by the line's CSOSN, and gives back the note's IPI.
    db.Update("empresa", {{"ID", ctx.IdEmpresaAtual}}, {{"CRT", 0}});
    // The line below shows the product's own CST 000 instead of the note's 010, while the IPI is
    // still 10 % of 24.
    db.Update("produto_aliquota", {{"IDPRODUTO", 1}}, {{"CST", "000"}, {"CSOSN", "102"}});
    pedidos.Incluir();
    pedidos.DefineCliente(4);
    pedidos.CdsPedidos.Set("ID_CLASSIFICACAO", devolucao);
    pedidos.GravaCabecalhoPedido();
    pedidos.IncluiItem({.produto = 1, .quantidade = 4});
    EXPECT_THAT(Linhas(db, "select cfop, valor_total, cst, csosn, base_icms, valor_icms, base_icms_st, valor_icms_st, "
                           "base_ipi, valor_ipi from pedido_itens where idpedido = " +
                               QString::number(pedidos.Id())),
                ElementsAre("5202 24 000 102 0 0 0 0 24 2,4"));
}

TEST_F(Pedido, ARefusedLineLeavesNothingBehind)
{
    Configurar({{"ESTOQUE_NEGATICO", "N"}, {"PERMITIRVALORNEGATIVO", "N"}, {"ATUALIZAR_PRECO", "S"}});
    // Without this row product 2 is refused below under the first model, and then sold under model
    // 65.
    db.Delete("produto_aliquota", {{"IDPRODUTO", 2}});
    LancaPedido(pedidos, {});

    // A quantity of zero is refused with the message for negative values.
    EXPECT_THAT(RecusaDe({.produto = 1, .quantidade = 0}), Contem("valores negativos"));
    EXPECT_THAT(RecusaDe({.produto = 6, .quantidade = 5}), Contem("estoque negativo"));
    EXPECT_THAT(RecusaDe({.produto = 1, .descontoUnitario = 8}), Contem("menor que preço de compra"));
    EXPECT_THAT(RecusaDe({.produto = 2}), Contem("aliquota do produto para o estado"));
    EXPECT_TRUE(pedidos.CdsPedidoItens.IsEmpty());

    // Only an NF-e needs the state's rate; and a price follows the line's only beyond one cent.
    db.Update("classificacao", {{"ID", 1}}, {{"MODELO", "65"}});
    // A negative discount raises the price: product 1 goes from 25,90 to 27,90 and keeps it.
    // Product 2 is sold at 8,48, one cent under its 8,49, and its price stays.
    LancaPedido(pedidos, {{.produto = 2, .descontoUnitario = Currency(0.01)}, {.produto = 1, .descontoUnitario = -2}});
    EXPECT_THAT(Linhas(db, "select preco_venda from produtos where id <= 2 order by id"), ElementsAre("27,9", "8,49"));
}

TEST_F(Pedido, TotalsAndNumbersFollowTheLinesThatRemain)
{
    db.Insert("ncm", {{"CODIGO", "10063021"}, {"EXCECAO", 0}, {"ALIQ_NACIONAL", 10}});
    // Lines of 259,00, 25,90 and 8,49 make 293,39; less 1 and plus 3, 295,39. The ICMS is cut line
    // by line, 46,62 + 4,66 + 1,52 = 52,80, where 18 % of the sum would give 52,81. The tax burden
    // is 10 % of product 1's 284,90.
    const int primeiro = LancaPedido(pedidos, {{.produto = 1, .quantidade = 10}, {.produto = 1}, {.produto = 2}},
                                     {{"DESCONTO", 1}, {"ACRESCIMO", 3}});
    LancaPedido(pedidos, {{.produto = 3}});
    const auto totais = [&] {
        return Linhas(db, "select valor, valor_total, valor_icms, valor_carga_trib from pedido where id = 1").front();
    };
    EXPECT_EQ(totais(), "293,39 295,39 52,8 28,49");

    // Cancelling must work even when the stock has run out since.
    Configurar({{"ESTOQUE_NEGATICO", "N"}});
    db.Update("estoque", {{"IDPRODUTO", 1}}, {{"QUANTIDADE", 0}});
    // The second order is the one held by now, so the first is opened again; its current line is
    // then the first, the ten units.
    pedidos.Abrir(primeiro);
    pedidos.CancelaItem();
    EXPECT_EQ(totais(), "34,39 36,39 6,18 2,59");
    // Positions count from zero and the cancelled line still holds position 0, so this is the
    // second line of product 1.
    pedidos.CdsPedidoItens.GoTo(1);
    pedidos.ExcluiItem();
    EXPECT_EQ(totais(), "8,49 10,49 1,52 0");

    pedidos.IncluiItem({.produto = 4});
    // The cancelled line keeps number 1, and the deleted line's 2 is not given again: the new line
    // follows the highest number.
    EXPECT_THAT(Linhas(db, "select num_item from pedido_itens where idpedido = 1 order by id"),
                ElementsAre("1", "3", "4"));
    // Cancelling, deleting and adding up again rewrite rows, and a row changed without renewing
    // its digest fails here.
    for (const QString tabela : {"pedido", "pedido_itens"})
        for (const Row& linha : db.Select("select * from " + tabela))
            EXPECT_TRUE(DigestMatches(linha)) << tabela;
}

// A disk that refuses a write of the finalisation, or is full, is told as such in Portuguese alone, and the order is
// then finalised.
TEST_F(Pedido, AWriteThatTheDiskRefusesIsToldAsSuchAndTheFinalisationIsMadeAgain)
{
    const int id = LancaPedido(pedidos, {{.produto = 1}});
    for (const auto& [erro, dito] : {std::pair{EIO, gravacaoQueFalhou}, {ENOSPC, discoCheio}}) {
        // Each round starts from the order as the database has it, and must leave no stock
        // movement from the finalisation that was broken off.
        pedidos.Abrir(id);
        EXPECT_EQ(MensagemComGravacaoFalha(db.Settings().path, erro, [&] { pedidos.Finalizar(); }), dito);
        EXPECT_FALSE(db.Exists("select 1 from movimento_est"));
    }
    pedidos.Abrir(id);
    pedidos.Finalizar();
    EXPECT_TRUE(db.Exists("select 1 from movimento_est"));
}

TEST_F(Pedido, PreSalesAndDavsAreNumberedAndMoveNothing)
{
    const int dav = Classificacao(TipoDePedido::Dav);
    const auto numeros = [&] { return Linhas(db, "select dav, numdav, numpv from pedido order by id").back(); };
    // The change stays unsaved in the dataset, so the next call, `Finalizar` or `GravaDados`, is
    // the one that must act on it.
    const auto reclassifica = [&](int id) {
        pedidos.CdsPedidos.Edit();
        pedidos.CdsPedidos.Set("ID_CLASSIFICACAO", id);
    };

    LancaPedido(pedidos, {{.produto = 1}}, {{"ID_CLASSIFICACAO", Classificacao(TipoDePedido::PreVenda)}});
    EXPECT_EQ(numeros(), "N null 0000000001");
    pedidos.Finalizar();

    // Chosen on the payment page and not yet saved.
    LancaPedido(pedidos, {{.produto = 1}});
    reclassifica(dav);
    pedidos.Finalizar();
    // DAVs are counted apart from pre-sales: this one is number 1 although a pre-sale has already
    // taken 1.
    EXPECT_EQ(numeros(), "S 0000000001 null");
    EXPECT_FALSE(db.Exists("select 1 from movimento_est union all select 1 from contas"));

    pedidos.Reabrir();
    reclassifica(999);
    GravaDados(pedidos.CdsPedidos);
    EXPECT_EQ(numeros(), "S 0000000001 null") << "an unknown classification leaves the order's own kind";
    EXPECT_EQ(pedidos.CdsPedidos["NATOP"], "VENDA DE MERCADORIAS");

    reclassifica(2);
    EXPECT_THAT(MensagemLancada([&] { pedidos.Finalizar(); }), Contem("Orçamentos"));
    // The order's own customer becomes the default one by this. The refusal then comes on saving,
    // before any finalisation.
    Configurar({{"CLIENTE_PADRAO", 1}});
    reclassifica(dav);
    EXPECT_THAT(MensagemLancada([&] { GravaDados(pedidos.CdsPedidos); }), Contem("DAV com cliente padrão"));
}

TEST_F(Pedido, ATypedNumberIsPaddedAndMustBeNew)
{
    Configurar({{"NUMPED_SEQ", "N"}});
    // The first order takes 45. The second gets 045, which is padded to the same 000045 and
    // refused, so it asks again and takes 46. `std::nullopt` is a prompt left without an answer,
    // for the third order.
    prompts.textos = {"45", "045", "46", std::nullopt};
    LancaPedido(pedidos, {});
    LancaPedido(pedidos, {});
    EXPECT_THAT(Linhas(db, "select pedido_num from pedido order by id"), ElementsAre("000045", "000046"));
    // `Recolher` also empties the messages, so the next check sees those of the third order alone.
    EXPECT_THAT(prompts.Recolher(), ElementsAre(Contem("já cadastrado")));

    EXPECT_THAT(MensagemLancada([&] { LancaPedido(pedidos, {}); }), Contem("obrigatórios"));
    EXPECT_THAT(prompts.Recolher(), ElementsAre(Contem("Será necessário informar o número")));
}

TEST_F(Pedido, FiscalFilesSelectCouponsByIssueDate)
{
    const QDate dia(2024, 3, 10);
    db.Update("classificacao", {{"ID", 1}}, {{"MODELO", "2D"}});
    LancaPedido(pedidos, {{.produto = 1}}, {{"DATA_ENTREGA", dia}});
    LancaPedido(pedidos, {{.produto = 2}}, {{"DATA_ENTREGA", dia}, {"COO", 77}, {"CAIXA", "001"}});
    // Loads the payments of the order held, the second. A payment appended with nothing but its
    // form must get that order's id and COO on saving.
    pedidos.Dados_PedidoFP(pedidos.Id());
    pedidos.CdsPedidoFP.Append({{"ID_FORMAPAG_CUPOM", 1}});
    GravaDados(pedidos.CdsPedidoFP);
    EXPECT_THAT(Linhas(db, "select idpedido, coo from pedido_formapag"), ElementsAre("2 77"));

    using enum PeriodoDePedidos::Selecao;
    // Neither order was finalised, so there is no confirmed coupon to find.
    EXPECT_FALSE(pedidos.Dados_Pedido({dia, dia, "", CuponsConfirmados}));
    EXPECT_FALSE(pedidos.Dados_Pedido({dia, dia, "002", Todos}));
    // The first order was given neither COO nor cash desk, so the second's line alone answers. The
    // assertion stops the test here if nothing was found, as the fields below need a record.
    ASSERT_TRUE(pedidos.Dados_PedidoItens({dia, dia, "001", Cupons}));
    EXPECT_EQ(pedidos.CdsPedidoItens.RecordCount(), 1);
    EXPECT_EQ(pedidos.CdsPedidoItens["COO_1"], 77);
}

} // namespace
} // namespace velvora::test
