/*
 * Checks a billing type that works with two banks: slips carry bank 237's number and layout, while
 * remittances and returns are CNAB 400 files of bank 422. The fixture sets an issuer whose company
 * code holds agency and account, and builds return files from pairs of a position and a text. The
 * first test takes titles from the slip to the remittance records; the second reads returns into
 * ListadeBoletos, then feeds in files that must be refused. Titles pile up in the shared cobranca,
 * so the first test clears the list before it counts records.
 */
#include "boleto/bancos/safra_bradesco.h"
#include "support/boleto/retornos.h"

namespace velvora::boleto {
namespace {

using namespace test;

class SafraBradesco : public TesteDeCobranca {
protected:
    SafraBradesco() : TesteDeCobranca([](TVEVaBanco& banco) { banco.SetTipoCobranca(cobSafraBradesco); })
    {
        // The agency's last digit and first three, two more digits, the account and its digit.
        cobranca.Cedente.CodigoCedente = "34500000678901";
    }

    TVEVaTitulo& Titulo(const QString& numero) { return NovoTitulo(numero, "09"); }

    static Posicoes Detalhe(const QByteArray& numero, const QByteArray& ocorrencia, const Posicoes& outros = {})
    {
        // Positions count from 1. 108 holds the portfolio as one digit, 109 the occurrence and 117
        // the document number. Amounts have two implied decimals, so 0000000123456 is 1234.56. The
        // caller's pairs go in last, after the defaults they may restate.
        Posicoes detalhe{{1, "102"},      {38, "SEU42"},         {63, numero}, {108, "9" + ocorrencia + "090424NF42"},
                         {147, "100424"}, {153, "0000000123456"}};
        detalhe.insert(detalhe.end(), outros.begin(), outros.end());
        return detalhe;
    }

