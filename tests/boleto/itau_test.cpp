/*
 * Checks Itaú numbering, remittances and returns in both the 400 and the 240 layout. Tests fill
 * the fixture's cobranca through Titulo, or through a return built from Detalhe and Ler400, and
 * then compare written records by position or inspect the titles that were read. LayoutRemessa has
 * to be set first, because it decides both the records written and how occurrence codes are
 * converted. Positions count from 1, and amounts in the records are in cents.
 */
#include "base/texto.h"
#include "support/boleto/retornos.h"

namespace velvora::boleto {
namespace {

using namespace test;

// The constructor chooses only the bank, so agency 0345, account 67890-1 and the CNPJ in the
// expectations are those of TesteDeCobranca.
class Itau : public TesteDeCobranca {
protected:
    Itau() : TesteDeCobranca([](TVEVaBanco& banco) { banco.SetTipoCobranca(cobItau); }) {}

    TVEVaTitulo& Titulo(const QString& numero, const QString& carteira = "109") { return NovoTitulo(numero, carteira); }

    // A detail of a return to this issuer: the portfolio at 83-85, and the nosso número again after it.
    static Posicoes Detalhe(const QByteArray& numero, const QByteArray& ocorrencia, const Posicoes& outros = {})
    {
        // The portfolio is fixed at 109. From 147 come the due date in six positions and the value
        // in thirteen, here 1234.56.
        Posicoes detalhe{{1, "10211222333000181"},
                         {63, numero},
                         {83, "109" + numero},
                         {109, ocorrencia + "090424"},
                         {147, "1004240000000123456"}};
        // Placed last so that a test's positions replace the defaults they overlap, as the wrong
        // CNPJ at 4 does in the refusal test.
        detalhe.insert(detalhe.end(), outros.begin(), outros.end());
        return detalhe;
    }

