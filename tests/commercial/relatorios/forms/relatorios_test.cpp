// Each report is asked for through its window, over the sample business, and its PDF must show what SQL adds up.
#include "base/numeros.h"
#include "commercial/dm_vidu_dad.h"
#include "commercial/relatorios/forms/frm_etiquetas.h"
#include "commercial/relatorios/forms/relatorios_de_vendas.h"
#include "commercial/relatorios/forms/relatorios_financeiros.h"
#include "sample_db/mes_de_negocios.h"
#include "support/pdf/pdf.h"
#include "support/ui/teste_de_janela.h"

namespace velvora {
namespace {

using test::Contem;
using testing::Not;

// Ends in a blank so that a further condition can be appended directly. The windows are printed
// without typing a period, so March 2024 must also be what they propose on opening.
const QString emMarco = " between '2024-03-01' and '2024-03-31' ";
// Must stay below emMarco, since objects at namespace scope are initialised in order of
// definition. Unconfirmed orders are included; a query that leaves them out adds that itself,
// using the aliases p and f.
const QString vendasDeMarco = " from pedido p join classificacao c on c.id = p.id_classificacao "
                              "join funcionario f on f.id = p.id_vendedor "
                              "where c.gerar_movimento = 'S' and p.cancelado = 'N' and p.data_pedido" +
                              emMarco;

// Fills a month of business, then lets each test open one window, print, and compare the text of
// the PDF with sums taken straight from the tables. A test that changes rows does so before it
// prints, so that the report and the query see the same data.
class Relatorios : public test::TesteDeJanela {
protected:
    Relatorios()
    {
        // The expected commissions are simply the order's value times the seller's rate, so the
        // settings must choose the seller's rate and grant it in full in each of these columns.
        Params comissaoIntegral{{"TIPO_COMISSAO", ModoDeComissao::DoFuncionario}};
        for (const char* dia : colunasDeComissaoIntegral)
            comissaoIntegral.push_back({dia, "T"});
        amostra::CriaMesDeNegocios(ctx);
        Configurar(comissaoIntegral);
    }

    // The sums that the query gives, as a line of totals shows them. None may be zero, which would prove nothing.
    QString Somas(const QString& consulta, const QList<int>& casas = {})
    {
        QStringList somas;
        const Row linha = db.SelectRow(consulta);
        for (const Value& soma : linha.Values()) {
            EXPECT_NE(soma.Money(), 0) << consulta;
            // The number of sums formatted so far is the index of the current column, and a column
            // without an entry gets two decimals. With {3}, a quantity shows as 1,000 and the
            // amounts after it as 148,34.
            somas << FormatarMilhar(soma.Float(), casas.value(somas.size(), 2));
        }
        return somas.join(' ');
    }

    QString Imprime(const QString& botao = "F2 - Imprimir")
    {
        // Clearing the jobs first keeps an earlier report from passing for this one when the click
        // prints nothing.
        saida.jobs.clear();
        operador.Clica(botao);
        const test::Pdf pdf = saida.Last();
        EXPECT_EQ(pdf.Collisions(), QStringList());
        return pdf.Text();
    }

    // For the window that offers several reports: the type chosen stays selected, so a later
    // Imprime repeats the same report with other filters.
    QString Diverso(const QString& relatorio)
    {
        operador.Escolhe("Tipo de Relatório", relatorio);
        return Imprime();
    }

