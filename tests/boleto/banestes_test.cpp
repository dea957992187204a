/*
 * Checks how the Banestes bank class writes bar codes and CNAB 400 remittances and reads CNAB 400
 * returns. Return records are described as pairs of a position, counted from 1, and a text;
 * helpers turn them into a whole file that goes to LerRetorno. What the bank writes travels the
 * other way, cut into records and compared position by position. Titles made through the fixture
 * join the cobranca object that GerarRemessa sends, so the order in which a test makes them is the
 * order of the detail records.
 */
#include "base/texto.h"
#include "boleto/bancos/banestes.h"
#include "support/boleto/retornos.h"

namespace velvora::boleto {
namespace {

using namespace test;

class Banestes : public TesteDeCobranca {
protected:
    Banestes() : TesteDeCobranca([](TVEVaBanco& banco) { banco.SetTipoCobranca(cobBanestes); })
    {
        // With the modality empty the key carries a 4 in that place, while a two-digit modality is
        // refused, so the tests start from the empty value.
        cobranca.Cedente.Modalidade.clear();
    }

    TVEVaTitulo& Titulo(const QString& numero) { return NovoTitulo(numero, "02"); }
    const TVEVaBancoBanestes& Banco() const
    {
        // Banco is a wrapper whose operator-> reaches the concrete bank. The cast is needed for
        // the members that only the derived class has, and casting to a reference throws
        // std::bad_cast if another bank was selected.
        return dynamic_cast<const TVEVaBancoBanestes&>(*cobranca.Banco.operator->());
    }

    // A detail of a return to this issuer.
    static Posicoes Detalhe(const QByteArray& numero, const QByteArray& ocorrencia, const Posicoes& outros = {})
    {
        // Defaults that the reader accepts for this issuer: record type 1, then 02 and the CNPJ.
        // At 108 stand the portfolio digit, the occurrence from 109 and its date from 111. The ten
        // digits at 156 are cents, so 0000123456 is 1234.56.
        Posicoes detalhe{{1, "10211222333000181"},
                         {63, numero},
                         {108, "2" + ocorrencia + "090424"},
                         {147, "100424"},
                         {156, "0000123456"}};
        // The extra texts go last because a later text must win where it overlaps a default. {4,
        // "11222333000262"}, for example, replaces the CNPJ inside the text that starts at 1.
        detalhe.insert(detalhe.end(), outros.begin(), outros.end());
        return detalhe;
    }

