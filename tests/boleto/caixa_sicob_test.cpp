/*
 * Exercises the bank selected by cobCaixaSicob: how the portfolio and agreement shape a title's
 * number and bar code, and how remittances and returns work in both the 400 and the 240 column
 * layouts. The fixture supplies the issuer, one set of three titles that both remittance tests
 * write, and builders for return files whose defaults match that issuer. A test picks the layout,
 * runs the billing object and compares records by position or titles by field. Since issuer and
 * layout are shared state, each test ends with its refusals or its changes to the issuer, after
 * the ordinary cases.
 */
#include "base/texto.h"
#include "boleto/bancos/caixa_sicob.h"
#include "support/boleto/retornos.h"

#include <QDir>

namespace velvora::boleto {
namespace {

using namespace test;

class CaixaSicob : public TesteDeCobranca {
protected:
    CaixaSicob() : TesteDeCobranca([](TVEVaBanco& banco) { banco.SetTipoCobranca(cobCaixaSicob); })
    {
        // The code holds the operation 870 and then the eight-digit account 00067890, and the
        // tests expect to see these parts separately. With an empty agreement the SR numbers stay
        // in the ten-digit form; 870123 switches them to fifteen.
        cobranca.Cedente.CodigoCedente = "87000067890";
        cobranca.Cedente.Convenio = "";
    }

    TVEVaTitulo& Titulo(const QString& numero, const QString& carteira = "SR") { return NovoTitulo(numero, carteira); }

    // A reference cast throws std::bad_cast when the billing object holds some other bank, so a
    // wrong fixture fails at once instead of checking the wrong class.
    const TVEVaCaixaEconomicaSICOB& Banco() const
    {
        return dynamic_cast<const TVEVaCaixaEconomicaSICOB&>(*cobranca.Banco.operator->());
    }

    // A fine with interest, a protest with an old discount date, and a write-off of portfolio CS that the bank numbers.
    void TresTitulos()
    {
        // The order of creation matters: both remittance tests expect these titles as first,
        // second and third record group, and later change the second and third by index to provoke
        // a refusal.
        TVEVaTitulo& multa = Titulo("42");
        multa.PercentualMulta = 2;
        multa.ValorMoraJuros = Currency::DeCentavos(50);
        multa.DataMoraJuros = QDate(2024, 4, 11);
        multa.Mensagem = {"Obrigado", "Volte sempre"};
        multa.SeuNumero = "42";
        TVEVaTitulo& protesto = Titulo("43");
        protesto.DataProtesto = protesto.Vencimento.addDays(5);
        protesto.Aceite = atSim;
        // The year 1999 is deliberate input for the two layouts. The six-digit date field of CNAB
        // 400 shows 777777 for it, while CNAB 240 has room for the full 05041999.
        protesto.DataDesconto = QDate(1999, 4, 5);
        protesto.ValorDesconto = 10;
        TVEVaTitulo& baixa = Titulo("44", "CS");
        baixa.OcorrenciaOriginal.Tipo = toRemessaBaixar;
        baixa.Sacado.Pessoa = pJuridica;
        baixa.Sacado.CNPJCPF = "11.222.333/0001-81";
        // XY is not a known document kind, so this title shows the fallback codes: 00 in CNAB 400
        // and 99 in CNAB 240.
        baixa.EspecieDoc = "XY";
        baixa.DataBaixa = baixa.Vencimento.addDays(30);
    }

    // numero must have ten digits, since a check digit follows it at 73. That digit is a fixed 0,
    // although 8200000043 would really end in 9, and the titles are still read: the return does
    // not depend on it.
    static Posicoes Detalhe400(const QByteArray& tipo, const QByteArray& numero, const QByteArray& ocorrencia,
                               const Posicoes& outros = {})
    {
        Posicoes detalhe{{1, tipo},
                         {38, "SEU" + numero},
                         {63, numero + "0"},
                         {107, "14" + ocorrencia + "090425NF42"},
                         {147, "100425"
                               "0000000123456"}};
        detalhe.insert(detalhe.end(), outros.begin(), outros.end());
        return detalhe;
    }