    void Ler400(const std::vector<Posicoes>& detalhes, const Posicoes& cabecalho = {})
    {
        // At 27 stand the agency, two zeros, the account and its digit; at 109 the file's number
        // in five positions and then the credit date.
        Posicoes completo{{27, "034500678901"}, {109, "00031110424"}};
        completo.insert(completo.end(), cabecalho.begin(), cabecalho.end());
        cobranca.LerRetorno(RetornoCnab400("341", detalhes, completo));
    }
};

// The digits were worked out by hand: modulo 10 over agency, account, portfolio and number, or over portfolio
// and number alone for the portfolios that the bank names.
TEST_F(Itau, TheCheckDigitWeighsTheAccountUnlessThePortfolioIsListed)
{
    const TVEVaTitulo& titulo = Titulo("42");
    // With doubled digits reduced to one (9 gives 18, then 9), 0345 67890 109 00000042 adds up to
    // 58, and 2 is missing to 60.
    EXPECT_EQ(cobranca.Banco->MontarCampoNossoNumero(titulo), "109/00000042-2");
    // Portfolio 112 is one of those weighed without the account: 11200000042 gives 4 + 4 + 4 + 1 +
    // 2 = 15, so the digit is 5.
    EXPECT_EQ(cobranca.Banco->MontarCampoNossoNumero(Titulo("42", "112")), "112/00000042-5");
    // The first title is still used after a second was added, so this relies on the list not
    // moving its titles when it grows.
    EXPECT_EQ(cobranca.Banco->MontarCampoCodigoCedente(titulo), "0345/67890-1");

    const BoletoLido lido(cobranca.Banco->MontarCodigoBarras(titulo));
    EXPECT_EQ(lido.banco, "341");
    // Portfolio, number, check digit, agency, account, account digit and three zeros make up the
    // 25 digits of the free field.
    EXPECT_EQ(lido.campoLivre, "109"
                               "00000042"
                               "2"
                               "0345"
                               "67890"
                               "1"
                               "000");
}

// The number of records depends on the titles: a fine adds a record of type 2, and portfolio 173
// uses two records of type 6 in place of the usual type 1.
TEST_F(Itau, ACnab400RemittanceWritesEachPortfoliosRecords)
{
    TVEVaTitulo& multa = Titulo("42");
    multa.PercentualMulta = 2;
    TVEVaTitulo& protesto = Titulo("43");
    protesto.DataProtesto = protesto.Vencimento.addDays(10);
    protesto.EspecieDoc = "NP";
    TVEVaTitulo& direta = Titulo("44", "173");
    direta.Mensagem = {"Obrigado", "Volte sempre", "Posto São João"};
    // The accents and the tab are there on purpose: this text is expected without accents and with
    // a blank for the tab, while names and messages keep their accents.
    direta.LocalPagamento = "Pagável em qualquer agência\t";
    direta.Sacado.SacadoAvalista.CNPJCPF = "11.222.333/0001-81";
    // Unlike NP, which becomes 02, this species has no code and is written as 00 in the record of
    // type 61.
    direta.EspecieDoc = "xx";

    cobranca.LayoutRemessa = c400;
    const QByteArrayList registros = LerCnab(cobranca.GerarRemessa(8), 400);
    // Header, two records for 42, one for 43, two for 44, and trailer.
    ASSERT_EQ(registros.size(), 7);
    ConferirPosicoes(registros[0], {{1, "01REMESSA01COBRANCA       034500678901        POSTO S\xc3O JO\xc3O LTDA"},
                                    {77, "341BANCO ITAU SA  150324"},
                                    {395, "000001"}});
    ConferirPosicoes(registros[1], {{1, "10211222333000181034500678901    0000"},
                                    {63, "00000042"
                                         "0000000000000"
                                         "109"},
                                    {108, "I01NF42      100424"
                                          "0000000123456"
                                          "34100000"
                                          "01N110324"
                                          "0000"},
                                    {161, "0000000000000000000"},
                                    {219, "0100012345678909MARIA DA CONCEI\xc7\xc3O"},
                                    {265, "          RUA DAS FLORES 12 "},
                                    {315, "CENTRO      13010000CAMPINAS       SP"},
                                    {386, "00000000 000002"}});
    // The fine starts on the day after the due date, 11 April, and its 2% is written in hundredths
    // as 200.
    ConferirPosicoes(registros[2], {{1, "2211042024"
                                        "0000000000200"},
                                    {395, "000003"}});
    // The 10 at 392 is the number of days between due date and protest.
    ConferirPosicoes(registros[3], {{148, "02N"}, {392, "10 000004"}});
    ConferirPosicoes(registros[4], {{1, "610345006789011730000004440R$  0000000123456"},
                                    {55, "10042400N110324"
                                         "01000012345678909MARIA DA CONCEI\xc7\xc3O"},
                                    {178, "13010000"},
                                    {237, "PAGAVEL EM QUALQUER AGENCIA "},
                                    {347, "01011222333000181"},
                                    {395, "000005"}});
    // Each message has 69 positions, beginning at 3, 72 and 141. The blanks from 210 cover two
    // more such places and the 47 positions left before the sequence number.
    ConferirPosicoes(registros[5], {{1, "62OBRIGADO"},
                                    {72, "VOLTE SEMPRE"},
                                    {141, "POSTO S\xc3O JO\xc3O"},
                                    {210, QByteArray(69 * 2 + 47, ' ') + "000006"}});
    ConferirPosicoes(registros[6], {{1, "9"}, {395, "000007"}});

    // Two positions hold the days, so 120 is refused rather than cut short.
    protesto.DataProtesto = protesto.Vencimento.addDays(120);
    EXPECT_THAT(MensagemLancada([&] { cobranca.GerarRemessa(9); }), Contem("dias para protesto"));
}

// One title gives a P and a Q segment, so three titles with the headers and trailers of file and
// lot make ten records.
TEST_F(Itau, ACnab240RemittanceHasPAndQForEachTitle)
{
    TVEVaTitulo& juros = Titulo("42");
    juros.ValorMoraJuros = 10;
    TVEVaTitulo& protesto = Titulo("43");
    protesto.DataProtesto = protesto.Vencimento.addDays(10);
    protesto.OcorrenciaOriginal.Tipo = toRemessaBaixar;
    TVEVaTitulo& avalizado = Titulo("44");
    avalizado.Sacado.SacadoAvalista = {{.Pessoa = pJuridica, .CNPJCPF = "11.222.333/0001-81"}, "Avalista Ltda", {}};

    // Written as they are: this layout wants no capitals.
    cobranca.LayoutRemessa = c240;
    const QByteArrayList registros = LerCnab(cobranca.GerarRemessa(8), 240);
    ASSERT_EQ(registros.size(), 10);
    ConferirPosicoes(registros[0], {{1, "34100000         211222333000181"},
                                    {53, "00345 000000067890 1Posto S\xe3o Jo\xe3o Ltda"},
                                    {103, "BANCO ITAU SA"},
                                    {143, "115032024"},
                                    {158, "00000004000000"},
                                    {226, "000"}});
    ConferirPosicoes(registros[1], {{1, "34100011R0100030 2011222333000181"},
                                    {54, "00345 000000067890 1Posto S\xe3o Jo\xe3o Ltda"},
                                    {184, "000000001503202400000000"}});
    // Account digit, portfolio, number and check digit run together from 37: 1, 109, 00000042, 2.
    // The daily interest of 10.00 fills the fifteen digits from 127, after a date of zeros. At
    // 221, 3 means no protest.
    ConferirPosicoes(registros[2], {{1, "3410001300001P 01"},
                                    {18, "00345 000000067890 1109000000422"},
                                    {58, "00000nf42"},
                                    {78, "10042024000000000123456"
                                         "00000 DMN11032024"},
                                    {118, "0" + QByteArray(8, '0') + "000000000001000"},
                                    {221, "3000000000000000000 "}});
    ConferirPosicoes(registros[3], {{1, "3410001300002Q 01"},
                                    {18, "1000012345678909Maria da Concei\xe7\xe3o"},
                                    {74, "Rua das Flores 12 "},
                                    {114, "Centro         13010000Campinas       SP0"},
                                    {210, "000"}});
    // For number 43 the sum is 60, already a multiple of ten, so the digit is 0 and not 10. The
    // write-off gives occurrence 02, and 110 at 221 is protest code 1 with 10 days.
    ConferirPosicoes(registros[4], {{9, "00003P 02"}, {49, "0"}, {221, "110"}});
    // A guarantor puts a 2 for a company at 154 and the CNPJ in fifteen digits; the first title,
    // which has none, shows 0 there.
    ConferirPosicoes(registros[7], {{9, "00006Q 01"}, {154, "2011222333000181Avalista Ltda"}});
    // The lot counts its own header and trailer: six segments and two make 8. The file's trailer
    // counts one lot and ten records.
    ConferirPosicoes(registros[8], {{1, "34100015         000008" + QByteArray(92, '0')}});
    ConferirPosicoes(registros[9], {{1, "34199999         000001000010000000"}});
}

TEST_F(Itau, ACnab400ReturnGivesEachTitleItsOccurrenceReasonsAndSpecies)
{
    // The reasons stand at 378 in pairs, except for occurrence 25, which is read from 302; its 03
    // at 378 is there to show that it is ignored.
    Ler400({Detalhe("00000042", "06", {{174, "02"}, {254, "0000000124000"}}),
            Detalhe("00000043", "03", {{378, "00030017"}}), Detalhe("00000044", "95"),
            Detalhe("00000045", "25", {{302, "1313"}, {378, "03"}})});
    ASSERT_EQ(cobranca.ListadeBoletos.size(), 4);
    const TVEVaTitulo& pago = cobranca.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Descricao(), "06-Liquidação Normal");
    EXPECT_EQ(pago.Sequencia(), 42);
    EXPECT_EQ(pago.Carteira(), "109");
    // The species code is turned back into its letters, 02 into NP. The next title has no code and
    // gets 99.
    EXPECT_EQ(pago.EspecieDoc, "NP");
    EXPECT_EQ(pago.ValorRecebido, Currency(1240));
    EXPECT_EQ(pago.DataDeQuitacao(), QDate(2024, 4, 9));
    EXPECT_TRUE(pago.MotivoRejeicaoComando.isEmpty());

