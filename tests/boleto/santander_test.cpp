/*
 * Checks the billing of bank 033 in both layouts, CNAB 400 and CNAB 240. TresTitulos supplies the
 * same three titles to the two remittance tests, which compare whole records position by position.
 * The return tests build files that match the fixture's issuer, then change one field at a time to
 * provoke each refusal. The layouts differ in more than width: they write fines, messages and
 * portfolios in their own ways and give some occurrence codes different meanings, which the last
 * test sets side by side.
 */
#include "base/texto.h"
#include "support/boleto/retornos.h"

#include <QDir>

namespace velvora::boleto {
namespace {

using namespace test;

class Santander : public TesteDeCobranca {
protected:
    Santander() : TesteDeCobranca([](TVEVaBanco& banco) { banco.SetTipoCobranca(cobSantander); })
    {
        // The issuer's code goes on the slip and the transmission code into the files. The latter
        // has 13 digits and is padded differently in each place: zeros in front in the CNAB 400
        // header, zeros behind in its details, blanks in front in CNAB 240.
        cobranca.Cedente.CodigoCedente = "1234567";
        cobranca.Cedente.CodigoTransmissao = "3456789012345";
        cobranca.Cedente.Modalidade = "101";
    }

    TVEVaTitulo& Titulo(const QString& numero) { return NovoTitulo(numero, "101"); }

    // A fine with interest and three lines of message, a protest, and a company's write-off in portfolio 102.
    void TresTitulos()
    {
        TVEVaTitulo& multa = Titulo("42");
        // CNAB 400 sends the percentage, as 0200. CNAB 240 sends the amount: 2% of 1234.56 is
        // 24.6912, written as 2469 centavos.
        multa.PercentualMulta = 2;
        multa.ValorMoraJuros = Currency::DeCentavos(50);
        multa.DataMoraJuros = QDate(2024, 4, 11);
        // Three lines are needed to fill the two message fields of segment R and spill over into
        // segment S; in CNAB 400 each line takes a record of its own.
        multa.Mensagem = {"Obrigado", "Volte sempre", "Até logo"};
        multa.SeuNumero = "42";
        TVEVaTitulo& protesto = Titulo("43");
        protesto.DataProtesto = protesto.Vencimento.addDays(5);
        protesto.Aceite = atSim;
        protesto.DataDesconto = QDate(2024, 4, 5);
        protesto.ValorDesconto = 10;
        TVEVaTitulo& baixa = Titulo("44");
        baixa.SetCarteira("102");
        baixa.OcorrenciaOriginal.Tipo = toRemessaBaixar;
        baixa.Sacado.Pessoa = pJuridica;
        baixa.Sacado.CNPJCPF = "11.222.333/0001-81";
        // The punctuation is there to be stripped: the files must carry digits alone.
        baixa.Sacado.SacadoAvalista = {{.Pessoa = pJuridica, .CNPJCPF = "11.222.333/0001-81"}, "Avalista SA"};
        // CNAB 400 writes an unknown kind of document as it stands, while CNAB 240 refuses it, so
        // the CNAB 240 test replaces this value.
        baixa.EspecieDoc = "XY";
    }

    static Posicoes Detalhe400(const QByteArray& numero, const QByteArray& ocorrencia, const Posicoes& outros = {})
    {
        // The account with its digit, 0000678901, is split in two: the first eight digits follow
        // the agency at 22, and the last two stand at 384. Both parts have to match the issuer's.
        Posicoes detalhe{{1, "102"
                             "11222333000181"
                             "0345"
                             "00006789"},
                         {38, "SEU" + numero},
                         {63, numero},
                         {108, "5" + ocorrencia + "090425NF42"},
                         {147, "100425"
                               "0000000123456"},
                         {302, "MARIA"},
                         {384, "01"}};
        detalhe.insert(detalhe.end(), outros.begin(), outros.end());
        return detalhe;
    }

    static QByteArray Retorno400(const std::vector<Posicoes>& detalhes, const QByteArray& banco = "033")
    {
        // The bank is a parameter so that a test can send the former number 353, which is
        // accepted, or a foreign one, which is not.
        return RetornoCnab400(banco, detalhes, {});
    }