    void Ler400(const std::vector<Posicoes>& detalhes, const Posicoes& cabecalho = {})
    {
        // Reading is refused unless the header names the issuer's account, here padded to eleven
        // digits. A test that wants another account passes its own text for 27.
        Posicoes completo{{27, "00000067890"}};
        completo.insert(completo.end(), cabecalho.begin(), cabecalho.end());
        cobranca.LerRetorno(RetornoCnab400("021", detalhes, completo));
    }
};

// The digits were worked out by hand: modulo 11 with weights up to 13 for the number, and the ASBACE key's
// modulo 10 and modulo 11 digits.
TEST_F(Banestes, TheBarCodeCarriesTheAsbaceKeyWithItsTwoDigits)
{
    // The digits of 42 come one after the other. First 2x2 + 4x3 = 16, remainder 5, digit 6; then,
    // with that digit appended, 6x2 + 2x3 + 4x4 = 34, remainder 1, digit 0.
    const TVEVaTitulo& titulo = Titulo("42");
    EXPECT_EQ(cobranca.Banco->MontarCampoNossoNumero(titulo), "00000042-60");
    EXPECT_EQ(cobranca.Banco->MontarCampoCodigoCedente(titulo), "345/00000067890");

    const BoletoLido lido(cobranca.Banco->MontarCodigoBarras(titulo));
    EXPECT_EQ(lido.banco, "021");
    // Number, account, modality and bank make 23 digits, and the two check digits bring the key to
    // the 25 of the free field. That these are 60, like the number's own, is a coincidence of this
    // example: they come from a different sum.
    EXPECT_EQ(lido.campoLivre, "00000042"
                               "00000067890"
                               "4"
                               "021"
                               "60");
    // ASBACE() takes no title, so it is asked only after a bar code has been built for the title
    // in question.
    EXPECT_EQ(Banco().ASBACE(), "0000 0042 0000 0067 8904 0216 0");

    // A first digit of 7 whose second remainder is 1 becomes 8, and the second digit is weighed again.
    EXPECT_EQ(Banco().CalcularCampoASBACE(Titulo("33")), "0000003300000067890402188");

    // A second modality digit would make the key 26 digits long.
    cobranca.Cedente.Modalidade = "19";
    EXPECT_THAT(MensagemLancada([&] { cobranca.Banco->MontarCodigoBarras(titulo); }), Contem("chave ASBACE"));
    cobranca.Cedente.Modalidade = "4";
    // The modality is put right first, so that the account with its dash is the only cause left
    // for the refusal.
    cobranca.Cedente.SetConta("6789-0");
    EXPECT_THAT(MensagemLancada([&] { cobranca.Banco->MontarCodigoBarras(titulo); }), Contem("6789-0"));
}

TEST_F(Banestes, ARemittanceOfThreeTitlesHasEveryFieldInItsPlace)
{
    TVEVaTitulo& multa = Titulo("42");
    multa.PercentualMulta = 2;
    multa.ValorMoraJuros = Currency::DeCentavos(50);
    multa.Mensagem = {"Obrigado"};
    TVEVaTitulo& protesto = Titulo("43");
    // The due date is 10 April, so five days later gives the 05 that follows P6 at 157 in this
    // title's record.
    protesto.DataProtesto = protesto.Vencimento.addDays(5);
    protesto.Aceite = atSim;
    protesto.DataDesconto = QDate(2024, 4, 5);
    protesto.ValorDesconto = 10;
    TVEVaTitulo& baixa = Titulo("44");
    baixa.OcorrenciaOriginal.Tipo = toRemessaBaixar;
    baixa.Sacado.Pessoa = pJuridica;
    baixa.Sacado.SacadoAvalista.Pessoa = pJuridica;
    baixa.Sacado.SacadoAvalista.CNPJCPF = "11.222.333/0001-81";
    baixa.Instrucao1 = "6";

    cobranca.LayoutRemessa = c400;
    const QByteArrayList registros = LerCnab(cobranca.GerarRemessa(8), 400);
    // A header, one detail for each of the three titles and a trailer. ASSERT stops the test here,
    // since the lines below index the list.
    ASSERT_EQ(registros.size(), 5);
    ConferirPosicoes(registros[0], {{1, "01REMESSA01COBRANCA       00000067890         POSTO S\xc3O JO\xc3O LTDA"},
                                    {77, "021BANESTES       150324"},
                                    {101, QByteArray(294, ' ')},
                                    {395, "000001"}});
    // Two percent is written as 200 hundredths and the 0.50 of interest as 50 cents. Names are
    // compared as Latin-1 bytes, \xc3 being the A with a tilde, and the message typed as
    // "Obrigado" goes out in capitals.
    ConferirPosicoes(registros[1], {{1, "10211222333000181"
                                        "00000067890"},
                                    {63, "0000004260"
                                         "1"
                                         "000000200      0000"
                                         "000000000000000"
                                         "2"
                                         "01"
                                         "NF42      100424000"
                                         "0000123456"
                                         "021"
                                         "0050101"
                                         "N110324"
                                         "0000"
                                         "0000000000050"
                                         "000000"},
                                    {180, QByteArray(39, '0')},
                                    {219, "0100012345678909MARIA DA CONCEI\xc7\xc3O"},
                                    {275, "RUA DAS FLORES12"},
                                    {315, "CENTRO      13010000CAMPINAS       SPOBRIGADO"},
                                    {392, "000000002"}});
    ConferirPosicoes(registros[2],
                     {{63, "0000004340"}, {150, "A110324P6059"}, {174, "050424"}, {180, "0000000001000"}});
    // The guarantor shows at 93 as one type digit and 14 digits, stripped of punctuation.
    // Instruction "6" is zero-filled to 06.
    ConferirPosicoes(registros[3], {{93, "211222333000181"}, {109, "02"}, {157, "0600"}, {219, "02"}});
    ConferirPosicoes(registros[4], {{1, "9" + QByteArray(393, ' ') + "000005"}});

    cobranca.Cedente.ResponEmissao = tbBancoEmite;
    ConferirPosicoes(LerCnab(cobranca.GerarRemessa(9), 400)[1], {{143, "0000021"}});
    // The reference is used again after another title was added, so NovoTitulo must hand out
    // references that stay good. A hundred days do not fit the two digits used for the term.
    protesto.DataProtesto = protesto.Vencimento.addDays(100);
    EXPECT_THAT(MensagemLancada([&] { cobranca.GerarRemessa(10); }), Contem("100 dias"));
    cobranca.LayoutRemessa = c240;
    EXPECT_THAT(MensagemLancada([&] { cobranca.GerarRemessa(11); }), Contem("GerarRemessa240"));
}

TEST_F(Banestes, AReturnGivesEachTitleItsOccurrenceReasonsAndSpecies)
{
    // The first title has no reasons, the second has 48 and 70 packed together at 378, and the
    // third has an unknown occurrence and no species.
    Ler400({Detalhe("00000042", "06", {{174, "21"}, {254, "0000000124000"}}),
            Detalhe("00000043", "03", {{174, "39"}, {378, "4870"}}), Detalhe("00000044", "77", {{378, "05"}})});
    ASSERT_EQ(cobranca.ListadeBoletos.size(), 3);
    const TVEVaTitulo& pago = cobranca.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.OcorrenciaOriginal.Descricao(), "06-Liquidação");
    EXPECT_EQ(pago.Sequencia(), 42);
    EXPECT_EQ(pago.Carteira(), "02");
    EXPECT_EQ(pago.EspecieDoc, "DM");
    EXPECT_EQ(pago.ValorDocumento, Currency::DeCentavos(123456));
    EXPECT_EQ(pago.ValorRecebido, Currency(1240));
    EXPECT_EQ(pago.Vencimento, QDate(2024, 4, 10));
    EXPECT_EQ(pago.DataDeQuitacao(), QDate(2024, 4, 9));
    // Blank positions are read as four "00" reasons. They stay in this list but get no
    // description.
    EXPECT_EQ(pago.MotivoRejeicaoComando, QStringList({"00", "00", "00", "00"}));
    EXPECT_TRUE(pago.DescricaoMotivoRejeicaoComando.isEmpty());

