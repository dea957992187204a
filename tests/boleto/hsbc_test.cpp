/*
 * Checks how an HSBC issuer's titles are numbered, written to a remittance and read back from a
 * return. The fixture's cobranca is the state that helpers and tests share: Titulo adds to its
 * list, while Detalhe and Ler400 build a return out of pairs of position and text and pass it to
 * LerRetorno, whose titles land in the same list. The issuer's codes must be set before a number
 * or bar code is built from them, and the layout before GerarRemessa. Positions count from 1.
 */
#include "base/texto.h"
#include "boleto/bancos/hsbc.h"
#include "support/boleto/retornos.h"

#include <QDir>

namespace velvora::boleto {
namespace {

using namespace test;
using testing::AllOf;

// The agency 0345, the account 67890-1 and the CNPJ in the expectations come from TesteDeCobranca;
// this fixture adds what is particular to HSBC.
class HSBC : public TesteDeCobranca {
protected:
    HSBC() : TesteDeCobranca([](TVEVaBanco& banco) { banco.SetTipoCobranca(cobHSBC); })
    {
        // Filled with zeros to five digits, this opens the nosso número field of a registered
        // title: 00456, then 00042, then the digit 8.
        cobranca.Cedente.Convenio = "456";
        // The 400-position return header carries this code filled to eleven digits, 00000678901,
        // which is what Ler400 writes at 109.
        cobranca.Cedente.CodigoCedente = "678901";
    }

    // The title belongs to cobranca, and the reference lets a test go on changing it until the
    // remittance is generated. The species DP is what the remittance turns into 01 at position
    // 148.
    TVEVaTitulo& Titulo(const QString& numero, const QString& carteira = "CSB")
    {
        TVEVaTitulo& titulo = NovoTitulo(numero, carteira);
        titulo.EspecieDoc = "DP";
        return titulo;
    }

    // A detail of a registered return to this issuer.
    static Posicoes Detalhe(const QByteArray& numero, const QByteArray& ocorrencia, const Posicoes& outros = {})
    {
        // Position 1 is the record type and 2-3 the kind of registration: 14 goes with a CNPJ, 11
        // with a CPF. At 108 come the collection, the occurrence (109-110) and its date (111-116);
        // at 153 the value in cents, so 0000000123456 is 1234.56.
        Posicoes detalhe{{1, "11411222333000181"},
                         {108, "1" + ocorrencia + "090424"},
                         {127, numero},
                         {147, "100424"},
                         {153, "0000000123456"}};
        // The extra positions go last so that they overwrite the defaults where both cover the
        // same place, as the refusal cases do at 4 and 153.
        detalhe.insert(detalhe.end(), outros.begin(), outros.end());
        return detalhe;
    }

