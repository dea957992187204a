/*
 * Drives the order, purchase, service-order and register windows with keys, clicks and typed text,
 * then compares what they show with the rows left in the database. Stock and instalments link the
 * tests of purchases and orders: closing a document moves both, and reopening or cancelling it has
 * to move them back. Expected values rest on the shop that the fixture prepares, which starts with
 * 120 and 200 in stock of products 1 and 2 and pays in 30/60/90 days by default. Typed text goes
 * to the box that has the focus, so the order of the steps in a test is part of what it checks.
 */
#include "commercial/cadastros/forms/frm_cad_func.h"
#include "commercial/cadastros/forms/frm_clientes.h"
#include "commercial/compras/forms/frm_lanc_compras.h"
#include "commercial/documentos/forms/frm_cad_class_pedido.h"
#include "commercial/documentos/forms/frm_cad_forma_pag.h"
#include "commercial/documentos/forms/janelas_de_documentos.h"
#include "commercial/pedidos/forms/frm_lanc_pedidos.h"
#include "commercial/pedidos/forms/frm_pedidos_consulta.h"
#include "commercial/servicos/forms/frm_cad_os.h"

namespace velvora::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class Documentos : public JanelasDeDocumentos {
protected:
    // The stock of products 1 and 2 in that order, as text. The limit on the id keeps out products
    // that a test adds, such as a clone made for a colour and size.
    QStringList Saldos()
    {
        return Linhas(db, "select quantidade from estoque where idproduto <= 2 order by idproduto");
    }
    // One text per instalment, in the order they were written: kind (1 for a purchase, 0 for an
    // order), instalment number, due date and amount. "1 2 14/05/2024 190" is the second
    // instalment of a purchase.
    QStringList Contas() { return Linhas(db, "select tipo, serie, data_venc, valor_conta from contas order by id"); }

    /// A new purchase of supplier 4 in the purchase window, with `caixa` of its header filled, and one line typed in
    /// the item window, which stays open: product, quantity and value.
    void DigitaCompra(const char* nota, const char* caixa, const char* valor, std::initializer_list<const char*> linha)
    {
        operador.Abre<TFrmLancCompras>(dados, saida);
        operador.Tecla(Qt::Key_F2);
        Responde(nota);
        // The supplier and the extra header box are found by name, so they don't depend on where
        // the focus went after the note's number. The item boxes that follow are filled by focus
        // alone, and `linha` must keep their order.
        operador.Preenche("IDFORNECEDOR", "4");
        operador.Preenche(caixa, valor);
        operador.Tecla(Qt::Key_Insert);
        for (const char* texto : linha)
            Responde(texto);
    }

    // Brings a stored order into the order window, which must already be open: F6 goes to the
    // search, F2 runs it by number and Return takes the row found.
    void AbrePedido(int id)
    {
        operador.Tecla(Qt::Key_F6);
        operador.Escolhe("Tipo de Consulta", "1 - Número do Pedido");
        operador.Preenche("Localizar", QString::number(id));
        operador.Tecla(Qt::Key_F2);
        operador.Tecla(Qt::Key_Return);
    }
};

