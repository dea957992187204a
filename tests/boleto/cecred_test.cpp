/*
 * Runs the Cecred bank through the billing fixture: the number and its digit, the c400 remittance,
 * and returns in both layouts. Detalhe and Ler400 build a valid c400 return, and a test passes
 * extra fields that replace part of it to cause one difference at a time. The c240 return is put
 * together from pairs of T and U segments. Reading fills cobranca.ListadeBoletos and, when asked
 * to, cobranca.Cedente, so later reads in a test start from what earlier ones left there.
 */
#include "base/texto.h"
#include "boleto/bancos/cecred.h"
#include "support/boleto/retornos.h"

namespace velvora::boleto {
namespace {

using namespace test;

class Cecred : public TesteDeCobranca {
protected:
    Cecred() : TesteDeCobranca([](TVEVaBanco& banco) { banco.SetTipoCobranca(cobBancoCECRED); })
    {
        cobranca.Cedente.Convenio = "4567";
        cobranca.Cedente.AgenciaDigito = "2";
        cobranca.Cedente.Modalidade = "1";
    }

    TVEVaTitulo& Titulo(const QString& numero, const QString& carteira = "1") { return NovoTitulo(numero, carteira); }

    const TVEVaBancoCecred& Banco() const
    {
        return dynamic_cast<const TVEVaBancoCecred&>(*cobranca.Banco.operator->());
    }

    // Gives a valid detail of type 7 for 1234.56, due 10 April 2024. The number fills columns 64
    // to 80, eight digits of account and nine of the title, so a reason goes at 81. The extra
    // fields come last, so they must be applied in order for {153, ...} to replace the value set
    // here.
    static Posicoes Detalhe(const QByteArray& numero, const QByteArray& ocorrencia, const Posicoes& outros = {})
    {
        Posicoes detalhe{
            {1, "7"},        {38, "SEU42"},         {64, "00678901" + numero}, {107, "01" + ocorrencia + "090424NF42"},
            {147, "100424"}, {153, "0000000123456"}};
        detalhe.insert(detalhe.end(), outros.begin(), outros.end());
        return detalhe;
    }

