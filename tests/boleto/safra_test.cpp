/*
 * Checks the billing of bank 422 under its own slip, from check digit and bar code to CNAB 400
 * remittances and returns. The fixture gives an issuer and a builder of return records whose
 * defaults match that issuer, so each test changes just the positions it is about. Refusals are
 * checked by their message, one wrong value at a time, and the last test then turns on
 * LeCedenteRetorno to show that the issuer is copied from the file instead of compared with it.
 * Changes to cobranca last until the end of a test, so the order of its steps matters.
 */
#include "base/texto.h"
#include "boleto/bancos/safra.h"
#include "support/boleto/retornos.h"

namespace velvora::boleto {
namespace {

using namespace test;

class Safra : public TesteDeCobranca {
protected:
    Safra() : TesteDeCobranca([](TVEVaBanco& banco) { banco.SetTipoCobranca(cobBancoSafra); })
    {
        // The agency digit is one of the 25 digits of the free field, so it has to be a number
        // here.
        cobranca.Cedente.AgenciaDigito = "0";
        cobranca.Cedente.CodigoCedente = "123456";
    }

    TVEVaTitulo& Titulo(const QString& numero) { return NovoTitulo(numero, "1"); }

    static Posicoes Detalhe(const QByteArray& numero, const QByteArray& ocorrencia, const Posicoes& outros = {})
    {
        // The first text runs from 1 to 31: record type, 02 for a company, the CNPJ at 4, the
        // agency at 18 with its digit at 22, and the account at 23 with its digit at 31. Tests aim
        // their overrides at these places.
        Posicoes detalhe{{1, "1021122233300018103450000678901"},
                         {63, numero},
                         {108, "1" + ocorrencia + "090424SEU42"},
                         {147, "100424"},
                         {153, "0000000123456"}};
        detalhe.insert(detalhe.end(), outros.begin(), outros.end());
        return detalhe;
    }