    void Ler400(const std::vector<Posicoes>& detalhes, const Posicoes& cabecalho = {})
    {
        // The company code at 27 has to match the issuer's or the read is refused; 031 at 392
        // comes back as NumeroArquivo 31.
        Posicoes completo{{27, "34500000678901"}, {392, "031"}};
        completo.insert(completo.end(), cabecalho.begin(), cabecalho.end());
        cobranca.LerRetorno(RetornoCnab400("422", detalhes, completo));
    }
};

TEST_F(SafraBradesco, TheSlipIsBradescosAndTheFilesAreSafras)
{
    const TVEVaTitulo& titulo = Titulo("42");
    // The digit agrees with modulo 11, weights 2 to 7 from the right, over portfolio and number
    // together: 2x2 + 4x3 + 9x7 = 79, remainder 2, and 11 - 2 = 9.
    EXPECT_EQ(cobranca.Banco->MontarCampoNossoNumero(titulo), "09/00000000042-9");
    EXPECT_EQ(cobranca.Banco->MontarCampoCodigoCedente(titulo), "0345-X/0067890-1");
    const BoletoLido lido(cobranca.Banco->MontarCodigoBarras(titulo));
    EXPECT_EQ(lido.banco, "237");
    // Agency 4, portfolio 2, number 11, account 7 and a closing zero fill the 25 digits of the
    // free field. No check digit goes in.
    EXPECT_EQ(lido.campoLivre, "0345"
                               "09"
                               "00000000042"
                               "0067890"
                               "0");
    // The slip's title must not enter the remittance, or the five records expected below would be
    // six. The reference titulo is dead from here on.
    cobranca.ListadeBoletos.clear();

    // These references are still written to after more titles are added, so the list has to keep
    // its elements in place as it grows.
    TVEVaTitulo& multa = Titulo("42");
    multa.Instrucao1 = "1";
    multa.Sacado.SacadoAvalista.NomeAvalista = "Avalista Ltda";
    multa.Sacado.CEP = "13010";
    TVEVaTitulo& protesto = Titulo("43");
    protesto.DataProtesto = protesto.Vencimento.addDays(5);
    protesto.Instrucao2 = "10";
    protesto.DataDesconto = QDate(2024, 4, 5);
    protesto.ValorDesconto = 10;
    protesto.EspecieDoc = "dm";
    TVEVaTitulo& outra = Titulo("44");
    outra.DataProtesto = outra.Vencimento.addDays(5);
    outra.Instrucao2 = "06";
    outra.OcorrenciaOriginal.Tipo = toRemessaDispensarJuros;
    outra.EspecieDoc = "DMI";
    outra.Aceite = atSim;

    cobranca.LayoutRemessa = c400;
    // Only the last three digits of the file number fit at 392: 1500 is written as 500 in the
    // header and in the title records.
    const QByteArrayList registros = LerCnab(cobranca.GerarRemessa(1500), 400);
    ASSERT_EQ(registros.size(), 5);
    ConferirPosicoes(registros[0], {{1, "01REMESSA01COBRANCA       34500000678901      POSTO S\xc3O JO\xc3O LTDA"},
                                    {77, "422SAFRA          150324"},
                                    {101, QByteArray(291, ' ') + "500000001"}});
    // The number goes at 63 in nine digits, without the check digit printed on the slip. The
    // five-digit CEP is filled with zeros on the right, 13010 to 13010000, and text is put in
    // capitals.
    ConferirPosicoes(registros[1], {{1, "10211222333000181"
                                        "34500000678901" +
                                            QByteArray(31, ' ') + "000000042"},
                                    {72, QByteArray(30, ' ') + "000 00"
                                                               "9"
                                                               "01"
                                                               "          "
                                                               "100424"
                                                               "0000000123456"
                                                               "42200000"
                                                               "01N110324"
                                                               "0100"},
                                    {161, QByteArray(13, '0') + "000000" + QByteArray(13, '0') + QByteArray(13, '0')},
                                    {219, "0100012345678909MARIA DA CONCEI\xc7\xc3O"},
                                    {275, "RUA DAS FLORES 12"},
                                    {315, "CENTRO      13010000CAMPINAS       SPAVALISTA LTDA"},
                                    {382, "       422500000002"}});
    // Instruction 10 brings the five days to the protest into 106, and the lower-case dm is still
    // translated to 01.
    ConferirPosicoes(registros[2], {{106, "05"}, {148, "01"}, {157, "0010"}, {174, "050424"}});
    // With instruction 06 the days at 106 stay 00 although a protest date is set. DMI is not
    // translated: its first two letters are written, followed by the A of an accepted title.
    ConferirPosicoes(registros[3], {{106, "00"}, {109, "11"}, {148, "DMA"}});
    ConferirPosicoes(registros[4], {{1, "9" + QByteArray(393, ' ') + "000005"}});

    protesto.DataProtesto = protesto.Vencimento.addDays(120);
    EXPECT_THAT(MensagemLancada([&] { cobranca.GerarRemessa(9); }), Contem("dias de protesto"));
    // The protest date is cleared so that the next refusal can only come from the number, whose
    // ten digits exceed the nine at 63.
    protesto.DataProtesto = {};
    multa.SetNossoNumero("1234567890");
    EXPECT_THAT(MensagemLancada([&] { cobranca.GerarRemessa(9); }), Contem("1234567890"));
    cobranca.LayoutRemessa = c240;
    EXPECT_THAT(MensagemLancada([&] { cobranca.GerarRemessa(10); }), Contem("GerarRemessa240"));
}

TEST_F(SafraBradesco, AReturnNamesItsReasonsWhateverTheOccurrence)
{
    // The reason is the three digits at 105. The four records pair it with a payment, a refusal,
    // an unknown occurrence and a confirmed entry.
    Ler400({Detalhe("000000042", "06", {{254, "0000000124000"}, {296, "110424"}}),
            Detalhe("000000043", "03", {{105, "115"}}), Detalhe("000000044", "98", {{105, "100"}}),
            Detalhe("000000045", "02", {{105, "000"}})});
    ASSERT_EQ(cobranca.ListadeBoletos.size(), 4);
    const TVEVaTitulo& pago = cobranca.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Descricao(), "06-Liquidacao Normal");
    EXPECT_EQ(pago.Sequencia(), 42);
    EXPECT_EQ(pago.ValorRecebido, Currency(1240));
    EXPECT_EQ(pago.DataCredito, QDate(2024, 4, 11));
    EXPECT_EQ(pago.Carteira(), "09");
    EXPECT_EQ(pago.NumeroDocumento.trimmed(), "NF42");
    EXPECT_EQ(cobranca.ListadeBoletos[1].DescricaoMotivoRejeicaoComando,
              QStringList{"115-Especie Doc Invalido Para Modal/Ramo de Atividade (Reservador Cto)"});
    // Occurrence 98 is unknown, yet its reason is still read and described; 000 in the next record
    // counts as no reason.
    EXPECT_EQ(cobranca.ListadeBoletos[2].OcorrenciaOriginal.Tipo, toRetornoOutrasOcorrencias);
    EXPECT_EQ(cobranca.ListadeBoletos[2].DescricaoMotivoRejeicaoComando, QStringList{"100 - Outros Motivos"});
    EXPECT_TRUE(cobranca.ListadeBoletos[3].MotivoRejeicaoComando.isEmpty());
    EXPECT_EQ(cobranca.NumeroArquivo, 31);
    EXPECT_EQ(cobranca.Banco->TipoOcorrenciaToDescricao(toRetornoProtestado), "02-Entrada Confirmada");
    EXPECT_EQ(cobranca.Banco->TipoOCorrenciaToCod(toRetornoDespesasProtesto), "43");
    EXPECT_EQ(cobranca.Banco->CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 50),
              "050-Abatimento Com Valor Para Operacao \"01\" (Entrada de Título)");
    // Reading files of bank 422 must not change the bank number printed on later slips.
    EXPECT_EQ(cobranca.Banco->MontarCodigoBarras(NovoTitulo("42", "09")).left(4), "2379") << "after a return";

    EXPECT_EQ(MensagemLancada([&] {
                  Ler400({Detalhe("000000042", "06")}, {{27, "34500000678911"}});
              }),
              "Código da Empresa do arquivo inválido.");
    // The header's company code still matches, so this read gets past that check and fails on the
    // account alone.
    cobranca.Cedente.SetConta("67891");
    EXPECT_EQ(MensagemLancada([&] { Ler400({Detalhe("000000042", "06")}); }), "Agencia/Conta do arquivo inválida.");
    // Bank 237 issues the slip, but a return file bearing its number is refused.
    EXPECT_THAT(MensagemLancada([&] { cobranca.LerRetorno(RetornoCnab400("237", {}, {})); }),
                Contem(" não é um arquivo de retorno do Safra"));
    // The earlier returns and the title made for the bar code are gone too: a refused file leaves
    // the list empty.
    EXPECT_TRUE(cobranca.ListadeBoletos.empty());
    EXPECT_THAT(MensagemLancada([&] { cobranca.LerRetorno(RetornoCnab240("422", {}, {})); }), Contem("LerRetorno240"));
}

} // namespace
} // namespace velvora::boleto
