// Activation, and the link when it misbehaves: refusals of the frame, damaged and late blocks, state changes and
// long answers, all against the printer model, with no real waiting.
#include "support/swedastx/bancada_swedastx.h"

namespace velvora::test {
namespace {

using namespace ecf;

// Sends raw commands through the driver while the model injects faults into its replies. Faults
// queued in falhas are used up one by one, so the length of each list decides at which attempt the
// line recovers.
class EnlaceSwedaSTX : public BancadaSwedaSTX {
protected:
    // Returns the reply as raw blocks, which lets a test look at single bytes of it.
    QByteArray Enviar(const QByteArray& comando) { return ecf.ECF().EnviaComando(comando); }
    QByteArray Bloco(char tipo, int codigo, const QByteArray& dados = {}, const QByteArray& tarefa = "34")
    {
        return ImpressoraSwedaSTX::Bloco(quint8(impressora.sequenciaRecebida), tarefa, tipo, codigo, dados);
    }
    // The driver puts this before the code and the text of an error that came from the printer.
    const QString erroDaImpressora = "Erro retornado pela Impressora: SwedaSTX\r\n\r\n";
};

TEST_F(EnlaceSwedaSTX, ActivationReadsTheProtocolTheDecimalsAndTheColumns)
{
    // The two marks are read together: S in the first place counts two decimals and S in the
    // second counts one, so SS gives 3.
    const struct {
        const char* marcas;
        int decimais;
    } casos[] = {{"SS", 3}, {"NS", 1}, {"SN", 2}, {"NN", 0}};
    for (const auto& caso : casos) {
        impressora.registros["H2"].replace(9, 2, caso.marcas);
        ecf.Ativar();
        EXPECT_EQ(ecf.ECF().DecimaisPreco(), caso.decimais) << caso.marcas;
        EXPECT_EQ(ecf.ECF().DecimaisQtd(), 3);
        EXPECT_EQ(ecf.Colunas(), 48); // 576 dots of 12
        EXPECT_TRUE(ecf.ECF().MFD());
        EXPECT_EQ(static_cast<TVEVaECFSwedaSTX&>(ecf.ECF()).VerProtocolo(), "E");
        // The registers are read at activation, so each round must close the component for the
        // next marks to be seen.
        ecf.Desativar();
    }
    EXPECT_EQ(porta.parametros.HandShake, hsDTR_DSR);

    // A width that cannot be read does not stop the activation; the driver falls back to 56
    // columns.
    impressora.registros["R2"] = "?";
    ecf.Ativar();
    EXPECT_EQ(ecf.Colunas(), 56);
    ecf.Desativar();

    // Leaves bytes 0 to 80, one short of the byte activation needs, so it fails and the component
    // must stay inactive.
    impressora.registros["I1"].truncate(81);
    EXPECT_EQ(MensagemLancada<EVEVaECFNaoInicializado>([&] { ecf.Ativar(); }),
              QString("Erro inicializando a impressora SwedaSTX"));
    EXPECT_FALSE(ecf.Ativo());
    ecf.Device().SetPorta("cupom.txt");
    EXPECT_THAT(MensagemLancada([&] { ecf.Ativar(); }), Contem("A impressora: SwedaSTX requer"));
}

TEST_F(EnlaceSwedaSTX, AFrameRefusedOrUnansweredGoesAgainTwiceAndThenAsksTheOperator)
{
    ecf.Ativar();
    // Compared with the count after the query: two faulty attempts and a good third must leave it
    // just one higher.
    const int quadros = impressora.quadros;
    impressora.falhas = {Falha::NAK, Falha::Ruido};
    EXPECT_EQ(ecf.NumCupom(), "000123");
    EXPECT_EQ(impressora.quadros, quadros + 1); // carried out once

    QStringList perguntas;
    ecf.Ajustes().Retentar = true;
    // Answers yes to the first question and no to the second, counting by the list that
    // perguntas.clear() empties further down.
    ecf.Ajustes().OnMsgRetentar = [&](const QString& mensagem, const QString& situacao) {
        perguntas << situacao + ": " + mensagem;
        return perguntas.size() < 2;
    };
    // Three silent attempts lead to the first question. After the yes, the fourth failure asks
    // again at once, so four faults make two questions.
    impressora.falhas = {Falha::Surda, Falha::Surda, Falha::Surda, Falha::Surda};
    EXPECT_EQ(MensagemLancada<EVEVaECFSemResposta>([&] { Enviar("34|A1"); }),
              QString("Impressora SwedaSTX não responde (ACK = 0)"));
    ASSERT_EQ(perguntas.size(), 2);
    EXPECT_THAT(perguntas[0], Contem("LerACK: Impressora SwedaSTX não responde (ACK = 0)\r\n\r\nSe o problema"));
    // After three refusals comes one question, answered yes, and the next attempt goes through;
    // that is why nothing is thrown here.
    impressora.falhas = {Falha::NAK, Falha::NAK, Falha::NAK};
    perguntas.clear();
    Enviar("34|A1");
    EXPECT_THAT(perguntas.value(0), Contem("não reconheceu o Comando\r\n (ACK = 21). Falha: 3"));
}

TEST_F(EnlaceSwedaSTX, ADamagedBlockIsRefusedWithNAKAndALateOneIsDropped)
{
    ecf.Ativar();
    // The driver answers the damaged block with NAK and takes the repeated copy, so the value is
    // still right.
    impressora.falhas = {Falha::ChecksumErrado};
    EXPECT_EQ(ecf.NumCRZ(), "0040");
    EXPECT_EQ(impressora.NAKsRecebidos, 1);

    impressora.falhas = {Falha::RespostaAtrasada};
    EXPECT_EQ(ecf.NumSerie(), "SW031300000000012345");

    impressora.falhas = {Falha::Trabalhando}; // "processing", passed over
    // Delivers the reply in the smallest pieces, so a block has to be put together over many
    // reads.
    porta.byteAByte = true;
    EXPECT_EQ(Enviar("34|U2").mid(9, 1), "3");
}

TEST_F(EnlaceSwedaSTX, AKeptLogTellsEachBlockAndWhatAnsweredIt)
{
    ecf.Ativar();
    QStringList log;
    // The handler is called for each line written to the log, and the lines are kept for counting.
    ecf.Ajustes().OnGravarLog = [&](const QString& linha) {
        log << linha.trimmed();
        return true;
    };
    impressora.falhas = {Falha::ChecksumErrado};
    Enviar("34|U2");
    impressora.falhas = {Falha::Trabalhando};
    Enviar("34|U2");
    const auto linhas = [&](const QString& trecho) { return log.filter(trecho).size(); };
    // One for each of the two commands: the faults struck the reply blocks, so neither frame had
    // to go again.
    EXPECT_EQ(linhas(" RX <- ACK = 6 Falha: 1"), 2);
    EXPECT_EQ(linhas(" RX <- (Bloco) = "), 4); // the damaged one, its good copy, "processing" and the answer
    EXPECT_EQ(linhas("TX -> ACK = 21 Falha: 1"), 1);
    EXPECT_EQ(linhas("VerificaFimLeitura, Erro no CheckSum, NACK retornado"), 1);
    EXPECT_EQ(linhas("Alteração de Estado: 98-"), 1);

    // Without a handler the same command must leave the list empty.
    ecf.Ajustes().OnGravarLog = {};
    log.clear();
    Enviar("34|U2");
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(EnlaceSwedaSTX, TheFifthDamagedBlockOfACommandEndsIt)
{
    ecf.Ativar();
    // Takes the model off the line, so the driver sees nothing but the bytes scripted below.
    porta.aparelho = {};
    // The driver's next command takes the next sequence number, and a block with another number
    // would be dropped before its checksum mattered.
    QByteArray danificado = ImpressoraSwedaSTX::Bloco(quint8(impressora.sequenciaRecebida + 1), "34", '+', 0, "x");
    // One more in the last byte is enough to spoil the checksum.
    danificado.back() = char(danificado.back() + 1);
    porta.Responder("\x06" + danificado.repeated(5));
    EXPECT_EQ(MensagemLancada<EVEVaECFSemResposta>([&] { Enviar("34|U2"); }),
              QString("Erro no digito Verificador da Resposta.\r\nFalha: 4"));
    // 0x15 is NAK. Four copies are refused with it, and the fifth raises the error without
    // another.
    EXPECT_EQ(porta.escritas.join().count('\x15'), 4);
}

TEST_F(EnlaceSwedaSTX, BlocksThatComeInOneReadAreEachKeptOnce)
{
    ecf.Ativar();
    porta.aparelho = {};
    const quint8 sequencia = quint8(impressora.sequenciaRecebida + 1);
    const QByteArray dados = ImpressoraSwedaSTX::Bloco(sequencia, "65", '>', 0, "0texto");
    const QByteArray fim = ImpressoraSwedaSTX::Bloco(sequencia, "65", '+', 0, {});
    // One read carries the acknowledgement, a stray byte and three blocks. The stray byte and the
    // notice with code 98 are left out, and the result holds the data and the end block once each.
    porta.Responder("\x06\x55" + dados + ImpressoraSwedaSTX::Bloco(sequencia, "65", '!', 98, {}) + fim);
    EXPECT_EQ(Enviar("65|0001"), dados + fim);
}

TEST_F(EnlaceSwedaSTX, RefusalsStateChangesAndThePaper)
{
    ecf.Ativar();
    // The refusal's code is shown with four digits, followed by the driver's own text for it.
    impressora.Responder("29", ImpressoraSwedaSTX::Recusa(58));
    const QString recusa = MensagemLancada<EVEVaECFSemResposta>([&] { Enviar("29|1"); });
    EXPECT_EQ(recusa, erroDaImpressora + "Erro (0058) Comando ou operação inválida!");

    // The command is not refused here: a state change reported along the way is enough to raise
    // the error. Code 125 below has an exception of its own, for the end of the paper.
    impressora.Responder("29", {.alteracoesDeEstado = {124}});
    EXPECT_EQ(MensagemLancada<EVEVaECFSemResposta>([&] { Enviar("29|1"); }),
              erroDaImpressora + "Erro (0124) Tampa Aberta");
    impressora.Responder("29", {.alteracoesDeEstado = {125}});
    EXPECT_EQ(MensagemLancada<EVEVaECFSemPapel>([&] { Enviar("29|1"); }), QString("FIM DE PAPEL"));
    // The same end of paper, now told by a signal bit in the status and not by a state change. It
    // stays set until the line below clears it, which the next command depends on.
    impressora.sinais = 0x40;
    EXPECT_THROW(Enviar("34"), EVEVaECFSemPapel);

    impressora.sinais = 0;
    prompts.Recolher();
    // Little paper is just a notice: the operator is told and the command completes. The prompts
    // were emptied first so that this one stands alone.
    impressora.Responder("29", {.alteracoesDeEstado = {217}});
    Enviar("29|1");
    EXPECT_EQ(prompts.Recolher(), QStringList{"Detectado pouco papel"});
}

} // namespace
} // namespace velvora::test