    void Ler400(const std::vector<Posicoes>& detalhes, const Posicoes& cabecalho = {})
    {
        // The issuer's code 123456 is filled with zeros to 14 digits, the width compared on
        // reading.
        Posicoes completo{{27, "00000000123456"}, {392, "031"}};
        completo.insert(completo.end(), cabecalho.begin(), cabecalho.end());
        cobranca.LerRetorno(RetornoCnab400("422", detalhes, completo));
    }
};

// The digits were worked out by hand: weights 2 to 9 over the nine digits.
TEST_F(Safra, TheBarCodeCarriesTheAgencyAndTheAccountWithTheirDigits)
{
    const TVEVaTitulo& titulo = Titulo("42");
    EXPECT_EQ(cobranca.Banco->MontarCampoNossoNumero(titulo), "000000042-6");
    // The number after the slash is the issuer's code with its last digit split off, not the
    // account.
    EXPECT_EQ(cobranca.Banco->MontarCampoCodigoCedente(titulo), "00345/12345-6");
    const BoletoLido lido(cobranca.Banco->MontarCodigoBarras(titulo));
    EXPECT_EQ(lido.banco, "422");
    // A fixed 7, agency and digit, account in eight digits and its digit, the number in nine
    // digits and a fixed 2 make 25. The number's own check digit is left out.
    EXPECT_EQ(lido.campoLivre, "7"
                               "0345"
                               "0"
                               "00067890"
                               "1"
                               "000000042"
                               "2");
    // These reach the special remainders. 45 gives 5x2 + 4x3 = 22, remainder 0, digit 1; 54 gives
    // 23, remainder 1, digit 0; 53 gives 21, remainder 10, and 11 - 10 = 1. 12345678 uses all the
    // weights: 156, remainder 2, digit 9.
    for (const auto& [numero, digito] : {std::pair{"45", "1"}, {"54", "0"}, {"53", "1"}, {"12345678", "9"}})
        EXPECT_EQ(cobranca.Banco->CalcularDigitoVerificador(Titulo(numero)), digito) << numero;
}

TEST_F(Safra, ARemittanceWritesTheNumbersLastEightDigitsAndItsDigit)
{
    TVEVaTitulo& multa = Titulo("12345678");
    multa.Instrucao1 = "1";
    multa.Instrucao2 = "6";
    // Just the first line of the message reaches the file, at 352 and without its outer blanks.
    multa.Mensagem = {"  Obrigado  ", "Outra"};
    multa.Aceite = atSim;
    TVEVaTitulo& protesto = Titulo("43");
    protesto.DataProtesto = protesto.Vencimento.addDays(15);
    protesto.DataDesconto = QDate(2024, 4, 5);
    protesto.ValorDesconto = 10;
    // The 05 expected at 106 below is this instruction, not the 15 days to the protest.
    protesto.Instrucao3 = "05";
    protesto.EspecieDoc = "DMI";
    TVEVaTitulo& outra = Titulo("44");
    outra.OcorrenciaOriginal.Tipo = toRemessaAlterarValorTitulo;
    outra.Sacado.Pessoa = pOutras;

    cobranca.LayoutRemessa = c400;
    // File number 1008 is cut to its last three digits, 008.
    const QByteArrayList registros = LerCnab(cobranca.GerarRemessa(1008), 400);
    ASSERT_EQ(registros.size(), 5);
    ConferirPosicoes(registros[0], {{1, "01REMESSA01COBRANCA       00000000123456      POSTO S\xc3O JO\xc3O LTDA"},
                                    {77, "422BANCO SAFRA    150324"},
                                    {101, QByteArray(291, ' ') + "008000001"}});
    // One-digit instructions are filled to two, so 1 and 6 become 0106 at 157. Names and addresses
    // keep their small letters, and accents are single bytes.
    ConferirPosicoes(registros[1], {{1, "1021122233300018103450000678901" + QByteArray(31, ' ') + "123456787"},
                                    {72, QByteArray(30, ' ') + "000 00"
                                                               "1"
                                                               "01"
                                                               "          "
                                                               "100424"
                                                               "0000000123456"
                                                               "42200000"
                                                               "01A110324"
                                                               "0106"},
                                    {161, QByteArray(13, '0') + "000000"},
                                    {219, "0100012345678909Maria da Concei\xe7\xe3o"},
                                    {275, "Rua das Flores 12"},
                                    {315, "Centro      13010000Campinas       SPObrigado"},
                                    {382, "       422008000002"}});
    // Instruction 10 stands at 159 although the test sets no Instrucao2; the title has a protest
    // date.
    ConferirPosicoes(registros[2], {{63, "000000437"}, {106, "05"}, {148, "DM"}, {159, "10"}, {174, "050424"}});
    // The changed value sends occurrence 31, a payer that is neither person nor company gets type
    // 03, and without a message 352 stays blank.
    ConferirPosicoes(registros[3], {{109, "31"}, {219, "03"}, {352, QByteArray(30, ' ')}});
    ConferirPosicoes(registros[4], {{1, "9" + QByteArray(393, ' ') + "000005"}});

    // Nine digits are one too many, since the file has room for eight before the digit.
    multa.SetNossoNumero("123456789");
    EXPECT_THAT(MensagemLancada([&] { cobranca.GerarRemessa(9); }), Contem("123456789"));
    cobranca.LayoutRemessa = c240;
    EXPECT_THAT(MensagemLancada([&] { cobranca.GerarRemessa(10); }), Contem("GerarRemessa240"));
}

TEST_F(Safra, AReturnNamesTheReasonOfARefusedEntry)
{
    // The reason 001 is given to a refused entry and to the unknown occurrence 99, to show that it
    // is read for the first and ignored for the second.
    Ler400({Detalhe("00000042", "06", {{254, "0000000124000"}, {296, "110424"}}),
            Detalhe("00000043", "03", {{105, "001"}}), Detalhe("00000044", "03", {{105, "000"}}),
            Detalhe("00000045", "99", {{105, "001"}})});
    ASSERT_EQ(cobranca.ListadeBoletos.size(), 4);
    const TVEVaTitulo& pago = cobranca.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Descricao(), "06-LIQUIDAÇÃO NORMAL");
    EXPECT_EQ(pago.Sequencia(), 42);
    EXPECT_EQ(pago.ValorRecebido, Currency(1240));
    EXPECT_EQ(pago.DataCredito, QDate(2024, 4, 11));
    EXPECT_EQ(pago.SeuNumero.trimmed(), "SEU42");
    EXPECT_TRUE(pago.MotivoRejeicaoComando.isEmpty());
    EXPECT_EQ(cobranca.ListadeBoletos[1].DescricaoMotivoRejeicaoComando, QStringList{"001-MOEDA INVÁLIDA"});
    // In a refused entry 000 is kept as a reason and gets the general text.
    EXPECT_EQ(cobranca.ListadeBoletos[2].MotivoRejeicaoComando, QStringList{"000"});
    EXPECT_EQ(cobranca.ListadeBoletos[2].DescricaoMotivoRejeicaoComando, QStringList{"000 - Outros Motivos"});
    EXPECT_EQ(cobranca.ListadeBoletos[3].OcorrenciaOriginal.Tipo, toRetornoOutrasOcorrencias);
    EXPECT_TRUE(cobranca.ListadeBoletos[3].MotivoRejeicaoComando.isEmpty());
    EXPECT_EQ(cobranca.NumeroArquivo, 31);