    // The header text at 27 packs agency 0345, digit 2, account 00067890, digit 1 and the code
    // 000031. A field at 32 therefore replaces the account alone and leaves the rest valid.
    void Ler400(const std::vector<Posicoes>& detalhes, const Posicoes& cabecalho = {})
    {
        Posicoes completo{{27, "03452000678901000031"}};
        completo.insert(completo.end(), cabecalho.begin(), cabecalho.end());
        cobranca.LerRetorno(RetornoCnab400("085", detalhes, completo));
    }
};

// The digits were worked out by hand: weights 9 down to 2 over the seventeen digits.
TEST_F(Cecred, TheNossoNumeroIsTheAccountAndTheTitlesNineDigits)
{
    const TVEVaTitulo& titulo = Titulo("42");
    // Eight digits of account with its digit, 00678901, are followed by the title's number padded
    // to nine.
    EXPECT_EQ(cobranca.Banco->MontarCampoNossoNumero(titulo), "00678901000000042");
    EXPECT_EQ(cobranca.Banco->MontarCampoCodigoCedente(titulo), "0345-2/00067890-1");
    const BoletoLido lido(cobranca.Banco->MontarCodigoBarras(titulo));
    EXPECT_EQ(lido.banco, "085");
    // Agreement in six digits, account in eight, number in nine and portfolio in two make up the
    // 25 digits.
    EXPECT_EQ(lido.campoLivre, "004567"
                               "00678901"
                               "000000042"
                               "01");
    // For 42 the weighted sum is 198, a multiple of 11, so the digit is 0. Each step in the last
    // figure adds 9: 43 gives 207 and remainder 9, 47 gives 243 and remainder 1, 48 gives 252 and
    // remainder 10. A remainder of 10 is written as 1, so 47 and 48 share a digit.
    for (const auto& [numero, digito] : {std::pair{"42", "0"}, {"43", "9"}, {"47", "1"}, {"48", "1"}})
        EXPECT_EQ(cobranca.Banco->CalcularDigitoVerificador(Titulo(numero)), digito) << numero;

    const TVEVaTitulo& longo = Titulo("1234567890");
    // The unary plus turns each lambda into a plain function pointer. Without it the two would
    // have different types and could not stand in one list. Both ways to the number must refuse
    // ten digits.
    for (const auto& montar : {+[](const TVEVaBanco&banco, const TVEVaTitulo&t) { banco->MontarCodigoBarras(t); },
                               +[](const TVEVaBanco&banco, const TVEVaTitulo&t) { banco->MontarCampoNossoNumero(t); }})
        EXPECT_EQ(MensagemLancada([&] { montar(cobranca.Banco, longo); }), "Tamanho Máximo do Nosso Número é: 9");

    // The message already comes while the title is being created, before any field is asked for.
    cobranca.Cedente.SetConta("");
    EXPECT_EQ(MensagemLancada([&] { Titulo("44"); }), "Banco Cecred requer que a Conta seja informada.");
}

TEST_F(Cecred, ARemittanceHasARecordOfTheFineForEachTitle)
{
    TVEVaTitulo& multa = Titulo("42");
    multa.PercentualMulta = 2;
    multa.Mensagem = {"Obrigado"};
    // This title differs from the first in portfolio, kind, protest and fine date, so its records
    // show which columns those settings reach.
    TVEVaTitulo& protesto = Titulo("43", "17");
    protesto.DataProtesto = protesto.Vencimento.addDays(5);
    protesto.PercentualMulta = 1;
    protesto.DataMoraJuros = protesto.Vencimento.addDays(1);
    protesto.CaracTitulo = tcVendor;
    protesto.EspecieDoc = "NP";
    TVEVaTitulo& outra = Titulo("44");
    outra.OcorrenciaOriginal.Tipo = toRemessaBaixar;
    outra.EspecieDoc = "dm";
    outra.Sacado.Pessoa = pOutras;
    outra.Sacado.CEP = "1301000";

    cobranca.LayoutRemessa = c400;
    const QByteArrayList registros = LerCnab(cobranca.GerarRemessa(8), 400);
    // Each title writes a record 7 and a record 5 for the fine, even when it has no fine: 1 + 3×2
    // + 1 = 8. Details are at the odd indexes and fines at 2, 4 and 6.
    ASSERT_EQ(registros.size(), 8);
    ConferirPosicoes(registros[0], {{1, "01REMESSA01COBRANCA       03452000678901000000POSTO S\xc3O JO\xc3O LTDA"},
                                    {77, "085CECRED         1503240000008" + QByteArray(22, ' ') + "0004567"},
                                    {137, QByteArray(258, ' ') + "000001"}});
    // Text is written in capitals, accented letters included, in a one-byte encoding: \xc7 and
    // \xc3 are Ç and Ã. A two-byte form would shift the columns after it.
    ConferirPosicoes(registros[1], {{1, "70211222333000181"
                                        "03452000678901"
                                        "0004567" +
                                            QByteArray(25, ' ') +
                                            "00678901000000042"
                                            "0000" +
                                            QByteArray(7, ' ') +
                                            "001"
                                            "0000000"
                                            "     "
                                            "01"
                                            "01"
                                            "NF42      "
                                            "100424"
                                            "0000000123456"
                                            "0850000 01N110324"
                                            "0000"},
                                    {161, QByteArray(13, '0') + "000000"},
                                    {219, "0100012345678909MARIA DA CONCEI\xc7\xc3O"},
                                    {272, "   RUA DAS FLORES, 12"},
                                    {315, "CENTRO      13010000CAMPINAS       SPOBRIGADO"},
                                    {392, "   000002"}});
    // After 599 comes the kind of fine, 2 for a percentage, then a date of six digits and the rate
    // with two decimals: 200 is 2 percent. The date stays at zeros because this title was given no
    // DataMoraJuros.
    ConferirPosicoes(registros[2], {{1, "5992000000000000000200" + QByteArray(372, ' ') + "000003"}});
    // tcVendor puts 08VDR at 102, which is blank in the first title, just before portfolio 17.
    // Protest gives instruction 06, with the five days right-aligned in columns 392 and 393.
    ConferirPosicoes(registros[3], {{102, "08VDR17"}, {148, "02"}, {157, "0006"}, {392, " 5"}});
    ConferirPosicoes(registros[4], {{1, "5992110424000000000100"}});
    // A species in lower case is not recognised and becomes 00, as does the payer type pOutras. A
    // postal code of seven digits is filled with a blank on the left, not with a zero.
    ConferirPosicoes(registros[5], {{109, "02"}, {148, "00"}, {157, "0044"}, {219, "00"}, {327, " 1301000"}});
    // Without a fine the kind is 9, and both date and rate are zeros.
    ConferirPosicoes(registros[6], {{1, "5999000000000000000000"}});
    ConferirPosicoes(registros[7], {{1, "9" + QByteArray(393, ' ') + "000008"}});

    // The reference taken before the later title was added is written to again, so the list must
    // keep its elements in place. The 120 days have three digits and the field at 392 has two
    // columns.
    protesto.DataProtesto = protesto.Vencimento.addDays(120);
    EXPECT_THAT(MensagemLancada([&] { cobranca.GerarRemessa(9); }), Contem("dias de protesto"));
    cobranca.LayoutRemessa = c240;
    EXPECT_THAT(MensagemLancada([&] { cobranca.GerarRemessa(10); }), Contem("GerarRemessa240"));
}

TEST_F(Cecred, ACnab400ReturnReadsItsRecordsSeven)
{
    // The four details cover a payment, a refusal with a reason, an unknown occurrence and a
    // write-off without a reason.
    Ler400({Detalhe("000000042", "06", {{81, "01"}, {176, "110424"}, {306, "0000000124000"}}),
            Detalhe("000000043", "03", {{81, "80"}}), Detalhe("000000044", "77"), Detalhe("000000045", "09")});
    ASSERT_EQ(cobranca.ListadeBoletos.size(), 4);
    const TVEVaTitulo& pago = cobranca.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Descricao(), "06-Liquidação Normal");
    EXPECT_EQ(pago.Sequencia(), 42);
    EXPECT_EQ(pago.SeuNumero.trimmed(), "SEU42") << "from 38, where the bank writes it";
    EXPECT_EQ(pago.ValorRecebido, Currency(1240));
    EXPECT_EQ(pago.DataCredito, QDate(2024, 4, 11));
    EXPECT_EQ(pago.CodigoLiquidacao, "06");
    EXPECT_EQ(pago.CodigoLiquidacaoDescricao, "06-Liquidação Normal");
    EXPECT_EQ(pago.DescricaoMotivoRejeicaoComando, QStringList{"01-Liquidação normal"});
    EXPECT_EQ(cobranca.ListadeBoletos[1].OcorrenciaOriginal.Tipo, toRetornoComandoRecusado);
    EXPECT_EQ(cobranca.ListadeBoletos[1].DescricaoMotivoRejeicaoComando, QStringList{"80-Nosso número inválido"});
    // The unknown 77 becomes a type of its own kind here, toRetornoOutrasOcorrencias, and the
    // title stays in the list.
    EXPECT_EQ(cobranca.ListadeBoletos[2].OcorrenciaOriginal.Tipo, toRetornoOutrasOcorrencias);
    // No reason was set at column 81 for this title, and it is described as reason 00.
    EXPECT_EQ(cobranca.ListadeBoletos[3].DescricaoMotivoRejeicaoComando, QStringList{"00-Solicitada pelo cliente"});
    EXPECT_EQ(cobranca.NumeroArquivo, 31);
    EXPECT_EQ(cobranca.Cedente.CodigoCedente, "000031");