    static QByteArray Retorno400(const std::vector<Posicoes>& detalhes, const Posicoes& cabecalho = {})
    {
        // At 27 come the branch 0345, its digit X, the account 00067890 and a last digit 1, so the
        // account alone starts at 32. The file number is at 101 and the issuer code at 150. Later
        // entries replace these defaults, which lets a refusal test change just one part.
        Posicoes completo{{27, "0345X000678901"}, {101, "0000031"}, {150, "0067890"}};
        completo.insert(completo.end(), cabecalho.begin(), cabecalho.end());
        return RetornoCnab400("104", detalhes, completo);
    }

    // One title takes two records. Segment T gives the number, due date, face value and reason;
    // segment U gives the amount received and then two dates, the occurrence on 9 April and the
    // credit on 10 April. Both repeat the occurrence code at 16, and ocorrencia must be two
    // characters.
    static std::vector<Posicoes> Titulo240(const QByteArray& numero, const QByteArray& ocorrencia,
                                           const QByteArray& recebido, const QByteArray& motivo = "00")
    {
        return {{{14, "T " + ocorrencia},
                 {47, numero + "0"},
                 {59, "SEU42"},
                 {74, "10042025000000000123456"},
                 {106, "NF42"},
                 {214, motivo}},
                {{14, "U " + ocorrencia}, {78, recebido}, {138, "0904202510042025"}}};
    }

