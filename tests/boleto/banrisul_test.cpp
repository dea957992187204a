/*
 * Checks the ASBACE check digits on their own and then the Banrisul bank class in both its file
 * layouts, CNAB 400 and CNAB 240. Returns are assembled from pairs of a 1-based position and a
 * text, with the defaults first and a test's own changes after them, and are read through
 * LerRetorno. Remittances come from GerarRemessa and are compared record by record. The layout set
 * in cobranca also decides which occurrence codes and texts apply, so tests set it before they ask
 * for either.
 */
#include "base/texto.h"
#include "boleto/asbace.h"
#include "support/boleto/retornos.h"
#include <QDir>

namespace velvora::boleto {
namespace {

using namespace test;

class Banrisul : public TesteDeCobranca {
protected:
    Banrisul() : TesteDeCobranca([](TVEVaBanco& banco) { banco.SetTipoCobranca(cobBanrisul); })
    {
        // Nine digits, used in full in the file headers, while the bar code takes just the first
        // seven.
        cobranca.Cedente.CodigoCedente = "123456789";
    }

    TVEVaTitulo& Titulo(const QString& numero) { return NovoTitulo(numero, "1"); }

    // A detail of a return to this issuer.
    static Posicoes Detalhe(const QByteArray& numero, const QByteArray& ocorrencia, const Posicoes& outros = {})
    {
        // The number at 63 carries its two check digits, so 42 is written 0000004227. The detail
        // names no CNPJ: the issuer is recognised by the header's agency and code. The amount
        // after the due date has 13 digits, in cents.
        Posicoes detalhe{{1, "1"},
                         {63, numero},
                         {109, ocorrencia + "090424" + "NF42      "},
                         {147, "100424" + QByteArray("0000000123456")}};
        // Extra texts come after the defaults so that they prevail where both write to the same
        // positions, as when {147, "000000"} blanks out the due date but leaves the amount beside
        // it.
        detalhe.insert(detalhe.end(), outros.begin(), outros.end());
        return detalhe;
    }

