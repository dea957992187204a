/*
 * Checks the billing of bank 756 in both directions and in both layouts, plus its bar code and
 * code tables. The fixture builds titles for remittances, and static helpers build return segments
 * as lists of position and text that later become fixed-width records. Tests then read the results
 * from the shared cobranca, whose title list each return replaces. Many expected values can be
 * traced back to the three titles set up in the fixture.
 */
#include "base/texto.h"
#include "boleto/bancos/bancoob.h"
#include "support/boleto/retornos.h"

#include <QDir>

namespace velvora::boleto {
namespace {

using namespace test;

// Adds the issuer code and modality to the common billing fixture, with builders for titles and
// for both kinds of return.
class Bancoob : public TesteDeCobranca {
protected:
    Bancoob() : TesteDeCobranca([](TVEVaBanco& banco) { banco.SetTipoCobranca(cobBancoob); })
    {
        cobranca.Cedente.CodigoCedente = "12345";
        cobranca.Cedente.Modalidade = "01";
    }

    // Every title starts in wallet 1, one of the two that the bar code accepts.
    TVEVaTitulo& Titulo(const QString& numero) { return NovoTitulo(numero, "1"); }

    // The three titles of a remittance: a fine with interest, a protest, and a write-off of a company's title.
    void TresTitulos()
    {
        // The only title with a fine, daily interest and messages; it fills the fields that the
        // other two must leave at zero or blank.
        TVEVaTitulo& multa = Titulo("42");
        multa.PercentualMulta = 2;
        multa.ValorMoraJuros = Currency::DeCentavos(50);
        multa.Mensagem = {"Obrigado", "Volte sempre"};
        multa.SeuNumero = "42";
        TVEVaTitulo& protesto = Titulo("43");
        // Protest five days after the due date, written as 05 at 392 in the 400 layout and as 105
        // at 221 in the 240 one.
        protesto.DataProtesto = protesto.Vencimento.addDays(5);
        protesto.Aceite = atSim;
        protesto.DataDesconto = QDate(2024, 4, 5);
        protesto.ValorDesconto = 10;
        TVEVaTitulo& baixa = Titulo("44");
        baixa.OcorrenciaOriginal.Tipo = toRemessaBaixar;
        baixa.Sacado.Pessoa = pJuridica;
        baixa.Sacado.CNPJCPF = "11.222.333/0001-81";
        // Not a known kind of document: the 400 layout copies it at 148, while the 240 layout
        // leaves 107 blank.
        baixa.EspecieDoc = "XY";
    }

    // A segment T and its U, of this issuer's account.
    static std::vector<Posicoes> Titulo240(const QByteArray& numero, const QByteArray& ocorrencia,
                                           const QByteArray& recebido, const QByteArray& motivos = "")
    {
        // The due date at 74 has blanks where the century would be, so the year must come from its
        // last two digits. The amount received is at 93 of segment U, followed at 138 by the day
        // of the occurrence and the day of credit.
        return {{{14, "T " + ocorrencia}, {40, numero}, {58, "1"}, {59, "NF42"}, {74, "1004  24"}, {214, motivos}},
                {{14, "U " + ocorrencia}, {93, recebido}, {138, "0904202510042025"}}};
    }

    static QByteArray Retorno240(const std::vector<Posicoes>& detalhes, const Posicoes& cabecalho = {})
    {
        // The caller's positions are appended after these defaults so that they win where both
        // name the same column; the refusal tests rely on that to change the agency or the
        // account.
        Posicoes completo{{53, "00345"}, {63, "00067890"}, {71, "1"}};
        completo.insert(completo.end(), cabecalho.begin(), cabecalho.end());
        QByteArray arquivo = RetornoCnab240("756", detalhes, completo);
        // The batch header carries the issuer's number.
        arquivo.replace(240 + 2 + 18, 15, "011222333000181");
        return arquivo;
    }