    test::CapturedOutput saida;
    TDmViduDad dados{ctx};
};

TEST_F(Relatorios, RegistersAndStock)
{
    // The supplier filter has to include type A, as the expected count leaves out only C.
    db.Update("contato", {{"ID", 1}}, {{"TIPO_CONTATO", "A"}});
    operador.Abre<TFrmRelatorios>(dados, saida);
    operador.Tecla(Qt::Key_F2);
    EXPECT_EQ(operador.Ok(), "É necessário selecionar o tipo de relatório!!!");
    EXPECT_TRUE(saida.jobs.empty());

    operador.Escolhe("Contatos", "1 - Fornecedores");
    const QString contatos = Diverso("0 - Contatos Cadastrados");
    EXPECT_THAT(contatos, Contem("Contatos " + Somas("select count(*) from contato where tipo_contato <> 'C'", {0})));
    EXPECT_THAT(contatos, Contem("MARIA APARECIDA"));
    EXPECT_THAT(Diverso("1 - Tabela de Preço"), Contem("Produtos " + Somas("select count(*) from estoque", {0})));
    // Each product's value is rounded before it is added, as the lines of the report are. Rounding
    // the sum instead could differ by cents. Quantities show three decimals, amounts two.
    EXPECT_THAT(Diverso("2 - Relatorio de Estoque"),
                Contem("Total geral " + Somas("select sum(e.quantidade), sum(round(e.quantidade * p.preco_compra, 2)), "
                                              "sum(round(e.quantidade * p.preco_venda, 2)) "
                                              "from estoque e join produtos p on p.id = e.idproduto",
                                              {3})));
}

TEST_F(Relatorios, OrdersCouponsAndNotes)
{
    // Splits the orders by remainder of 4 so that each report has its own share: 1 has a note, 2 a
    // coupon, 3 is unconfirmed and 0 is a plain confirmed order. Every third one is cancelled on
    // top of that: order 6 is a cancelled coupon, order 10 a standing one.
    db.Execute("update pedido set numero_doc = iif(mod(id, 4) = 1, id, null), coo = iif(mod(id, 4) = 2, id, 0), "
               "cancelado = iif(mod(id, 3) = 0, 'S', 'N'), confirmada = iif(mod(id, 4) = 3, 'N', 'S')");
    const auto total = [&](const QString& condicao) {
        return Contem("Total geral " +
                      Somas("select sum(valor_total) from pedido where data_pedido" + emMarco + condicao));
    };
    operador.Abre<TFrmRelatorios>(dados, saida);
    EXPECT_THAT(Diverso("3 - Pedidos/Orcamentos"), total("and mod(id, 4) = 0"));
    // Clearing the box swaps the selection instead of widening it: the total is that of the
    // unconfirmed orders alone.
    operador.Marca("Apenas confirmados", false);
    EXPECT_THAT(Imprime(), total("and mod(id, 4) = 3"));
    EXPECT_THAT(Diverso("5 - NFe/NFCe Emitidas"), total("and mod(id, 4) = 1"));
    // The earlier reports counted cancelled orders too. With this option, order 6 drops out of the
    // coupons and order 10 stays.
    operador.Escolhe("Opção Documentos fiscais", "Não cancelados");
    EXPECT_THAT(Diverso("4 - Cupons Fiscais Emitidos"), total("and mod(id, 4) = 2 and mod(id, 3) > 0"));

    // The end date is left as it was, in March, so the period now ends before it begins.
    operador.Preenche("De", "01/04/2024");
    operador.Tecla(Qt::Key_F2);
    EXPECT_THAT(operador.Ok(), Contem("anterior à data inicial"));
}

TEST_F(Relatorios, CommissionsWithAndWithoutItems)
{
    operador.Abre<TFrmRelComissao>(dados, saida);
    operador.Tecla(Qt::Key_F2);
    EXPECT_EQ(operador.Ok(), "É necessário selecionar o vendedor!");

    // Commission is rounded per order and then added. The same matcher serves both prints, since
    // hiding the items must not change the total.
    const auto total = Contem("Total geral " +
                              Somas("select sum(p.valor_total), sum(round(p.valor_total * f.perc_comissao / 100, 2))" +
                                    vendasDeMarco + "and p.confirmada = 'S' and f.id = 1"));
    operador.Escolhe("Vendedor", "ANA PAULA RIBEIRO");
    EXPECT_THAT(Imprime(), testing::AllOf(total, Contem("Quantidade")));
    operador.Marca("Exibir por itens do pedido", false);
    operador.Escolhe("Ordenar", "Cliente");
    EXPECT_THAT(Imprime(), testing::AllOf(total, Not(Contem("Quantidade"))));
}

// The lines of an order share its commission out in cents, so that they add up to it whatever each rounds to: two
// lines of 2,2251 each round to 4,46 together, while their order earns 4,45.
TEST_F(Relatorios, AnOrdersLinesAddUpToItsCommissionAndTheOrdersToTheTotal)
{
    const int vendedor = db.Insert("funcionario", {{"NOME", "CARLA COMISSIONADA"}, {"PERC_COMISSAO", 5}});
    const int produto = db.Insert("produtos", {{"DESCRICAO", "PRODUTO A 1,5%"}, {"PERC_COM", 1.5}});
    // Sales count towards commission only under a classification with gerar_movimento = 'S', so
    // the new orders need one.
    const int classificacao = db.Scalar("select min(id) from classificacao where gerar_movimento = 'S'").Int();
    // Takes the order's total apart from its lines, so that the two can disagree as they do in
    // A-3.
    const auto pedido = [&](const char* numero, double total, const std::vector<std::pair<QString, double>>& linhas) {
        const int id = db.Insert("pedido", {{"PEDIDO_NUM", numero},
                                            {"ID_VENDEDOR", vendedor},
                                            {"ID_CLASSIFICACAO", classificacao},
                                            {"DATA_PEDIDO", QDate(2024, 3, 10)},
                                            {"VALOR_TOTAL", total},
                                            {"CONFIRMADA", "S"},
                                            {"CANCELADO", "N"}});
        for (const auto& [descricao, valor] : linhas)
            db.Insert("pedido_itens", {{"IDPEDIDO", id},
                                       {"IDPRODUTO", produto},
                                       {"DESCRICAO", descricao},
                                       {"QUANTIDADE", 1},
                                       {"VALOR", valor},
                                       {"VALOR_TOTAL", valor},
                                       {"CANCELADO", "N"}});
    };
    // At 1,5% the order earns 4,4502, so 4,45: the first line shows 2,23 and the second the 2,22
    // that are left. At 5% it earns 14,83, shown as 7,42 and 7,41.
    pedido("A-1", 296.68, {{"LINHA A1", 148.34}, {"LINHA A2", 148.34}});
    // At 1,5% the order earns 4,455, rounded to 4,46. Three lines of 1,49 would make 4,47, so the
    // last one shows 1,48.
    pedido("A-2", 297, {{"LINHA B1", 99}, {"LINHA B2", 99}, {"LINHA B3", 99}});
    // The seller's rate goes on the order's value, here 10,00 under what its lines add up to.
    pedido("A-3", 90, {{"LINHA C1", 40}, {"LINHA C2", 60}});

    // A line reads quantity, price, value, rate and commission. The total holds the value of the
    // orders, 296,68 + 297 + 90 = 683,68, and their commissions: 4,45 + 4,46 + 1,50 = 10,41 by
    // product and 14,83 + 14,85 + 4,50 = 34,18 by seller.
    const struct {
        ModoDeComissao modo;
        QStringList linhas;
        QString total;
    } casos[] = {
        {ModoDeComissao::DoProduto,
         {"A1 1,000 148,34 148,34 1,50 2,23", "A2 1,000 148,34 148,34 1,50 2,22", "B1 1,000 99,00 99,00 1,50 1,49",
          "B2 1,000 99,00 99,00 1,50 1,49", "B3 1,000 99,00 99,00 1,50 1,48", "C1 1,000 40,00 40,00 1,50 0,60",
          "C2 1,000 60,00 60,00 1,50 0,90"},
         "683,68 10,41"},
        {ModoDeComissao::DoFuncionario,
         {"A1 1,000 148,34 148,34 5,00 7,42", "A2 1,000 148,34 148,34 5,00 7,41", "B3 1,000 99,00 99,00 5,00 4,95",
          "C1 1,000 40,00 40,00 5,00 1,80", "C2 1,000 60,00 60,00 5,00 2,70"},
         "683,68 34,18"},
    };
    operador.Abre<TFrmRelComissao>(dados, saida);
    for (const auto& [modo, linhas, total] : casos) {
        SCOPED_TRACE(int(modo));
        // The window stays open between the two cases, so the mode has to be read again for the
        // second report.
        Configurar({{"TIPO_COMISSAO", modo}});
        operador.Escolhe("Vendedor", "CARLA COMISSIONADA");
        const QString texto = Imprime();
        for (const QString& linha : linhas)
            EXPECT_THAT(texto, Contem("LINHA " + linha));
        EXPECT_THAT(texto, Contem("Total geral " + total));
    }
}

TEST_F(Relatorios, AccountsByStatusAndContact)
{
    operador.Abre<TFrmRelContas>(dados, saida);
    // Untouched, the window reports open accounts of type 0 by the day they were entered; paid
    // ones go by the day of payment.
    const QString abertas = "select sum(round(valor_conta, 2)) from contas where tipo = 0 and status = 0 and data_lanc";
    EXPECT_THAT(Imprime(), Contem("Total geral " + Somas(abertas + emMarco)));

    operador.Escolhe("Status", "1 - Apenas Quitadas");
    operador.Escolhe("Tipo de Filtro", "1 - Cliente/Fornecedor");
    // Spreads the accounts over two contacts, so that a report ignoring the contact filter would
    // show too large a sum.
    db.Execute("update contas set idcontato = iif(mod(id, 2) = 0, 2, 1)");
    operador.Escolhe("Contato", "JOSÉ ANTÔNIO PEREIRA");
    const QString pagas = "select sum(valor_quitato) from contas where tipo = 0 and idcontato = 2 and data_quit";
    // Looks only behind the first total label, and the line break makes the sum the last thing on
    // its line.
    EXPECT_THAT(Imprime().section("Total geral", 1), Contem(Somas(pagas + emMarco) + '\n'));

    operador.Escolhe("Status", "2 - Apenas Renegociadas");
    operador.Tecla(Qt::Key_F2);
    EXPECT_EQ(operador.Ok(), "Nâo foram encontrados dados para o relatório!!!");
}

TEST_F(Relatorios, TheFinancialMovementLeavesCancelledDocumentsOut)
{
    // Orders and purchases both need cancelled documents among them, or a report that forgot to
    // leave them out would still match.
    db.Execute("update pedido set cancelado = 'S' where mod(id, 5) = 0");
    db.Execute("update compras set cancelado = 'S' where id = (select max(id) from compras)");
    operador.Abre<TFrmMovFinanceiro>(dados, saida);
    const QString texto = Imprime("Confirmar");
    EXPECT_THAT(texto, Contem("Vendas (+) " + Somas("select sum(p.valor_total)" + vendasDeMarco)));
    EXPECT_THAT(texto, Contem("Comissões (-) " +
                              Somas("select sum(round(p.valor_total * f.perc_comissao / 100, 2))" + vendasDeMarco)));
    EXPECT_THAT(texto,
                Contem("Compras (-) " +
                       Somas("select sum(valor_total) from compras where cancelado = 'N' and data_compra" + emMarco)));
}

TEST_F(Relatorios, TheDaysCashEndsInItsBalance)
{
    // Adds one loose entry per employee to the latest cash register: 120 out for employee 1 and
    // 120 times the id in for the others, for example 240 for employee 2. Both directions thus
    // have a sum other than zero. Ids from 9001 up keep clear of the existing entries.
    db.Execute(
        "insert into caixa_mov (id, id_caixa, idfunc, data_mov, historico, dc, valor) "
        "select 9000 + id, (select max(id) from caixa), 1, '2024-03-15', 'AVULSO', iif(id = 1, 'D', 'C'), 120 * id "
        "from funcionario");
    operador.Abre<TFrmSelMovCaixa>(dados, saida);
    const QString texto = Imprime("Confirmar");
    const QString deHoje = " from caixa_mov where data_mov = '2024-03-15'";
    EXPECT_THAT(texto, Contem("Movimento do dia: 15/03/2024"));
    EXPECT_THAT(texto, Contem("Entradas R$ " + Somas("select sum(valor)" + deHoje + " and dc = 'C'")));
    EXPECT_THAT(texto, Contem("Saidas R$ " + Somas("select sum(valor)" + deHoje + " and dc = 'D'")));
    // The balance is the opening amount plus what came in less what went out.
    EXPECT_THAT(texto, Contem("Saldo do Periodo: R$ " +
                              Somas("select valor_abertura + (select sum(iif(dc = 'C', valor, -valor))" + deHoje +
                                    ") from caixa where data_abertura = '2024-03-15'")));
}

TEST_F(Relatorios, TurnoverCountsOnlyStandingLinesOfProductsUnderControl)
{
    // Cancels lines while their documents stand, so the report must check the line itself. Product
    // 2 is taken out of stock control and must not count either.
    db.Execute("update pedido_itens set cancelado = 'S' where mod(id, 4) = 0");
    db.Execute("update compras_itens set cancelado = 'S' where mod(id, 4) = 0");
    db.Execute("update produtos set controlar_estoque = iif(id = 2, 'N', 'S')");
    // The argument has to end in the date column, because the period is appended to it, and must
    // use the aliases d and i. A line is worth quantity times price less its discount.
    const auto giro = [&](const QString& documentos) {
        return Somas("select sum(i.quantidade), sum(i.quantidade * i.valor - i.desconto) from " + documentos + emMarco +
                         "and d.confirmada = 'S' and d.cancelado = 'N' and mod(i.id, 4) > 0 and i.idproduto <> 2",
                     {3});
    };

    operador.Abre<TFrmRelGiroEstoque>(dados, saida);
    operador.Clica("Confirmar");
    EXPECT_EQ(operador.Ok(), "É necessário selecionar o produto!!!");
    operador.Escolhe("Tipo de Filtro", "0 - Todos os produtos");
    // One line of totals holds purchases first, then sales, each as a quantity and an amount.
    EXPECT_THAT(Imprime("Confirmar"),
                Contem("Total geral " +
                       giro("compras d join compras_itens i on i.idcompra = d.id where d.data_compra") + ' ' +
                       giro("pedido d join pedido_itens i on i.idpedido = d.id where d.data_pedido")));
}

TEST_F(Relatorios, LabelsForEveryCustomerButTheOneRemoved)
{
    operador.Abre<TFrmEtiquetas>(dados, saida);
    // Adding everyone a second time must leave no duplicates; the row count below is compared with
    // one pass over the customers.
    for (int vez = 0; vez < 2; ++vez) {
        operador.Clica("Todos os Clientes");
        operador.Sim();
    }
    EXPECT_EQ(operador.Linhas().size(), db.Scalar("select count(*) from contato where tipo_contato <> 'F'").Int());
    operador.ClicaLinha("JOSÉ ANTÔNIO PEREIRA");
    operador.Clica("Excluir Etiqueta");
    operador.Sim();
    EXPECT_THAT(Imprime("Imprimir Etiquetas"),
                testing::AllOf(Contem("RUA AUGUSTA, 1500 - CONSOLAÇÃO"), Contem("CEP 01304-001"), Not(Contem("JOSÉ"))));
}

} // namespace
} // namespace velvora
