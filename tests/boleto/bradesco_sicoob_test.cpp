/*
 * Exercises the bank kind cobBradescoSICOOB from numbering and bar code to the CNAB 400 remittance
 * and return. Remittances are generated from titles, read back as 400-character records and
 * compared at 1-based positions. Returns go the other way: Detalhe and Ler400 lay texts over such
 * positions, and LerRetorno turns them into ListadeBoletos or refuses the file. The bar code
 * carries bank 237 while the files carry 756, so the two codes must not be interchanged.
 */
#include "base/texto.h"
#include "boleto/bancos/bradesco_sicoob.h"
#include "support/boleto/retornos.h"

namespace velvora::boleto {
namespace {

using namespace test;

// Fixture for an issuer with agreement 456 and code 98765. The bank is chosen by the function
// handed to the base class, and the issuer's own data follow in the constructor body. Its titles
// all use carteira 09.
class BradescoSICOOB : public TesteDeCobranca {
protected:
    BradescoSICOOB() : TesteDeCobranca([](TVEVaBanco& banco) { banco.SetTipoCobranca(cobBradescoSICOOB); })
    {
        cobranca.Cedente.Convenio = "456";
        cobranca.Cedente.CodigoCedente = "98765";
    }

    TVEVaTitulo& Titulo(const QString& numero) { return NovoTitulo(numero, "09"); }

    // Builds one detail as pairs of position and text. The first pair holds record type 1,
    // registration type 02 and the issuer's CNPJ; position 108 starts a run of carteira digit,
    // occurrence, date and document number.
    static Posicoes Detalhe(const QByteArray& numero, const QByteArray& ocorrencia, const Posicoes& outros = {})
    {
        Posicoes detalhe{
            {1, "10211222333000181"}, {38, "SEU42"},         {76, numero}, {108, "9" + ocorrencia + "090424NF42"},
            {147, "100424"},          {153, "0000000123456"}};
        // The extra pairs go last so that they overwrite defaults they overlap, as {4,
        // "11222333000262"} does with the CNPJ.
        detalhe.insert(detalhe.end(), outros.begin(), outros.end());
        return detalhe;
    }