    const TVEVaTitulo& recusado = cobranca.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Descricao(), "03-Entrada Rejeitada");
    EXPECT_EQ(recusado.EspecieDoc, "DV");
    EXPECT_EQ(recusado.MotivoRejeicaoComando, QStringList({"48", "70", "00", "00"}));
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando, QStringList({"CEP INVALIDO", "70 - Outros Motivos"}));

    const TVEVaTitulo& desconhecido = cobranca.ListadeBoletos[2];
    // An unknown code keeps the generic kind, and describing that kind falls back on code 02.
    EXPECT_EQ(desconhecido.OcorrenciaOriginal.Tipo, toRetornoOutrasOcorrencias);
    EXPECT_EQ(desconhecido.OcorrenciaOriginal.Descricao(), "02-Entrada Confirmada");
    EXPECT_EQ(desconhecido.EspecieDoc, "99");
    EXPECT_EQ(desconhecido.DescricaoMotivoRejeicaoComando, QStringList{""}) << "its kind has no reasons";
    EXPECT_EQ(cobranca.DataArquivo, QDate(2024, 4, 12));
}

TEST_F(Banestes, AReturnOfAnotherIssuerOrBankIsRefused)
{
    EXPECT_EQ(MensagemLancada([&] {
                  Ler400({Detalhe("00000042", "06")}, {{27, "00000067891"}});
              }),
              "Agencia\\Conta do arquivo inválido");
    EXPECT_EQ(MensagemLancada([&] {
                  Ler400({Detalhe("00000042", "06", {{4, "11222333000262"}})});
              }),
              "CNPJ\\CPF do arquivo inválido");
    EXPECT_THAT(MensagemLancada([&] { cobranca.LerRetorno(RetornoCnab400("237", {}, {})); }),
                Contem("não é um arquivo de retorno do Banestes"));
    // A letter inside the amount stops the reading, and the message names the position of the
    // field.
    EXPECT_THAT(MensagemLancada([&] { Ler400({Detalhe("00000042", "06", {{254, "00000001240x0"}})}); }), Contem("254"));
    EXPECT_TRUE(cobranca.ListadeBoletos.empty());

    // With this flag the issuer is taken from the file instead of being compared with it. The 01
    // at 2 marks a person, and the three zeros that pad the CPF to 14 digits are dropped.
    cobranca.LeCedenteRetorno = true;
    Ler400({Detalhe("00000042", "06", {{2, "0100012345678909"}})}, {{27, "00000012345"}, {47, "OUTRO POSTO   "}});
    EXPECT_EQ(cobranca.Cedente.TipoInscricao, pFisica);
    EXPECT_EQ(SomenteNumeros(cobranca.Cedente.CNPJCPF()), "12345678909");
    EXPECT_EQ(cobranca.Cedente.Conta(), "00000012345");
    EXPECT_EQ(cobranca.Cedente.Nome, "OUTRO POSTO");
}