TEST_F(Documentos, BuySellOnTermsReopenAndCancel)
{
    // "2 - Regime Normal", which charges the ICMS that the lines' situations give.
    db.Update("empresa", {{"ID", ctx.IdEmpresaAtual}}, {{"CRT", 2}});
    // Without a filter this sets the rates of all products, so both lines of the sale below bear
    // PIS and COFINS. The next two updates give product 2 alone its IPI and its tax substitution.
    db.Execute("update produtos set aliquota_pis = 1.65, aliquota_cofins = 7.6");
    db.Update("produtos", {{"ID", 2}}, {{"MVA", 40}, {"ALIQUOTA_IPI", 5}});
    db.Update("produto_aliquota", {{"IDPRODUTO", 2}}, {{"CST", "010"}});

    // 30 at 20.00, less 30.00.
    DigitaCompra("881", "Desconto (-)", "30", {"1", "30", "20"});
    // The header's discount does not lower the item's tax base: 12% of the full 600.00 gives the
    // 72 expected below, while the purchase totals 600 - 30 = 570.
    operador.Preenche("Alíq. ICMS", "12");
    operador.Tecla(Qt::Key_F2);
    EXPECT_EQ(operador.Le("Valor Total (=)"), "570,00");
    operador.Tecla(Qt::Key_F8);
    EXPECT_EQ(Confirma(), "Lançamento fechado com sucesso!!!");
    EXPECT_THAT(Linhas(db, "select valor_total, base_icms, valor_icms from compras_itens"), ElementsAre("600 600 72"));
    // The 30 units bought raise product 1 from 120 to 150; product 2 is not in the purchase.
    EXPECT_THAT(Saldos(), ElementsAre("150", "200"));
    // 570.00 in three equal parts of 190.00, due 30, 60 and 90 days after 15/03/2024. The list is
    // kept because the same three rows must still be there, untouched, after the sale is made and
    // cancelled.
    const QStringList aPagar{"1 1 14/04/2024 190", "1 2 14/05/2024 190", "1 3 13/06/2024 190"};
    EXPECT_EQ(Contas(), aPagar);
    operador.Tecla(Qt::Key_F3);
    EXPECT_THAT(operador.Ok(), Contem("já se encontra finalizado"));
    // A new entry must start with no items left over from the purchase just closed. It is then
    // given up with F5, so it leaves nothing for the later searches and counts.
    operador.Tecla(Qt::Key_F2);
    EXPECT_THAT(operador.Linhas(), IsEmpty());
    operador.Tecla(Qt::Key_F5);
    operador.Sim();
    operador.Tecla(Qt::Key_F10);

    // By keyboard alone: 3 at 25.90 and 10 at 8.49 - 0.49, less 7.70.
    operador.Abre<TFrmLancPedidos>(dados, saida);
    operador.Tecla(Qt::Key_F2);
    // Customer 1, seller 2, product 1, quantity 3, each taken by the box that the Return before it
    // moved to.
    for (const char* texto : {"1", "2", "1", "3"})
        Responde(texto);
    operador.Sim();
    Responde("2");
    // After the product the focus is already on the quantity, and the discount per unit lies
    // before it; Shift+Tab goes back, and the Return after 0,49 leads to the quantity again.
    operador.Tecla(Qt::SHIFT | Qt::Key_Backtab);
    Responde("0,49");
    Responde("10");
    operador.Sim();
    // The first F8 only leads to the payment tab, with the focus on the discount so that 7,70 can
    // be typed at once; the second F8 asks to close the order.
    operador.Tecla(Qt::Key_F8);
    EXPECT_EQ(operador.AbaAtual(), "Pagamento");
    operador.Digita("7,70");
    operador.Tecla(Qt::Key_F8);
    EXPECT_EQ(Confirma(), "Pedido fechado com sucesso!!!");

    // ICMS 13.98 + 14.40; ST 18% of 112; IPI 5% of 80; PIS 1.28 + 1.32; COFINS 5.90 + 6.08.
    EXPECT_THAT(Linhas(db,
                       "select id_vendedor, valor, valor_total, base_icms, valor_icms, base_icms_st, valor_icms_st, "
                       "valor_ipi, valor_pis, valor_cofins from pedido"),
                ElementsAre("2 157,7 150 157,7 28,38 112 20,16 4 2,6 11,98"));
    // 150 - 3 and 200 - 10. The receivables below are 150.00 in three parts of 50.00, added after
    // the purchase's payables.
    EXPECT_THAT(Saldos(), ElementsAre("147", "190"));
    EXPECT_EQ(Contas(), aPagar + QStringList({"0 1 14/04/2024 50", "0 2 14/05/2024 50", "0 3 13/06/2024 50"}));
    // Half of 3% is 1.5%, and 1.5% of 150.00 is 2.25, which added to the order gives 152.25.
    EXPECT_EQ(operador.Le("Total + Comissao"), "152,25") << "half of 3% on a day without full commission";

    // A closed order has to be reopened before it can be cancelled. By the end both the stock and
    // the accounts must be what the purchase alone left, 150 and 200 with the three payables.
    operador.Menu("Cancelar Pedido");
    EXPECT_THAT(operador.Ok(), Contem("Não pode cancelar pedido finalizado"));
    operador.Clica("Alterar Pedido");
    EXPECT_EQ(Confirma(), "Retirada do fechamento concluída com sucesso!!!");
    operador.Menu("Cancelar Pedido");
    EXPECT_EQ(Confirma(), "Pedido cancelado com sucesso!!!");
    EXPECT_THAT(Saldos(), ElementsAre("150", "200"));
    EXPECT_EQ(Contas(), aPagar);
    operador.Tecla(Qt::Key_F10);

    // The purchase is undone the same way, confirmation first and then the entry itself, which
    // takes its 30 units out again (150 back to 120) and removes its payables.
    operador.Abre<TFrmLancCompras>(dados, saida);
    operador.Tecla(Qt::Key_F6);
    operador.Tecla(Qt::Key_F2);
    operador.DuploClique("881");
    operador.Menu("Retirar Confirmacao");
    Confirma();
    operador.Menu("Cancelar Compra");
    EXPECT_EQ(Confirma(), "Lançamento cancelado com sucesso!!!");
    EXPECT_THAT(Saldos(), ElementsAre("120", "200"));
    EXPECT_THAT(Contas(), IsEmpty());
}