    void Ler400(const std::vector<Posicoes>& detalhes, const Posicoes& cabecalho = {})
    {
        // A header that matches the fixture's issuer: agency at 28, account at 38 and its digit at
        // 43. At 109 the code takes eleven positions and the credit date the next six; 389 holds
        // the file's number, 31. A test's own positions follow and win, so one pair is enough to
        // break a single check.
        Posicoes completo{{28, "0345"}, {38, "67890"}, {43, "1"}, {109, "00000678901110424"}, {389, "00031"}};
        completo.insert(completo.end(), cabecalho.begin(), cabecalho.end());
        cobranca.LerRetorno(RetornoCnab400("399", detalhes, completo));
    }
};

// The digits were worked out by hand: weights 2 to 7 over convênio and number for "CSB"; for "CNR" a digit over
// the number, "4", and a digit over the sum of the number and its two characters, the issuer's code and the date.
TEST_F(HSBC, EachCollectionHasItsOwnNumberAndFreeField)
{
    // Over 0045600042 the weights 2 to 7, repeated from the right, give 4 + 12 + 42 + 10 + 12 =
    // 80. That leaves 3 when divided by 11, and 11 - 3 is the digit 8.
    const TVEVaTitulo& registrado = Titulo("42");
    EXPECT_EQ(registrado.NossoNumero(), "00042");
    EXPECT_EQ(cobranca.Banco->MontarCampoNossoNumero(registrado), "00456000428");
    EXPECT_EQ(cobranca.Banco->MontarCampoCodigoCedente(registrado), "0345-678901");
    EXPECT_EQ(BoletoLido(cobranca.Banco->MontarCodigoBarras(registrado)).campoLivre, "00456000428"
                                                                                     "0345"
                                                                                     "67890"
                                                                                     "01"
                                                                                     "00"
                                                                                     "1");

    // The free field of this collection begins with seven digits of issuer's code, so the
    // fixture's six-digit code is replaced before the title is built.
    cobranca.Cedente.CodigoCedente = "1234567";
    TVEVaTitulo& livre = Titulo("12345", "CNR");
    // The due date enters both the last check digit and the free field, so changing it changes the
    // expected values below.
    livre.Vencimento = QDate(2024, 8, 10);
    EXPECT_EQ(livre.NossoNumero(), "0000000012345");
    // The number 12345 weighed 9, 8, 7, 6, 5 from the right gives 115, which leaves 5. Then
    // 1234554 + 1234567 + 100824 (the date as ddmmyy) is 2569945, which weighed the same way gives
    // 250 and leaves 8: hence 5, 4, 8.
    EXPECT_EQ(cobranca.Banco->CalcularDigitoVerificador(livre), "548");
    EXPECT_EQ(cobranca.Banco->MontarCampoNossoNumero(livre), "0000000012345-548");
    EXPECT_EQ(cobranca.Banco->MontarCampoCodigoCedente(livre), "1234567");
    const BoletoLido lido(cobranca.Banco->MontarCodigoBarras(livre));
    EXPECT_EQ(lido.banco, "399");
    // The 2234 is the due date: 10 August is day 223 of the leap year 2024, followed by the year's
    // last digit.
    EXPECT_EQ(lido.campoLivre, "1234567"
                               "0000000012345"
                               "2234"
                               "2");

    // The code is a term of the sum above, so one with a letter cannot give a digit; the error has
    // to quote the offending value.
    cobranca.Cedente.CodigoCedente = "12A";
    EXPECT_THAT(MensagemLancada([&] { cobranca.Banco->MontarCampoNossoNumero(livre); }), Contem("12A"));
    // The expectation above already shows that the call throws; this second call is there to reach
    // the typed error and its list of settings to correct.
    try {
        cobranca.Banco->MontarCampoNossoNumero(livre);
    } catch (const ErroDeBoleto& erro) {
        EXPECT_EQ(erro.Ajustes(), std::vector{Ajuste::CodigoCedente}) << "so that the program says where it is set";
    }
}

// A carteira given as a digit is held in three, and still names its collection; the maximum is the title's own.
TEST_F(HSBC, TheCarteiraDecidesTheNumbersLengthAndABarCodeRefusesAnyOther)
{
    EXPECT_EQ(Titulo("42", "1").Carteira(), "001");
    // Carteira 1 gives the same field as "CSB" did for number 42, so both spellings lead to one
    // collection.
    EXPECT_EQ(cobranca.Banco->MontarCampoNossoNumero(cobranca.ListadeBoletos[0]), "00456000428");
    EXPECT_EQ(Titulo("1234567890123", "2").NossoNumero(), "1234567890123") << "after a registered title";
    EXPECT_EQ(cobranca.Banco->CalcularTamMaximoNossoNumero("CNR", ""), 13);
    // Titulo falls back to "CSB" here, whose numbers have five digits at most, so a sixth is
    // refused, although thirteen were just accepted for carteira 2.
    EXPECT_EQ(MensagemLancada([&] { Titulo("123456"); }), "Tamanho Máximo do Nosso Número é: 5");
    // The permitted length follows from the carteira, so a number cannot be checked until the
    // carteira is known.
    EXPECT_EQ(MensagemLancada([&] { Titulo("42", ""); }),
              "Banco HSBC requer que a carteira seja informada antes do Nosso Número.");
    EXPECT_EQ(MensagemLancada([&] { cobranca.Banco->MontarCodigoBarras(Titulo("42", "3")); }),
              "Carteira Inválida.\r\nUtilize \"CSB\", \"CNR\", \"1\" ou \"2\"");
}

// The three titles differ so that the field at 206-218 shows its three uses: date and rate of the
// fine, fine as an amount, and rebate.
TEST_F(HSBC, ARemittanceOfThreeTitlesHasEveryFieldInItsPlace)
{
    TVEVaTitulo& multa = Titulo("42");
    multa.PercentualMulta = 2;
    // With instruction 15 the fine is written as the due date and a rate in hundredths: 100424,
    // then 0200 for 2%, then three blanks.
    multa.Instrucao1 = "15";
    TVEVaTitulo& protesto = Titulo("43");
    protesto.DataProtesto = protesto.Vencimento.addDays(5);
    protesto.PercentualMulta = 2;
    // With instruction 22 the same 2% is written as an amount: 2% of 1234.56 is 24.6912, so
    // 0000002469 in cents and then 000.
    protesto.Instrucao1 = "22";
    protesto.DataDesconto = QDate(2024, 4, 5);
    protesto.ValorDesconto = 10;
    TVEVaTitulo& abatimento = Titulo("44");
    // The rebate takes the field at 206 even though this title also has a fine and instruction 15:
    // 10.00 appears there as 0000000001000, and the occurrence at 109 becomes 04.
    abatimento.OcorrenciaOriginal.Tipo = toRemessaConcederAbatimento;
    abatimento.ValorAbatimento = 10;
    abatimento.PercentualMulta = 2;
    abatimento.Instrucao1 = "15";
    // A species without a code is written as it stands, so XY is expected at 148.
    abatimento.EspecieDoc = "XY";
    abatimento.Sacado.Pessoa = pJuridica;
    abatimento.Sacado.SacadoAvalista.NomeAvalista = "Auto Peças Ltda";
    cobranca.Cedente.ResponEmissao = tbBancoEmite;

    cobranca.LayoutRemessa = c400;
    const QByteArrayList registros = LerCnab(cobranca.GerarRemessa(8), 400);
    // Header, one record for each of the three titles, and trailer.
    ASSERT_EQ(registros.size(), 5);
    // Names are expected in capitals and in Latin-1, one byte for each character, so \xc3 is the
    // Ã; in UTF-8 the two bytes would shift the fields that follow.
    ConferirPosicoes(registros[0], {{1, "01REMESSA01COBRANCA       003455503450678901  POSTO S\xc3O JO\xc3O LTDA"},
                                    {77, "399HSBC           15032401600BPI  LANCV08"},
                                    {118, QByteArray(277, ' ')},
                                    {395, "000001"}});
    ConferirPosicoes(registros[1], {{1, "10211222333000181"
                                        "003455503450678901  "},
                                    {38, QByteArray(25, ' ')},
                                    {63, "00456000428"
                                         "000000"
                                         "00000000000"
                                         "000000"
                                         "00000000000"
                                         "1"
                                         "01"
                                         "NF42      "
                                         "100424"
                                         "0000000123456"
                                         "39900000"
                                         "01"
                                         "N110324"
                                         "1500"
                                         "0000000000000"
                                         "000000"
                                         "0000000000000"
                                         "0000000000000"
                                         "1004240200   "
                                         "01"
                                         "00012345678909"
                                         "MARIA DA CONCEI\xc7\xc3O"},
                                    {275, "RUA DAS FLORES12"},
                                    {313, "  CENTRO      13010000CAMPINAS       SP"},
                                    {352, QByteArray(39, ' ') + "S  9000002"}});
    // The discount of 10.00 until 5 April is written twice, at 74 with eleven digits and at 174
    // with thirteen. The 05 at 392 is the number of days from due date to protest, blank in the
    // record above.
    ConferirPosicoes(
        registros[2],
        {{74, "05042400000001000050424"}, {174, "0504240000000001000"}, {206, "0000002469000"}, {392, "05"}});
    // The guarantor's name is split after \xc7 because a hexadecimal escape takes as many hex
    // digits as follow, and the A of "AS" would be read as one of them.
    ConferirPosicoes(registros[3], {{109, "04"},
                                    {148, "XY"},
                                    {206, "0000000001000"},
                                    {219, "02"},
                                    {352, "AUTO PE\xc7"
                                          "AS LTDA"}});
    ConferirPosicoes(registros[4], {{1, "9" + QByteArray(393, ' ') + "000005"}});
}

TEST_F(HSBC, ARemittanceThatCannotCarryATitleIsNotWritten)
{
    TVEVaTitulo& protesto = Titulo("43");
    // The record has two positions for the days of protest, so 120 does not fit, and the message
    // names the title, the field and the value.
    protesto.DataProtesto = protesto.Vencimento.addDays(120);
    cobranca.LayoutRemessa = c400;
    EXPECT_THAT(MensagemLancada([&] { cobranca.GerarRemessa(8); }),
                AllOf(Contem("nf43"), Contem("dias de protesto"), Contem("120")));
    // Clearing the date leaves the title valid, so the next refusal can be due only to the "CNR"
    // title.
    protesto.DataProtesto = {};
    Titulo("1234567890123", "CNR");
    EXPECT_THAT(MensagemLancada([&] { cobranca.GerarRemessa(9); }), Contem("CNR"));
    // Both attempts must leave no file behind, not even a partial one; the filter keeps
    // subdirectories out of the check.
    EXPECT_TRUE(QDir(cobranca.DirArqRemessa).isEmpty(QDir::Files));
    cobranca.LayoutRemessa = c240;
    EXPECT_THAT(MensagemLancada([&] { cobranca.GerarRemessa(10); }), Contem("GerarRemessa240"));
}

TEST_F(HSBC, ACnab400ReturnGivesEachTitleItsOccurrenceAndBradescoStyleReasons)
{
    // Four occurrences, each with its reasons in another form: a settlement, a rejection with
    // two-digit pairs at 319, a code that is not known, and a single letter at 295.
    Ler400({Detalhe("00456000428", "06", {{254, "0000000124000"}}), Detalhe("00456000436", "03", {{319, "0848"}}),
            Detalhe("00456000444", "77"), Detalhe("00456000452", "19", {{295, "A"}})});
    ASSERT_EQ(cobranca.ListadeBoletos.size(), 4);
    const TVEVaTitulo& pago = cobranca.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.OcorrenciaOriginal.Descricao(), "06-Liquidação normal");
    // The number is what remains of 00456000428 without the five digits of the convênio and the
    // check digit.
    EXPECT_EQ(pago.Sequencia(), 42);
    EXPECT_EQ(pago.Carteira(), "001");
    EXPECT_EQ(pago.ValorDocumento, Currency::DeCentavos(123456));
    EXPECT_EQ(pago.ValorRecebido, Currency(1240));
    EXPECT_EQ(pago.DataDeQuitacao(), QDate(2024, 4, 9));
    EXPECT_EQ(pago.MotivoRejeicaoComando, QStringList{"00"});
    EXPECT_EQ(pago.DescricaoMotivoRejeicaoComando, QStringList{"00-Titulo pago com dinheiro"});