    const TVEVaTitulo& recusado = cobranca.ListadeBoletos[1];
    EXPECT_EQ(recusado.EspecieDoc, "99");
    // The pairs of zeros in 00030017 are empty places and not reasons, so two of the four remain.
    // Reason 17 has no text for this occurrence and gets the general one.
    EXPECT_EQ(recusado.MotivoRejeicaoComando, QStringList({"03", "17"}));
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              QStringList({"AG. COBRADORA -NÃO FOI POSSÍVEL ATRIBUIR A AGÊNCIA PELO CEP OU CEP INVÁLIDO",
                           "17 - Outros Motivos"}));

    const TVEVaTitulo& desconhecido = cobranca.ListadeBoletos[2];
    EXPECT_EQ(desconhecido.OcorrenciaOriginal.Tipo, toRetornoOutrasOcorrencias);
    // The kind for other occurrences has no code of its own, so its description is that of 02 and
    // not of the 95 in the file.
    EXPECT_EQ(desconhecido.OcorrenciaOriginal.Descricao(), "02-Entrada Confirmada");

    const TVEVaTitulo& alegacao = cobranca.ListadeBoletos[3];
    EXPECT_EQ(alegacao.MotivoRejeicaoComando, QStringList{"1313"}) << "its reason comes in four digits";
    EXPECT_EQ(alegacao.DescricaoMotivoRejeicaoComando, QStringList{"SOLICITA A PRORROGAÇÃO DO VENCIMENTO PARA"});