// A purchase typed by hand: each tax has a base only where the line charges it, the header declares what its lines
// charge, the line is booked under the entry that answers the product's sale CFOP, a cash purchase says so, and its
// total is the note's, with the IPI that the supplier charges on top of the goods.
TEST_F(Documentos, ATypedPurchaseDeclaresTheTaxesOfItsLinesAndItsCashPayment)
{
    // Payment form 1 is the cash one, which is why the header is expected to store 0 in ind_pag
    // further down. The line is 10 at 20.00, so a tax that is charged has a base of 200.00.
    DigitaCompra("882", "ID_FORMAPAG", "1", {"1", "10", "20"});
    // CST 000 at 18 %: the ICMS has its base, and nothing else is charged yet.
    EXPECT_EQ(operador.Le("Base ICMS"), "200,00");
    for (const char* base : {"Base ST", "Base IPI", "Base PIS", "Base COFINS"})
        EXPECT_EQ(operador.Le(base), "0,00") << base;
    operador.Preenche("Alíq. ICMS", "18");
    operador.Preenche("Alíq. PIS", "1,65");
    operador.Preenche("Alíq. IPI", "5");
    // Return leaves the last rate typed, so that the window takes it in before the bases are read.
    operador.Tecla(Qt::Key_Return);
    EXPECT_EQ(operador.Le("Base PIS"), "200,00") << "a rate typed where there was none gives its tax the base";
    operador.Tecla(Qt::Key_F2);
    // The goods' 200.00 plus 5% of IPI, 10.00. The other expenses then add 4.00, for 214.00.
    EXPECT_EQ(operador.Le("Valor Total (=)"), "210,00");
    operador.Preenche("Outras Despesas (+)", "4");
    operador.Tecla(Qt::Key_Return);
    EXPECT_EQ(operador.Le("Valor Total (=)"), "214,00");
    operador.Tecla(Qt::Key_F8);
    EXPECT_EQ(Confirma(), "Lançamento fechado com sucesso!!!");

    // ICMS is 18% of 200, or 36, and PIS 1.65% of 200, or 3.30. No COFINS rate was typed, so its
    // base stays 0 although the PIS beside it has one.
    EXPECT_THAT(Linhas(db, "select cfop, base_icms, valor_icms, base_icms_st, base_ipi, base_pis, valor_pis, "
                           "base_cofins from compras_itens"),
                ElementsAre("1102 200 36 0 200 200 3,3 0"));
    // The header repeats the sums of its single line; valor holds the goods alone, 200, and
    // valor_total adds the 10 of IPI and the 4 of other expenses.
    EXPECT_THAT(Linhas(db, "select ind_pag, base_icms, valor_icms, base_icms_st, valor_icms_st, valor_ipi, valor_pis, "
                           "valor, valor_total from compras"),
                ElementsAre("0 200 36 0 0 10 3,3 200 214"));
    EXPECT_EQ(operador.Le("Valor ICMS"), "36,00");
}