    void Ler400(const std::vector<Posicoes>& detalhes, const Posicoes& cabecalho = {})
    {
        // Agency 0345, its digit X, account 0067890 and its digit 1, at positions 101 to 113. A
        // test can replace part of it: position 106 is where the account begins.
        Posicoes completo{{101, "0345X00678901"}};
        completo.insert(completo.end(), cabecalho.begin(), cabecalho.end());
        cobranca.LerRetorno(RetornoCnab400("756", detalhes, completo));
    }
};

// The digits were worked out by hand: weights 2 to 7 over "9" and the base.
TEST_F(BradescoSICOOB, TheNossoNumeroStartsWithTheYearAndTheConvenio)
{
    // The base is year 24, agreement 456 and a six-digit sequence. For 42 the weighted sum is 154,
    // a multiple of 11, so the digit is 0. For 43 it is 156, remainder 2, digit 9. For 48 it is
    // 166, remainder 1, which is written P because 11 - 1 has two digits.
    TVEVaTitulo& titulo = Titulo("42");
    EXPECT_EQ(cobranca.Banco->MontarCampoNossoNumero(titulo), "244560000420");
    EXPECT_EQ(cobranca.Banco->MontarCampoNossoNumero(Titulo("43")), "244560000439");
    EXPECT_EQ(cobranca.Banco->MontarCampoNossoNumero(Titulo("48")), "24456000048P");
    EXPECT_EQ(cobranca.Banco->MontarCampoCodigoCedente(titulo), "0345-X/0067890-1");
    // Moving the due date to 2026 leaves the number at year 24, so the year does not come from the
    // due date. The factor is 1000 on 2025-02-22 and this date is 381 days later. The free field
    // takes the number without its check digit.
    titulo.Vencimento = QDate(2026, 3, 10);
    const BoletoLido lido(cobranca.Banco->MontarCodigoBarras(titulo));
    EXPECT_EQ(lido.banco, "237");
    EXPECT_EQ(lido.fator, 1381) << "the factor restarts after 9999";
    EXPECT_EQ(lido.campoLivre, "0345"
                               "09"
                               "24456000042"
                               "0067890"
                               "0");
    // A title without a due date still gets a bar code, with a factor of zero.
    titulo.Vencimento = {};
    EXPECT_EQ(BoletoLido(cobranca.Banco->MontarCodigoBarras(titulo)).fator, 0);
}

TEST_F(BradescoSICOOB, ARemittanceWritesFurtherMessagesInASecondRecord)
{
    // The three titles cover different branches: one with three messages, a daily discount and a
    // guarantor, one with protest and a dated discount, one with another occurrence and kind of
    // payer. The references are used after further titles are added, so adding a title must not
    // move the earlier ones.
    TVEVaTitulo& multa = Titulo("42");
    multa.Mensagem = {"Obrigado", "Segunda linha", "Terceira"};
    multa.ValorDescontoAntDia = 1;
    multa.Sacado.SacadoAvalista.CNPJCPF = "11.222.333/0001-81";
    multa.Sacado.SacadoAvalista.Pessoa = pJuridica;
    multa.Sacado.SacadoAvalista.NomeAvalista = "Avalista Ltda";
    TVEVaTitulo& protesto = Titulo("43");
    protesto.DataProtesto = protesto.Vencimento.addDays(15);
    protesto.DataDesconto = QDate(2024, 4, 5);
    protesto.ValorDesconto = 10;
    protesto.ValorIOF = 3;
    protesto.EspecieDoc = "OU";
    TVEVaTitulo& outra = Titulo("44");
    outra.OcorrenciaOriginal.Tipo = toRemessaOutrasOcorrencias;
    outra.Sacado.Pessoa = pOutras;
    outra.EspecieDoc = "DMI";
    outra.Mensagem = {"Uma"};

    cobranca.LayoutRemessa = c400;
    const QByteArrayList registros = LerCnab(cobranca.GerarRemessa(8), 400);
    // Header, three details, one message record and trailer. Only the first title has more than
    // one message, so only it gets a second record.
    ASSERT_EQ(registros.size(), 6);
    ConferirPosicoes(registros[0], {{1, "01REMESSA01COBRANCA       000000000345X0098765POSTO S\xc3O JO\xc3O LTDA"},
                                    {77, "756BANCOOB        150324"},
                                    {101, QByteArray(8, ' ') + "SX0000008"},
                                    {118, QByteArray(277, ' ') + "000001"}});
    // Text goes out in capitals and Latin-1, so one letter stays one byte and the positions hold.
    // The daily discount of 1.00 appears as 0000000100 from position 83, and the CPF is padded to
    // fourteen digits behind type 01. The first message takes the twelve characters at 315; the
    // guarantor's CNPJ follows at 336 without punctuation.
    ConferirPosicoes(registros[1], {{1, "1" + QByteArray(19, '0') + "000000345X0098765" + QByteArray(22, ' ')},
                                    {60, "   " + QByteArray(8, '0') +
                                             "24456000042"
                                             "0"
                                             "0000000100"
                                             "2N"},
                                    {95, QByteArray(14, ' ') + "01NF42      1004240000000123456" + QByteArray(8, '0') +
                                             "01N110324"
                                             "0000"},
                                    {161, QByteArray(13, '0') + "000000"},
                                    {193, QByteArray(13, '0')},
                                    {219, "0100012345678909MARIA DA CONCEI\xc7\xc3O"},
                                    {275, "RUA DAS FLORES 12 CENTRO CAMPINAS SP"},
                                    {315, "OBRIGADO    13010000 11222333000181"
                                          "02"
                                          "AVALISTA LTDA"},
                                    {395, "000002"}});
    // Agency, account and number stay zero in this record, which is tied to its title only by
    // coming right after it.
    ConferirPosicoes(registros[2], {{1, "2SEGUNDA LINHA"},
                                    {82, "TERCEIRA"},
                                    {162, QByteArray(205, ' ') + "009" + QByteArray(25, '0') + "000003"}});
    // 0615 is instruction 06 with 15 days to protest. Species OU is written as 99, and a title
    // without a guarantor has fourteen zeros and type 01 at 336.
    ConferirPosicoes(registros[3], {{71, "244560000439"},
                                    {148, "99N"},
                                    {157, "0615"},
                                    {174, "050424"
                                          "0000000001000"
                                          "0000000000000"},
                                    {315, QByteArray(12, ' ')},
                                    {336, QByteArray(14, '0') + "01"}});
    ConferirPosicoes(registros[4], {{109, "31"}, {148, "DM"}, {157, "9999"}, {219, "00"}, {315, "UMA "}});
    ConferirPosicoes(registros[5], {{1, "9" + QByteArray(393, ' ') + "000006"}});

    // The days to protest have two digits in the record, so 120 cannot be written and the whole
    // remittance is refused.
    protesto.DataProtesto = protesto.Vencimento.addDays(120);
    EXPECT_THAT(MensagemLancada([&] { cobranca.GerarRemessa(9); }), Contem("dias de protesto"));
    cobranca.LayoutRemessa = c240;
    EXPECT_THAT(MensagemLancada([&] { cobranca.GerarRemessa(10); }), Contem("GerarRemessa240"));
}

TEST_F(BradescoSICOOB, AReturnGivesBradescosReasonsInItsOwnWords)
{
    // Reasons are read in pairs of characters from position 319, so 0710 gives 07 and 10. Amounts
    // are in centavos: 0000000124000 is 1240.00.
    Ler400({Detalhe("000042", "06", {{254, "0000000124000"}, {296, "110424"}}),
            Detalhe("000043", "03", {{319, "0710"}}), Detalhe("000044", "29"), Detalhe("000045", "10", {{319, "00"}})});
    ASSERT_EQ(cobranca.ListadeBoletos.size(), 4);
    const TVEVaTitulo& pago = cobranca.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Descricao(), "06-Liquidação normal");
    EXPECT_EQ(pago.Sequencia(), 42);
    EXPECT_EQ(pago.ValorRecebido, Currency(1240));
    EXPECT_EQ(pago.DataCredito, QDate(2024, 4, 11));
    EXPECT_EQ(pago.SeuNumero.trimmed(), "SEU42");
    EXPECT_EQ(pago.NumeroDocumento.trimmed(), "NF42");