    static QByteArray Retorno240(const std::vector<Posicoes>& detalhes, const Posicoes& cabecalho = {},
                                 const QByteArray& inscricao = "2011222333000181")
    {
        Posicoes completo{{53, "00345"}, {63, "00067890"}, {72, "1"}};
        completo.insert(completo.end(), cabecalho.begin(), cabecalho.end());
        QByteArray arquivo = RetornoCnab240("104", detalhes, completo);
        // The batch header carries the issuer's kind and number.
        return arquivo.replace(240 + 2 + 17, 16, inscricao);
    }
};

// The digits were worked out by hand: the number's modulo 11 remainder with weights 9 to 2 from the right, and the
// issuer code's 11 - remainder with weights 2 to 9.
TEST_F(CaixaSicob, TheNumberTakesItsPortfoliosPrefixAndTheBarCodeTheIssuerCode)
{
    const TVEVaTitulo& titulo = Titulo("42");
    // SR puts 82 before the eight-digit number. The weighted sum of 8200000042 is 18 + 32 + 18 +
    // 64 = 132, a multiple of 11, so the digit is 0.
    EXPECT_EQ(cobranca.Banco->MontarCampoNossoNumero(titulo), "8200000042-0");
    EXPECT_EQ(cobranca.Banco->MontarCampoCodigoCedente(titulo), "0345.870.00067890-0");
    // The two issuer digits cover different parts. The printed code weighs branch, operation and
    // account to 253, which leaves 0 and shows 0; with false the result matches the account alone,
    // where 130 leaves 9 and 11 - 9 is 2.
    EXPECT_EQ(Banco().CalcularDVCedente(titulo, false), "2");
    EXPECT_EQ(cobranca.Banco->LocalPagamento(), "Preferencialmente nas Casas Lotéricas até o valor limite");
    EXPECT_TRUE(cobranca.Banco->OrientacoesBanco.join("").endsWith("\r\n     caixa.gov.br      "));
    // Ten digits of number, four of branch and eleven of issuer code fill the 25 places of the
    // free field exactly.
    EXPECT_EQ(BoletoLido(cobranca.Banco->MontarCodigoBarras(titulo)).campoLivre, "8200000042"
                                                                                 "0345"
                                                                                 "87000067890");
    EXPECT_EQ(cobranca.Banco->MontarCampoNossoNumero(Titulo("12345")), "8200012345-0")
        << "zeros, never blanks; a remainder of 10 gives 0";
    // CR starts with 9 and CS with 0. The sums are 122 and 50, whose remainders 1 and 6 are used
    // directly as the digits.
    EXPECT_EQ(cobranca.Banco->MontarCampoNossoNumero(Titulo("42", "CR")), "9000000042-1");
    EXPECT_EQ(cobranca.Banco->MontarCampoNossoNumero(Titulo("42", "CS")), "0000000042-6");

    // The stored number is not the printed one. It is filled with zeros to ten digits for CR and
    // to fifteen for SR under an 870 agreement; otherwise it stays as given.
    const struct {
        const char *carteira, *convenio, *numero, *guardado;
    } tamanhos[] = {
        {"CR", "", "4567", "0000004567"},
        {"SR", "870123", "4567", "000000000004567"},
        {"SR", "", "4567", "4567"},
        {"CS", "", "123456789012", "123456789012"},
    };
    for (const auto& caso : tamanhos) {
        cobranca.Cedente.Convenio = caso.convenio;
        EXPECT_EQ(Titulo(caso.numero, caso.carteira).NossoNumero(), caso.guardado) << caso.carteira;
    }
    // CR accepts at most ten digits, so eleven are refused when the title is made, and the message
    // states the limit.
    EXPECT_THAT(MensagemLancada([&] { Titulo("12345678901", "CR"); }), Contem("é: 10"));

    // An electronic SR title under 870 has fifteen digits, which leave room for five of the issuer code.
    cobranca.Cedente.Convenio = "870123";
    cobranca.Cedente.TipoCarteira = tctEletronica;
    const TVEVaTitulo& eletronico = Titulo("42");
    // The weights start again at 9 after eight digits, so the leading 8, fifteenth from the right,
    // weighs 3: 18 + 32 + 24 = 74, which leaves 8.
    EXPECT_EQ(cobranca.Banco->MontarCampoNossoNumero(eletronico), "800000000000042-8");
    EXPECT_EQ(BoletoLido(cobranca.Banco->MontarCodigoBarras(eletronico)).campoLivre, "67890"
                                                                                     "0345"
                                                                                     "87"
                                                                                     "00000000000042");
}

TEST_F(CaixaSicob, ACnab400RemittanceOfThreeTitlesHasEveryFieldInItsPlace)
{
    TresTitulos();
    cobranca.LayoutRemessa = c400;
    const QByteArrayList registros = LerCnab(cobranca.GerarRemessa(8), 400);
    // Three titles need one record each, plus header and trailer. The assertion stops the test
    // here, so the indexes below stay within the list.
    ASSERT_EQ(registros.size(), 5);
    // Text is upper-cased in this layout. The number passed to GerarRemessa fills 390 to 394, just
    // before the record's own sequence number.
    ConferirPosicoes(registros[0], {{1, "01REMESSA01COBRANCA       0345870000678900    POSTO S\xc3O JO\xc3O LTDA"},
                                    {77, "104C ECON FEDERAL 150324"},
                                    {101, QByteArray(289, ' ') + "00008000001"}});
    ConferirPosicoes(registros[1], {{1, "102"
                                        "11222333000181"
                                        "0345870000678900"
                                        "  "
                                        "00"
                                        "42                       "
                                        "8200000042"
                                        "0"
                                        "   "
                                        "OBRIGADO                      "
                                        "14"
                                        "01"
                                        "NF42      "
                                        "100424"
                                        "0000000123456"
                                        "104"
                                        "00000"
                                        "01"
                                        "N"
                                        "110324"
                                        "07"
                                        "00"
                                        "0000000000050"
                                        "000000" +
                                            QByteArray(39, '0') +
                                            "01"
                                            "00012345678909"
                                            "MARIA DA CONCEI\xc7\xc3O"},
                                    {275, "RUA DAS FLORES, 12" + QByteArray(22, ' ') +
                                              "CENTRO      "
                                              "13010000"
                                              "CAMPINAS       "
                                              "SP"
                                              "110424"
                                              "0000000025"
                                              "MARIA DA CONCEI\xc7\xc3O    "
                                              "00001000002"}});
    // The title with a protest five days after the due date writes 05 at 392, and atSim becomes A
    // at 150. The discount amount is kept although its date is replaced by 777777.
    ConferirPosicoes(registros[2], {{63, "82000000439"},
                                    {150, "A"},
                                    {157, "00"},
                                    {174, "777777"
                                          "0000000001000"},
                                    {352, "0000000000000000"},
                                    {392, "05"}});
    // Because the bank numbers this portfolio, the number goes out as zeros and its check digit as
    // a blank. At 107, 11 stands for the portfolio and 02 for the write-off, where the first title
    // has 14 and 01.
    ConferirPosicoes(registros[3], {{63, "0000000000 "}, {107, "1102"}, {148, "00"}, {219, "0211222333000181"}});
    ConferirPosicoes(registros[4], {{1, "9" + QByteArray(393, ' ') + "000005"}});

    // An agreement of more than six digits makes each detail a record 7.
    cobranca.Cedente.Convenio = "1234567";
    ConferirPosicoes(LerCnab(cobranca.GerarRemessa(9), 400)[1], {{1, "702"}});

    // The folder already holds the files written above, so the test compares the count before and
    // after instead of expecting none.
    const auto conta = QDir(cobranca.DirArqRemessa).entryList(QDir::Files).size();
    // A term of 120 days has three digits, while the field at 392 holds two. The refusal names the
    // title by its document number.
    cobranca.ListadeBoletos[1].DataProtesto = cobranca.ListadeBoletos[1].Vencimento.addDays(120);
    EXPECT_THAT(MensagemLancada([&] { cobranca.GerarRemessa(10); }), Contem("nf43"));
    EXPECT_EQ(QDir(cobranca.DirArqRemessa).entryList(QDir::Files).size(), conta) << "no file for a refused remittance";
}

TEST_F(CaixaSicob, ACnab240RemittanceHasThreeSegmentsForEachTitle)
{
    TresTitulos();
    cobranca.LayoutRemessa = c240;
    const QByteArrayList registros = LerCnab(cobranca.GerarRemessa(8), 240);
    // Two headers, three titles of three segments and two trailers make 13. Title n, counting from
    // 0, therefore starts at record 2 + 3n with P, followed by Q and R.
    ASSERT_EQ(registros.size(), 13);
    // Unlike CNAB 400, this layout keeps upper and lower case as typed. The issuer's number has
    // fourteen digits here but fifteen in the batch header, so the same CNPJ gains a zero there.
    ConferirPosicoes(registros[0], {{1, "10400000         211222333000181"
                                        "0345"
                                        "87000067890"
                                        "0"
                                        "    "
                                        "00345X"
                                        "000000067890"
                                        "2"
                                        "1"
                                        "Posto S\xe3o Jo\xe3o Ltda           CAIXA ECONOMICA FEDERAL"},
                                    {143, "115032024"},
                                    {158, "00000803000000" + QByteArray(20, ' ') + "REMESSA-PRODUCAO    "}});
    ConferirPosicoes(registros[1], {{1, "10400011R0100020 2011222333000181"
                                        "0345"
                                        "87000067890"
                                        "0"
                                        "    "
                                        "00345X"
                                        "000000067890"
                                        "2"
                                        "1"
                                        "Posto S\xe3o Jo\xe3o Ltda"},
                                    {184, "0000000815032024" + QByteArray(8, '0')}});
    // Positions 221 and 224 hold a code and a term for protest and for write-off. With neither
    // wanted they read 300 and 2000; the other titles show 105 for five days to protest and 1030
    // for thirty days to write-off.
    ConferirPosicoes(registros[2], {{1, "1040001300001P 01"
                                        "00345X"
                                        "000000067890"
                                        "2"
                                        "8" +
                                            QByteArray(9, ' ') + "82000000420" +
                                            "112"
                                            "22"
                                            "nf42       "
                                            "    "
                                            "10042024"
                                            "000000000123456"
                                            "000000"
                                            "02"
                                            "N"
                                            "11032024"
                                            "1"
                                            "11042024"
                                            "000000000000050"
                                            "0"
                                            "00000000"},
                                    {196, "42" + QByteArray(23, ' ') + "300" + "2000" + "09" + QByteArray(11, ' ')}});
    ConferirPosicoes(registros[3], {{1, "1040001300002Q 011000012345678909Maria da Concei\xe7\xe3o"},
                                    {129, "13010000Campinas       SP1000000000000000"},
                                    {210, QByteArray(31, ' ')}});
    // The fine goes in segment R: kind 2, the date, and the percentage with two decimals, so 2
    // percent is written as 200. A title without a fine still gets its R, with zeros in these
    // places.
    ConferirPosicoes(registros[4], {{1, "1040001300003R 01" + QByteArray(48, ' ') + "211042024000000000000200"},
                                    {90, QByteArray(151, ' ')}});
    ConferirPosicoes(registros[5], {{47, "82000000439"}, {61, "22"}, {109, "A"}, {142, "105041999"}, {221, "105"}});
    ConferirPosicoes(registros[7], {{66, "0" + QByteArray(8, '0') + QByteArray(15, '0')}});
    // Here the CS title does carry its number, 0000000044 with digit 2, where the CNAB 400 record
    // sends zeros.
    ConferirPosicoes(registros[8], {{1, "1040001300007P 02"}, {47, "00000000442"}, {107, "99"}, {224, "1030"}});
    ConferirPosicoes(registros[9], {{18, "2011222333000181"}, {154, "2"}});
    // The batch trailer counts its own header, the nine segments and itself, 11 in all. The file
    // trailer counts one batch and all 13 records.
    ConferirPosicoes(registros[11], {{1, "10400015         000011" + QByteArray(23, '0') + QByteArray(23, ' ') +
                                             QByteArray(23, '0') + QByteArray(148, ' ')}});
    ConferirPosicoes(registros[12], {{1, "10499999         000001000013" + QByteArray(211, ' ')}});

    // A person's CPF and a short issuer code are filled with zeros on the left, as numbers are.
    cobranca.Cedente.TipoInscricao = pFisica;
    cobranca.Cedente.SetCNPJCPF("12345678909");
    cobranca.Cedente.CodigoCedente = "67890";
    const QByteArrayList pessoa = LerCnab(cobranca.GerarRemessa(9), 240);
    ConferirPosicoes(pessoa[0], {{18, "1000"
                                      "12345678909"
                                      "0345"
                                      "00000067890"}});
    ConferirPosicoes(pessoa[1], {{18, "1000012345678909"
                                      "0345"
                                      "00000067890"}});

    // The write-off term has three digits after its code at 224, so 1000 days cannot be written
    // and the remittance is refused.
    cobranca.ListadeBoletos[2].DataBaixa = cobranca.ListadeBoletos[2].Vencimento.addDays(1000);
    EXPECT_THAT(MensagemLancada([&] { cobranca.GerarRemessa(10); }), Contem("dias para baixa"));
}

TEST_F(CaixaSicob, ACnab400ReturnReadsItsReasonsOnlyForTheCodesThatHaveThem)
{
    // The reason at 87 is filled for codes 99 and 02, but only 02 has it read. The record of type
    // 5 must be skipped even though it has a number at 63.
    cobranca.LerRetorno(Retorno400({Detalhe400("1", "8200000042", "21", {{254, "0000000123456"}, {294, "110425"}}),
                                    Detalhe400("7", "8200000043", "99", {{87, "48"}}),
                                    {{1, "5"}, {63, "9999999999"}},
                                    Detalhe400("1", "8200000044", "02", {{87, "02"}}),
                                    Detalhe400("1", "8200000045", "77")}));
    ASSERT_EQ(cobranca.ListadeBoletos.size(), 4) << "records 1 and 7 are titles";
    const TVEVaTitulo& pago = cobranca.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.OcorrenciaOriginal.Descricao(), "21-Liquidação");
    EXPECT_EQ(pago.Sequencia(), 42) << "the prefix does not count";
    // The text keeps the full 25 characters of its field, trailing blanks included, so callers
    // that compare it must trim it first.
    EXPECT_EQ(pago.SeuNumero, "SEU8200000042" + QString(12, ' ')) << "from 38";
    EXPECT_EQ(pago.NumeroDocumento, "NF42      ");
    EXPECT_EQ(pago.ValorRecebido, Currency::DeCentavos(123456));
    EXPECT_EQ(pago.DataOcorrencia, QDate(2025, 4, 9));
    EXPECT_EQ(pago.DataCredito, QDate(2025, 4, 11)) << "whatever 176-181 hold";
    EXPECT_TRUE(pago.MotivoRejeicaoComando.isEmpty());