// Each amount follows its base and its rate as they stand, as soon as the line has them; a tax that the line does not
// bear gets no rate.
TEST_F(Documentos, ATypedItemsTaxesFollowTheirBasesAndRatesAsShown)
{
    db.Update("produtos", {{"ID", 1}},
              {{"ALIQUOTA_PIS", 1.65}, {"ALIQUOTA_COFINS", 7.6}, {"CST_PIS", "01"}, {"CST_COFINS", "01"}});
    DigitaCompra("883", "ID_FORMAPAG", "1", {"1", "10", "6"});
    // Reads the tax boxes as one text, so that a single comparison covers them all and a failure
    // shows the whole line.
    const auto tributos = [&] {
        QStringList lidos;
        for (const char* caixa : {"Base ICMS", "Alíq. ICMS", "Valor ICMS", "Alíq. ST", "Valor ST", "Base PIS",
                                  "Valor PIS", "CST PIS", "Base COFINS", "Valor COFINS"})
            lidos << operador.Le(caixa);
        return lidos.join(" | ");
    };
    // The base is 10 x 6.00 = 60.00: 18% gives 10.80, 1.65% gives 0.99 and 7.6% gives 4.56. The
    // substitution's rate stays at zero because the product does not bear that tax.
    EXPECT_EQ(tributos(), "60,00 | 18,00 | 10,80 | 0,00 | 0,00 | 60,00 | 0,99 | 01 - Operação tributável com alíquota "
                          "básica | 60,00 | 4,56");
    // One case changes a base and the other a rate: 18% of 50.00 is 9.00, and 3% of 60.00 is 1.80.
    // Lowering the ICMS base must leave the COFINS base at 60.00.
    for (const auto& [caixa, texto, valor, esperado] :
         {std::tuple{"Base ICMS", "50", "Valor ICMS", "9,00"}, {"Alíq. COFINS", "3", "Valor COFINS", "1,80"}}) {
        operador.Preenche(caixa, texto);
        operador.Tecla(Qt::Key_Tab);
        EXPECT_EQ(operador.Le(valor), esperado) << caixa;
    }
    operador.Tecla(Qt::Key_F2);
    EXPECT_THAT(Linhas(db, "select base_icms, valor_icms, aliq_icms_st, valor_icms_st, cst_pis, valor_pis, "
                           "valor_cofins from compras_itens"),
                ElementsAre("50 9 0 0 01 0,99 1,8"));
}

// Closing an order is all or nothing: when one instalment can't be written, the order stays open
// and the stock does not move.
TEST_F(Documentos, AFailedFinalisingShowsTheErrorAndNoSuccess)
{
    const int id = LancaPedido(*dados.pedidos, {{.produto = 1}});
    // Instalments 1 and 2 pass this check and the third breaks it, so the failure comes in the
    // middle of the work. The message shows the constraint's name in capitals, as the database
    // stores unquoted names.
    db.ExecuteDirect("alter table contas add constraint falha check (serie < 3)");
    operador.Abre<TFrmLancPedidos>(dados, saida);
    AbrePedido(id);
    operador.Tecla(Qt::Key_F8);
    operador.Tecla(Qt::Key_F8);
    EXPECT_THAT(Confirma(), Contem("FALHA"));
    EXPECT_EQ(operador.Le("Confirmado"), "Não");
    EXPECT_THAT(Saldos(), ElementsAre("120", "200"));
}

// Each refused entry must leave the window usable, with the focus and the typed item in place, so
// the test goes on in the same order after each message.
TEST_F(Documentos, ItemEntryRefusesBadInputAndClonesColoursAndSizes)
{
    Configurar({{"GRADE_PRODUTOS", "S"}});
    db.Update("produtos", {{"ID", 1}}, {{"DESCRICAO", "CAMISETA POLO MANGA CURTA ALGODAO"}});
    db.Insert("produto_cores", {{"NOME", "AZUL MARINHO ESCURO"}});
    // The size is picked by its number, 7, but the item's description carries its 42.
    db.Insert("produto_tamanho", {{"NUMERO", 7}, {"METRAGEM", 42}});
    operador.Abre<TFrmLancPedidos>(dados, saida);
    operador.Tecla(Qt::Key_F2);
    Responde("99");
    EXPECT_THAT(operador.Ok(), Contem("Cliente não encontrado"));
    operador.Preenche("IDCLIENTE", "1");
    operador.Preenche("Código do Produto", "7890000000017");
    operador.Tecla(Qt::Key_Return);
    EXPECT_THAT(operador.Ok(), Contem("Produto não localizado"));

    operador.Preenche("Código do Produto", "1");
    operador.Tecla(Qt::Key_Return);
    operador.DuploClique("AZUL MARINHO ESCURO");
    operador.DuploClique("7");
    Responde("0");
    EXPECT_THAT(operador.Ok(), Contem("valores negativos"));
    // Letters are no quantity, and the item they were typed for stays on the screen.
    operador.Preenche("Quantidade", "dois");
    operador.Tecla(Qt::Key_Return);
    EXPECT_EQ(operador.Ok(), "Quantidade inválida!!!");
    EXPECT_EQ(operador.Foco(), "Quantidade");
    // The screen already holds the clone made for the colour and size, product 7, instead of
    // product 1 that was typed. This 7 is the product's code and not the size's number.
    EXPECT_EQ(operador.Le("Código do Produto"), "7");
    operador.Preenche("Quantidade", "2");
    operador.Tecla(Qt::Key_Return);
    operador.Sim();
    // The clone's description shortens its parts to make room for all three: 29 of the 33
    // characters of the product's name, 15 of the 19 of the colour, and then the size.
    EXPECT_THAT(Linhas(db, "select idproduto, descricao from pedido_itens"),
                ElementsAre("7 CAMISETA POLO MANGA CURTA ALG AZUL MARINHO ES 42"));

    operador.ClicaLinha("7");
    operador.Tecla(Qt::Key_Delete);
    operador.Sim();
    EXPECT_EQ(operador.Le("Valor Total (=)"), "0,00");
    // Deleting the whole order asks twice, and both answers are needed before its row goes.
    operador.Tecla(Qt::Key_F3);
    operador.Sim();
    operador.Sim();
    EXPECT_FALSE(db.Exists("select 1 from pedido"));
}