    const TVEVaTitulo& recusado = cobranca.ListadeBoletos[1];
    EXPECT_EQ(recusado.MotivoRejeicaoComando, QStringList({"07", "10"}));
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              QStringList({"Agencia\\Conta\\Digito invalido", "Carteira invalida"}));
    EXPECT_EQ(cobranca.ListadeBoletos[2].OcorrenciaOriginal.Tipo, toRetornoOutrasOcorrencias) << "29 is Bic's alone";
    EXPECT_EQ(cobranca.ListadeBoletos[3].DescricaoMotivoRejeicaoComando, QStringList{"00-Baixa Comandada"});
    EXPECT_EQ(cobranca.DataArquivo, QDate(2024, 4, 12));
    // Positions 109 to 113 of the header are the last five characters of 0345X00678901, that is
    // 78901.
    EXPECT_EQ(cobranca.NumeroArquivo, 78901) << "the file's number shares its characters with the account";

    // A reason's number has no meaning without its occurrence: 86 is one text for a confirmed
    // entry and another for a refused change of data.
    const MotivoEsperado motivos[] = {
        {toRetornoBaixaRejeitada, 77, "70-Transferencia para desconto nao permitido para a carteira"},
        {toRetornoAlteracaoOutrosDadosRejeitada, 85, "85-Título com Pagamento Vinculado."},
        {toRetornoAlteracaoOutrosDadosRejeitada, 86, "86 - Outros Motivos"},
        {toRetornoBaixadoViaArquivo, 10, "10=Baixa comandada pelo cliente"},
        {toRetornoBaixadoViaArquivo, 0, "00 - Outros Motivos"},
        {toRetornoLiquidado, 0, "00 - Outros Motivos"},
        {toRetornoRegistroConfirmado, 86, "86-Seu número do documento inválido"},
    };
    ConferirMotivos(cobranca.Banco, motivos);
    EXPECT_EQ(cobranca.Banco->TipoOCorrenciaToCod(toRetornoOcorrenciasDoSacado), "02");
    EXPECT_EQ(cobranca.Banco->TipoOcorrenciaToDescricao(toRetornoOcorrenciasDoSacado), "02-Entrada Confirmada");
    EXPECT_EQ(cobranca.Banco->TipoOcorrenciaToDescricao(toRetornoRecebimentoInstrucaoAlterarDados),
              "33-Confirmação Pedido Alteração Outros Dados");
}

TEST_F(BradescoSICOOB, AReturnOfAnotherIssuerOrBankIsRefused)
{
    // The header's account differs only in its last digit, 0067891 for 0067890.
    EXPECT_EQ(MensagemLancada([&] {
                  Ler400({Detalhe("000042", "06")}, {{106, "0067891"}});
              }),
              "Agencia\\Conta do arquivo inválido");
    EXPECT_EQ(MensagemLancada([&] {
                  Ler400({Detalhe("000042", "06", {{4, "11222333000262"}})});
              }),
              "CNPJ\\CPF do arquivo inválido");
    // A letter inside an amount refuses the file and names the position of the field, instead of
    // being read as zero or skipped.
    EXPECT_THAT(MensagemLancada([&] { Ler400({Detalhe("000042", "06", {{153, "00000001234x6"}})}); }), Contem("153"));
    EXPECT_THAT(MensagemLancada([&] { cobranca.LerRetorno(RetornoCnab400("237", {}, {})); }),
                Contem("não é um arquivo de retorno do Bradesco"));
    // None of the refused files may leave titles behind, not even those refused because of a
    // detail.
    EXPECT_TRUE(cobranca.ListadeBoletos.empty());

    // A person's CPF comes in the fourteen digits of the field.
    cobranca.LeCedenteRetorno = true;
    // With LeCedenteRetorno set, the issuer is taken from the file, so a registration other than
    // the current one is accepted here and replaces it. The leading 01 marks a person, and the CPF
    // follows three zeros of padding.
    Ler400({Detalhe("000042", "06", {{2, "0100012345678909"}})});
    EXPECT_EQ(cobranca.Cedente.TipoInscricao, pFisica);
    EXPECT_EQ(SomenteNumeros(cobranca.Cedente.CNPJCPF()), "12345678909");
}

} // namespace
} // namespace velvora::boleto