    const TVEVaTitulo& recusado = cobranca.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Descricao(), "03-Entrada Rejeitada");
    EXPECT_EQ(recusado.Sequencia(), 43);
    // The text 0848 is cut into pairs, and each pair is a reason of its own.
    EXPECT_EQ(recusado.MotivoRejeicaoComando, QStringList({"08", "48"}));
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando.value(0), "Nosso numero invalido");

    const TVEVaTitulo& desconhecido = cobranca.ListadeBoletos[2];
    EXPECT_EQ(desconhecido.OcorrenciaOriginal.Tipo, toRetornoOutrasOcorrencias);
    EXPECT_EQ(desconhecido.DescricaoMotivoRejeicaoComando, QStringList{"Sem Motivo"});
    EXPECT_EQ(cobranca.ListadeBoletos[3].DescricaoMotivoRejeicaoComando, QStringList{"A - Aceito"});

    // The file's date comes from the header that RetornoCnab400 builds; the credit date and the
    // file number come from Ler400's positions 120 and 389.
    EXPECT_EQ(cobranca.DataArquivo, QDate(2024, 4, 12));
    EXPECT_EQ(cobranca.DataCreditoLanc, QDate(2024, 4, 11));
    EXPECT_EQ(cobranca.NumeroArquivo, 31);
}