// The mark that an order was printed is set when a print succeeds, and that mark is what stops it
// from being reopened.
TEST_F(Documentos, EachKindHasItsPrintAndOnlyAShownOneBarsReopening)
{
    // An output that fails on each print, standing for a station without a printer.
    struct SemImpressora final : report::Output {
        void Print(const report::Document&, const report::PrintOptions&) override { throw Erro("Sem impressora"); }
    } quebrada;
    const int id = LancaPedido(*dados.pedidos, {{.produto = 1, .quantidade = 3}});
    dados.pedidos->Finalizar();
    operador.Abre<TFrmLancPedidos>(dados, quebrada);
    AbrePedido(id);
    operador.Tecla(Qt::Key_F7);
    EXPECT_THAT(operador.Ok(), Contem("Sem impressora"));
    // The failed print must not count as printed, or the order would be locked without anyone
    // having seen it.
    EXPECT_EQ(db.Scalar("select dav_impresso from pedido"), 0);
    operador.Tecla(Qt::Key_F10);

    operador.Abre<TFrmLancPedidos>(dados, saida);
    AbrePedido(id);
    // Prints again and gives the text of that last print, after checking that no texts on the page
    // overlap.
    const auto imprime = [&] {
        operador.Tecla(Qt::Key_F7);
        EXPECT_THAT(saida.Last().Collisions(), IsEmpty());
        return saida.Last().Text();
    };
    EXPECT_THAT(imprime(),
                AllOf(Contem("NÃO É DOCUMENTO FISCAL"), Contem("3,000 25,90 0,00 77,70"), Contem("É vedada")));
    Configurar({{"MODELO_PEDIDO", 1}});
    EXPECT_THAT(imprime(), AllOf(Contem("30/60/90 DIAS"), Not(Contem("COO"))));
    // The classification changes after the order was closed and printed, and the next print
    // follows its new kind.
    db.Update("classificacao", {{"ID", 1}}, {{"TIPO", TipoDePedido::Servico}});
    EXPECT_THAT(imprime(), Contem("Ordem de Serviço"));
    operador.Clica("Alterar Pedido");
    EXPECT_THAT(operador.Ok(), Contem("DAV Impresso"));
}

TEST_F(Documentos, OrdersAreFoundByTheStartOfTheName)
{
    for (const char* cliente : {"MARIA", "Mario", "ANA MARIA"})
        LancaPedido(*dados.pedidos, {{.produto = 1}}, {{"CLIENTE", cliente}});
    // Closes the order entered last, number 3, which the search for confirmed orders must find
    // below.
    dados.pedidos->Finalizar();
    auto& consulta = operador.Abre<TFrmPedidosConsulta>(ctx);
    operador.Digita("mar");
    operador.Tecla(Qt::Key_F2);
    // Case does not matter, but position does: "ANA MARIA" contains the text without starting with
    // it and is left out.
    EXPECT_THAT(operador.Coluna("Cliente"), ElementsAre("MARIA", "Mario"));

    operador.Escolhe("Tipo de Consulta", "4 - Código do Vendedor");
    operador.Tecla(Qt::Key_F2);
    // The text of the name search is still in the box, and it is no seller's code; the message
    // repeats it instead of the search failing.
    EXPECT_THAT(operador.Ok(), Contem("mar"));
    operador.Preenche("Localizar", "1");
    operador.Escolhe("Confirmados", "0 - Sim");
    operador.Tecla(Qt::Key_F2);
    operador.Tecla(Qt::Key_Return);
    EXPECT_EQ(consulta.sIDPedido, 3);
}

