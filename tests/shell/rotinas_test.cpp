/*
 * Runs the shell's routines for stock, prices, commission, accounts, service orders, cash and
 * fuelling against a test database. Each test inserts the rows it needs directly through db, calls
 * routines with ctx, and checks what they return or what a query then finds. The routines work for
 * the current company, which is company 1 here, so rows of company 2 are there to be ignored.
 * Within a test the order matters, because later checks rely on what earlier calls saved.
 */
#include "base/datas.h"
#include "shell/registro_fiscal.h"
#include "shell/rotinas/comissao.h"
#include "shell/rotinas/documentos.h"
#include "shell/rotinas/estoque.h"
#include "shell/rotinas/expediente.h"
#include "shell/rotinas/posto.h"
#include "shell/rotinas/precos.h"
#include "support/database/instalacao_de_teste.h"

namespace velvora::test {
namespace {

class Rotinas : public TesteComBanco {
protected:
    // Gives back the new product's id; columns not named are left to the database.
    int Produto(const Params& colunas = {}) { return db.Insert("produtos", colunas); }
    // Reads the table itself, so a check sees the price that was saved and not one a routine
    // worked out.
    Currency Venda(int produto)
    {
        return db.Scalar("select preco_venda from produtos where id = :id", {{"id", produto}}).Money();
    }