TEST_F(HSBC, AnUnregisteredReturnReadsItsOwnPositions)
{
    // This layout has the number at 63 with thirteen digits, the title's credit date at 83, and
    // collection 2 at 108. The six characters after the occurrence date are the SeuNumero; NF99
    // comes after them.
    Ler400({{{1, "11411222333000181"}, {63, "0000000012345"}, {83, "110424"}, {108, "206090424123456NF99"}}},
           {{12, "COBRANCA CNR"}});
    ASSERT_EQ(cobranca.ListadeBoletos.size(), 1);
    const TVEVaTitulo& titulo = cobranca.ListadeBoletos[0];
    EXPECT_EQ(titulo.Carteira(), "002");
    EXPECT_EQ(titulo.Sequencia(), 12345);
    EXPECT_EQ(titulo.SeuNumero, "123456");
    EXPECT_EQ(titulo.DataCredito, QDate(2024, 4, 11));
    // Ler400 still writes 110424 at 120 of the header, but for this collection it is not taken as
    // the file's credit date; each title brings its own.
    EXPECT_FALSE(cobranca.DataCreditoLanc.isValid());
}

TEST_F(HSBC, AReturnOfAnotherIssuerOrBankIsRefused)
{
    // Each case spoils one position of an otherwise matching file. In the messages "Informado" is
    // the value held by the program's issuer and "Esperado" the one found in the file, zeros
    // included.
    const struct {
        Posicoes cabecalho;
        Posicoes detalhe;
        const char* mensagem;
    } casos[] = {
        {{{109, "00000678902"}}, {}, "Cedente do arquivo inválido\r\rInformado = 678901\rEsperado = 00000678902"},
        {{{28, "0346"}}, {}, "Agencia do arquivo inválido\r\rInformado = 0345\rEsperado = 0346"},
        {{{38, "67891"}}, {}, "Conta do arquivo inválido\r\rInformado = 67890\rEsperado = 67891"},
        {{}, {{4, "11222333000262"}}, "CNPJ\\CPF do arquivo inválido"},
        {{}, {{153, "00000001234x6"}}, "153"},
    };
    for (const auto& caso : casos) {
        EXPECT_THAT(MensagemLancada([&] { Ler400({Detalhe("00456000428", "06", caso.detalhe)}, caso.cabecalho); }),
                    Contem(caso.mensagem));
        // A refused file must leave no title in the list, which also lets the next case start from
        // an empty one.
        EXPECT_TRUE(cobranca.ListadeBoletos.empty());
    }
    cobranca.NomeArqRetorno = "ret.txt";
    EXPECT_THAT(MensagemLancada([&] { cobranca.LerRetorno(RetornoCnab400("237", {}, {})); }),
                Contem("não é um arquivo de retorno do HSBC"));

    // With this set the issuer is taken from the file instead of being compared with it, so an
    // account that would be refused above is now accepted. The 11 at position 2 makes the issuer a
    // person, whose CPF is the last eleven of the fourteen digits.
    cobranca.LeCedenteRetorno = true;
    Ler400({Detalhe("00456000428", "06", {{2, "1100012345678909"}})}, {{38, "12345"}, {47, "OUTRO POSTO   "}});
    EXPECT_EQ(cobranca.Cedente.TipoInscricao, pFisica);
    EXPECT_EQ(SomenteNumeros(cobranca.Cedente.CNPJCPF()), "12345678909");
    EXPECT_EQ(cobranca.Cedente.Conta(), "12345");
    EXPECT_EQ(cobranca.Cedente.Nome, "OUTRO POSTO");
}