TEST_F(Documentos, ClassificationsAndPaymentFormsAreRegistered)
{
    operador.Abre<TFrmCadClassPedido>(dados);
    operador.Tecla(Qt::Key_F2);
    operador.Digita("reposição");
    // The natures show their codes, those of the classification's movement first.
    EXPECT_EQ(operador.Opcoes("Natureza").value(0), "1101 - Compra para industrialização ou produção rural");
    operador.Escolhe("Movimento de:", "1 - Saída");
    // Changing the movement reorders the list, and the natures of the other movement stay at its
    // end rather than being removed.
    EXPECT_EQ(operador.Opcoes("Natureza").value(0), "5101 - Venda de produção do estabelecimento");
    EXPECT_EQ(operador.Opcoes("Natureza").last(), "2949 - Outra entrada de mercadoria ou prestação de serviço não "
                                                  "especificada (outra UF)");
    operador.Escolhe("Movimento de:", "0 - Entrada");
    operador.Escolhe("Natureza", "1102 - Compra para comercialização");
    operador.Tecla(Qt::Key_F4);
    operador.Tecla(Qt::Key_F10);
    // The new row takes id 4 after the shop's three, and the description typed in small letters is
    // stored in capitals, accents included.
    EXPECT_THAT(Linhas(db, "select descricao, cfop from classificacao where id = 4"), ElementsAre("REPOSIÇÃO 1102"));

    operador.Abre<TFrmCadFormaPag>(dados);
    operador.Tecla(Qt::Key_F2);
    Responde("cartão");
    Responde("30");
    operador.Escolhe("Tipo de Documento", "2 - Cartão");
    // The card operator's CNPJ box follows the kind of document both ways: shown for a card,
    // hidden again for cash.
    EXPECT_TRUE(operador.Visivel("CNPJ_OPERADORA"));
    operador.Escolhe("Tipo de Documento", "0 - Dinheiro");
    EXPECT_FALSE(operador.Visivel("CNPJ_OPERADORA"));
    operador.Tecla(Qt::Key_F4);
    EXPECT_THAT(Linhas(db, "select descricao, forma_pagto from forma_pagto where id = 3"), ElementsAre("CARTÃO 30"));
}

// A contact added from the order is a customer.
TEST_F(Documentos, TheOrdersNewContactIsACustomer)
{
    operador.Abre<TFrmLancPedidos>(dados, saida);
    operador.Tecla(Qt::Key_F2);
    operador.Clica("Cadastro de Cliente");
    EXPECT_EQ(operador.Le("Tipo de Contato"), "CLIENTE");
}

// An order, a purchase or a service order is of the kind of document of its payment form, by default and as the form
// is chosen; the kind may be changed afterwards.
TEST_F(Documentos, TheKindOfDocumentFollowsThePaymentForm)
{
    for (const bool pedido : {true, false}) {
        if (pedido)
            operador.Abre<TFrmLancPedidos>(dados, saida);
        else
            operador.Abre<TFrmLancCompras>(dados, saida);
        // The labels differ by little: in the order window "Forma de Pagamento *" is the payment
        // form and "Forma de Pagamento" the kind of document, while the purchase window writes the
        // first without the space.
        const QString forma = pedido ? "Forma de Pagamento *" : "Forma de Pagamento*";
        const QString tipo = pedido ? "Forma de Pagamento" : "Tipo de Documento";
        operador.Tecla(Qt::Key_F2);
        if (!pedido)
            Responde("882");
        operador.Aba(pedido ? "Pagamento" : "Lançamento");
        EXPECT_EQ(operador.Le(forma), "30/60/90 DIAS");
        EXPECT_EQ(operador.Le(tipo), "5 - Boleto");
        operador.Escolhe(forma, "À VISTA");
        EXPECT_EQ(operador.Le(tipo), "0 - Dinheiro");
        // A kind chosen by hand lasts until the payment form is chosen again, which then sets it
        // anew.
        operador.Escolhe(tipo, "1 - Cheque");
        operador.Escolhe(forma, "30/60/90 DIAS");
        EXPECT_EQ(operador.Le(tipo), "5 - Boleto");
        operador.Tecla(Qt::Key_F5);
        operador.Sim();
        operador.Tecla(Qt::Key_F10);
    }

    // A service order, by its payment form's choice.
    operador.Abre<TFrmCadOS>(dados, saida, Emissor());
    operador.Tecla(Qt::Key_F2);
    Responde("501");
    Responde("2");
    EXPECT_EQ(operador.Le("Documento"), "0 - Dinheiro");
    operador.Escolhe("Forma de Pagto", "30/60/90 DIAS");
    EXPECT_EQ(operador.Le("Documento"), "5 - Boleto");
    operador.Tecla(Qt::Key_F5);
    operador.Sim();
}