    // A segment T and its U.
    static std::vector<Posicoes> Titulo240(const QByteArray& numero, const QByteArray& ocorrencia,
                                           const QByteArray& recebido, const QByteArray& motivos = "")
    {
        // T holds the number with its digit at 41, the portfolio at 54, the due date and amount at
        // 70, the payer at 128 and the reasons at 209. U holds the amount received at 78 and two
        // dates at 138. A title needs the pair, with T first.
        return {{{14, "T " + ocorrencia},
                 {41, numero + "5NF42"},
                 {70, "10042025000000000123456"},
                 {128, "1000012345678909MARIA DA CONCEICAO"},
                 {209, motivos}},
                {{14, "U " + ocorrencia}, {78, recebido}, {138, "0904202510042025"}}};
    }

    static QByteArray Retorno240(const std::vector<Posicoes>& detalhes, const Posicoes& cabecalho = {})
    {
        // Position 17 is the type of issuer and 18 its number in 15 digits; 33 is the agency, 38
        // the account and 53 the issuer's code. The overrides follow, so that a test can restate
        // any of them.
        Posicoes completo{{17, "2011222333000181"}, {33, "0345X000067890"}, {47, "1"}, {53, "123456789"}};
        completo.insert(completo.end(), cabecalho.begin(), cabecalho.end());
        return RetornoCnab240("033", detalhes, completo);
    }
};

// The digits were worked out by hand: modulo 11, weights 2 to 9 from the right.
TEST_F(Santander, TheBarCodeCarriesTheIssuerTheNumberWithItsDigitAndTheModality)
{
    TVEVaTitulo& titulo = Titulo("42");
    EXPECT_EQ(cobranca.Banco->MontarCampoNossoNumero(titulo), "000000000042 6");
    // 6x2 = 12 leaves 1, and 11 - 1 = 10 is no single digit, hence 0. For 42 the sum is 2x2 + 4x3
    // = 16, remainder 5, digit 6.
    EXPECT_EQ(cobranca.Banco->MontarCampoNossoNumero(Titulo("6")), "000000000006 0") << "remainder 1 gives 0";
    // After the agency comes the issuer's code, not the account.
    EXPECT_EQ(cobranca.Banco->MontarCampoCodigoCedente(titulo), "0345-X/1234567");

    const BoletoLido lido(cobranca.Banco->MontarCodigoBarras(titulo));
    EXPECT_EQ(lido.banco, "033");
    // A fixed 9, the issuer's code in seven digits, the number in twelve with its digit, a zero
    // and the modality make 25.
    EXPECT_EQ(lido.campoLivre, "9"
                               "1234567"
                               "0000000000426"
                               "0"
                               "101");

    // Files name the portfolio by one digit and the slip by three, so a title read from a return
    // prints the same as one entered by hand. Three-digit values pass through.
    const struct {
        const char *carteira, *impressa;
    } carteiras[] = {{"5", "101"}, {"6", "201"}, {"4", "102"}, {"101", "101"}, {"201", "201"}};
    for (const auto& caso : carteiras) {
        titulo.SetCarteira(caso.carteira);
        EXPECT_EQ(cobranca.Banco->MontarCampoCarteira(titulo), caso.impressa) << caso.carteira;
    }
    EXPECT_EQ(titulo.Carteira(), "201") << "printing changes no title";

    // Eight digits would push the free field past 25, so the code is refused and not cut.
    cobranca.Cedente.CodigoCedente = "12345678";
    EXPECT_THAT(MensagemLancada([&] { cobranca.Banco->MontarCodigoBarras(titulo); }), Contem("12345678"));
    EXPECT_THAT(MensagemLancada([&] { Titulo("1234567890123"); }), Contem("é: 12"));
}

TEST_F(Santander, ACnab400RemittanceOfThreeTitlesHasEveryFieldInItsPlace)
{
    TresTitulos();
    // With the first instruction taken, the protest's 06 has to go into the second: 0106 at 157.
    cobranca.ListadeBoletos[1].Instrucao1 = "01";
    cobranca.LayoutRemessa = c400;
    const QByteArrayList registros = LerCnab(cobranca.GerarRemessa(8), 400);
    // Header, the first title with its three message records, the other two titles and the
    // trailer: 1 + 4 + 2 + 1 = 8.
    ASSERT_EQ(registros.size(), 8);
    ConferirPosicoes(registros[0], {{1, "01REMESSA01COBRANCA       00000003456789012345"},
                                    {47, "POSTO S\xc3O JO\xc3O LTDA           033SANTANDER      150324"},
                                    {101, QByteArray(16, '0') + QByteArray(275, ' ') + "000000001"}});
    // The number is seven digits and its digit at 63. Portfolio 101 becomes 5 at 108, the opposite
    // of what the slip does. The date at 102 is that of the interest, and 0000000000050 at 161 is
    // its 50 centavos.
    ConferirPosicoes(registros[1], {{1, "102"
                                        "11222333000181"
                                        "34567890123450000000"
                                        "42                       "
                                        "0000042"
                                        "6"
                                        "000000"
                                        " "
                                        "4"
                                        "0200"
                                        "00" +
                                            QByteArray(13, '0') +
                                            "    "
                                            "110424"
                                            "5"
                                            "01"
                                            "NF42      "
                                            "100424"
                                            "0000000123456"
                                            "033"
                                            "0345X"
                                            "01"
                                            "N"
                                            "110324"
                                            "00"
                                            "00"
                                            "0000000000050"
                                            "000000" +
                                            QByteArray(39, '0') +
                                            "01"
                                            "00012345678909"
                                            "MARIA DA CONCEI\xc7\xc3O"},
                                    {275, "RUA DAS FLORES 12" + QByteArray(23, ' ') +
                                              "CENTRO      "
                                              "13010000"
                                              "CAMPINAS       "
                                              "SP" +
                                              QByteArray(30, ' ') + " I01" + QByteArray(6, ' ') + "00 000002"}});
    // A message record repeats the transmission code and, at 383, the I01 of the title record,
    // whose 01 is the end of the account. The line of text starts at 50.
    ConferirPosicoes(registros[2],
                     {{1, "2" + QByteArray(16, ' ') + "34567890123450000000" + QByteArray(10, ' ') + "01OBRIGADO"},
                      {100, QByteArray(283, ' ') + "I01" + QByteArray(9, ' ') + "000003"}});
    ConferirPosicoes(registros[4], {{50, "AT\xc9 LOGO"}, {395, "000005"}});
    // The digit of 43 is 3x2 + 4x3 = 18, remainder 7, so 4. Position 150 is N although the title
    // is marked as accepted, and the days to the protest go at 392.
    ConferirPosicoes(registros[5], {{70, "4"},
                                    {150, "N"},
                                    {157, "0106"},
                                    {174, "050424"
                                          "0000000001000"},
                                    {392, "05"},
                                    {395, "000006"}});
    // Portfolio 102 is sent as 4, followed by 02 for the write-off. The agency at 143 is zeros,
    // and the guarantor's name is left out because the issuer is a company.
    ConferirPosicoes(registros[6], {{108, "402"}, {143, "00000XY"}, {219, "0211222333000181"}, {352, "       "}});
    // The trailer gives the count of records, 8, and the sum of the titles: 3 x 1234.56 = 3703.68.
    ConferirPosicoes(registros[7], {{1, "9000008"
                                        "0000000370368" +
                                            QByteArray(374, '0') + "000008"}});

    // Instruction 06 goes into the first instruction when that is free, and is not asked twice.
    cobranca.ListadeBoletos[1].Instrucao1 = "";
    ConferirPosicoes(LerCnab(cobranca.GerarRemessa(9), 400)[5], {{157, "0600"}});
    cobranca.ListadeBoletos[1].Instrucao2 = "06";
    ConferirPosicoes(LerCnab(cobranca.GerarRemessa(10), 400)[5], {{157, "0006"}});
    EXPECT_EQ(cobranca.ListadeBoletos[1].Instrucao1, "") << "writing changes no title";

    // A person issuer names the drawer; old dates go as zeros.
    cobranca.Cedente.TipoInscricao = pFisica;
    cobranca.Cedente.SetCNPJCPF("12345678909");
    cobranca.ListadeBoletos[2].Sacado.SacadoAvalista.NomeAvalista = "Avalista SA";
    // The year goes in two digits, where 1999 could be mistaken for a later century; such a date
    // is sent as 000000.
    cobranca.ListadeBoletos[2].DataMoraJuros = QDate(1999, 12, 31);
    ConferirPosicoes(LerCnab(cobranca.GerarRemessa(11), 400)[6],
                     {{1, "10100012345678909"}, {102, "000000"}, {352, "AVALISTA SA   "}});

    // The count is taken after the good remittances and compared at the end, so the refused ones
    // must not leave even a partial file.
    const auto conta = QDir(cobranca.DirArqRemessa).entryList(QDir::Files).size();
    cobranca.ListadeBoletos[1].DataProtesto = cobranca.ListadeBoletos[1].Vencimento.addDays(120);
    EXPECT_THAT(MensagemLancada([&] { cobranca.GerarRemessa(12); }), Contem("nf43"));
    EXPECT_THAT(MensagemLancada([&] { cobranca.GerarRemessa(12); }), Contem("dias de protesto"));
    // Without this the protest would go on refusing the file and the portfolio's message would not
    // be reached.
    cobranca.ListadeBoletos[1].DataProtesto = {};
    cobranca.ListadeBoletos[2].SetCarteira("17");
    EXPECT_THAT(MensagemLancada([&] { cobranca.GerarRemessa(12); }), Contem("\"carteira\""));
    EXPECT_EQ(QDir(cobranca.DirArqRemessa).entryList(QDir::Files).size(), conta) << "no file for a refused remittance";
}

TEST_F(Santander, ACnab240RemittanceHasFourSegmentsForEachTitle)
{
    TresTitulos();
    cobranca.ListadeBoletos[2].EspecieDoc = "98";
    cobranca.ListadeBoletos[2].Sacado.UF = "";
    // The 30 days from the due date to this one appear at 226 of segment P, inside the 2030
    // expected from 224.
    cobranca.ListadeBoletos[2].DataBaixa = cobranca.ListadeBoletos[2].Vencimento.addDays(30);
    cobranca.LayoutRemessa = c240;
    const QByteArrayList registros = LerCnab(cobranca.GerarRemessa(8), 240);
    // Two headers, segments P, Q, R and S for each of three titles, and two trailers: 2 + 12 + 2 =
    // 16. The titles therefore start at indexes 2, 6 and 10.
    ASSERT_EQ(registros.size(), 16);
    ConferirPosicoes(registros[0], {{1, "03300000        2011222333000181  3456789012345" + QByteArray(25, ' ') +
                                            "POSTO S\xc3O JO\xc3O LTDA           BANCO SANTANDER"},
                                    {133, QByteArray(10, ' ') + "115032024      000008040" + QByteArray(74, ' ')}});
    ConferirPosicoes(registros[1], {{1, "03300011R01  030 2011222333000181" + QByteArray(20, ' ') +
                                            "  3456789012345     POSTO S\xc3O JO\xc3O LTDA"},
                                    {104, QByteArray(80, ' ') + "0000000815032024" + QByteArray(41, ' ')}});
    // The account is written twice with its digit, and the number twice too: with its check digit
    // at 45 and without it at 196. The last groups hold the protest at 221 and the write-off at
    // 224.
    ConferirPosicoes(registros[2], {{1, "0330001300001P 01"
                                        "0345X"
                                        "0000678901"
                                        "0000678901"
                                        "  "
                                        "000000000042"
                                        "6"
                                        "121"
                                        "  "
                                        "42             "
                                        "10042024"
                                        "000000000123456"
                                        "00000 "
                                        "02N11032024"
                                        "111042024000000000000050"
                                        "000000000" +
                                            QByteArray(45, '0') + "000000000042" + QByteArray(13, ' ') +
                                            "000"
                                            "20"
                                            "00"
                                            "00" +
                                            QByteArray(11, ' ')}});
    // Names keep their small letters in this layout. Without a guarantor, its type and number are
    // zeros and its name is blank.
    ConferirPosicoes(registros[3], {{1, "0330001300002Q 011000012345678909Maria da Concei\xe7\xe3o"},
                                    {74, "Rua das Flores 12 " + QByteArray(22, ' ') + "Centro         13010000"},
                                    {137, "Campinas       SP0" + QByteArray(15, '0') + QByteArray(40, ' ') +
                                              QByteArray(12, '0') + QByteArray(19, ' ')}});
    // The fine is at 66, with its date and its amount in centavos. The first two message lines
    // take 40 positions each, from 100 and from 140.
    ConferirPosicoes(registros[4], {{1, "0330001300003R 010" + QByteArray(23, '0') + QByteArray(24, ' ') +
                                            "111042024000000000002469" + QByteArray(10, ' ') + "Obrigado"},
                                    {140, "Volte sempre"},
                                    {180, QByteArray(61, ' ')}});
    // The third line starts at 19. The blanks complete its 40 positions, then cover 160 more for
    // lines that were not given and 22 at the end.
    ConferirPosicoes(registros[5], {{1, "0330001300004S 012At\xe9 logo" + QByteArray(32 + 160 + 22, ' ')}});
    // The discount date follows a 2 at 142, and at 221 a 1 comes before the five days to the
    // protest.
    ConferirPosicoes(registros[6], {{1, "0330001300005P 01"}, {57, "4"}, {142, "205042024"}, {221, "105"}});
    ConferirPosicoes(registros[7], {{170, QByteArray(40, ' ')}});
    ConferirPosicoes(registros[10], {{1, "0330001300009P 02"}, {107, "98"}, {224, "2030"}});
    // The payer's state was emptied, so 152 holds two blanks and the guarantor still begins at
    // 154.
    ConferirPosicoes(registros[11],
                     {{18, "2011222333000181"}, {152, "  2011222333000181Avalista SA"}}); // the guarantor's digits only
    // Segment S is written even for a title without a message, which keeps four records to a
    // title.
    ConferirPosicoes(registros[13], {{1, "0330001300012S"}, {19, QByteArray(200, ' ')}});
    // The batch counts its own header and trailer, 12 + 2 = 14; the file's trailer counts
    // everything, 16.
    ConferirPosicoes(registros[14], {{1, "03300015         000014" + QByteArray(217, ' ')}});
    ConferirPosicoes(registros[15], {{1, "03399999         000001000016" + QByteArray(211, ' ')}});

    const auto conta = QDir(cobranca.DirArqRemessa).entryList(QDir::Files).size();
    // Each case spoils one thing in a title that is otherwise good, so the message can only come
    // from that change.
    const struct {
        void (*mudar)(TVEVaTitulo& titulo);
        const char* mensagem;
    } recusas[] = {
        {[](TVEVaTitulo& titulo) { titulo.EspecieDoc = "XY"; }, "Espécie de documento informada incorretamente!"},
        {[](TVEVaTitulo& titulo) { titulo.Instrucao1 = "5"; }, "Código de protesto informado incorretamente!"},
        {[](TVEVaTitulo& titulo) { titulo.Instrucao2 = "4"; }, "Código de Baixa/Devolução informado incorretamente!"},
        {[](TVEVaTitulo& titulo) { titulo.CaracTitulo = tcVendor; }, "característica do título"},
        {[](TVEVaTitulo& titulo) { titulo.DataProtesto = titulo.Vencimento.addDays(100); }, "dias para protesto"},
    };
    for (const auto& recusa : recusas) {
        TVEVaTitulo& protesto = cobranca.ListadeBoletos[1];
        // The copy puts the title back after each case; without it an earlier mistake would go on
        // refusing the later remittances.
        const TVEVaTitulo antes = protesto;
        recusa.mudar(protesto);
        EXPECT_THAT(MensagemLancada([&] { cobranca.GerarRemessa(9); }), Contem(recusa.mensagem));
        protesto = antes;
    }
    EXPECT_EQ(QDir(cobranca.DirArqRemessa).entryList(QDir::Files).size(), conta) << "no file for a refused remittance";
}

TEST_F(Santander, ACnab400ReturnReadsTheNumberWithItsDigitAndTheReasons)
{
    // The first record has interest and fine at 202 and 267, 1.00 and 0.20, which add up to 1.20.
    // In the second, the reasons are groups of three from 137; the 02 before them is not one. The
    // third has an unknown occurrence and a credit date of zeros, which is read as no date.
    cobranca.LerRetorno(Retorno400(
        {Detalhe400(
             "00000426", "06",
             {{174, "07"}, {202, "0000000000100"}, {254, "0000000123456"}, {267, "0000000000020"}, {294, "A 110425"}}),
         Detalhe400("00000434", "03", {{135, "02001   023"}}), Detalhe400("00000442", "77", {{296, "000000"}})}));
    ASSERT_EQ(cobranca.ListadeBoletos.size(), 3);
    const TVEVaTitulo& pago = cobranca.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.OcorrenciaOriginal.Descricao(), "06-Liquidação");
    EXPECT_EQ(pago.Sequencia(), 42) << "the digit does not count";
    // Text fields keep their padding: this one is 25 wide and the payer's name 36, so the blanks
    // belong to the expected values.
    EXPECT_EQ(pago.SeuNumero, "SEU00000426" + QString(14, ' '));
    EXPECT_EQ(pago.NumeroDocumento, "NF42      ");
    EXPECT_EQ(pago.EspecieDoc, "LS");
    EXPECT_EQ(pago.Aceite, atSim);
    EXPECT_EQ(pago.ValorMoraJuros, Currency::DeCentavos(120)) << "interest and fine together";
    EXPECT_EQ(pago.ValorRecebido, Currency::DeCentavos(123456));
    EXPECT_EQ(pago.DataOcorrencia, QDate(2025, 4, 9));
    EXPECT_EQ(pago.DataCredito, QDate(2025, 4, 11));
    EXPECT_EQ(pago.Sacado.NomeSacado, "MARIA" + QString(31, ' '));