// The issuer's agency and account are compared as numbers with the file's zero-filled ones.
TEST_F(HSBC, ACnab240ReturnReadsSegmentsTAndU)
{
    // Five digits of agency, a blank for its digit, twelve of account and one of account digit.
    const Posicoes cabecalho{{53, "00345 0000000678901"}};
    // A title takes two records: T brings number, due date, value and reasons, and the U after it
    // the amounts and dates. In the first T, position 74 holds an eight-digit date, fifteen digits
    // of cents and, at 97-99, the bank that received the payment.
    const std::vector<Posicoes> detalhes{
        {{14, "T 06"}, {38, "0000456000428"}, {58, "1NF42"}, {74, "10042024000000000123456000"}, {214, "00"}},
        {{14, "U 06"}, {78, "000000000124000000000000123900"}, {138, "0904202411042024"}},
        {{14, "T 03"}, {38, "0045600043600"}, {58, "1000000000000000"}, {214, "0848"}},
        {{14, "U 03"}},
        {{14, "T 77"}, {38, "0045600044400"}, {58, "1NF44"}, {97, "   "}},
        {{14, "U 77"}}};
    cobranca.LerRetorno(RetornoCnab240("399", SemTipoDeRegistro(detalhes), cabecalho));
    EXPECT_EQ(cobranca.ListadeBoletos.size(), 3) << "a segment is named at 14 alone";
    // Reading again gives three titles and not six, so LerRetorno replaces the list instead of
    // adding to it.
    cobranca.LerRetorno(RetornoCnab240("399", detalhes, cabecalho));
    ASSERT_EQ(cobranca.ListadeBoletos.size(), 3);
    const TVEVaTitulo& pago = cobranca.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.Sequencia(), 42);
    EXPECT_EQ(pago.NumeroDocumento.trimmed(), "NF42");
    EXPECT_EQ(pago.Vencimento, QDate(2024, 4, 10));
    EXPECT_EQ(pago.ValorDocumento, Currency::DeCentavos(123456));
    // The U segment has two amounts side by side, paid at 78 and credited at 93; they differ here
    // by 1.00 so that a swap would show.
    EXPECT_EQ(pago.ValorPago, Currency(1240));
    EXPECT_EQ(pago.ValorRecebido, Currency(1239));
    EXPECT_EQ(pago.DataCredito, QDate(2024, 4, 11));
    EXPECT_EQ(pago.Liquidacao.Banco, 399) << "\"000\" is the bank itself";

    const TVEVaTitulo& recusado = cobranca.ListadeBoletos[1];
    EXPECT_EQ(recusado.SeuNumero, recusado.NossoNumero()) << "a number of zeros alone";
    EXPECT_EQ(recusado.MotivoRejeicaoComando, QStringList({"08", "48"}));
    EXPECT_EQ(cobranca.ListadeBoletos[2].OcorrenciaOriginal.Tipo, toRetornoOutrasOcorrencias);
    // Blanks at 97 mean that no bank is known, unlike the zeros of the first title.
    EXPECT_EQ(cobranca.ListadeBoletos[2].Liquidacao.Banco, -1);

    // The header alone is enough for this refusal, as the file has no details.
    EXPECT_EQ(MensagemLancada([&] {
                  cobranca.LerRetorno(RetornoCnab240("399", {}, {{53, "00346 0000000678901"}}));
              }),
              "Agencia\\Conta do arquivo inválido");
}