    // Takes the number as three digits, which with the four zeros fill the seven columns at 63;
    // another length would shift the digits. Extra positions come last.
    static Posicoes Detalhe400(const QByteArray& numero, const QByteArray& ocorrencia, const Posicoes& outros = {})
    {
        Posicoes detalhe{{1, "1"},
                         {38, "SEU" + numero},
                         {63, "0000" + numero},
                         {86, "1"},
                         {109, ocorrencia + "090425NF" + numero},
                         {147, "100425"},
                         {153, "0000000123456"}};
        detalhe.insert(detalhe.end(), outros.begin(), outros.end());
        return detalhe;
    }
};

// The digits were worked out by hand: weights 3, 1, 9 and 7 over the agency, the issuer code and the number.
TEST_F(Bancoob, TheBarCodeCarriesTheNumberWithItsDigitAndTheParcel)
{
    // Agency 0345, issuer 0000012345 and number 0000042 give 74 + 57 + 34 = 165, a multiple of 11,
    // so the digit is 0. Number 43 adds another 3, the weight of the last place, and 11 - 3 = 8.
    TVEVaTitulo& titulo = Titulo("42");
    EXPECT_EQ(cobranca.Banco->MontarCampoNossoNumero(titulo), "0000042-0") << "remainder 0 gives 0";
    EXPECT_EQ(cobranca.Banco->MontarCampoNossoNumero(Titulo("43")), "0000043-8");
    EXPECT_EQ(cobranca.Banco->MontarCampoCodigoCedente(titulo), "0345/12345");

    const BoletoLido lido(cobranca.Banco->MontarCodigoBarras(titulo));
    EXPECT_EQ(lido.banco, "756");
    // Wallet, agency, modality, issuer code, number with its digit and parcel: 1 + 4 + 2 + 7 + 8 +
    // 3 = 25 digits.
    EXPECT_EQ(lido.campoLivre, "1"
                               "0345"
                               "01"
                               "0012345"
                               "00000420"
                               "001");
    // A title with no parcels set counts as parcel 1, hence the 001 above; here the second of
    // three gives 002.
    titulo.SetTotalParcelas(3);
    titulo.SetParcela(2);
    EXPECT_EQ(BoletoLido(cobranca.Banco->MontarCodigoBarras(titulo)).campoLivre.right(3), "002");

    // The title itself accepts wallet 2; the refusal comes only when the bar code is built.
    titulo.SetCarteira("2");
    EXPECT_EQ(MensagemLancada([&] { cobranca.Banco->MontarCodigoBarras(titulo); }),
              "Carteira Inválida.\r\nUtilize \"1\" ou \"3\".");
}

TEST_F(Bancoob, ACnab400RemittanceOfThreeTitlesHasEveryFieldInItsPlace)
{
    TresTitulos();
    cobranca.LayoutRemessa = c400;
    const QByteArrayList registros = LerCnab(cobranca.GerarRemessa(8), 400);
    // A header, one record for each title and a trailer. Each record ends with its own sequence
    // number at 395.
    ASSERT_EQ(registros.size(), 5);
    // The literal is split after \xc7 because the A that follows is a hexadecimal digit and would
    // be taken into the escape. Accented letters are single bytes, so each fills one column.
    ConferirPosicoes(registros[0], {{1, "01REMESSA01COBRAN\xc7"
                                        "A       0345X000012345      "},
                                    {47, "           POSTO S\xc3O JO\xc3O LTDA"},
                                    {77, "756BANCOOBCED     150324"
                                         "0000008"},
                                    {108, QByteArray(287, ' ')},
                                    {395, "000001"}});
    // Texts are in capitals in this layout, whatever the title holds. The number has eleven digits
    // plus its check digit, the value is in centavos, and the fine of 2 is written 020000, with
    // four decimals.
    ConferirPosicoes(registros[1], {{1, "102"
                                        "11222333000181"
                                        "0345X"
                                        "000678901"
                                        "000000"
                                        "42                       "
                                        "000000000420"
                                        "01"
                                        "00"
                                        "       "
                                        "0000000000000000"
                                        "    "
                                        "2"
                                        "01"
                                        "01"
                                        "NF42      "
                                        "100424"
                                        "0000000123456"
                                        "756"
                                        "0345X"
                                        "01"
                                        "0"
                                        "110324"
                                        "0000"
                                        "150000"
                                        "020000"
                                        "2"
                                        "000000"
                                        "0000000000000"
                                        "9"},
                                    {194, QByteArray(25, '0')},
                                    {219, "0100012345678909MARIA DA CONCEI\xc7\xc3O"},
                                    {275, "RUA DAS FLORES 12"},
                                    {312, "CENTRO         13010000CAMPINAS       SPOBRIGADOVOLTE SEMPRE"},
                                    {392, "00 000002"}});
    // Number 43 carries its digit 8. The acceptance, the discount of 10.00 with its last day and
    // the five days of protest all come from the second title.
    ConferirPosicoes(registros[2],
                     {{63, "000000000438"}, {150, "1"}, {174, "050424"}, {180, "0000000001000"}, {392, "05"}});
    // The write-off changes the command at 109 to 02, and the payer's type before the document
    // becomes 02 for a company.
    ConferirPosicoes(registros[3], {{109, "02"}, {148, "XY"}, {219, "0211222333000181"}});
    ConferirPosicoes(registros[4], {{1, "9" + QByteArray(393, ' ') + "000005"}});

    // The days of protest have two columns at 392, so 120 of them must stop the remittance.
    cobranca.ListadeBoletos[1].DataProtesto = cobranca.ListadeBoletos[1].Vencimento.addDays(120);
    EXPECT_THAT(MensagemLancada([&] { cobranca.GerarRemessa(9); }), Contem("dias de protesto"));
    // Cleared so that the next failure can come only from the missing wallet.
    cobranca.ListadeBoletos[1].DataProtesto = {};
    cobranca.ListadeBoletos[2].SetCarteira("");
    // An empty wallet gets the message without the hint naming the accepted ones.
    EXPECT_EQ(MensagemLancada([&] { cobranca.GerarRemessa(9); }), "Carteira Inválida.\r\n");
    // Both refused remittances must leave no file behind, not even a partial one.
    EXPECT_EQ(QDir(cobranca.DirArqRemessa).entryList(QDir::Files).size(), 1) << "only the first remittance";
}

TEST_F(Bancoob, ACnab240RemittanceNumbersItsSegmentsAcrossTheTitles)
{
    TresTitulos();
    cobranca.LayoutRemessa = c240;
    const QByteArrayList registros = LerCnab(cobranca.GerarRemessa(8), 240);
    // Two headers, four segments (P, Q, R and S) for each of three titles and two trailers. The
    // titles therefore start at records 2, 6 and 10, while the segment number runs on from 1 to 12
    // without restarting.
    ASSERT_EQ(registros.size(), 16);
    // Unlike the 400 layout, names keep their capitals and small letters.
    ConferirPosicoes(registros[0], {{1, "75600000         211222333000181"},
                                    {33, QByteArray(20, ' ') + "00345X0000000678901 Posto S\xe3o Jo\xe3o Ltda"},
                                    {103, "SICOOB"},
                                    {143, "115032024"},
                                    {158, "00000108100000"}});
    ConferirPosicoes(registros[1], {{1, "75600011R01  040 2011222333000181"},
                                    {54, "00345X0000000678901 Posto"},
                                    {184, "0000000815032024"
                                          "00000000"}});
    // The document number stays in small letters, the due date has a four-digit year, and the
    // daily interest of 50 centavos is an amount in 15 columns.
    ConferirPosicoes(registros[2], {{1, "7560001300001P 010"
                                        "0345X0000000678901 "
                                        "0000000420"
                                        "01014     "
                                        "10 22"
                                        "nf42           "
                                        "10042024"
                                        "000000000123456"
                                        "00000 "
                                        "02N11032024"
                                        "1"
                                        "00000000"
                                        "000000000000050"
                                        "0"},
                                    {196, "42                       1000   090000000000 "}});
    ConferirPosicoes(registros[3], {{1, "7560001300002Q 011000012345678909Maria da Concei\xe7\xe3o"},
                                    {74, "Rua das Flores 12"},
                                    {129, "13010000Campinas       SP0"}});
    // The fine at 66 is a code, eight columns of date and 15 of value: 2, zeros, and 200 for 2.00.
    // The messages follow in their own columns.
    ConferirPosicoes(registros[4], {{1, "7560001300003R 010"},
                                    {19, QByteArray(47, '0') + "200000000000000000000200"},
                                    {100, "Obrigado"},
                                    {140, "Volte sempre"},
                                    {200, QByteArray(16, '0') + " " + QByteArray(12, '0') + "  0"}});
    ConferirPosicoes(registros[5], {{1, "7560001300004S 013" + QByteArray(222, ' ')}});
    // Position 118 is 1 for a title with daily interest and 3 for this one, which has none.
    ConferirPosicoes(registros[6],
                     {{1, "7560001300005P 01"}, {118, "3"}, {143, "05042024000000000001000"}, {221, "105"}});
    // Without a fine the code, the date and the value are all zeros.
    ConferirPosicoes(registros[8], {{66, "000000000000000000000000"}});
    // The command is 02 for the write-off, and the unknown kind of document is blank.
    ConferirPosicoes(registros[10], {{1, "7560001300009P 02"}, {107, "  "}});
    ConferirPosicoes(registros[11], {{18, "2011222333000181"}});
    ConferirPosicoes(registros[13], {{1, "7560001300012S"}});
    // The batch counts its own header and trailer, so 12 segments make 14 records, with 3 titles.
    // The file trailer adds the two file records: 16, in one batch.
    ConferirPosicoes(registros[14], {{1, "75600015         000014000003"}, {30, QByteArray(86, '0')}});
    ConferirPosicoes(registros[15], {{1, "75699999         000001000016000000"}});

    // A fine without a date of its own starts on no day.
    cobranca.ListadeBoletos[0].DataMoraJuros = {};
    ConferirPosicoes(LerCnab(cobranca.GerarRemessa(9), 240)[4], {{66, "200000000"}});
    cobranca.ListadeBoletos[0].DataMoraJuros = QDate(2024, 4, 11);
    cobranca.Cedente.ResponEmissao = tbBancoEmite;
    // When the bank issues the slips, the 20 columns of the number at 38 stay blank. The interest
    // date set just above shows at 119.
    ConferirPosicoes(LerCnab(cobranca.GerarRemessa(10), 240)[2],
                     {{38, QByteArray(20, ' ') + "10 1"}, {119, "11042024"}});
    // The limit on days of protest holds in this layout too, and the message names the days asked
    // for.
    cobranca.ListadeBoletos[1].DataProtesto = cobranca.ListadeBoletos[1].Vencimento.addDays(120);
    EXPECT_THAT(MensagemLancada([&] { cobranca.GerarRemessa(11); }), Contem("120"));
}

TEST_F(Bancoob, ACnab400ReturnSettlesByTheNumberAndItsCreditDay)
{
    // Only the first title has a credit day and an amount received; the second is a refusal and
    // the third has an occurrence, 77, that is in no table.
    cobranca.LerRetorno(RetornoCnab400("756",
                                       {Detalhe400("042", "06", {{176, "110425"}, {254, "0000000123456"}}),
                                        Detalhe400("043", "03"), Detalhe400("044", "77")},
                                       {{101, "0000031"}}));
    ASSERT_EQ(cobranca.ListadeBoletos.size(), 3);
    const TVEVaTitulo& pago = cobranca.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.OcorrenciaOriginal.Descricao(), "06-LIQUIDAÇÃO NORMAL");
    EXPECT_EQ(pago.Sequencia(), 42);
    EXPECT_EQ(pago.Carteira(), "1");
    // Texts keep the padding of their columns, 25 for the company's own number and 10 for the
    // document, so a comparison has to allow for the blanks.
    EXPECT_EQ(pago.SeuNumero, "SEU042" + QString(19, ' '));
    EXPECT_EQ(pago.NumeroDocumento, "NF042     ");
    EXPECT_EQ(pago.ValorRecebido, Currency::DeCentavos(123456));
    EXPECT_EQ(pago.Vencimento, QDate(2025, 4, 10));
    EXPECT_EQ(pago.DataOcorrencia, QDate(2025, 4, 9));
    EXPECT_EQ(pago.DataCredito, QDate(2025, 4, 11));
    EXPECT_EQ(cobranca.NumeroArquivo, 31);
    EXPECT_EQ(cobranca.ListadeBoletos[1].OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    // An unknown occurrence still yields a title, marked as another occurrence, so nothing in the
    // file is silently dropped.
    EXPECT_EQ(cobranca.ListadeBoletos[2].OcorrenciaOriginal.Tipo, toRetornoOutrasOcorrencias);
    // Blank columns give an invalid date, not a default one.
    EXPECT_FALSE(cobranca.ListadeBoletos[1].DataCredito.isValid());

    EXPECT_THAT(MensagemLancada([&] {
                    // A letter inside the amount must raise an error that names the position.
                    cobranca.LerRetorno(RetornoCnab400("756", {Detalhe400("042", "06", {{254, "00000001234x6"}})}, {}));
                }),
                Contem("254"));
    // The three titles read before are gone and the faulty one is not kept.
    EXPECT_TRUE(cobranca.ListadeBoletos.empty());
    QByteArray outro = RetornoCnab400("756", {Detalhe400("042", "06")}, {});
    // Turns the header into that of a remittance, which must not be read as a return.
    outro.replace(0, 9, "02REMESSA");
    EXPECT_THAT(MensagemLancada([&] { cobranca.LerRetorno(outro); }), Contem("CNAB400"));
}

TEST_F(Bancoob, ACnab240ReturnReadsTheReasonsOfSegmentsTAndW)
{
    // The U segment before any T is passed over.
    std::vector<Posicoes> detalhes =
        Segmentos({{{14, "U 06"}, {93, "000000000999999"}}}, {Titulo240("0000042", "06", "000000000123456", "01"),
                                                              Titulo240("0000043", "03", "000000000000000", "0048"),
                                                              Titulo240("0000044", "77", "000000000000000")});
    // Segment W adds its reasons, from 29, to the title read last, so it must come after the T and
    // U of number 44.
    detalhes.push_back({{14, "W 09"}, {29, "10"}});
    cobranca.LerRetorno(Retorno240(detalhes, {{200, ""}}));
    ASSERT_EQ(cobranca.ListadeBoletos.size(), 3);
    const TVEVaTitulo& pago = cobranca.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.Sequencia(), 42);
    EXPECT_EQ(pago.Carteira(), "1") << "from 58, not from the number";
    EXPECT_EQ(pago.ValorRecebido, Currency::DeCentavos(123456));
    EXPECT_EQ(pago.Vencimento, QDate(2024, 4, 10));
    EXPECT_EQ(pago.DataDeQuitacao(), QDate(2025, 4, 9));
    EXPECT_EQ(pago.DataCredito, QDate(2025, 4, 10));
    // On a settlement the first reason is also kept as the settlement code, and its text tells how
    // the title was paid.
    EXPECT_EQ(pago.CodigoLiquidacao, "01");
    EXPECT_EQ(pago.DescricaoMotivoRejeicaoComando, QStringList{"POR SALDO"});