    const TVEVaTitulo& recusado = cobranca.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Descricao(), "03-Entrada Tít.Rejeitada");
    EXPECT_EQ(recusado.MotivoRejeicaoComando, QStringList({"001", "023"})) << "three blanks are no reason";
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              QStringList({"001-NOSSO NUMERO NAO NUMERICO", "023 - Outros Motivos"}));
    EXPECT_EQ(recusado.EspecieDoc, "DM");
    const TVEVaTitulo& desconhecido = cobranca.ListadeBoletos[2];
    EXPECT_EQ(desconhecido.OcorrenciaOriginal.Tipo, toRetornoOutrasOcorrencias);
    EXPECT_FALSE(desconhecido.DataCredito.isValid());
    EXPECT_EQ(cobranca.DataArquivo, QDate(2024, 4, 12));

    // The size is 1 and not 4 because a read replaces the titles of the one before.
    cobranca.LerRetorno(Retorno400({Detalhe400("00000426", "06")}, "353"));
    EXPECT_EQ(cobranca.ListadeBoletos.size(), 1u) << "the bank's former number";

    const RetornoRecusado recusas[] = {
        {Retorno400({Detalhe400("00000426", "06")}, "237"), "não é um arquivo de retorno do Santander"},
        {Retorno400({Detalhe400("00000426", "06", {{4, "11222333000262"}})}), "CNPJ\\CPF do arquivo inválido"},
        {Retorno400({Detalhe400("00000426", "06", {{18, "0346"}})}), "Agencia\\Conta do arquivo inválido"},
        {Retorno400({Detalhe400("00000426", "06", {{384, "9"}})}), "Agencia\\Conta do arquivo inválido"},
        {Retorno400({Detalhe400("00000426", "06", {{254, "00000001234x6"}})}), "254"},
    };
    ConferirRetornosRecusados(cobranca, recusas);

    // An issuer copied from a person's file keeps the CPF's own eleven digits.
    cobranca.LeCedenteRetorno = true;
    // Without LeCedenteRetorno the differing number would refuse the file. Type 01 at 2 marks a
    // person, so the three zeros that fill the CPF to 14 digits are dropped.
    cobranca.LerRetorno(Retorno400({Detalhe400("00000426", "06", {{2, "0100012345678909"}})}));
    EXPECT_EQ(cobranca.Cedente.TipoInscricao, pFisica);
    EXPECT_EQ(SomenteNumeros(cobranca.Cedente.CNPJCPF()), "12345678909");
    // The two parts join as 0000678901; the final 1 is the digit, which leaves 67890 with zeros in
    // front.
    EXPECT_EQ(cobranca.Cedente.Conta(), "00000067890");
}

