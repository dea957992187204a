/*
 * Checks how the bank's return files are read back into titles, in both layouts. The tests build a
 * file from lists of positions and texts, hand it over as a path or as bytes, and then look at the
 * list of titles and the issuer's data. A successful read replaces the titles held before; a
 * refused file leaves none and gives a reason in its message.
 */
#include "support/boleto/retornos.h"

namespace velvora::boleto {
namespace {

using namespace test;
using testing::ElementsAre;
using RetornoDoBrasil = TesteDeCobranca;

// In this layout a title comes as a T segment, which may be followed by a U with its amounts and
// dates. The first U has no T before it and must not create a title, so six segments make three
// titles.
TEST_F(RetornoDoBrasil, Cnab240TellsPaidRefusedAndUnknownApart)
{
    cobranca.NomeArqRetorno = pasta.Gravar(
        "a.ret", Retorno240({
                     {{14, "U"}, {78, "000000000099999"}},
                     {{14, "T 06"},
                      {38, "12345670000000042"},
                      {58, "7NF42"},
                      {74, "10042024000000000123456"},
                      {199, "000000000000250"},
                      {214, "04"}},
                     {{14, "U"}, {18, "000000000000041"}, {78, "000000000123497"}, {138, "1104202412042024"}},
                     {{14, "T 03"}, {38, "12345670000000043"}, {58, "7"}, {74, "00000000"}, {214, "48  52"}},
                     {{14, "U"}, {78, "000000000000000"}, {138, "0000000000000000"}},
                     {{14, "T 99"}, {38, "12345670000000044"}, {58, "7"}},
                 }) + "\x1a");
    cobranca.LerRetorno();

    ASSERT_EQ(cobranca.ListadeBoletos.size(), 3);
    // The layout is recognised from the file itself and stored in the collection object.
    EXPECT_EQ(cobranca.LayoutRemessa, c240);
    EXPECT_EQ(cobranca.NumeroArquivo, 31);

    const TVEVaTitulo& pago = cobranca.ListadeBoletos[0];
    EXPECT_EQ(pago.Sequencia(), 42);
    EXPECT_EQ(pago.Vencimento, QDate(2024, 4, 10));
    // The amount received includes the interest: 1234.56 plus 0.41 is 1234.97.
    EXPECT_EQ(pago.ValorRecebido, pago.ValorDocumento + pago.ValorMoraJuros);
    EXPECT_EQ(pago.ValorRecebido, Currency(1234.97));
    EXPECT_EQ(pago.ValorDespesaCobranca, Currency(2.5));
    // The U segment has two dates side by side, 11 and 12 April, and the first is the day of
    // payment.
    EXPECT_EQ(pago.DataDeQuitacao(), QDate(2024, 4, 11));
    EXPECT_EQ(pago.OcorrenciaOriginal.Descricao(), "06 – Liquidação");
    EXPECT_THAT(pago.DescricaoMotivoRejeicaoComando, ElementsAre("Compensacao eletronica"));

    const TVEVaTitulo& recusado = cobranca.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    EXPECT_EQ(recusado.ValorRecebido, 0);
    // The refused title has no document number in its T segment, so the last ten digits of the
    // bank's number stand in for it.
    EXPECT_EQ(recusado.NumeroDocumento, "0000000043");
    // Both dates in its U segment are zeros, so this day does not come from the positions given
    // for the title.
    EXPECT_EQ(recusado.DataDeQuitacao(), QDate(2024, 4, 12));
    // Reasons are read as pairs of digits. In "48  52" the blank pair in the middle is skipped and
    // gives no empty description.
    EXPECT_THAT(recusado.DescricaoMotivoRejeicaoComando, ElementsAre("CEP invalido", "Unidade da federacao invalida"));

    // Code 99 is not one the bank's table knows. The title is still kept, under the type for other
    // occurrences, and its code then reads as 02.
    const TVEVaOcorrencia& desconhecida = cobranca.ListadeBoletos[2].OcorrenciaOriginal;
    EXPECT_EQ(desconhecida.Tipo, toRetornoOutrasOcorrencias);
    EXPECT_EQ(desconhecida.CodigoBanco(), "02");
    EXPECT_EQ(desconhecida.Descricao(), "02 – Entrada confirmada");
}

// Here one record of type 7 holds a whole title, and the record of type 5 among them is passed
// over, so four records give three titles. At 107 stand the portfolio, the occurrence and its
// date: 17, 06 and 110424.
TEST_F(RetornoDoBrasil, Cnab400TellsPaidRefusedAndWrittenOffApart)
{
    cobranca.LerRetorno(Retorno400({
        {{1, "7"},
         {39, "PEDIDO 7"},
         {64, "12345670000000042"},
         {87, "01"},
         {107, "1706110424"},
         {147, "1004240000000123456"},
         {176, "1204240000250"},
         {254, "00000001234970000000000041"}},
        {{1, "5"}},
        {{1, "7"}, {64, "12345670000000043"}, {87, "82"}, {107, "1703"}},
        {{1, "7"}, {64, "12345670000000044"}, {87, "15"}, {107, "1709"}},
    }));
    ASSERT_EQ(cobranca.ListadeBoletos.size(), 3);

    const TVEVaTitulo& pago = cobranca.ListadeBoletos[0];
    EXPECT_EQ(pago.Sequencia(), 42);
    // The field has a fixed width, so the text is trimmed before it is compared.
    EXPECT_EQ(pago.SeuNumero.trimmed(), "PEDIDO 7");
    EXPECT_EQ(pago.ValorRecebido, Currency(1234.97));
    EXPECT_EQ(pago.ValorRecebido, pago.ValorDocumento + pago.ValorMoraJuros);
    EXPECT_EQ(pago.DataDeQuitacao(), QDate(2024, 4, 11));
    EXPECT_EQ(pago.DataCredito, QDate(2024, 4, 12));
    EXPECT_EQ(pago.CodigoLiquidacaoDescricao, "06-Liquidação Normal");

    EXPECT_EQ(cobranca.ListadeBoletos[1].OcorrenciaOriginal.Descricao(), "03-Comando recusado");
    // The two digits at 87 are explained in the light of the occurrence: 82 goes with a refusal
    // (03) and 15 with a write-off (09).
    EXPECT_THAT(cobranca.ListadeBoletos[1].DescricaoMotivoRejeicaoComando, ElementsAre("82-CEP do sacado inválido"));
    EXPECT_EQ(cobranca.ListadeBoletos[2].OcorrenciaOriginal.CodigoBanco(), "09");
    EXPECT_THAT(cobranca.ListadeBoletos[2].DescricaoMotivoRejeicaoComando, ElementsAre("15-Protestado"));
}

// A round trip: the number is laid out as for a remittance, put into a return file and read back.
// Agreements of four to seven digits split the field differently, so the reader needs the issuer's
// agreement to know where the title's own part begins.
TEST_F(RetornoDoBrasil, ATitleComesBackWithTheNumberThatItLeftWith)
{
    const struct {
        const char *convenio, *carteira, *numero;
    } casos[] = {
        {"1234", "17", "7654321"},       {"12345", "17", "54321"},  {"123456", "17", "54321"},
        {"123456", "18", "54321"},       {"123456", "11", "54321"}, {"123456", "18", "98765432109876543"},
        {"1234567", "17", "9876543210"}, {"1234567", "18", "42"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(QString("%1/%2").arg(caso.convenio, caso.carteira).toStdString());
        cobranca.Cedente.Convenio = caso.convenio;
        const QByteArray campo =
            cobranca.Banco->MontarCampoNossoNumero(NovoTitulo(caso.numero, caso.carteira)).remove('-').toLatin1();
        // A seven digit agreement is written at 64 without a check digit; a shorter one starts at
        // 63 and takes twelve positions with its digit.
        const bool convenioLongo = qstrlen(caso.convenio) == 7;

        cobranca.LerRetorno(Retorno240({{{14, "T 06"}, {38, campo}, {58, "7"}}}));
        // Index 0 is the title from the file, since reading discards the one just added to build
        // the field.
        EXPECT_EQ(QString::number(cobranca.ListadeBoletos.at(0).Sequencia()), caso.numero);

        // The number with seventeen free digits is left to the 240 layout, because it does not fit
        // in the twelve positions here.
        if (convenioLongo || campo.size() == 12) {
            cobranca.LerRetorno(
                Retorno400({{{1, "1"}, {convenioLongo ? 64 : 63, campo}, {107, caso.carteira}, {109, "06"}}}));
            EXPECT_EQ(QString::number(cobranca.ListadeBoletos.at(0).Sequencia()), caso.numero);
        }
    }
}

TEST_F(RetornoDoBrasil, APersonsReturnIsAcceptedAndCanSupplyTheIssuer)
{
    // A file without titles, whose header has type 1, a CPF padded to fourteen digits and the
    // agreement padded to nine. Reading must drop the padding again: 000004321 becomes 4321.
    const QByteArray arquivo = Retorno240({}, {{18, "100012345678909000004321"}});
    cobranca.LeCedenteRetorno = true;
    cobranca.LerRetorno(arquivo);
    EXPECT_EQ(cobranca.Cedente.CNPJCPF(), "123.456.789-09");
    EXPECT_EQ(cobranca.Cedente.Convenio, "4321");
    EXPECT_EQ(cobranca.Cedente.Agencia(), "0345");

    // The order matters: the first read has already put this person's data into the issuer, so the
    // same file now passes the check against it.
    cobranca.LeCedenteRetorno = false;
    EXPECT_NO_THROW(cobranca.LerRetorno(arquivo));
}

// Each case spoils one thing in a file that would otherwise be read, and the message must say
// which.
TEST_F(RetornoDoBrasil, ABadFileIsRefusedWholeWithItsReason)
{
    const QByteArray bom240 = Retorno240({{{14, "T 06"}, {38, "12345670000000042"}, {58, "7"}}});
    const QByteArray bom400 = Retorno400({{{1, "7"}, {64, "12345670000000042"}, {107, "1706"}}});
    const std::pair<QByteArray, const char*> casos[] = {
        {"", "está vazio."},
        {" " + bom240, "CNAB240 ou CNAB400"},
        {Retorno240({}, {{143, "1"}}), "com layout CNAB240"},
        {Retorno400({}, {{1, "01REMESSA"}}), "com layout CNAB400"},
        {Retorno240({}, {{1, "237"}}), "não é um arquivo de retorno do Banco do Brasil"},
        {Retorno400({}, {{77, "237"}}), "não é um arquivo de retorno do Banco do Brasil"},
        {Retorno240({}, {{19, "99"}}), "CNPJ\\CPF do arquivo inválido"},
        {Retorno400({}, {{39, "7"}}), "Agencia\\Conta do arquivo inválido"},
        {bom240.chopped(242), "falta o registro final"},
        {bom400.chopped(402), "falta o registro final"},
        {bom400.left(402), "falta o registro final"},
        {bom400.left(600), "a linha 2 não tem 400 caracteres"},
        // Banco do Brasil names a segment by the record type "3" at 8 and its letter at 14.
        {Retorno240(SemTipoDeRegistro({{{14, "T 06"}, {38, "12345670000000042"}, {58, "7"}}})),
         "Nenhum título foi lido dos 1 registros de detalhe"},
        {Retorno400({{{1, "5"}, {64, "12345670000000042"}, {107, "1706"}}}), "não seguem o layout do Banco do Brasil"},
    };
    for (const auto& caso : casos) {
        // Adds a title beforehand, so that the empty list after the failure proves that it was
        // cleared. The layout and file number keep their earlier values, as a refused file must
        // not set them.
        NovoTitulo("1");
        EXPECT_THAT(MensagemLancada([&] { cobranca.LerRetorno(caso.first); }), Contem(caso.second));
        EXPECT_TRUE(cobranca.ListadeBoletos.empty());
        EXPECT_EQ(cobranca.LayoutRemessa, c400);
        EXPECT_EQ(cobranca.NumeroArquivo, 0);
    }

    cobranca.Cedente.Convenio.clear(); // fails only after a title was created
    EXPECT_THROW(cobranca.LerRetorno(Retorno400({{{1, "1"}, {107, "1706"}}})), ErroDeBoleto);
    EXPECT_TRUE(cobranca.ListadeBoletos.empty());
}

TEST_F(RetornoDoBrasil, LinesLostInTheMiddleDisagreeWithTheTrailersCounts)
{
    // Splitting at LF leaves the CR at the end of each line, so joining restores the original line
    // ends.
    const auto semDuasLinhas = [](const QByteArray& arquivo, qsizetype primeira) {
        QByteArrayList linhas = arquivo.split('\n');
        linhas.remove(primeira, 2);
        return linhas.join('\n');
    };
    const std::vector<Posicoes> segmentos{{{14, "T 06"}, {38, "12345670000000042"}, {58, "7"}},
                                          {{14, "U"}},
                                          {{14, "T 06"}, {38, "12345670000000043"}, {58, "7"}},
                                          {{14, "U"}}};
    const std::vector<Posicoes> detalhes{{{1, "7"}, {64, "12345670000000042"}, {107, "1706"}},
                                         {{1, "7"}, {64, "12345670000000043"}, {107, "1706"}},
                                         {{1, "7"}, {64, "12345670000000044"}, {107, "1706"}}};
    const std::pair<QByteArray, const char*> casos[] = {
        {semDuasLinhas(Retorno240(segmentos), 3), "o final do lote 0001 conta 6 registros, mas há 4."},
        {semDuasLinhas(Retorno400(detalhes), 1), "o registro final conta 5 registros, mas há 3."},
        {Retorno240(segmentos).replace(242 * 7 + 23, 6, "000009"), "o registro final conta 9 registros, mas há 8."},
    };
    for (const auto& [arquivo, mensagem] : casos) {
        EXPECT_THAT(MensagemLancada([&] { cobranca.LerRetorno(arquivo); }), Contem(mensagem));
        EXPECT_TRUE(cobranca.ListadeBoletos.empty());
    }
    // The same segments read without trouble when left whole, so the refusals above come from the
    // counts.
    EXPECT_NO_THROW(cobranca.LerRetorno(Retorno240(segmentos)));
    EXPECT_EQ(cobranca.ListadeBoletos.size(), 2);

    // Lines may end in LF or CR alone, and the file may end without one.
    for (const char* fim : {"\n", "\r"}) {
        // The line end is one byte after the replacement, so chopping one byte removes exactly the
        // last one.
        cobranca.LerRetorno(Retorno240(segmentos).replace("\r\n", fim).chopped(1));
        ASSERT_EQ(cobranca.ListadeBoletos.size(), 2) << (*fim == '\n' ? "LF" : "CR");
        EXPECT_EQ(cobranca.ListadeBoletos[1].Sequencia(), 43);
    }
}

TEST_F(RetornoDoBrasil, AnAmountWithALetterOrASignRefusesTheFileNamingTheLine)
{
    const std::pair<QByteArray, const char*> casos[] = {
        {Retorno240({{{14, "T 06"}, {38, "12345670000000042"}, {58, "7"}}, {{14, "U"}, {78, "00000000012345A"}}}),
         "linha 4 do arquivo de retorno tem um valor inválido nas posições 78 a 92: \"00000000012345A\""},
        {Retorno240({{{14, "T 06"}, {38, "12345670000000042"}, {58, "7"}, {82, "-00000000123456"}}}),
         "linha 3 do arquivo de retorno tem um valor inválido nas posições 82 a 96"},
        {Retorno400({{{1, "7"}, {64, "12345670000000042"}, {107, "1706"}, {254, "-000000123497"}}}),
         "linha 2 do arquivo de retorno tem um valor inválido nas posições 254 a 266"},
        {Retorno400({{{1, "7"}, {64, "12345670000000042"}, {107, "1706"}, {153, "0000001234 56"}}}),
         "linha 2 do arquivo de retorno tem um valor inválido nas posições 153 a 165"},
    };
    for (const auto& [arquivo, mensagem] : casos) {
        EXPECT_THAT(MensagemLancada([&] { cobranca.LerRetorno(arquivo); }), Contem(mensagem));
        // The faulty amount may come after a title has been started, and that title must not
        // remain either.
        EXPECT_TRUE(cobranca.ListadeBoletos.empty());
    }
}

} // namespace
} // namespace velvora::boleto