    const TVEVaTitulo& recusado = cobranca.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    EXPECT_TRUE(recusado.MotivoRejeicaoComando.isEmpty()) << "99 carries no reason";
    const TVEVaTitulo& baixado = cobranca.ListadeBoletos[2];
    EXPECT_EQ(baixado.MotivoRejeicaoComando, QStringList{"02"});
    EXPECT_EQ(baixado.DescricaoMotivoRejeicaoComando, QStringList{"02-Casas Lotéricas."});
    EXPECT_EQ(cobranca.ListadeBoletos[3].OcorrenciaOriginal.Tipo, toTipoOcorrenciaNenhum);
    EXPECT_EQ(cobranca.NumeroArquivo, 31);
    EXPECT_EQ(cobranca.Cedente.CodigoCedente, "87000067890") << "the issuer is only checked";

    // Each entry spoils one thing: bank code, branch, account, occurrence code, or a blank reason
    // under code 02, which needs one. A code such as 2X is refused here and not read as 0.
    const RetornoRecusado recusas[] = {
        {RetornoCnab400("237", {Detalhe400("1", "8200000042", "21")}, {}),
         "não é um arquivo de retorno do Caixa Economica Federal"},
        {Retorno400({Detalhe400("1", "8200000042", "21")}, {{27, "0346"}}), "Agencia\\Conta do arquivo inválido"},
        {Retorno400({Detalhe400("1", "8200000042", "21")}, {{32, "00067891"}}), "Agencia\\Conta do arquivo inválido"},
        {Retorno400({Detalhe400("1", "8200000042", "2X")}), "2X"},
        {Retorno400({Detalhe400("1", "8200000042", "02", {{87, "  "}})}), "motivo"},
    };
    ConferirRetornosRecusados(cobranca, recusas);