TEST_F(Santander, ACnab240ReturnSettlesByTheNumberAndLeavesUnknownCodesAsTheyWere)
{
    // The U segment before any T is passed over.
    std::vector<Posicoes> detalhes = Segmentos({{{14, "U 06"}, {78, "000000000999999"}}},
                                               {Titulo240("0000000000426", "06", "000000000124000"),
                                                Titulo240("0000000000434", "03", "000000000000000", "0100220000"),
                                                Titulo240("0000000000442", "77", "000000000000000")});
    cobranca.LerRetorno(Retorno240(detalhes));
    ASSERT_EQ(cobranca.ListadeBoletos.size(), 3);
    const TVEVaTitulo& pago = cobranca.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    // The number keeps all 13 digits of the file, while Sequencia leaves out the last one, the
    // check digit.
    EXPECT_EQ(pago.NossoNumero(), "0000000000426");
    EXPECT_EQ(pago.Sequencia(), 42);
    EXPECT_EQ(pago.Carteira(), "005");
    EXPECT_EQ(pago.NumeroDocumento, "NF42           ");
    EXPECT_EQ(pago.ValorRecebido, Currency(1240));
    // The title was for 1234.56 and 1240.00 was paid, so its value goes up. The refused title
    // below received nothing and keeps its own.
    EXPECT_EQ(pago.ValorDocumento, Currency(1240)) << "raised to what was paid";
    EXPECT_EQ(pago.Vencimento, QDate(2025, 4, 10));
    EXPECT_EQ(pago.DataDeQuitacao(), QDate(2025, 4, 9));
    EXPECT_EQ(pago.Sacado.Pessoa, pFisica);
    EXPECT_EQ(pago.Sacado.NomeSacado, "MARIA DA CONCEICAO");

    const TVEVaTitulo& recusado = cobranca.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    EXPECT_EQ(recusado.ValorDocumento, Currency::DeCentavos(123456)) << "a smaller payment leaves it";
    // Reasons come in pairs here: 0100220000 is 01, 00, 22, 00, 00, and the 00 pairs are skipped.
    // The descriptions fill the codes to three digits.
    EXPECT_EQ(recusado.MotivoRejeicaoComando, QStringList({"01", "22"}));
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              QStringList({"001-NOSSO NUMERO NAO NUMERICO", "022-CODIGO OCORRENCIA INVALIDO"}));
    // Code 77 leaves the type a new title starts with, whereas the CNAB 400 return turns it into
    // toRetornoOutrasOcorrencias.
    EXPECT_EQ(cobranca.ListadeBoletos[2].OcorrenciaOriginal.Tipo, toRemessaRegistrar);
    EXPECT_EQ(cobranca.NumeroArquivo, 31);
    EXPECT_EQ(cobranca.DataArquivo, QDate(2024, 4, 12));
    cobranca.LerRetorno(Retorno240(SemTipoDeRegistro(detalhes)));
    EXPECT_EQ(cobranca.ListadeBoletos.size(), 3) << "a segment is named at 14 alone";

    // Numbers in the file have 13 digits with the check digit, so reading needs a wider limit than
    // the 12 allowed to a new title. It has to be put back afterwards.
    EXPECT_THAT(MensagemLancada([&] { Titulo("1234567890123"); }), Contem("é: 12")) << "the limit is ours again";

    // The account and agency are compared in the file header here, not in the title records as in
    // CNAB 400.
    const RetornoRecusado recusas[] = {
        {RetornoCnab240("341", detalhes, {}), "não é um arquivo de retorno do banco\r\nSantander"},
        {Retorno240(detalhes, {{18, "011222333000262"}}), "CNPJ\\CPF do arquivo inválido"},
        {Retorno240(detalhes, {{33, "0346"}}), "Agencia\\Conta do arquivo inválido"},
        {Retorno240(detalhes, {{38, "000067891"}}), "Agencia\\Conta do arquivo inválido"},
    };
    ConferirRetornosRecusados(cobranca, recusas);

    cobranca.LeCedenteRetorno = true;
    // A 1 at 17 marks a person, followed by the CPF filled to 15 digits; the issuer's code comes
    // from 53.
    cobranca.LerRetorno(Retorno240(detalhes, {{17, "1000012345678909"}}));
    EXPECT_EQ(cobranca.Cedente.TipoInscricao, pFisica);
    EXPECT_EQ(SomenteNumeros(cobranca.Cedente.CNPJCPF()), "12345678909");
    EXPECT_EQ(cobranca.Cedente.CodigoCedente, "123456789");
}