// What an order and its receivable point at stays; what nothing points at goes.
TEST_F(Documentos, ARegisterRowThatOthersPointAtIsNotDeleted)
{
    // This order uses classification 2, payment form 1, customer 2 and employee 2; these are the
    // rows whose deletion is refused below, with the order counted in each message.
    db.Insert("pedido",
              {{"IDEMPRESA", 1}, {"ID_CLASSIFICACAO", 2}, {"ID_FORMAPAG", 1}, {"IDCLIENTE", 2}, {"ID_VENDEDOR", 2}});
    db.Insert("contas", {{"IDCONTATO", 2}, {"IDEMPRESA", 1}, {"TIPO", 0}});
    // Picks the row, asks for the deletion in that window's own way, by button or by F3, and
    // confirms. The refusal comes after the yes, so callers read the message themselves.
    const auto exclui = [this](const QString& linha, const std::function<void()>& pede) {
        operador.ClicaLinha(linha);
        pede();
        operador.Sim();
    };
    const auto f3 = [this] { operador.Tecla(Qt::Key_F3); };

    operador.Abre<TFrmClientes>(dados, saida);
    exclui("JOSÉ ANTÔNIO PEREIRA", [this] { operador.Clica("Excluir"); });
    EXPECT_EQ(operador.Ok(),
              "O registro não pode ser excluído, pois está em uso: pedidos (1), contas a pagar ou a receber (1).");
    exclui("PADARIA PÃO DE OURO LTDA", [this] { operador.Clica("Excluir"); });
    // No message means that the deletion went through; the counts at the end confirm it.
    EXPECT_EQ(operador.Mensagem(), "");
    operador.FechaJanela();

    operador.Abre<TFrmCadClassPedido>(dados);
    operador.Aba("Consultar");
    exclui("ORÇAMENTO", f3);
    EXPECT_EQ(operador.Ok(), "O registro não pode ser excluído, pois está em uso: pedidos (1).");
    // The default of the orders counts as much as an order.
    exclui("VENDA", f3);
    EXPECT_THAT(operador.Ok(), Contem("configurações (1)"));
    operador.Tecla(Qt::Key_F10);

    operador.Abre<TFrmCadFormaPag>(dados);
    operador.Aba("Consulta");
    exclui("À VISTA", f3);
    EXPECT_THAT(operador.Ok(), Contem("pedidos (1)"));
    operador.Tecla(Qt::Key_F10);

    operador.Abre<TFrmCadFunc>(dados);
    operador.Tecla(Qt::Key_F6);
    exclui("JOÃO CARLOS MENDES", f3);
    EXPECT_THAT(operador.Ok(), Contem("pedidos (1)"));
    exclui("MÁRCIA DE ASSUNÇÃO", f3);
    EXPECT_EQ(operador.Mensagem(), "");
    operador.Tecla(Qt::Key_F10);

    // One contact and one employee went, the two that nothing points at, while the classifications
    // and payment forms are all still there.
    EXPECT_THAT(Linhas(db, "select count(*) from contato"), ElementsAre("3"));
    EXPECT_THAT(Linhas(db, "select count(*) from classificacao"), ElementsAre("3"));
    EXPECT_THAT(Linhas(db, "select count(*) from forma_pagto"), ElementsAre("2"));
    EXPECT_THAT(Linhas(db, "select nome from funcionario order by id"),
                ElementsAre("ANA PAULA RIBEIRO", "JOÃO CARLOS MENDES"));
}