    // With this flag set, the header replaces the issuer and is no longer compared with it. The
    // branch 0999, stripped of its digit 5, is filled to five places, and the code comes from 150
    // instead of the account.
    cobranca.LeCedenteRetorno = true;
    cobranca.LerRetorno(Retorno400({Detalhe400("1", "8200000042", "21")}, {{27, "09995000123452"}}));
    EXPECT_EQ(cobranca.Cedente.Agencia(), "00999");
    EXPECT_EQ(cobranca.Cedente.Conta(), "00012345");
    EXPECT_EQ(cobranca.Cedente.CodigoCedente, "0067890");
}

TEST_F(CaixaSicob, ACnab240ReturnMatchesTheNumberOfSegmentT)
{
    // The U segment before any T is passed over.
    std::vector<Posicoes> detalhes =
        Segmentos({{{14, "U 06"}, {78, "000000000999999"}}}, {Titulo240("8200000042", "06", "000000000123456"),
                                                              Titulo240("8200000043", "03", "000000000000000", "48"),
                                                              Titulo240("8200000044", "77", "000000000000000")});
    cobranca.LerRetorno(Retorno240(detalhes));
    ASSERT_EQ(cobranca.ListadeBoletos.size(), 3);
    const TVEVaTitulo& pago = cobranca.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.NossoNumero(), "8200000042");
    EXPECT_EQ(pago.Sequencia(), 42);
    EXPECT_EQ(pago.SeuNumero, "SEU42      ");
    EXPECT_EQ(pago.ValorRecebido, Currency::DeCentavos(123456));
    EXPECT_EQ(pago.Vencimento, QDate(2025, 4, 10));
    // The first of the two dates in segment U is expected, not the credit date of 10 April beside
    // it.
    EXPECT_EQ(pago.DataDeQuitacao(), QDate(2025, 4, 9));
    EXPECT_TRUE(pago.MotivoRejeicaoComando.isEmpty()) << "00 is no reason";
    const TVEVaTitulo& recusado = cobranca.ListadeBoletos[1];
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando, QStringList{"48-CEP inválido."});
    EXPECT_EQ(cobranca.ListadeBoletos[2].OcorrenciaOriginal.Tipo, toTipoOcorrenciaNenhum);
    // The segments are still recognised when the record type is blanked, so the letter at 14 must
    // be enough to tell T from U.
    cobranca.LerRetorno(Retorno240(SemTipoDeRegistro(detalhes)));
    EXPECT_EQ(cobranca.ListadeBoletos.size(), 3) << "a segment is named at 14 alone";

    // The bank, the issuer's number in the batch header, the branch and the account are each
    // changed alone, so one matching part cannot hide a mismatch in another.
    const RetornoRecusado recusas[] = {
        {RetornoCnab240("237", detalhes, {}), "não é um arquivo de retorno do Caixa Economica Federal"},
        {Retorno240(detalhes, {}, "2011222333000262"), "CNPJ\\CPF do arquivo inválido"},
        {Retorno240(detalhes, {{53, "00346"}}), "Agencia\\Conta do arquivo inválido"},
        {Retorno240(detalhes, {{63, "00067891"}}), "Agencia\\Conta do arquivo inválido"},
    };
    ConferirRetornosRecusados(cobranca, recusas);

    cobranca.LeCedenteRetorno = true;
    // The name is padded to its full 30 columns and must come back trimmed. The leading 1 of the
    // inscription selects a person, and the four zeros before the CPF are dropped.
    cobranca.LerRetorno(Retorno240(detalhes, {{73, QByteArray("OUTRO POSTO").leftJustified(30)}}, "1000012345678909"));
    EXPECT_EQ(cobranca.Cedente.TipoInscricao, pFisica);
    EXPECT_EQ(SomenteNumeros(cobranca.Cedente.CNPJCPF()), "12345678909");
    EXPECT_EQ(cobranca.Cedente.Nome, "OUTRO POSTO");
}