TEST_F(Banestes, FourCodesAreOfCnab240AloneAndAKindWithoutACodeIsTheConfirmedEntry)
{
    const struct {
        TVEVaLayoutRemessa layout;
        int codigo;
        TVEVaTipoOcorrencia tipo;
    } casos[] = {
        {c400, 29, toRetornoOutrasOcorrencias},
        {c240, 29, toRetornoOcorrenciasDoSacado},
        {c400, 98, toRetornoProtestado},
        {c240, 24, toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente},
    };
    for (const auto& caso : casos) {
        cobranca.LayoutRemessa = caso.layout;
        EXPECT_EQ(cobranca.Banco->CodOcorrenciaToTipo(caso.codigo), caso.tipo) << caso.codigo;
    }
    cobranca.LayoutRemessa = c400;
    // Code 02 is both the right answer for a confirmed entry and the fallback for a kind that has
    // no code of its own.
    EXPECT_EQ(cobranca.Banco->TipoOCorrenciaToCod(toRetornoRegistroConfirmado), "02");
    EXPECT_EQ(cobranca.Banco->TipoOcorrenciaToDescricao(toRetornoRegistroConfirmado), "02-Entrada Confirmada");
    EXPECT_EQ(cobranca.Banco->TipoOCorrenciaToCod(toRetornoOutrasOcorrencias), "02");
    EXPECT_EQ(cobranca.Banco->TipoOcorrenciaToDescricao(toRetornoOutrasOcorrencias), "02-Entrada Confirmada");

    // A reason missing from its kind's table is given with its number, cut to two digits (123
    // becomes 12); a kind with no table gives an empty text.
    const MotivoEsperado motivos[] = {
        {toRetornoBaixado, 9, "COMANDADA BANCO"},
        {toRetornoBaixado, 16, "16 - Outros Motivos"},
        {toRetornoEntradaRejeitadaCarne, 6, "TIPO/NUMERO DE INCRIÇÃO DO CEDENTE INVALIDO"},
        {toRetornoRegistroRecusado, 5, "05-MOTIVO DE REJEIÇÃO"},
        {toRetornoRegistroRecusado, 123, "12 - Outros Motivos"},
        {toRetornoLiquidado, 8, "EM CARTÓRIO"},
        {toRetornoTarifaOcorrencias, 2, "TAFIFA DE MANUTENÇÃO DE TITULO VENCIDA"},
        {toRetornoLiquidadoEmCartorio, 1, ""},
    };
    ConferirMotivos(cobranca.Banco, motivos);
}

} // namespace
} // namespace velvora::boleto
