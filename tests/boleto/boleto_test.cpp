/*
 * Checks how titles turn into bar codes, typed lines, messages and refusals, first through free
 * functions and then through the cobranca object of the TesteDeCobranca fixture. A typical case
 * changes the issuer or the bank, adds a title with NovoTitulo, then compares what the bank
 * returns or the text of the error it throws. Steps within one test share that object, so a
 * changed Convenio or account still holds for the expectations below it and their order matters.
 * GoogleTest builds a new fixture for each TEST_F, so nothing carries over between tests.
 */
#include "boleto/codigo_de_barras.h"
#include "support/boleto/cobranca.h"

namespace velvora::boleto {
namespace {

using namespace test;
using Boleto = TesteDeCobranca;

TEST(CodigoDeBarras, MatchesTheWorkedExampleOfTheBanksManual)
{
    // The 44 digits are bank 001, currency 9, check digit 3, due factor 3737, value 0000000100 in
    // centavos and the 25 digits of the free field. The factor counts days from 1997-10-07, and
    // 2007-12-31 is 3737 days later. The typed line splits bank, currency and free field into
    // three groups, each closed by a digit of its own (5, 9 and 4), and puts the check digit,
    // factor and value last.
    const QString codigo = ComporCodigoBarras(1, QDate(2007, 12, 31), 1, "0500940144816060680935031");
    EXPECT_EQ(codigo, "00193373700000001000500940144816060680935031");
    EXPECT_EQ(MontarLinhaDigitavel(codigo), "00190.50095 40144.816069 06809.350314 3 37370000000100");
}

TEST(CodigoDeBarras, TheDueFactorStartsOverInFebruary2025)
{
    // The factor has four digits, so the day after 9999 goes back to 1000, not to 0000, and a
    // cycle lasts 9000 days. A title without a due date gives 0000, as does the base date
    // 1997-10-07 itself.
    const std::pair<QDate, const char*> casos[] = {
        {{}, "0000"},
        {{1997, 10, 7}, "0000"},
        {{1997, 10, 8}, "0001"},
        {{2000, 7, 3}, "1000"},
        {{2025, 2, 21}, "9999"},
        {{2025, 2, 22}, "1000"},
        {{2049, 10, 13}, "9999"},
    };
    for (const auto& [data, fator] : casos)
        EXPECT_EQ(MontarFatorVencimento(data), fator);
}

TEST_F(Boleto, BancoDoBrasilComposesTheNumberByTheAgreementsLength)
{
    // The agreement and the number share eleven digits: up to four digits of agreement leave seven
    // for the number, five or six leave five. 12345600042 already begins with its agreement, which
    // is not added again. A longer number under carteira 16 or 18 is printed with seventeen digits
    // and no check digit, and its free field ends in 21 instead of the carteira. Seven digits of
    // agreement leave ten for the number, also without a check digit. The digit agrees with
    // weights 9 down to 2 from the right, modulo 11: 12340000002 sums to 76, remainder 10, hence
    // X.
    const struct {
        const char *convenio, *carteira, *numero, *impresso, *campoLivre;
    } casos[] = {
        {"500", "31", "9401448", "05009401448-1",
         "05009401448"
         "0345"
         "00067890"
         "31"},
        {"1234", "17", "2", "12340000002-X",
         "12340000002"
         "0345"
         "00067890"
         "17"},
        {"12345", "17", "42", "01234500042-4",
         "01234500042"
         "0345"
         "00067890"
         "17"},
        {"123456", "11", "42", "12345600042-4",
         "12345600042"
         "0345"
         "00067890"
         "11"},
        {"123456", "11", "12345600042", "12345600042-4",
         "12345600042"
         "0345"
         "00067890"
         "11"},
        {"123456", "16", "42", "12345600042-4",
         "12345600042"
         "0345"
         "00067890"
         "16"},
        {"123456", "16", "12345678901", "00000012345678901",
         "123456"
         "00000012345678901"
         "21"},
        {"123456", "18", "999999999999", "00000999999999999",
         "123456"
         "00000999999999999"
         "21"},
        {"1234567", "17", "1", "12345670000000001",
         "000000"
         "12345670000000001"
         "17"},
    };
    for (const auto& caso : casos) {
        cobranca.Cedente.Convenio = caso.convenio;
        const TVEVaTitulo& titulo = NovoTitulo(caso.numero, caso.carteira);
        EXPECT_EQ(cobranca.Banco->MontarCampoNossoNumero(titulo), caso.impresso);

        const QString codigo = cobranca.Banco->MontarCodigoBarras(titulo);
        const BoletoLido lido(codigo);
        EXPECT_EQ(lido.campoLivre, caso.campoLivre);
        // The fixture's titles are worth 1234.56 unless a test sets another value.
        EXPECT_EQ(lido.centavos, 123456);
        EXPECT_EQ(lido.linhaDigitavel, MontarLinhaDigitavel(codigo));
    }
    EXPECT_EQ(cobranca.Banco->MontarCampoCodigoCedente(NovoTitulo("1")), "0345-X/67890-1");
}

TEST_F(Boleto, NoBarCodeComesOutForAnotherValueOrTitle)
{
    // Building the bar code is what must fail here; the title itself is created before this runs.
    const auto erro = [&](const TVEVaTitulo& titulo) {
        return MensagemLancada([&] { cobranca.Banco->MontarCodigoBarras(titulo); });
    };
    TVEVaTitulo& caro = NovoTitulo("1");
    // The bar code has ten digits for centavos, so 99,999,999.99 is the highest value that fits.
    // One hundred million needs eleven.
    caro.ValorDocumento = 100'000'000;
    EXPECT_THAT(erro(caro), Contem("100.000.000,00"));
    EXPECT_THAT(erro(NovoTitulo("1", "RG")), Contem("44 dígitos"));

    cobranca.Cedente.Convenio = "123456";
    // With a six-digit agreement only five digits are left for the number, and 100042 has six. It
    // must be refused, since cutting it would give the code of another title.
    EXPECT_THAT(erro(NovoTitulo("100042", "11")), Contem("excede os 5 dígitos"));
    // The free field gives the account eight digits, so twelve make the code longer than 44.
    cobranca.Cedente.SetConta("123456789012");
    EXPECT_THAT(erro(NovoTitulo("1")), Contem("44 dígitos"));
}

TEST_F(Boleto, SettersNormaliseOrRefuseAndKeepTheOldValue)
{
    TVEVaTitulo& titulo = NovoTitulo("12.345-6", "9");
    EXPECT_EQ(titulo.Carteira(), "09");
    // The refused call must leave the earlier number in place, which the next expectation reads
    // back without punctuation and padded to ten digits.
    EXPECT_EQ(MensagemLancada([&] { titulo.SetNossoNumero("12345678901"); }), "Tamanho Máximo do Nosso Número é: 10");
    EXPECT_EQ(titulo.NossoNumero(), "0000123456");
    EXPECT_THROW(titulo.SetCodigoMora("4"), ErroDeBoleto);
    EXPECT_THAT(MensagemLancada([&] { NovoTitulo("1", ""); }), Contem("requer que a carteira"));

    TVEVaCedente& cedente = cobranca.Cedente;
    // Only the last check digit is wrong: 80 where the number needs 81. The getter must still
    // return the issuer's previous CNPJ.
    EXPECT_EQ(MensagemLancada([&] { cedente.SetCNPJCPF("11222333000180"); }), "CNPJ inválido.");
    EXPECT_EQ(cedente.CNPJCPF(), "11.222.333/0001-81");
    cedente.SetConta("123-4");
    EXPECT_EQ(cedente.Conta(), "123-4");
}

// So that the program can say where each is set.
TEST_F(Boleto, ARefusalOfWhatTheUserSetsUpNamesIt)
{
    // Returns the settings named by the refusal. An action that throws nothing is reported as a
    // failure, because its empty list would otherwise pass for a refusal that names no setting.
    const auto ajustes = [](auto&& acao) -> std::vector<Ajuste> {
        try {
            acao();
        } catch (const ErroDeBoleto& erro) {
            return erro.Ajustes();
        }
        ADD_FAILURE() << "not refused";
        return {};
    };
    EXPECT_EQ(ajustes([&] { NovoTitulo("1", ""); }), std::vector{Ajuste::Carteira});
    EXPECT_EQ(ajustes([&] { cobranca.Cedente.SetCNPJCPF("11222333000180"); }), std::vector{Ajuste::CNPJCPF});
    // The order of the settings counts, as vectors compare element by element. The parentheses
    // round the expected vector keep its commas from splitting the macro's arguments.
    EXPECT_EQ(ajustes([&] { cobranca.Banco->MontarCodigoBarras(NovoTitulo("1", "RG")); }),
              (std::vector{Ajuste::Carteira, Ajuste::Agencia, Ajuste::Conta, Ajuste::Convenio}));
    EXPECT_TRUE(ajustes([&] { NovoTitulo("1").SetCodigoMora("4"); }).empty()) << "a title's own value";
    cobranca.Cedente.Convenio = "123456";
    EXPECT_EQ(ajustes([&] { cobranca.Banco->MontarCodigoBarras(NovoTitulo("100042", "11")); }),
              std::vector{Ajuste::Convenio})
        << "a number longer than the agreement's";
    EXPECT_EQ(ajustes([&] { NovoTitulo("1").SetNossoNumero("12345678901"); }), std::vector{Ajuste::NossoNumero})
        << "a number longer than the bank's";

    cobranca.Cedente.Nome.clear();
    EXPECT_EQ(ajustes([&] { cobranca.ChecarDadosObrigatorios(); }), std::vector{Ajuste::Cedente});
    // This comes last because NovoTitulo itself is refused once the agreement is empty, so no
    // further title could be made.
    cobranca.Cedente.Convenio.clear();
    EXPECT_EQ(ajustes([&] { NovoTitulo("1"); }), std::vector{Ajuste::Convenio});
}

TEST_F(Boleto, ThePlaceOfPaymentFollowsTheBankUntilItIsTyped)
{
    EXPECT_EQ(NovoTitulo("1").LocalPagamento, "Pagar preferencialmente nas agencias do Banco do Brasil");
    // Writing the default text back must not count as typing one, or the text would stop following
    // the bank at the next change.
    cobranca.Banco.SetLocalPagamento(cobranca.Banco.LocalPagamento());
    cobranca.Banco.SetTipoCobranca(TVEVaTipoCobranca(25));
    EXPECT_THAT(cobranca.Banco.LocalPagamento(), Contem("Não definido"));

    // A text that differs from the default stays through a change of bank, without its trailing
    // spaces.
    cobranca.Banco.SetLocalPagamento("Em qualquer banco  ");
    cobranca.Banco.SetTipoCobranca(cobBancoDoBrasil);
    EXPECT_EQ(cobranca.Banco.LocalPagamento(), "Em qualquer banco");
}

TEST_F(Boleto, EveryKindOfCollectionHasItsBankAndItsName)
{
    const QStringList nomes = NomesDosTiposDeCobranca();
    // The names are indexed by the enum's value, so the size is asserted before any element is
    // read.
    ASSERT_EQ(nomes.size(), cobBancoDaAmazonia + 1);
    EXPECT_EQ(nomes[cobNenhum], "Nenhum");
    EXPECT_EQ(nomes[cobItau], "Itaú");
    for (int tipo = cobBancoDoBrasil; tipo <= cobBancoDaAmazonia; ++tipo) {
        cobranca.Banco.SetTipoCobranca(TVEVaTipoCobranca(tipo));
        EXPECT_GT(cobranca.Banco->Numero, 0) << tipo;
        EXPECT_FALSE(nomes[tipo].isEmpty()) << tipo;
        // A name that occurred twice would leave two banks indistinguishable in a list of names.
        EXPECT_EQ(nomes.count(nomes[tipo]), 1) << nomes[tipo];
    }
    cobranca.Banco.SetTipoCobranca(cobNenhum);
    EXPECT_EQ(cobranca.Banco->Numero, 0);
}

TEST_F(Boleto, AKindThatTheLayoutLacksTakesTheBanksDefaultCode)
{
    // Banks differ in their fallback: some answer 02 with the text of a confirmed entry, one
    // answers 01 without a text, and others give two empty strings. The wording is the bank's own,
    // down to the dash, so the texts are compared literally.
    const struct {
        TVEVaTipoCobranca banco;
        TVEVaLayoutRemessa layout;
        TVEVaTipoOcorrencia tipo;
        const char *codigo, *descricao;
    } casos[] = {
        {cobBancoDoBrasil, c240, toRetornoLiquidadoSaldoRestante, "02", "02 – Entrada confirmada"},
        {cobBancoDoBrasil, c400, toRetornoOutrasOcorrencias, "02", "02-Confirmação de Entrada de Título"},
        {cobBradesco, c400, toRetornoOutrasOcorrencias, "02", "02-Entrada Confirmada"},
        {cobItau, c240, toRetornoChequeDevolvido, "02", "02-Entrada Confirmada"},
        {cobSicred, c400, toRetornoOutrasOcorrencias, "02", "02-Entrada Confirmada"},
        {cobBanestes, c240, toRetornoOutrasOcorrencias, "02", "02-Entrada Confirmada"},
        {cobBancoDaAmazonia, c240, toRetornoOutrasOcorrencias, "02", "02 – Entrada confirmada"},
        {cobSantander, c400, toRetornoOutrasOcorrencias, "02", "02-Entrada Tít.Confirmada"},
        {cobBicBanco, c400, toRetornoOutrasOcorrencias, "01", ""},
        {cobCaixaEconomica, c240, toRetornoOutrasOcorrencias, "", ""},
        {cobCaixaSicob, c400, toRetornoOutrasOcorrencias, "", ""},
        {cobBRB, c400, toRetornoOutrasOcorrencias, "", ""},
        {cobBancoMercantil, c400, toRetornoOutrasOcorrencias, "", ""},
    };
    for (const auto& caso : casos) {
        cobranca.Banco.SetTipoCobranca(caso.banco);
        // Set before the questions below, since codes and texts depend on the layout as well as on
        // the bank.
        cobranca.LayoutRemessa = caso.layout;
        EXPECT_EQ(cobranca.Banco->TipoOCorrenciaToCod(caso.tipo), caso.codigo) << caso.banco;
        EXPECT_EQ(cobranca.Banco->TipoOcorrenciaToDescricao(caso.tipo), caso.descricao) << caso.banco;
    }
}

TEST_F(Boleto, StandardMessagesFollowTheTitlesTerms)
{
    // The due date is 2024-04-10. Interest and fine are announced from the 11th, the first day of
    // delay, although DataMoraJuros is the due date itself. The fine is printed as an amount: 2%
    // of 150 is R$ 3,00. With CodigoMora 2 the interest is printed as a percentage per day.
    TVEVaTitulo& titulo = NovoTitulo("1");
    titulo.ValorDocumento = 150;
    titulo.DataProtesto = titulo.Vencimento.addDays(5);
    titulo.ValorAbatimento = 1000;
    titulo.ValorDesconto = 2;
    titulo.ValorMoraJuros = Currency(0.033);
    titulo.SetCodigoMora("2");
    titulo.DataMoraJuros = titulo.Vencimento;
    titulo.PercentualMulta = 2;

    QStringList linhas;
    // Fills the list passed in; ElementsAre then fixes both the number of lines and their order.
    cobranca.AdicionarMensagensPadroes(titulo, linhas);
    EXPECT_THAT(linhas,
                testing::ElementsAre("Protestar em 5 dias corridos após o vencimento",
                                     "Conceder abatimento de R$ 1.000,00 para pagamento ate 10/04/2024",
                                     "Conceder desconto de R$ 2,00 por dia de antecipaçao",
                                     "Cobrar juros de 0,033% por dia de atraso para pagamento a partir de 11/04/2024",
                                     "Cobrar Multa de R$ 3,00 a partir 11/04/2024"));
}

} // namespace
} // namespace velvora::boleto