TEST_F(Santander, EachLayoutReadsItsOwnCodesBeforeTheSharedOnes)
{
    // Each case gives the layout, the code read, the type expected, then the code and text that
    // type gives back. The two codes may differ: 77 is unknown, becomes toRetornoOutrasOcorrencias
    // and comes back as 02. Code 25 is a protest in CNAB 240 but an instruction to protest in CNAB
    // 400.
    const OcorrenciaEsperada casos[] = {
        {c240, 25, toRetornoProtestado, "25", "25-Protestado e Baixado"},
        {c400, 15, toRetornoProtestado, "15", "15-Confirmação de Protesto"},
        {c400, 25, toRetornoRecebimentoInstrucaoProtestar, "25", "25-Protestar Título"},
        {c240, 19, toRetornoRecebimentoInstrucaoProtestar, "19", "19-Recebimento da Instrução Protesto"},
        {c240, 35, toRetornoTituloDDAReconhecidoPagador, "35", "35-Título DDA Reconhecido Pelo Sacado"},
        {c400, 52, toRetornoTituloDDANaoReconhecidoPagador, "52", "52-Título DDA Não Reconhecido Pelo Sacado"},
        {c400, 17, toRetornoLiquidadoEmCartorio, "17", "17-Liquidado em Cartório"},
        {c240, 6, toRetornoLiquidado, "06", "06-Liquidação"},
        {c240, 77, toRetornoOutrasOcorrencias, "02", "02-Entrada Tít.Confirmada"},
    };
    ConferirOcorrencias(cobranca, casos);
    // The layout decides which codes are known, so it is set here and not left as the cases above
    // had it.
    cobranca.LayoutRemessa = c240;
    EXPECT_EQ(cobranca.Banco->CodOcorrenciaToTipo(51), toRetornoOutrasOcorrencias) << "51 is CNAB 400's";

    // Reasons are named for a payment as well as for a refusal. Codes are filled to three digits,
    // and one without a text, 0 included, gets the general description.
    const MotivoEsperado motivos[] = {
        {toRetornoRegistroRecusado, 43, "043-NAO BAIXAR,  COMPL. INFORMADO INVALIDO"},
        {toRetornoLiquidado, 261, "261-VL.OUTROS INV.P.COD.MORA = 1(D3P)"},
        {toRetornoRegistroRecusado, 23, "023 - Outros Motivos"},
        {toRetornoRegistroRecusado, 0, "000 - Outros Motivos"},
    };
    ConferirMotivos(cobranca.Banco, motivos);
}

} // namespace
} // namespace velvora::boleto