    void Ler400(const std::vector<Posicoes>& detalhes, const Posicoes& cabecalho = {})
    {
        // Agency 0345 followed by the nine digits of the issuer's code, both of which must match
        // for the file to be accepted.
        Posicoes completo{{27, "0345123456789"}};
        completo.insert(completo.end(), cabecalho.begin(), cabecalho.end());
        cobranca.LerRetorno(RetornoCnab400("041", detalhes, completo));
    }
};

// Worked out by hand: modulo 10 with weights 2 and 1, then modulo 11 with weights 2 to 7.
TEST(ChaveASBACE, ARemainderOfOneMovesTheFirstDigitOn)
{
    // For 16 the first sum is 3 + 1 = 4, since 6x2 = 12 counts as 1 + 2, and gives 6. The second,
    // 6x2 + 6x3 + 1x4 = 34, leaves 1, for which there is no single digit; so 6 becomes 7, the sum
    // becomes 36, the remainder 3 and the digit 8. A first digit of 9 wraps round to 0 in the same
    // way.
    const struct {
        const char *chave, *digitos;
    } casos[] = {
        {"00000042", "27"},
        {"00000016", "78"}, // 6 gives a remainder of 1, and becomes 7
        {"00000265", "06"}, // 9 gives a remainder of 1, and becomes 0
        {"21034512345670000004240", "28"},
        {"11034512345670000004240", "32"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(CalculaDigitosChaveASBACE(caso.chave), caso.digitos) << caso.chave;
}

TEST_F(Banrisul, TheBarCodeCarriesTheAsbaceKeyAndWhoPrintsTheSlip)
{
    const TVEVaTitulo& titulo = Titulo("42");
    EXPECT_EQ(cobranca.Banco->MontarCampoNossoNumero(titulo), "00000042.27");
    EXPECT_EQ(cobranca.Banco->MontarCampoCodigoCedente(titulo), "0345-X/123456.7.89");
    // The key is 2, 1, agency 0345, code 1234567, number 00000042 and 40, then the two digits.
    // This one also meets the remainder of 1: the first digit starts as 1, the second sum is 232,
    // and moving on to 2 gives 234, remainder 3, digit 8.
    EXPECT_EQ(BoletoLido(cobranca.Banco->MontarCodigoBarras(titulo)).campoLivre, "21034512345670000004240"
                                                                                 "28");
    // Each of these three values turns the leading 2 of the key into 1. The check digits cover
    // that position too, so they change from 28 to 32.
    for (const TVEVaResponEmissao responsavel : {tbBancoEmite, tbBancoReemite, tbBancoNaoReemite}) {
        cobranca.Cedente.ResponEmissao = responsavel;
        const BoletoLido lido(cobranca.Banco->MontarCodigoBarras(titulo));
        EXPECT_EQ(lido.banco, "041");
        EXPECT_EQ(lido.campoLivre, "11034512345670000004240"
                                   "32");
    }
    EXPECT_THAT(cobranca.Banco->OrientacoesBanco.join(""), Contem("OUVIDORIA BANRISUL - 0800 644 2200"));
    // The limit of eight digits is enforced while the title is being made, before any bar code or
    // remittance is asked for.
    EXPECT_THAT(MensagemLancada([&] { Titulo("123456789"); }), Contem("é: 8"));
}

TEST_F(Banrisul, ARemittanceOfThreeTitlesHasEveryFieldInItsPlace)
{
    TVEVaTitulo& multa = Titulo("42");
    multa.PercentualMulta = 2;
    multa.ValorMoraJuros = Currency::DeCentavos(50);
    // One day after the due date of 10 April.
    multa.DataMoraJuros = multa.Vencimento.addDays(1);
    TVEVaTitulo& protesto = Titulo("43");
    // Twelve days give the 12 expected at 370 in this title's record, together with instruction 09
    // at 157; titles without protest have 00 and 23 there.
    protesto.DataProtesto = protesto.Vencimento.addDays(12);
    protesto.Aceite = atSim;
    protesto.DataDesconto = QDate(2024, 4, 5);
    protesto.ValorDesconto = 10;
    TVEVaTitulo& baixa = Titulo("44");
    baixa.OcorrenciaOriginal.Tipo = toRemessaBaixar;
    // A payer that is neither a person nor a company is written as 99 at 219.
    baixa.Sacado.Pessoa = pOutras;
    // The kind of title is the character at 108: C for this one and 1 for the two that keep the
    // default.
    baixa.CaracTitulo = tcVinculada;
    baixa.Instrucao1 = "6";

    cobranca.LayoutRemessa = c400;
    const QByteArrayList registros = LerCnab(cobranca.GerarRemessa(8), 400);
    ASSERT_EQ(registros.size(), 5);
    // \xc3 is one Latin-1 byte. The escape ends at the O because that is not a hexadecimal digit;
    // a letter from A to F after it would be swallowed by the escape.
    ConferirPosicoes(registros[0], {{1, "01REMESSA" + QByteArray(17, ' ') + "0345123456789       "},
                                    {47, "POSTO S\xc3O JO\xc3O LTDA           041BANRISUL       150324"},
                                    {101, QByteArray(294, ' ') + "000001"}});
    // The fine of 2 percent is written at 322 as 020, in tenths, unlike the amounts, which are in
    // cents. Fields that do not apply are still checked, some being blanks and others zeros.
    ConferirPosicoes(registros[1], {{1, "1" + QByteArray(16, ' ') + "0345123456789" + QByteArray(32, ' ')},
                                    {63, "0000004227" + QByteArray(35, ' ')},
                                    {108, "1"
                                          "01"
                                          "NF42      "
                                          "100424"
                                          "0000000123456"
                                          "041     "
                                          "08"
                                          "N"
                                          "110324"
                                          "23"
                                          "18"
                                          "0"
                                          "000000000050"
                                          "      "},
                                    {180, QByteArray(39, '0') + "01" + "00012345678909"},
                                    {235, "MARIA DA CONCEI\xc7\xc3O" + QByteArray(17, ' ') + "     "},
                                    {275, "RUA DAS FLORES 12 " + QByteArray(22, ' ') + QByteArray(7, ' ')},
                                    {322, "020"
                                          "01"
                                          "13010000"
                                          "CAMPINAS       "
                                          "SP"
                                          "0000 0000000000000"
                                          "00" +
                                              QByteArray(23, ' ') + "000002"}});
    // The digits of 43 are 08: 3x2 + 4 = 10 gives 0, then 0x2 + 3x3 + 4x4 = 25 leaves 3 and gives
    // 8.
    ConferirPosicoes(
        registros[2],
        {{63, "0000004308"}, {150, "A"}, {157, "09  "}, {174, "0504240000000001000"}, {322, "00000"}, {370, "12"}});
    ConferirPosicoes(registros[3], {{108, "C02"}, {157, "23"}, {219, "99"}});
    // The trailer adds up the face values: three titles of 1234.56 make 3703.68. Its own sequence
    // number counts the header, so it is 5.
    ConferirPosicoes(registros[4],
                     {{1, "9" + QByteArray(26, ' ') + "0000000370368" + QByteArray(354, ' ') + "000005"}});

    // The total of a second remittance starts again from zero.
    cobranca.Cedente.ResponEmissao = tbBancoEmite;
    // The sum must belong to one call of GerarRemessa. If it were carried over, this file would
    // show twice the amount, 0000000740736.
    ConferirPosicoes(LerCnab(cobranca.GerarRemessa(9), 400)[4], {{28, "0000000370368"}});
    // The term has two digits, so 120 days cannot be written. The message starts with the title's
    // document number, which tells the user which title to correct.
    protesto.DataProtesto = protesto.Vencimento.addDays(120);
    EXPECT_THAT(MensagemLancada([&] { cobranca.GerarRemessa(10); }), Contem("nf43: os 120 dias de protesto"));
    // The count is two because calls 8 and 9 succeeded. A failure in the middle of the titles must
    // not leave a half-written file behind.
    EXPECT_EQ(QDir(cobranca.DirArqRemessa).entryList(QDir::Files).size(), 2) << "no file for a refused remittance";
}

TEST_F(Banrisul, AReturnGivesEachTitleItsOccurrenceAndReasons)
{
    // Reasons are pairs of characters. The second detail has a blank pair between A4 and AA, which
    // is skipped and not kept as an empty reason, so four come out of five positions.
    Ler400({Detalhe("0000004227", "06", {{254, "0000000124000"}, {296, "110424"}}),
            Detalhe("0000004308", "03", {{383, "0848A4  AA"}}),
            {{1, "5"}, {63, "0000009999"}},
            Detalhe("0000004480", "77", {{147, "000000"}, {383, "08"}})},
           {{386, "000000031"}});
    ASSERT_EQ(cobranca.ListadeBoletos.size(), 3) << "a record that is not a detail is passed over";
    const TVEVaTitulo& pago = cobranca.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.OcorrenciaOriginal.Descricao(), "06-Liquidação Normal");
    // NossoNumero keeps the ten characters as read, whereas Sequencia leaves out the last two:
    // 0000004227 gives 42, not 4227.
    EXPECT_EQ(pago.NossoNumero(), "0000004227");
    EXPECT_EQ(pago.Sequencia(), 42) << "the key's digits do not count";
    // The CNAB 400 reader keeps the blanks that fill the field; the CNAB 240 test expects the same
    // number without them.
    EXPECT_EQ(pago.NumeroDocumento, "NF42      ");
    EXPECT_EQ(pago.ValorDocumento, Currency::DeCentavos(123456));
    EXPECT_EQ(pago.ValorRecebido, Currency(1240));
    EXPECT_EQ(pago.Vencimento, QDate(2024, 4, 10));
    EXPECT_EQ(pago.DataOcorrencia, QDate(2024, 4, 9));
    EXPECT_EQ(pago.DataCredito, QDate(2024, 4, 11));
    EXPECT_TRUE(pago.MotivoRejeicaoComando.isEmpty());

    const TVEVaTitulo& recusado = cobranca.ListadeBoletos[1];
    // The dash here is an en dash, while the text for 06 above has a plain hyphen. The comparison
    // is by character, so the two must not be evened out.
    EXPECT_EQ(recusado.OcorrenciaOriginal.Descricao(), "03–Entrada Rejeitada");
    EXPECT_EQ(recusado.MotivoRejeicaoComando, QStringList({"08", "48", "A4", "AA"}));
    // For a refused entry the letter codes A4 and AA are not in the table and both end up under
    // the number 00.
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              QStringList({"08-Nosso Número inválido", "48-CEP inválido ou alteração de CEP não permitida",
                           "00 - Outros Motivos", "00 - Outros Motivos"}));

    const TVEVaTitulo& desconhecido = cobranca.ListadeBoletos[2];
    EXPECT_EQ(desconhecido.OcorrenciaOriginal.Tipo, toRetornoOutrasOcorrencias);
    // A date of six zeros is read as an invalid QDate and does not stop the reading.
    EXPECT_FALSE(desconhecido.Vencimento.isValid());
    EXPECT_TRUE(desconhecido.MotivoRejeicaoComando.isEmpty()) << "only refusals and changes carry reasons";
    EXPECT_EQ(cobranca.DataArquivo, QDate(2024, 4, 12));
    EXPECT_EQ(cobranca.NumeroArquivo, 31);
    // The name now comes from the file's header, without accents, although LeCedenteRetorno was
    // not set.
    EXPECT_EQ(cobranca.Cedente.Nome, "POSTO SAO JOAO");
    EXPECT_EQ(cobranca.Cedente.CNPJCPF(), "");
}

TEST_F(Banrisul, AReturnOfAnotherIssuerOrBankIsRefused)
{
    EXPECT_EQ(MensagemLancada([&] {
                  Ler400({Detalhe("0000004227", "06")}, {{31, "123456788"}});
              }),
              "Agencia\\Conta do arquivo inválido");
    // Only the four digits of the agency change here. Agency and code are each enough for a
    // refusal, with the same message.
    EXPECT_EQ(MensagemLancada([&] {
                  Ler400({Detalhe("0000004227", "06")}, {{27, "0346"}});
              }),
              "Agencia\\Conta do arquivo inválido");
    EXPECT_THAT(MensagemLancada([&] { cobranca.LerRetorno(RetornoCnab400("237", {}, {})); }),
                Contem("não é um arquivo de retorno do Banrisul"));
    EXPECT_TRUE(cobranca.ListadeBoletos.empty());

    // The file's agency and name now replace the issuer's own, where before they would have been
    // compared with it.
    cobranca.LeCedenteRetorno = true;
    Ler400({Detalhe("0000004227", "06")}, {{27, "0999987654321"}, {47, "OUTRO POSTO   "}});
    EXPECT_EQ(cobranca.Cedente.Agencia(), "0999");
    EXPECT_EQ(cobranca.Cedente.Nome, "OUTRO POSTO");
    EXPECT_EQ(cobranca.ListadeBoletos.size(), 1);
}

// A CNAB 240 return to this issuer: its batch header names agency and account.
QByteArray Retorno240(const std::vector<Posicoes>& segmentos, const Posicoes& lote = {})
{
    QByteArrayList registros{
        RegistroCnab(
            240,
            {{1, "04100000"}, {18, "211222333000181"}, {73, "POSTO SAO JOAO"}, {143, "212042024"}, {158, "000031"}}),
        RegistroCnab(
            240,
            Posicoes{{1, "04100011R01"}, {18, "2011222333000181"}, {54, "00345X000000067890"}, {200, "15042024"}})};
    // Changes go to the batch header, the last record so far. Replacing exactly as many characters
    // as the text has keeps the record at 240.
    for (const auto& [posicao, texto] : lote)
        registros.last().replace(posicao - 1, texto.size(), texto);
    for (const Posicoes& segmento : segmentos)
        registros << RegistroCnab(240, segmento);
    const auto contagem = [&](qsizetype n) { return QByteArray::number(n).rightJustified(6, '0'); };
    // The batch counts its two headers-and-trailer records and its segments. The file header
    // already in the list stands in for the batch trailer still to be added, so the size is right
    // as it is.
    registros << RegistroCnab(240, {{1, "04100015"}, {18, contagem(registros.size())}});
    // This record is not yet in the list when the size is taken, hence the + 1. Six segments give
    // 000008 in the batch trailer and 000010 here.
    registros << RegistroCnab(240, {{1, "04199999"}, {18, "000001"}, {24, contagem(registros.size() + 1)}});
    return ArquivoCnab(registros);
}

std::vector<Posicoes> Segmentos(const QByteArray& numero, const QByteArray& ocorrencia, const Posicoes& t = {})
{
    // Segment T has the number, document, due date, face value and payer; segment U, below, has
    // the amount paid and the dates of occurrence and credit. One title needs both, in this order,
    // and the extra texts apply to T alone.
    Posicoes segmentoT{{1, "0410001300001T "},
                       {16, ocorrencia},
                       {38, numero},
                       {58, "1NF42"},
                       {74, "10042024"},
                       {82, "000000000123456"},
                       {133, "1000012345678909MARIA DA CONCEICAO"}};
    segmentoT.insert(segmentoT.end(), t.begin(), t.end());
    return {segmentoT, {{1, "0410001300002U "}, {16, ocorrencia}, {93, "000000000124000"}, {138, "0904202411042024"}}};
}

TEST_F(Banrisul, ACnab240RemittanceNumbersAllSegmentsAndAFineAddsOne)
{
    TVEVaTitulo& multa = Titulo("42");
    multa.PercentualMulta = 2;
    multa.DataMoraJuros = multa.Vencimento.addDays(1);
    // Interest and fine travel in different segments: interest in P at 118 and the fine in R.
    multa.ValorMoraJuros = Currency::DeCentavos(50);
    TVEVaTitulo& protesto = Titulo("43");
    protesto.DataProtesto = protesto.Vencimento.addDays(5);
    protesto.OcorrenciaOriginal.Tipo = toRemessaCancelarInstrucaoProtesto;
    Titulo("44").Sacado.Pessoa = pOutras;
    // With a person as issuer the file header has type 1 and 14 digits, but the batch header has
    // 15, which pushes the agreement and the account one position to the right there.
    cobranca.Cedente.TipoInscricao = pFisica;
    cobranca.Cedente.SetCNPJCPF("12345678909");
    cobranca.Cedente.Convenio = "7654321";

    cobranca.LayoutRemessa = c240;
    const QByteArrayList registros = LerCnab(cobranca.GerarRemessa(8), 240);
    // Two headers, seven segments and two trailers. The title with a fine takes P, Q and R, the
    // other two just P and Q.
    ASSERT_EQ(registros.size(), 11);
    ConferirPosicoes(registros[0], {{1, "04100000" + QByteArray(9, ' ') + "100012345678909" + "0000007654321"},
                                    {46, QByteArray(7, ' ') + "00345X0000000678901 POSTO S\xc3O JO\xc3O LTDA"},
                                    {103, "BANRISUL"},
                                    {143, "115032024"},
                                    {158, "00000804000000"}});
    ConferirPosicoes(registros[1], {{1, "04100011R0100020 1000012345678909" + QByteArray("0000007654321")},
                                    {54, "00345X0000000678901 "},
                                    {74, QByteArray(11, ' ') + "POSTO S\xc3O JO\xc3O LTDA"},
                                    {184, "00000008"},
                                    {192, "1503202400000000"}});
    ConferirPosicoes(registros[2], {{1, "0410001300001P 01"},
                                    {38, "0000004227          11020"},
                                    {63, "NF42           10042024000000000123456" + QByteArray("00000002N")},
                                    {118, "111042024000000000000050"},
                                    {142, QByteArray(39, '0')},
                                    {196, "NF42"},
                                    {221, "0001000090000000000 "}});
    ConferirPosicoes(registros[3], {{1, "0410001300002Q 011000012345678909MARIA DA CONCEI\xc7\xc3O"},
                                    {129, "13010000CAMPINAS       SP" + QByteArray(16, '0')},
                                    {210, "000"}});
    // The fine is sent as an amount, not a percentage: 2 percent of 1234.56 is 24.6912, written as
    // 2469 cents. Its date is the due date, 10 April, while the interest in segment P starts on
    // the 11th.
    ConferirPosicoes(registros[4], {{1, "0410001300003R 01" + QByteArray(48, '0') + "110042024000000000002469"},
                                    {180, QByteArray(28, '0')}});
    // Segments are numbered through the batch and do not restart with each title, so the second
    // title begins at 4. At 221, 1 and 05 ask for protest after five days.
    ConferirPosicoes(registros[5], {{1, "0410001300004P 19"}, {118, QByteArray(24, '0')}, {221, "105"}});
    ConferirPosicoes(registros[8], {{1, "0410001300007Q 01"}, {18, "9"}});
    // Nine records are the seven segments with the batch's own header and trailer; three is the
    // number of titles.
    ConferirPosicoes(
        registros[9],
        {{1, "04100015"}, {18, "000009000003" + QByteArray("00000000000370368")}, {47, QByteArray(77, '0')}});
    // One batch and eleven records, the file's header and trailer included.
    ConferirPosicoes(registros[10], {{1, "04199999"}, {18, "000001000011000000"}});
}

TEST_F(Banrisul, ACnab240ReturnReadsSegmentsTAndUAndFailsAsAWhole)
{
    // The batch header names agency and account instead of the issuer's code, so the account must
    // match the file's 67890.
    cobranca.Cedente.SetConta("67890");
    std::vector<Posicoes> segmentos;
    for (auto&& titulo : {Segmentos("0000004227", "06"), Segmentos("0000004308", "03", {{214, "0848  "}}),
                          Segmentos("0000004480", "77")})
        segmentos.insert(segmentos.end(), titulo.begin(), titulo.end());
    cobranca.LerRetorno(Retorno240(segmentos));
    ASSERT_EQ(cobranca.ListadeBoletos.size(), 3);
    const TVEVaTitulo& pago = cobranca.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Descricao(), "06–Liquidação");
    EXPECT_EQ(pago.Sequencia(), 42);
    EXPECT_EQ(pago.NumeroDocumento, "NF42");
    EXPECT_EQ(pago.ValorRecebido, Currency(1240));
    EXPECT_EQ(pago.DataOcorrencia, QDate(2024, 4, 9));
    EXPECT_EQ(pago.Sacado.NomeSacado, "MARIA DA CONCEICAO");
    EXPECT_EQ(cobranca.DataCreditoLanc, QDate(2024, 4, 15));
    EXPECT_EQ(cobranca.ListadeBoletos[1].DescricaoMotivoRejeicaoComando,
              QStringList({"08-Nosso Número inválido", "48-CEP inválido ou alteração de CEP não permitida"}));
    EXPECT_EQ(cobranca.ListadeBoletos[2].OcorrenciaOriginal.Tipo, toRetornoOutrasOcorrencias);
    // The count stays at three and does not reach six, so a new reading replaces the titles of the
    // one before.
    cobranca.LerRetorno(Retorno240(SemTipoDeRegistro(segmentos)));
    EXPECT_EQ(cobranca.ListadeBoletos.size(), 3) << "a segment is named at 14 alone";