    // The dash is spaced differently from text to text, as in 001-MOEDA above and 050 - ABATIMENTO
    // here, so whole strings are compared. A code without a text gets the general one, and a type
    // other than a refusal gives an empty string.
    const MotivoEsperado motivos[] = {
        {toRetornoRegistroRecusado, 50, "050 - ABATIMENTO COM VALOR PARA OPERAÇÃO \"01\" (Entrada de Título)"},
        {toRetornoRegistroRecusado, 100, "115 - ESPÉCIE DOC INVÁLIDO PARA MODAL/RAMO DE ATIVIDADE (RESERVADO CTO)"},
        {toRetornoRegistroRecusado, 101, "101 - Outros Motivos"},
        {toRetornoLiquidado, 1, ""},
    };
    ConferirMotivos(cobranca.Banco, motivos);
    EXPECT_EQ(cobranca.Banco->TipoOcorrenciaToDescricao(toRetornoProtestado), "02-ENTRADA CONFIRMADA");
    EXPECT_EQ(cobranca.Banco->TipoOCorrenciaToCod(toRetornoRecebimentoInstrucaoAlterarJuros), "77");
}

TEST_F(Safra, AReturnOfAnotherIssuerOrBankIsRefused)
{
    EXPECT_EQ(MensagemLancada([&] {
                  Ler400({Detalhe("00000042", "06")}, {{27, "00000000123457"}});
              }),
              "Código da Empresa do arquivo inválido");
    // The header is right here, so the refusal comes from the account in the detail record, one
    // digit away from the issuer's.
    EXPECT_EQ(MensagemLancada([&] {
                  Ler400({Detalhe("00000042", "06", {{23, "00067891"}})});
              }),
              "Agencia\\Conta do arquivo inválido");
    // A letter inside an amount refuses the whole file, and the message gives the position of the
    // field.
    EXPECT_THAT(MensagemLancada([&] { Ler400({Detalhe("00000042", "06", {{153, "00000001234x6"}})}); }), Contem("153"));
    EXPECT_THAT(MensagemLancada([&] { cobranca.LerRetorno(RetornoCnab400("237", {}, {})); }),
                Contem("não é um arquivo de retorno do Banco Safra"));
    EXPECT_TRUE(cobranca.ListadeBoletos.empty());

    // The issuer taken from the file keeps its own number when the file's does not validate.
    cobranca.LeCedenteRetorno = true;
    // The CNPJ ends in 99 where 81 would be valid, so it is not taken. The company code, which
    // would refuse the file without LeCedenteRetorno, is copied with its leading zeros.
    Ler400({Detalhe("00000042", "06", {{4, "11222333000199"}})}, {{27, "00000000654321"}});
    EXPECT_EQ(SomenteNumeros(cobranca.Cedente.CNPJCPF()), "11222333000181");
    EXPECT_EQ(cobranca.Cedente.CodigoCedente, "00000000654321");
    EXPECT_EQ(cobranca.ListadeBoletos.size(), 1);
}

} // namespace
} // namespace velvora::boleto