    EXPECT_EQ(MensagemLancada([&] {
                  // The extra field changes the last figure of the account from 0 to 1, and that
                  // alone is enough to refuse the file.
                  Ler400({Detalhe("000000042", "06")}, {{32, "00067891"}});
              }),
              "Agência\\Conta do arquivo inválido");
    EXPECT_THAT(MensagemLancada([&] {
                    // The message must contain the column where the bad field starts, so the
                    // reader of the file can find it.
                    Ler400({Detalhe("000000042", "06", {{153, "00000001234x6"}})});
                }),
                Contem("153"));
    EXPECT_THAT(MensagemLancada([&] {
                    // A reason that is not a number stops the whole reading here, whereas the
                    // Caixa c240 return describes it as 00 and goes on.
                    Ler400({Detalhe("000000042", "03", {{81, "x1"}})});
                }),
                Contem("não é um número inteiro válido"));
    EXPECT_THAT(MensagemLancada([&] { cobranca.LerRetorno(RetornoCnab400("237", {}, {})); }),
                Contem("não é um arquivo de retorno do Banco Cecred"));
    // The first read left four titles. The failed ones must not leave them behind as if they came
    // from the refused file.
    EXPECT_TRUE(cobranca.ListadeBoletos.empty());
}

TEST_F(Cecred, ACnab240ReturnHasOtherOccurrences)
{
    // Builds the two segments of one title: T with the number, starting at column 41 after three
    // zeros, and U with the amount paid and the date. Extra fields go to T, where the reasons are
    // read.
    const auto titulo = [](const QByteArray& numero, const QByteArray& ocorrencia, const Posicoes& outros = {}) {
        Posicoes t{{14, "T " + ocorrencia},
                   {38, "000"
                        "00678901" +
                            numero + "1NF42"},
                   {106, "SEU42"}};
        t.insert(t.end(), outros.begin(), outros.end());
        return std::vector<Posicoes>{t, {{14, "U " + ocorrencia}, {78, "000000000124000"}, {138, "09042024"}}};
    };
    // The U at the front has no T before it, so it must not create a title: three are expected
    // from the three pairs.
    std::vector<Posicoes> detalhes =
        Segmentos({{{14, "U 06"}}},
                  {titulo("000000042", "06"), titulo("000000043", "03", {{214, "01  80"}}), titulo("000000044", "77")});
    cobranca.LerRetorno(RetornoCnab240("085", detalhes, {}));
    ASSERT_EQ(cobranca.ListadeBoletos.size(), 3);
    const TVEVaTitulo& pago = cobranca.ListadeBoletos[0];
    EXPECT_EQ(pago.Sequencia(), 42);
    EXPECT_EQ(pago.ValorRecebido, Currency(1240));
    EXPECT_EQ(pago.DataOcorrencia, QDate(2024, 4, 9));
    // Occurrence 03 is a refused registration in this layout, but a refused command in the c400
    // return above.
    EXPECT_EQ(cobranca.ListadeBoletos[1].OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    // Reasons are read from 214 in pairs of columns. In "01  80" the middle pair is blank and is
    // skipped, not kept as an empty reason.
    EXPECT_EQ(cobranca.ListadeBoletos[1].MotivoRejeicaoComando, QStringList({"01", "80"}));
    EXPECT_EQ(cobranca.Banco->TipoOcorrenciaToDescricao(toRetornoLiquidadoAposBaixaOuNaoRegistro),
              "17–Liquidação após Baixa ou Liquidação de Título não Registrado");
    EXPECT_EQ(cobranca.Banco->TipoOCorrenciaToCod(toRetornoProtestado), "02");

    // A person's CPF comes in the fourteen digits of the field.
    cobranca.LeCedenteRetorno = true;
    cobranca.LerRetorno(RetornoCnab240("085", {}, {{18, "100012345678909"}}));
    EXPECT_EQ(cobranca.Cedente.TipoInscricao, pFisica);
    EXPECT_EQ(SomenteNumeros(cobranca.Cedente.CNPJCPF()), "12345678909");
    // With the flag off the header is compared with the issuer instead. The issuer still holds the
    // CPF read just before, so this CNPJ does not match.
    cobranca.LeCedenteRetorno = false;
    EXPECT_EQ(MensagemLancada([&] {
                  cobranca.LerRetorno(RetornoCnab240("085", {}, {{18, "211222333000262"}}));
              }),
              "CNPJ\\CPF do arquivo inválido");
}

} // namespace
} // namespace velvora::boleto