    cobranca.NomeArqRetorno = "ret.ret";
    const QString falha = "Não foi possível realizar a leitura do arquivo de retorno \"ret.ret\" do(a) BANRISUL";
    // In this layout a wrong account and a number of eleven digits both end in the same general
    // message, which names the file and the bank, unlike the specific texts of CNAB 400.
    EXPECT_EQ(MensagemLancada([&] { cobranca.LerRetorno(Retorno240(segmentos, {{60, "000000067891"}})); }), falha);
    EXPECT_EQ(MensagemLancada([&] { cobranca.LerRetorno(Retorno240(Segmentos("12345678901", "06"))); }), falha);
}

TEST_F(Banrisul, EachLayoutHasItsOwnCodesAndReasonsAreReadByTheirText)
{
    // The same number can mean different things: 4 is a settlement kind in CNAB 400 and a change
    // of portfolio in CNAB 240, and 9 and 47 are known to one layout each.
    const struct {
        TVEVaLayoutRemessa layout;
        int codigo;
        TVEVaTipoOcorrencia tipo;
    } casos[] = {
        {c400, 9, toRetornoOutrasOcorrencias},    {c400, 47, toRetornoPagadorDDA},
        {c400, 4, toRetornoBaixaLiquidadoEdital}, {c240, 9, toRetornoBaixado},
        {c240, 47, toRetornoOutrasOcorrencias},   {c240, 4, toRetornoTransferenciaCarteira},
    };
    for (const auto& caso : casos) {
        cobranca.LayoutRemessa = caso.layout;
        EXPECT_EQ(cobranca.Banco->CodOcorrenciaToTipo(caso.codigo), caso.tipo) << caso.codigo;
    }
    cobranca.LayoutRemessa = c400;
    EXPECT_EQ(cobranca.Banco->TipoOCorrenciaToCod(toRetornoOutrasOcorrencias), "02");
    // CNAB 400 has no code for this kind, so the description is that of 02. The wording of 02 also
    // differs between the layouts.
    EXPECT_EQ(cobranca.Banco->TipoOcorrenciaToDescricao(toRetornoBaixado), "02–Confirmação de entrada");
    cobranca.LayoutRemessa = c240;
    EXPECT_EQ(cobranca.Banco->TipoOcorrenciaToDescricao(toRetornoBaixado), "09–Baixa");
    EXPECT_EQ(cobranca.Banco->TipoOcorrenciaToDescricao(toRetornoPagadorDDA), "02–Entrada Confirmada");

    // A reason has a meaning only together with its kind: AA is a payment for one and a fee for
    // another. Numbers missing from the table keep their value in the text, as in 03, while
    // unknown letters are shown as 00.
    const struct {
        TVEVaTipoOcorrencia tipo;
        const char *motivo, *descricao;
    } motivos[] = {
        {toRetornoBaixado, "AA", "Baixa por pagamento"},
        {toRetornoBaixado, "BB", "00 - Outros Motivos"},
        {toRetornoBaixado, "09", "Comandado Banco"},
        {toRetornoDebitoTarifas, "AA", "Tarifa de formulário Pré-Impresso"},
        {toRetornoDebitoTarifas, "11", "Reservado"},
        {toRetornoLiquidadoAposBaixaOuNaoRegistro, "03", "No próprio banco"},
        {toRetornoRegistroConfirmado, "A4", "Sacado DDA"},
        {toRetornoRegistroConfirmado, "AA", "00 - Outros Motivos"},
        {toRetornoTituloEmSer, "97", "Título em cartório"},
        {toRetornoRegistroRecusado, "86", "86-Seu número inválido (para retorno de alteração)"},
        {toRetornoRegistroRecusado, "03", "03 - Outros Motivos"},
        {toRetornoLiquidadoEmCartorio, "01", "01 - Outros Motivos"},
    };
    // QString decodes the literals as UTF-8, so accented letters are compared as characters.
    for (const auto& caso : motivos)
        EXPECT_EQ(cobranca.Banco->CodMotivoTextoToDescricao(caso.tipo, caso.motivo), QString(caso.descricao))
            << caso.motivo;
    EXPECT_EQ(cobranca.Banco->CodMotivoRejeicaoToDescricao(toRetornoBaixado, 9), "") << "read by text alone";
}

} // namespace
} // namespace velvora::boleto