    const QDate hoje = relogio.DataAtual();
};

TEST_F(Rotinas, TheCompanysStockRowIsTheStockOfRecord)
{
    const int arroz = Produto({{"ESTOQUE", 2.5}});
    const int feijao = Produto({{"ESTOQUE", 1}});
    // Company 2 gets a row with 99, which must not count for company 1.
    GeraEstoqueEmpresa(ctx, arroz, 2, 99);
    EXPECT_EQ(EstoqueEmpresa(ctx, arroz), 0);
    // Company 1 has no row to update, so the call reports false. Sufficiency then falls back on
    // the product's own 2.5, with the limit included: 2.5 is enough for 2.5 but not for 2.501.
    EXPECT_FALSE(AtualizaEstoque(ctx, arroz, 5));
    EXPECT_TRUE(EstoqueSuficiente(ctx, arroz, 2.5));
    EXPECT_FALSE(EstoqueSuficiente(ctx, arroz, 2.501));

    // In binary 0.3 - 0.1 comes out slightly below 0.2, yet a request for 0.2 must still be met
    // below.
    GravaEstoque(ctx, feijao, 0.3 - 0.1);
    // Fills in the missing rows for company 1: arroz takes the 2.5 of its product. For feijao the
    // 0.2 just saved must remain, not the 1 it was inserted with.
    GeraEstoqueEmpresa(ctx, todosOsProdutos, 1);
    EXPECT_EQ(EstoqueEmpresa(ctx, arroz), 2.5);
    EXPECT_TRUE(EstoqueSuficiente(ctx, feijao, 0.2));
    EXPECT_FALSE(EstoqueSuficiente(ctx, feijao, 1));
}

TEST_F(Rotinas, ClosingsAreThoseOfTheCurrentCompany)
{
    const int produto = Produto();
    const auto fechar = [&](int empresa, const char* mes, const char* ano, double quantidade) {
        db.Insert(
            "fechamento_est",
            {{"IDEMPRESA", empresa}, {"ID_PRODUTO", produto}, {"MES", mes}, {"ANO", ano}, {"QUANTIDADE", quantidade}});
    };
    fechar(2, "12", "2023", 50);
    fechar(1, "12", "2023", 7);
    fechar(2, "01", "2024", 60);
    fechar(1, "03", "2024", 8);

    // The month before January 2024 is December 2023, across the year's end, and company 1 closed
    // it with 7.
    EXPECT_EQ(EstoqueFechamentoAnterior(ctx, produto, {2024, 1, 31}), 7);
    // January was closed by company 2 alone. The answer is 0: the routine does not go further back
    // to December's 7.
    EXPECT_EQ(EstoqueFechamentoAnterior(ctx, produto, {2024, 2, 1}), 0);
    EXPECT_TRUE(MesFechado(ctx, {2024, 3, 9}));
    EXPECT_FALSE(MesFechado(ctx, {2024, 1, 9}));
}

TEST_F(Rotinas, PriceChangesKeepTheDigestAndRefuseAnImpossibleMargin)
{
    const int produto = Produto();
    // Multiplication adds the margin to the cost: 10 × 1.30 = 13.
    AtualizaPrecoProduto(ctx, produto, CalculoDePreco::Multiplicacao, 30, 10);
    EXPECT_EQ(Venda(produto), 13);
    // Division makes the margin a share of the price: 10 / (1 - 0.30) = 14.2857, to four decimals.
    AtualizaPrecoProduto(ctx, produto, CalculoDePreco::Divisao, 30, 10);
    // A margin of 100 would divide by zero. The refusal must come before anything is saved, so the
    // price stays at 14.2857.
    EXPECT_THROW(AtualizaPrecoProduto(ctx, produto, CalculoDePreco::Divisao, 100, 20), Recusa);
    EXPECT_EQ(Venda(produto), Currency(14.2857));
    // The digest covers the row's contents, so each routine that changes a price has to renew it
    // too.
    EXPECT_TRUE(VerificaMD5Registro(db, RegistroFiscal::Produto, produto));

    AtualizaPrecoCompraVenda(ctx, produto, TipoDePreco::Compra, 11);
    EXPECT_EQ(PrecoCompraProduto(ctx, produto), 11);
    EXPECT_TRUE(VerificaMD5Registro(db, RegistroFiscal::Produto, produto));
}

TEST_F(Rotinas, RecalculatingGoesOnPastAProductThatHasNoPrice)
{
    Configurar({{"TIPO_CALC_PERC", CalculoDePreco::Divisao}});
    // By division a margin of 120 gives 1 - 1.20, a negative divisor, so no price can be worked
    // out.
    const int semPreco = Produto({{"PRECO_COMPRA", 1}, {"PRECO_VENDA", 3}, {"MARGEM_LUCRO", 120}});
    const int parte = Produto({{"PRECO_COMPRA", 4}, {"MARGEM_LUCRO", 20}});
    const int kit = Produto({{"TIPOPROD", TipoDeProduto::Composto}, {"MARGEM_LUCRO", 50}});
    // The kit costs 2.5 × 4 = 10, which is saved in valor, and at a margin of 50 sells for 10 /
    // 0.5 = 20.
    db.Insert("produto_composto", {{"ID", kit}, {"ID_PRODUTO", parte}, {"QUANTIDADE", 2.5}});

    RecalculaPrecosVenda(ctx, ProdutosARecalcular::Compostos);
    EXPECT_EQ(Venda(kit), 20);
    // The part is not a composite, so this run leaves it without a price.
    EXPECT_EQ(Venda(parte), 0);
    EXPECT_EQ(db.Scalar("select valor from produto_composto").Money(), 10);

    // The refusal names the product only after the others are done: the part, with a higher id,
    // still gets 4 / 0.8 = 5, and the product refused keeps its old 3.
    EXPECT_THAT(MensagemLancada<Recusa>([&] { RecalculaPrecosVenda(ctx, ProdutosARecalcular::Todos); }),
                Contem(QString("reajustados: %1.").arg(semPreco)));
    EXPECT_EQ(Venda(parte), 5);
    EXPECT_EQ(Venda(semPreco), 3);
}

TEST_F(Rotinas, CommissionFollowsTheCompanysMode)
{
    const int produto = Produto({{"PERC_COM", 1.5}});
    // The higher band is inserted first, so the choice cannot rest on the order of the rows.
    db.Insert("tabela_comissao", {{"IDPRODUTO", produto}, {"FAIXA_FIM", 500}, {"COMISSAO", 3}});
    db.Insert("tabela_comissao", {{"IDPRODUTO", produto}, {"FAIXA_FIM", 100}, {"COMISSAO", 2}});
    // A band includes its end: 100 still earns 2. A value above the last band, such as 800, keeps
    // that band's 3.
    for (const auto& [valor, percentual] : {std::pair{50, 2}, {100, 2}, {300, 3}, {800, 3}})
        EXPECT_EQ(ComissaoPorFaixa(ctx, produto, valor), percentual) << valor;

    const int vendedor = db.Insert("funcionario", {{"PERC_COMISSAO", 10}});
    const QDate domingo(2024, 3, 17);
    const int pedido = db.Insert("pedido", {{"ID_VENDEDOR", vendedor}, {"DATA_PEDIDO", domingo}, {"VALOR_TOTAL", 180}});
    // The same item twice, once cancelled; the order's sum must be 200 and not 400.
    for (const char* cancelado : {"N", "S"})
        db.Insert("pedido_itens", {{"IDPEDIDO", pedido},
                                   {"IDPRODUTO", produto},
                                   {"VALOR", 50},
                                   {"VALOR_TOTAL", 200},
                                   {"CANCELADO", cancelado}});
    EXPECT_EQ(SomaItensPedido(ctx, pedido), 200);

    // The mode is saved before each calculation, so one order can be tried under each of them.
    const auto comissao = [&](ModoDeComissao modo, const char* integralNoDomingo) {
        Configurar({{"TIPO_COMISSAO", modo}, {"COMISSAO_INTEGRAL_DOM", integralNoDomingo}});
        return CalculaComissaoPedido(ctx, pedido);
    };
    // The product's 1.5% of the item's 200.
    EXPECT_EQ(comissao(ModoDeComissao::DoProduto, "F"), 3);
    // The band is chosen by the unit value 50, which earns 2%, and applied to the total: 200 × 2%
    // = 4. Choosing by 200 would give 3% and 6.
    EXPECT_EQ(comissao(ModoDeComissao::PorFaixa, "F"), 4);
    // The employee's 10% is taken on the order's 180, not the items' 200. The order's date is a
    // Sunday, so the 18 is halved unless COMISSAO_INTEGRAL_DOM is T.
    EXPECT_EQ(comissao(ModoDeComissao::DoFuncionario, "F"), 9);
    EXPECT_EQ(comissao(ModoDeComissao::DoFuncionario, "T"), 18);
    EXPECT_EQ(CalculaComissaoPedido(ctx, pedido + 1), 0);
}

TEST_F(Rotinas, ADocumentsAccountsAreToldFromThoseOfOthersWithItsId)
{
    // All three accounts carry the number 7, two as order and one as service order, so a routine
    // that looked at the wrong column would find a stranger's account.
    db.Insert("contas", {{"IDPEDIDO", 7}, {"IDOS", 0}, {"TIPO", TipoConta::Receber}});
    db.Insert("contas",
              {{"IDPEDIDO", 7}, {"IDOS", 0}, {"TIPO", TipoConta::Pagar}, {"STATUS", StatusConta::Renegociada}});
    db.Insert("contas", {{"IDPEDIDO", 0}, {"IDOS", 7}, {"TIPO", TipoConta::Receber}, {"STATUS", StatusConta::Quitada}});
    // The settled receivable belongs to service order 7, so it says nothing about order 7.
    EXPECT_FALSE(ExisteContaMovimentada(ctx, 7, TipoConta::Receber));
    // A renegotiated account counts as moved, but the next check shows that it does not count as
    // paid.
    EXPECT_TRUE(ExisteContaMovimentada(ctx, 7, TipoConta::Pagar));
    EXPECT_FALSE(ExisteContaQuitada(ctx, 7, TipoConta::Pagar));
    EXPECT_TRUE(ExisteContaMovimentadaOS(ctx, 7));

    // In these columns 0 means no document. Taken as an id it would match accounts of the other
    // kind, so nothing may be deleted.
    ExcluiContas(ctx, 0, TipoConta::Receber);
    ExcluiContasOS(ctx, 0);
    EXPECT_EQ(db.Scalar("select count(*) from contas").Int(), 3);
    ExcluiContas(ctx, 7, TipoConta::Receber);
    ExcluiContasOS(ctx, 7);
    // Only the order's payable account is left, and its type is stored as 1.
    EXPECT_EQ(db.Scalar("select list(tipo) from contas").Text(), "1");
}

TEST_F(Rotinas, ServiceHoursAddUpPastADay)
{
    const int ordem = db.Insert("ord_servico", {});
    db.Insert("os_horas", {{"ID_OS", ordem}, {"TEMPO_GASTO", QTime(20, 0)}, {"REALIZADO", "Motor. "}});
    db.Insert("os_horas", {{"ID_OS", ordem}, {"TEMPO_GASTO", QTime(6, 30)}, {"REALIZADO", "Freios."}});
    // 20:00 and 6:30 make 26:30, more than a QTime can hold, so the result is one day after day
    // zero, at 2:30.
    EXPECT_EQ(TempoGastoOS(ctx, ordem), (Timestamp{DiaZero().addDays(1), {2, 30}}));
    EXPECT_EQ(ServicosRealizadosOS(ctx, ordem), "Motor. Freios.");
}

TEST_F(Rotinas, TheDaysCashAndAppointments)
{
    const int caixa = db.Insert("caixa", {});
    // Today's credits are 50 + 5. The X counts on neither side, and yesterday's 9 is left out.
    for (const auto& [dias, dc, valor] : {std::tuple{0, "C", 50}, {0, "C", 5}, {0, "D", 30}, {0, "X", 1}, {-1, "C", 9}})
        db.Insert("caixa_mov", {{"ID_CAIXA", caixa}, {"DATA_MOV", hoje.addDays(dias)}, {"DC", dc}, {"VALOR", valor}});
    EXPECT_EQ(TotaisCaixaDia(ctx, hoje).TotalCreditosDia, 55);
    EXPECT_EQ(TotaisCaixaDia(ctx, hoje).TotalDebitosDia, 30);

    // Of these, today's and the one in 7 days count, both ends included. Yesterday's, the one
    // already concluded and the one in 8 days do not.
    for (const auto& [dias, concluido] : {std::pair{-1, "N"}, {0, "N"}, {3, "S"}, {7, "N"}, {8, "N"}})
        db.Insert("agenda", {{"DATA", hoje.addDays(dias)}, {"CONCLUIDO", concluido}});
    EXPECT_EQ(QuantidadeCompromissos(ctx, 7), 2);
}

TEST_F(Rotinas, FuellingsOfANozzle)
{
    const int gasolina = Produto();
    GravaEstoque(ctx, gasolina, 5000);
    const int tanque = db.Insert("tanques_abastec", {{"TANQUE_NUMERO", 3}, {"ID_PRODUTO", gasolina}});
    const int bomba = db.Insert("bombas_abastec", {{"BOMBA_NUMERO", 4}});
    const int bico = db.Insert("bicos_abastec", {{"BICO_CONCENTRADOR", "0C"}, {"ID_TANQUE", tanque}});
    const int pedido = db.Insert("pedido", {});
    // Carries the meter from sale to sale, 1000, 1010, 1030, 1070, so each EI equals the EF before
    // it.
    double encerrante = 1000;
    for (const auto& [dias, hora, litros] : {std::tuple{0, 8, 10}, {0, 12, 20}, {1, 9, 40}}) {
        const int id = db.Insert("abastecimentos", {{"NUM_BICO", "0C"},
                                                    {"IDPRODUTO", gasolina},
                                                    {"LITROS", litros},
                                                    {"STATUS_ABASTEC", StatusAbastecimento::Pendente},
                                                    {"DATA_ABAST", hoje.addDays(dias)},
                                                    {"HORA_ABASTEC", QTime(hora, 0)}});
        db.Insert("pedido_itens", {{"IDPEDIDO", pedido},
                                   {"IDPRODUTO", gasolina},
                                   {"ID_TANQUE", tanque},
                                   {"ID_BOMBA", bomba},
                                   {"ID_BICO", bico},
                                   {"ID_ABASTECIMENTO", id},
                                   {"EI", encerrante},
                                   {"EF", encerrante + litros}});
        encerrante += litros;
    }
    EXPECT_TRUE(ExisteTanque(ctx, 3) && ExisteBomba(ctx, 4) && ExisteBico(ctx, "0C"));
    EXPECT_EQ(BicoProduto(ctx, gasolina), "0C");
    // No quantity was given for the tank; the 5000 is the stock saved for the product it holds.
    EXPECT_EQ(EstoqueTanqueBico(ctx, "0C"), 5000);

    FiltroDeAbastecimentos filtro{.bico = "0C", .produto = gasolina, .dia = hoje};
    EXPECT_EQ(LitrosBicoDia(ctx, filtro), 30);
    // Up to 8:00 includes the fuelling at 8:00 sharp.
    EXPECT_EQ(LitrosBicoHorario(ctx, filtro, Horario::Ate, {8, 0}), 10);
    // With later days included, 20 litres at 12:00 and the next day's 40 at 9:00 make 60; the 10
    // at 8:00 are too early.
    filtro.dias = FiltroDeAbastecimentos::Dias::DesdeODia;
    EXPECT_EQ(LitrosBicoHorario(ctx, filtro, Horario::APartirDe, {9, 0}), 60);

    EXPECT_EQ(CarregaEncerrantesPedido(ctx, pedido, Encerrantes::PorItem).size(), 3u);
    // By nozzle the three items become one line, from the first EI, 1000, to the last EF, 1070.
    EXPECT_THAT(CarregaEncerrantesPedido(ctx, pedido, Encerrantes::PorBico),
                testing::ElementsAre(testing::FieldsAre(3, 4, "0C", 1000, 1070, false)));
}

} // namespace
} // namespace velvora::test