    EXPECT_EQ(cobranca.NumeroArquivo, 31);
    EXPECT_EQ(cobranca.DataCreditoLanc, QDate(2024, 4, 11));
    // Reading the return also sets the issuer's agency digit and name from the file, though the
    // test did not ask for the issuer to be read.
    EXPECT_EQ(cobranca.Cedente.AgenciaDigito, "0");
    EXPECT_EQ(cobranca.Cedente.Nome, "POSTO SAO JOAO");
}

// Agency and account are compared together and share one message, and the CNPJ is checked in both
// layouts: in each detail at 4 for 400 positions, in the header at 19 for 240.
TEST_F(Itau, AReturnOfAnotherIssuerOrBankIsRefused)
{
    EXPECT_EQ(MensagemLancada([&] {
                  Ler400({Detalhe("00000042", "06")}, {{27, "034600678901"}});
              }),
              "Agencia\\Conta do arquivo inválido");
    EXPECT_EQ(MensagemLancada([&] {
                  Ler400({Detalhe("00000042", "06", {{4, "11222333000262"}})});
              }),
              "CNPJ\\CPF do arquivo inválido");
    EXPECT_THAT(MensagemLancada([&] { cobranca.LerRetorno(RetornoCnab400("237", {}, {})); }),
                Contem("não é um arquivo de retorno do Banco Itau"));
    EXPECT_THAT(MensagemLancada([&] {
                    cobranca.LerRetorno(RetornoCnab240("341", {}, {{19, "11222333000262"}}));
                }),
                Contem("CNPJ\\CPF do arquivo inválido"));
    // Checked once at the end, this covers the four refused files together.
    EXPECT_TRUE(cobranca.ListadeBoletos.empty());
}

TEST_F(Itau, ACnab240ReturnReadsItsSegmentsAndKeepsExpensesApartFromCredits)
{
    // The first U segment has no T before it, so it belongs to no title: its 9999.99 must neither
    // create one nor reach the title that follows.
    cobranca.LerRetorno(RetornoCnab240(
        "341",
        {{{14, "U 06"}, {78, "000000000999999"}},
         {{14, "T 06"}, {38, "10900000042"}, {59, "NF42      "}, {214, "000003  "}},
         {{14, "U 06"}, {78, "000000000124000"}, {108, "000000000000100000000000000200"}, {138, "09042024"}}},
        {}));
    ASSERT_EQ(cobranca.ListadeBoletos.size(), 1);
    const TVEVaTitulo& titulo = cobranca.ListadeBoletos[0];
    EXPECT_EQ(titulo.Sequencia(), 42);
    EXPECT_EQ(titulo.Carteira(), "109");
    EXPECT_EQ(titulo.NumeroDocumento, "NF42      ");
    EXPECT_EQ(titulo.ValorRecebido, Currency(1240));
    // The two amounts stand side by side in the U segment, expenses at 108 and credits at 123,
    // each with fifteen digits; 1.00 and 2.00 differ so that a swap would show.
    EXPECT_EQ(titulo.ValorOutrasDespesas, Currency(1));
    EXPECT_EQ(titulo.ValorOutrosCreditos, Currency(2));
    EXPECT_EQ(titulo.DataDeQuitacao(), QDate(2024, 4, 9));
    EXPECT_EQ(titulo.MotivoRejeicaoComando, QStringList{"03"});
}

