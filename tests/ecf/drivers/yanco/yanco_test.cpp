// Frames and status codes, activation, the acknowledgement and the answer's sequence, the coupon's commands byte for
// byte, and a line that misbehaves.
#include "base/ini.h"
#include "ecf/drivers/yanco/protocolo.h"
#include "support/yanco/bancada_yanco.h"

namespace velvora::test {
namespace {

using namespace ecf;

// Checks this driver from its frames up to whole operations. A frame carries a four-digit sequence
// that the answer has to repeat, and a line fault can lead to a question to the operator before it
// becomes an exception. The fixture does not activate the component, because some tests look at
// activation itself; the others call Ativar and then empty the model's list where exact commands
// matter. Part of the coupon's progress is kept in a state file, which one test reads directly.
TEST(ProtocoloYanco, FramesACommandWithItsSequenceAndSixteenBitSum)
{
    // STX, sequence 0001, the command, ETX and the sum of all those bytes, 0x012D, high byte
    // first.
    EXPECT_EQ(MontaFrameYanco(1, "25"), QByteArray::fromHex("02303030313235") + "\x03\x01\x2D");
    EXPECT_EQ(MontaFrameYanco(9999, "25").mid(1, 4), "9999");
    EXPECT_TRUE(MontaFrameYanco(1, {}).isEmpty());
    // A text never ends the frame early.
    EXPECT_EQ(MontaFrameYanco(1, "2A0A\x03"
                                 "B")
                  .mid(5, 6),
              "2A0A B");

    const QByteArray quadro = MontaFrameYanco(12, "25");
    const QByteArray resposta = QByteArray("\x02"
                                           "0012"
                                           "00"
                                           "31"
                                           "\x03") +
                                "\x01\x02";
    EXPECT_TRUE(RespostaYancoCompleta(resposta));
    // Reaching ETX is not enough: both check bytes after it must have come.
    EXPECT_FALSE(RespostaYancoCompleta(resposta.chopped(1)));
    EXPECT_EQ(CodigoDaRespostaYanco(resposta, quadro), "31");
    // Index 4 is the last digit of the sequence, so the answer now says 0013 to frame 0012. It
    // yields the driver's own code EE instead of the printer's 31.
    EXPECT_EQ(CodigoDaRespostaYanco(QByteArray(resposta).replace(4, 1, "3"), quadro), "EE");
    // The data lie between the two digits after the sequence and the ETX.
    EXPECT_EQ(DadosDaRespostaYanco(QByteArray("\x02"
                                              "0012"
                                              "00"
                                              "VEVA"
                                              "\x03") +
                                   "\x01\x02"),
              "VEVA");

    // 00 is success and has no text. Codes without an entry, such as 58 and AB, are quoted in a
    // general message, letters included.
    const struct {
        const char* codigo;
        const char* texto;
    } casos[] = {{"00", ""},
                 {"10", "Fim de Papel"},
                 {"45", "Função não permitida sem status de intervenção ou durante operação Fiscal ou Não-Fiscal"},
                 {"71", "Excedido limite de cupons não fiscais vinculados"},
                 {"EE", "Retorno da Impressora inválido."},
                 {"58", "Erro Código (58)"},
                 {"AB", "Erro Código (AB)"}};
    for (const auto& caso : casos)
        EXPECT_EQ(TextoDoErroYanco(caso.codigo), QString::fromUtf8(caso.texto)) << caso.codigo;
}

class Yanco : public BancadaYanco {
protected:
    QByteArray Enviar(const QByteArray& comando) { return Driver().EnviaComando(comando); }
    /// Without the status and register queries.
    QByteArrayList Comandos()
    {
        QByteArrayList comandos;
        for (const QByteArray& comando : impressora.Recolher())
            if (comando != "25" && !(comando.startsWith("34") && comando.size() == 5) && comando != "2E")
                comandos << comando;
        return comandos;
    }
    const QString erroDaImpressora = "Erro retornado pela Impressora: Yanco\n\n";
};

TEST_F(Yanco, ActivationProbesAndReadsTheIdentityAndCounters)
{
    ecf.Ativar();
    // The first thing sent is a probe, and the printer has to send the same word back.
    EXPECT_EQ(impressora.Recolher().value(0), "1FVEVA");
    EXPECT_EQ(porta.parametros.HandShake, hsRTS_CTS);
    EXPECT_EQ(ecf.NumSerie(), "YA01234567");
    EXPECT_EQ(ecf.NumVersao(), "12");
    EXPECT_EQ(ecf.NumECF(), "0004");
    EXPECT_EQ(ecf.NumCRO(), "0002");
    EXPECT_EQ(ecf.NumCRZ(), "0040");
    EXPECT_EQ(ecf.NumCupom(), "000100");
    EXPECT_EQ(ecf.TotalCancelamentos(), Currency(1.5));
    EXPECT_EQ(ecf.GrandeTotal().Centavos(), 2'150'012'345ULL);
    // The clock is given to the minute, so the seconds are zero.
    EXPECT_EQ(ecf.DataHora(), QDateTime(QDate(2024, 3, 15), QTime(10, 30)));
    EXPECT_EQ(ecf.DataMovimento().date(), QDate(2024, 3, 15));
    EXPECT_EQ(ecf.ECF().RFDID(), "YA");

    ecf.Desativar();
    // A well-formed answer with another word is enough to make activation fail.
    impressora.Responder("1F", {"VEVO"});
    EXPECT_EQ(MensagemLancada<EVEVaECFNaoInicializado>([&] { ecf.Ativar(); }),
              QString("Erro inicializando a impressora Yanco"));
    ecf.Device().SetPorta("cupom.txt");
    EXPECT_EQ(MensagemLancada([&] { ecf.Ativar(); }),
              QString("Esse modelo de impressora requer\nPorta Serial:  (COM1, COM2, COM3, ...)"));
}

TEST_F(Yanco, TheStatusGivesTheState)
{
    ecf.Ativar();
    EXPECT_EQ(ecf.Estado(), estLivre);
    // The day digit picks the state: 3 asks for an X reading and 4 means blocked. It is set back
    // to 2 before the sensors are checked.
    impressora.dia = '3';
    EXPECT_EQ(ecf.Estado(), estRequerX);
    impressora.dia = '4';
    EXPECT_EQ(ecf.Estado(), estBloqueada);
    impressora.dia = '2';
    impressora.gavetaAberta = impressora.poucoPapel = true;
    EXPECT_TRUE(ecf.ECF().GavetaAberta());
    EXPECT_TRUE(ecf.ECF().PoucoPapel());
}

TEST_F(Yanco, TheAcknowledgementIs0x14AndTheOperatorMaySendTheSameFrameAgain)
{
    ecf.Ativar();
    QStringList perguntas;
    // Returning true sends the same frame again. The first two questions are answered yes and a
    // third would get a no, which ends the attempts.
    Driver().OnMsgRetentar = [&](const QString& mensagem, const QString& situacao) {
        perguntas << situacao + ": " + mensagem;
        return perguntas.size() < 3;
    };
    // One outcome per attempt: refused, then no answer, then normal. That makes two questions and
    // three transmissions.
    impressora.falhas = {FalhaDaLinha::NAK, FalhaDaLinha::Muda, FalhaDaLinha::Nenhuma};
    ecf.AbreCupom();
    ASSERT_EQ(perguntas.size(), 2);
    EXPECT_THAT(perguntas[0], Contem("LerACK: Impressora Yanco não reconheceu o Comando"));
    EXPECT_THAT(perguntas[1], Contem("não responde (ACK = 0)"));
    EXPECT_THAT(perguntas[1], Contem("Se o problema persistir, verifique os cabos"));
    EXPECT_EQ(impressora.COO, 101); // opened once

    // The handler is still in place with two questions noted, so if it were asked again it would
    // say no.
    impressora.falhas = {FalhaDaLinha::Ruido};
    EXPECT_THAT(MensagemLancada<EVEVaECFSemResposta>([&] { Enviar("25"); }),
                Contem("Erro. Resposta da Impressora Yanco inválida"));
    // The failure leaves nothing behind: the next command gets its own answer.
    EXPECT_EQ(Enviar("1FVEVA"), "VEVA");
}

TEST_F(Yanco, AnAnswerToAnotherFrameOrAStatusCodeIsRefused)
{
    ecf.Ativar();
    // An answer to an earlier frame carries the wrong sequence. It has to be refused, or every
    // later answer would be read one step late.
    impressora.falhas = {FalhaDaLinha::RespostaAtrasada};
    EXPECT_EQ(MensagemLancada<EVEVaECFSemResposta>([&] { Enviar("25"); }),
              erroDaImpressora + "Retorno da Impressora inválido.");
    impressora.Responder("26", ImpressoraYanco::Codigo("58"));
    EXPECT_EQ(MensagemLancada<EVEVaECFSemResposta>([&] { Enviar("26"); }), erroDaImpressora + "Erro Código (58)");
    // Code 10 raises the type for the end of paper, with its own text and without the prefix.
    impressora.Responder("26", ImpressoraYanco::Codigo("10"));
    EXPECT_EQ(MensagemLancada<EVEVaECFSemPapel>([&] { Enviar("26"); }), QString("FIM DE PAPEL"));
    // A queued reply serves once, so the same command now gets the model's normal answer.
    EXPECT_EQ(Enviar("26"), "00");
    porta.byteAByte = true;
    EXPECT_EQ(Enviar("1FVEVA"), "VEVA");
}

TEST_F(Yanco, AnItemCarriesThreeDecimalsAndItsAdjustmentFollows)
{
    ecf.Ativar();
    ecf.AbreCupom();
    impressora.Recolher();
    Driver().VendeItem({"7", "Queijo minas", "01", 0.5, 10, "KG", {Currency(10)}});
    const QByteArrayList comandos = Comandos();
    ASSERT_EQ(comandos.size(), 2);
    // Money and quantity go in thousandths: price 10.00 is 10000, quantity 0.5 is 500, total 5.00
    // is 5000. The discount is not in this total.
    EXPECT_EQ(comandos[0], "14" + QByteArray("7").leftJustified(13) + QByteArray("001 Queijo minas").leftJustified(30) +
                               "000010000"
                               "0000500"
                               "000000005000"
                               "01"
                               "0");
    // The adjustment has a field for the value and one for the percentage, and the unused one is
    // zero: 1000 is 10.00%, and the final 1 marks a discount.
    EXPECT_EQ(comandos[1], "18"
                           "000000000000"
                           "1000"
                           "1");
    Driver().VendeItem({"8", "Pao", "01", 1, 2, "UN", {Currency(0.5), TipoDeAjuste::Valor, Variacao::Acrescimo}});
    // As a value, 0.50 is 500 thousandths, and the final 2 marks a surcharge.
    EXPECT_EQ(Comandos().value(1), "18"
                                   "000000000500"
                                   "0000"
                                   "2");
    // The model counts cents: 5.00 less 10% is 450, and 2.00 plus 0.50 is 250.
    EXPECT_EQ(impressora.itens, (std::vector<qint64>{450, 250}));

    // None of the three fits its field. Quantity 10000 in thousandths needs eight digits of seven,
    // price 1,000,000 needs ten of nine, and 100.00% needs five of four.
    EXPECT_THROW(Driver().VendeItem({"9", "x", "01", 10000, 1}), EVEVaECFCMDInvalido);
    EXPECT_THROW(Driver().VendeItem({"9", "x", "01", 1, 1'000'000}), EVEVaECFCMDInvalido);
    EXPECT_THROW(Driver().VendeItem({"9", "x", "01", 1, 1, "UN", {Currency(100)}}), EVEVaECFCMDInvalido);
    // The refusal comes before the item is sent, so no item is left on the coupon without its
    // adjustment.
    EXPECT_TRUE(Comandos().isEmpty());
}

TEST_F(Yanco, TheSubtotalGoesOnceAndThePaymentIsKeptInTheStateFile)
{
    ecf.Ativar();
    ecf.AbreCupom();
    Driver().VendeItem({"7", "Queijo", "01", 2, 10});
    impressora.Recolher();
    Driver().SubtotalizaCupom(Currency(-2), {});
    // The coupon is already subtotalled, so the second call sends nothing and the discount is not
    // taken twice.
    Driver().SubtotalizaCupom(Currency(-2), {});
    EXPECT_EQ(Comandos(), QByteArrayList{"1B"
                                         "0000000002000"
                                         "0000"
                                         "0"});
    EXPECT_EQ(ecf.Estado(), estPagamento);
    Driver().EfetuaPagamento("01", 10, {}, false, 0);
    EXPECT_EQ(Comandos(), QByteArrayList{"15"
                                         "01"
                                         "0000000010000"});
    // The amount paid is written to the file at each payment, not just at the closing.
    EXPECT_EQ(Ini::Carregar(Driver().ArqINI()).Ler("Variaveis", "TotalPago"), "10");

    // Naming the same file again must not lose the payment; the total that comes back is the
    // stored one.
    Driver().SetArqINI(Driver().ArqINI());
    EXPECT_EQ(Driver().LerTotal(Totalizador::TotalPago), Currency(10));
    // 20.00 less 2.00 leaves 18.00, so these 8.00 complete the 10.00 already paid and the coupon
    // can be closed.
    Driver().EfetuaPagamento("01", 8, {}, false, 0);
    Driver().FechaCupom("Volte\nsempre", 0);
    // The message is one field of 168 characters, and its line break is dropped without a space.
    // The command before it is the payment.
    EXPECT_EQ(Comandos().value(1), "1600" + QByteArray("Voltesempre").leftJustified(168));
    // Closing clears the paid total, so that the next coupon does not start with this one's money.
    EXPECT_EQ(Driver().LerTotal(Totalizador::TotalPago), Currency());
    EXPECT_EQ(ecf.Estado(), estLivre);
}

TEST_F(Yanco, RatesAndFormsAreReadBySlotAndRateTotalsByTheSlotsRegister)
{
    ecf.Ativar();
    const TVEVaECFAliquotas& aliquotas = Driver().Aliquotas();
    ASSERT_EQ(aliquotas.size(), 2u);
    // The index is the slot's number, not the position in the list: slot 02 is left out and the
    // second entry is 03.
    EXPECT_EQ(aliquotas[1].Indice, "03");
    EXPECT_EQ(aliquotas[1].Aliquota, 7);
    impressora.Recolher();
    Driver().LerTotaisAliquota();
    // The register is 53 plus the slot: 54 for slot 1 and 56 for slot 3. Counting by position
    // would ask for 55 instead.
    EXPECT_EQ(impressora.Recolher(), (QByteArrayList{"34054", "34056"}));
    EXPECT_EQ(Driver().Aliquotas()[1].Total, Currency(7));
    const TVEVaECFFormasPagamento& formas = Driver().FormasPagamento();
    ASSERT_EQ(formas.size(), 2u); // "---" is no form
    EXPECT_EQ(formas[1].Indice, "04");
    EXPECT_EQ(formas[1].Descricao, "CARTAO");

    QString aliquota = "T3";
    // A null pointer does not mean failure here: what the caller needs is the rewritten text, 03
    // for T3 and 15 for II.
    EXPECT_EQ(Driver().AchaICMSAliquota(aliquota), nullptr);
    EXPECT_EQ(aliquota, "03");
    aliquota = "II";
    Driver().AchaICMSAliquota(aliquota);
    EXPECT_EQ(aliquota, "15");
}

TEST_F(Yanco, AReportLineLongerThanTheColumnsGoesAsSeveralLinesAndTheZForgetsTheCounter)
{
    ecf.Ativar();
    impressora.Recolher();
    ecf.ECF().AbreRelatorioGerencial(0);
    // Lines have 46 columns, so 50 letters become one of 46 and one of 4. Each piece is padded to
    // full width and sent as a command of its own.
    Driver().LinhaRelatorioGerencial(QByteArray(50, 'a') + "\nfim", 0);
    EXPECT_EQ(Comandos(),
              (QByteArrayList{"120", "2A0" + QByteArray(46, 'a'), "2A0" + QByteArray("aaaa").leftJustified(46),
                              "2A0" + QByteArray("fim").leftJustified(46)}));
    Driver().FechaRelatorio();
    // A report is closed with the same command as a coupon, with a blank message.
    EXPECT_EQ(Comandos(), QByteArrayList{"1600" + QByteArray(168, ' ')});

    // This reading makes the driver hold the counter. Had the Z not discarded it, the next one
    // would still give 0040.
    EXPECT_EQ(ecf.NumCRZ(), "0040");
    Driver().ReducaoZ({});
    EXPECT_EQ(ecf.NumCRZ(), "0041");
    EXPECT_EQ(Driver().LeituraMemoriaFiscalSerial(Faixa{1, 40}, false).size(), 2);
    // The memory reading sends 2F as its last command.
    EXPECT_EQ(impressora.Recolher().back(), "2F");
}

} // namespace
} // namespace velvora::test