TEST_F(CaixaSicob, EachLayoutHasItsOwnCodesAndTheReasonsFollowTheKind)
{
    // The same kind has a different code in each layout, settlement being 06 in CNAB 240 and 21 in
    // CNAB 400, so the layout is part of each case. An unknown code such as 77 gives no kind, no
    // code and an empty description.
    const OcorrenciaEsperada casos[] = {
        {c240, 6, toRetornoLiquidado, "06", "06-Liquidação"},
        {c400, 21, toRetornoLiquidado, "21", "21-Liquidação"},
        {c240, 9, toRetornoBaixado, "09", "09-Baixa"},
        {c400, 2, toRetornoBaixado, "02", "02-Baixa Confirmada"},
        {c240, 53, toRetornoTituloDDARecusadoCIP, "53", "53-Título DDA recusado pela CIP"},
        {c400, 99, toRetornoRegistroRecusado, "99", "99-Rejeição do Título"},
        {c400, 77, toTipoOcorrenciaNenhum, "", ""},
    };
    ConferirOcorrencias(cobranca, casos);
    // The lookup from kind to code depends on the current layout, so it is set explicitly before
    // the call; a kind that this layout lacks gives an empty code.
    cobranca.LayoutRemessa = c400;
    EXPECT_EQ(cobranca.Banco->TipoOCorrenciaToCod(toRetornoInstrucaoRejeitada), "") << "a CNAB 240 kind";

    // A reason number means nothing without its kind: 8 is an invalid number on a refusal but a
    // registry office on a settlement. Unlisted numbers, and kinds without reasons, give an empty
    // text.
    const MotivoEsperado motivos[] = {
        {toRetornoRegistroRecusado, 8, "08-Nosso número inválido."},
        {toRetornoInstrucaoRejeitada, 98, "98-Quantidade de registros no arquivo divergente."},
        {toRetornoRegistroConfirmado, 60,
         "60-Movimento para título não cadastrado. Erro genérico para as situações:\r\n"
         "“Cedente não cadastrado” ou\r\n“Agência Cedente não cadastrada ou desativada”."},
        {toRetornoLiquidado, 4, "04-Compensação Eletrônica."},
        {toRetornoDebitoTarifas, 11, "11-Custas de Edital"},
        {toRetornoRegistroRecusado, 17, ""},
        {toRetornoLiquidado, 8, "08-Em Cartório."},
        {toRetornoTituloEmSer, 2, ""},
    };
    ConferirMotivos(cobranca.Banco, motivos);
}

} // namespace
} // namespace velvora::boleto