TEST_F(Documentos, AServiceOrderIsWorkedClosedReportedAndReleased)
{
    operador.Abre<TFrmCadOS>(dados, saida, Emissor());
    operador.Tecla(Qt::Key_F2);
    Responde("501");
    Responde("2");
    operador.Preenche("Valor da OS", "150");
    operador.Escolhe("Forma de Pagto", "30/60/90 DIAS");
    operador.Clica("Fechar OS");
    EXPECT_THAT(operador.Ok(), Contem("cadastrar as horas"));

    operador.Tecla(Qt::Key_F8);
    // The second period ends on the next day: 22:00 to 10:30 is 12:30. With the 14:00 of the first
    // it makes 26:30, a total that must not wrap at 24 hours.
    for (const auto& [inicio, fim] : {std::pair{"0600", "2000"}, {"2200", "1030"}}) {
        operador.Tecla(Qt::Key_Insert);
        operador.Escolhe("Técnico", "JOÃO CARLOS MENDES");
        operador.Preenche("Hora de Inicio", inicio);
        operador.Preenche("Hora de Termino", fim);
        operador.Clica("Grava Hora");
    }
    operador.FechaJanela();
    operador.Clica("Fechar OS");
    operador.Sim();
    EXPECT_EQ(operador.Le("Hora Inicio"), "06:00");
    EXPECT_EQ(operador.Le("Tempo Gasto"), "26:30");
    EXPECT_FALSE(operador.Habilitado("Valor da OS"));
    // Closing the service order writes its receivables, one for each term of 30/60/90 days;
    // releasing it further down removes them.
    EXPECT_EQ(Contas().size(), 3);

    operador.Tecla(Qt::Key_F7);
    operador.Clica("Imprimir");
    EXPECT_THAT(saida.Last().Text(), AllOf(Contem("501 15/03/2024 JOSÉ ANTÔNIO PEREIRA 150,00 15/03/2024"),
                                           Contem("22:00 10:30 12:30 JOÃO CARLOS MENDES")));
    // The order is closed by now, so a report limited to this status finds nothing and must say so
    // instead of printing an empty page.
    operador.Escolhe("Status", "0 - Lançada");
    operador.Clica("Imprimir");
    EXPECT_THAT(operador.Ok(), Contem("Não foram encontrados dados"));
    operador.FechaJanela();

    operador.Clica("Liberar OS");
    Confirma();
    EXPECT_THAT(Contas(), IsEmpty());
    EXPECT_EQ(operador.Le("Status da OS"), "4 - Em Execução");
}

TEST_F(Documentos, EachBoxOfTheServiceOrderLooksAsItTakesTypingOrNot)
{
    operador.Abre<TFrmCadOS>(dados, saida, Emissor());
    operador.Tecla(Qt::Key_F2);
    Responde("501");
    Responde("2");
    operador.Aba("Informações do Serviço");
    for (const auto& [caixa, editavel] :
         std::initializer_list<std::pair<QString, bool>>{{"ID", false},
                                                         {"Nome do Cliente", false},
                                                         {"Tempo Gasto", false},
                                                         {"Valor da OS", true},
                                                         {"Problema reclamado pelo Cliente", true},
                                                         {"Problema constatado pelo Técnico", true},
                                                         {"Serviço realizado pelo Técnico", false}}) {
        // Looks and behaviour are checked apart, since a box could refuse typing and still look
        // open to it, or the reverse.
        EXPECT_EQ(operador.PareceEditavel(caixa), editavel) << caixa.toStdString();
        EXPECT_EQ(operador.Habilitado(caixa), editavel) << caixa.toStdString();
    }

    // The service done, the hours' work texts, is passed over by Tab and takes no typing when clicked.
    operador.Preenche("Problema constatado pelo Técnico", "Placa solta");
    operador.Tecla(Qt::Key_Tab);
    EXPECT_NE(operador.Foco(), "Serviço realizado pelo Técnico");
    operador.Clica("Serviço realizado pelo Técnico");
    // Typing goes to the focused box, so without the focus here the empty text checked below would
    // prove nothing.
    ASSERT_EQ(operador.Foco(), "Serviço realizado pelo Técnico");
    operador.Digita("Troca");
    EXPECT_EQ(operador.Le("Serviço realizado pelo Técnico"), "");
}

} // namespace
} // namespace velvora::test