TEST_F(Itau, SomeCodesBelongToOneLayoutAndAKindWithoutACodeIsTheConfirmedEntry)
{
    const struct {
        TVEVaLayoutRemessa layout;
        int codigo;
        TVEVaTipoOcorrencia tipo;
        const char* descricao;
    } casos[] = {
        {c400, 7, toRetornoLiquidadoParcialmente, "07-Liquidação Parcial – Cobrança Inteligente"},
        {c240, 7, toRetornoOutrasOcorrencias, "02-Entrada Confirmada"},
        {c240, 94, toRetornoConfirmaRecebimentoInstrucaoNaoNegativar,
         "94-Confirma Recebimento de Instrução de não Negativar"},
        {c400, 94, toRetornoOutrasOcorrencias, "02-Entrada Confirmada"},
        {c240, 57, toRetornoInstrucaoCancelada, "57-Instrução Cancelada"},
    };
    for (const auto& caso : casos) {
        // Both conversions look at the layout, so it is set before either is called: code 7 is a
        // partial settlement in 400 positions but unknown in 240, and 94 the reverse.
        cobranca.LayoutRemessa = caso.layout;
        const TVEVaTipoOcorrencia tipo = cobranca.Banco->CodOcorrenciaToTipo(caso.codigo);
        EXPECT_EQ(tipo, caso.tipo) << caso.codigo;
        EXPECT_EQ(cobranca.Banco->TipoOcorrenciaToDescricao(tipo), QString(caso.descricao)) << caso.codigo;
    }
    cobranca.LayoutRemessa = c400;
    EXPECT_EQ(cobranca.Banco->TipoOCorrenciaToCod(toRetornoChequeDevolvido), "69");
    cobranca.LayoutRemessa = c240;
    // The same kind loses its code when the layout changes: 69 exists for 400 positions, while 240
    // falls back to 02.
    EXPECT_EQ(cobranca.Banco->TipoOCorrenciaToCod(toRetornoChequeDevolvido), "02");
    EXPECT_EQ(cobranca.Banco->TipoOCorrenciaToCod(toRetornoLiquidado), "06");
    EXPECT_EQ(cobranca.Banco->CodOcorrenciaToTipoRemessa(18), toRemessaCancelarInstrucaoProtestoBaixa);
    EXPECT_EQ(cobranca.Banco->CodOcorrenciaToTipoRemessa(1), toRemessaRegistrar);

    // A reason is looked up by occurrence and number together, so 1 has different texts for a
    // rejected instruction and a confirmed entry. An unknown number gets the general text after
    // two digits: 5 becomes 05, and 1999 is cut to its first two, 19.
    const MotivoEsperado motivos[] = {
        {toRetornoAlegacaoDoSacado, 5, "05 - Outros Motivos"},
        {toRetornoAlegacaoDoSacado, 1999, "19 - Outros Motivos"},
        {toRetornoAlegacaoDoSacado, 1321, "1321-ALEGAÇÃO DO PAGADOR"},
        {toRetornoInstrucaoRejeitada, 1, "INSTRUÇÃO/OCORRÊNCIA NÃO EXISTENTE"},
        {toRetornoRegistroConfirmado, 1, "CEP SEM ATENDIMENTO DE PROTESTO NO MOMENTO"},
        {toRetornoChequeDevolvido, 13, "CONTA ENCERRADA - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
        {toRetornoChequeDevolvido, 21, "21-CHEQUE DEVOLVIDO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
        {toRetornoEntradaRejeitadaCarne, 7, "VALOR DO TÍTULO -VALOR DO TÍTULO MAIOR QUE 10.000.000,00"},
        {toRetornoLiquidado, 3, "03 - Outros Motivos"},
    };
    ConferirMotivos(cobranca.Banco, motivos);
}

} // namespace
} // namespace velvora::boleto