// Converting a kind to a code and back need not return the same kind: 16 is read as
// toRetornoLiquidado, which is written as 06. Kinds without a code of their own give 02.
TEST_F(HSBC, AKindWithTwoCodesOrNoneHasOne)
{
    const struct {
        TVEVaTipoOcorrencia tipo;
        const char* codigo;
        const char* descricao;
    } casos[] = {
        {toRetornoLiquidado, "06", "06-Liquidação normal"},
        {toRetornoTituloPagoEmCheque, "16", "16-Titulo Pago em Cheque - Vinculado"},
        {toRetornoRecebimentoInstrucaoAlterarDados, "22", "22-Titulo com Pagamento Cancelado"},
        {toRetornoRegistroRecusado, "03", "03-Entrada Rejeitada"},
        {toRetornoProtestado, "02", "02-Entrada Confirmada"},
        {toRemessaRegistrar, "02", "02-Entrada Confirmada"},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(cobranca.Banco->TipoOCorrenciaToCod(caso.tipo), caso.codigo);
        EXPECT_EQ(cobranca.Banco->TipoOcorrenciaToDescricao(caso.tipo), caso.descricao);
    }
    // Only the first element spells out std::pair; the list's type is deduced from it and the
    // others convert. Codes 16, 33 and 99 share a kind with 06, 22 and 03, and 36 has none of its
    // own.
    for (const auto& [codigo, tipo] : {std::pair{16, toRetornoLiquidado},
                                       {33, toRetornoRecebimentoInstrucaoAlterarDados},
                                       {99, toRetornoRegistroRecusado},
                                       {36, toRetornoOutrasOcorrencias}}) {
        EXPECT_EQ(cobranca.Banco->CodOcorrenciaToTipo(codigo), tipo) << codigo;
    }
}

} // namespace
} // namespace velvora::boleto