    const TVEVaTitulo& recusado = cobranca.ListadeBoletos[1];
    EXPECT_EQ(recusado.MotivoRejeicaoComando, QStringList{"48"});
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando, QStringList{"48 - Outros Motivos"});
    const TVEVaTitulo& desconhecido = cobranca.ListadeBoletos[2];
    EXPECT_EQ(desconhecido.OcorrenciaOriginal.Tipo, toRetornoOutrasOcorrencias);
    EXPECT_EQ(desconhecido.MotivoRejeicaoComando, QStringList{"10"});
    EXPECT_EQ(desconhecido.DescricaoMotivoRejeicaoComando, QStringList{""}) << "a write-off's reasons are not of 09";
    EXPECT_EQ(cobranca.NumeroArquivo, 31);
    cobranca.LerRetorno(Retorno240(SemTipoDeRegistro(detalhes), {{200, ""}}));
    ASSERT_EQ(cobranca.ListadeBoletos.size(), 3) << "a segment is named at 14 alone";
    EXPECT_EQ(cobranca.ListadeBoletos[2].MotivoRejeicaoComando, QStringList{"10"});
}

TEST_F(Bancoob, ACnab240ReturnOfAnotherBankOrIssuerIsRefused)
{
    const std::vector<Posicoes> titulo = Titulo240("0000042", "06", "000000000123456");
    const struct {
        Posicoes cabecalho;
        const char* mensagem;
    } casos[] = {
        {{{53, "00346"}}, "Agencia do arquivo 00346 inválida, config 0345"},
        {{{63, "00067891"}}, "Conta do arquivo 000678911 inválida, config 000678901"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(MensagemLancada([&] { cobranca.LerRetorno(Retorno240(titulo, caso.cabecalho)); }),
                  QString(caso.mensagem));
    QByteArray outroCnpj = Retorno240(titulo);
    // Same offset as in the helper: the document is checked in the batch header, not the file
    // header.
    outroCnpj.replace(240 + 2 + 18, 15, "011222333000262");
    EXPECT_EQ(MensagemLancada([&] { cobranca.LerRetorno(outroCnpj); }), "CNPJ\\CPF do arquivo inválido");
    // The bank number is checked as well, before any title is taken from the file.
    EXPECT_THAT(MensagemLancada([&] { cobranca.LerRetorno(RetornoCnab240("748", titulo, {})); }),
                Contem("não é um arquivo de retorno do SICOOB"));
    std::vector<Posicoes> letra = titulo;
    // Reasons in segment W must be digits; X1 stops the reading and the message quotes it.
    letra.push_back({{14, "W 06"}, {29, "X1"}});
    EXPECT_THAT(MensagemLancada([&] { cobranca.LerRetorno(Retorno240(letra)); }), Contem("X1"));
    // None of the refused files leaves a title behind, even when the fault comes after a good one.
    EXPECT_TRUE(cobranca.ListadeBoletos.empty());

    // With this flag the issuer is filled in from the file: the name comes from the 30 columns at
    // 73 without its padding, and the issuer code becomes the account with its digit in place of
    // 12345.
    cobranca.LeCedenteRetorno = true;
    cobranca.LerRetorno(Retorno240(titulo, {{73, QByteArray("OUTRO POSTO").leftJustified(30)}}));
    EXPECT_EQ(cobranca.Cedente.Nome, "OUTRO POSTO");
    EXPECT_EQ(cobranca.Cedente.CodigoCedente, "000678901");
    EXPECT_EQ(cobranca.ListadeBoletos.size(), 1u);
}

TEST_F(Bancoob, CodesAreReadOneWayAndWrittenAnother)
{
    const struct {
        int codigo;
        TVEVaTipoOcorrencia tipo;
        const char* devolvido;
    } casos[] = {
        {9, toRetornoBaixaSimples, "09"},
        {98, toRetornoProtestado, "02"},
        {99, toRetornoRegistroRecusado, "03"},
        {21, toRetornoRecebimentoInstrucaoProtestar, "19"},
        {52, toRetornoTarifaMensalBaixasCarteira, "02"},
        {77, toRetornoOutrasOcorrencias, "02"},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(cobranca.Banco->CodOcorrenciaToTipo(caso.codigo), caso.tipo) << caso.codigo;
        EXPECT_EQ(cobranca.Banco->TipoOCorrenciaToCod(caso.tipo), QString(caso.devolvido)) << caso.codigo;
    }
    // When writing, 98 belongs to the advance costs, although reading 98 gives the protested kind
    // tested above.
    EXPECT_EQ(cobranca.Banco->TipoOcorrenciaToDescricao(toRetornoDebitoCustasAntecipadas),
              QString("98-DESPESAS DE CUSTAS ANTECIPADAS"));
    EXPECT_EQ(cobranca.Banco->TipoOcorrenciaToDescricao(toRetornoProtestado), QString("02-CONFIRMAÇÃO ENTRADA TÍTULO"));

    // A reason that is not listed gets its two digits and a general text, and 0 gets that text
    // alone. A kind with no reasons at all, like the simple write-off, gives an empty text.
    const MotivoEsperado motivos[] = {
        {toRetornoBaixado, 14, "PROTESTADO"},
        {toRetornoBaixado, 16, "16 - Outros Motivos"},
        {toRetornoLiquidado, 6, "POR MEIO ELETRÔNICO"},
        {toRetornoRegistroRecusado, 0, "Outros Motivos"},
        {toRetornoEntradaRejeitadaCarne, 7, "07 - Outros Motivos"},
        {toRetornoBaixaSimples, 9, ""},
    };
    ConferirMotivos(cobranca.Banco, motivos);
}

} // namespace
} // namespace velvora::boleto
