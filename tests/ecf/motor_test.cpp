/*
 * Checks how a driver sends a command and waits for its reply, mostly against a scripted port and
 * a clock that adds up its sleeps in relogio.dormido. A command goes from EnviaComando to porta,
 * where aparelho, or bytes queued with Responder or Chegar, supplies an answer that ends at byte 3
 * (ETX). The tests then compare the returned text, the error raised, the time slept and the
 * questions asked. The last test uses a pseudo-terminal and the system clock instead.
 */
#include "base/arquivos.h"
#include "support/device/pseudo_terminal.h"
#include "support/ecf/driver_de_teste.h"

namespace velvora::ecf {
namespace {

using namespace test;
using namespace std::chrono_literals;

class Motor : public testing::Test, protected BancadaECF {
protected:
    Motor()
    {
        // With retries off, a timeout raises its error at once instead of asking the user whether
        // to go on waiting.
        driver->Retentar = false;
        porta.aparelho = [](const QByteArray& comando) { return "ok " + comando + '\3'; };
        ecf.Ativar();
    }

    QString FalhaDe(const QByteArray& comando)
    {
        return MensagemLancada<EVEVaECFErro>([&] { driver->EnviaComando(comando); });
    }
};

TEST_F(Motor, BadInputGivesItsErrorInTimeAndTheNextCommandWorks)
{
    const std::pair<std::function<void()>, const char*> casos[] = {
        {[&] { porta.Responder(""); }, "Impressora Teste não está respondendo"},
        {[&] { porta.Responder("\xFF\xFEruido"); }, "Impressora Teste não está respondendo"},
        {[&] { porta.caboSolto = true; }, "Erro ao enviar comandos para a Impressora Teste "},
        {[&] { porta.emLinha = false; }, "Impressora Teste não está em linha"},
    };
    ecf.Device().SetHandShake(hsRTS_CTS);
    for (const auto& [estragar, erro] : casos) {
        estragar();
        const auto inicio = relogio.dormido;
        EXPECT_EQ(FalhaDe("A"), erro);
        // The timeout is 3 s, so this leaves 200 ms for the steps around the wait.
        EXPECT_LE(relogio.dormido - inicio, 3200ms);

        porta.caboSolto = false;
        porta.emLinha = true;
        // This reply belongs to the failed "A". Since "B" must return "ok B", bytes left over from
        // an earlier command have to be dropped before the new answer is read.
        porta.Chegar("resposta atrasada\3");
        EXPECT_EQ(driver->EnviaComando("B"), "ok B");
    }
}

TEST_F(Motor, TheDeadlineCountsSilenceAndNotTheWholeReply)
{
    // Six bytes, 2 s apart, take 12 s in all, well past the 3 s timeout, yet no single gap reaches
    // it.
    porta.aparelho = [&](const QByteArray&) {
        for (const char byte : QByteArray("lento\3"))
            porta.Chegar(QByteArray(1, byte), 2s);
        return QByteArray();
    };
    EXPECT_EQ(driver->EnviaComando("A"), "lento");

    porta.Responder("");
    const auto inicio = relogio.dormido;
    // The 10 replaces the timeout for this call only; TimeOut() must read 3 again even though the
    // call ended in an exception.
    EXPECT_THROW(driver->EnviaComando("A", 10), EVEVaECFTimeOut);
    EXPECT_GE(relogio.dormido - inicio, 10s);
    EXPECT_EQ(driver->TimeOut(), 3);
}

TEST_F(Motor, APrinterThatNeverStopsTalkingTimesOutAllTheSame)
{
    // A thousand bytes 100 ms apart would last 100 s with no gap near 3 s, so a limit on silence
    // alone would not end the wait; the bound below allows 18.2 s in total.
    porta.aparelho = [&](const QByteArray&) {
        for (int byte = 0; byte < 1000; ++byte)
            porta.Chegar("x", 100ms);
        return QByteArray();
    };
    const auto inicio = relogio.dormido;
    EXPECT_THROW(driver->EnviaComando("A"), EVEVaECFTimeOut);
    EXPECT_LE(relogio.dormido - inicio, 5 * 3s + 3s + 200ms);
}

TEST_F(Motor, AYesWaitsOnWithoutSendingTheCommandAgain)
{
    driver->Retentar = true;
    prompts.confirmacoes = {true, true, false};
    porta.Responder("");
    // At 3 s the first wait runs out and the first yes extends it; the reply lands at 5 s, before
    // a second wait would end at 6 s.
    porta.Chegar("tarde\3", 5s);
    EXPECT_EQ(driver->EnviaComando("vende"), "tarde");
    EXPECT_EQ(porta.Enviado(), "vende");
    EXPECT_EQ(prompts.perguntas,
              QStringList{"A impressora Teste não está repondendo.\r\n\r\nDeseja tentar novamente ?"});

    porta.Responder("");
    EXPECT_THROW(driver->EnviaComando("A"), EVEVaECFTimeOut);
    // One question came from "vende"; "A" used the remaining yes and no, and the no turned into
    // the timeout error.
    EXPECT_EQ(prompts.perguntas.size(), 3);
}

TEST_F(Motor, WaitsForPrintingAndRefusesASecondCommandMeanwhile)
{
    // Runs while the outer command is still in progress, so the inner call is a true re-entry and
    // must be refused without disturbing the outer one.
    porta.aparelho = [&](const QByteArray&) {
        EXPECT_THROW(driver->EnviaComando("intruso"), EVEVaECFOcupado);
        EXPECT_TRUE(driver->AguardandoResposta());
        return QByteArray("\3");
    };
    driver->AguardaImpressao = true;
    driver->esperasDeImpressao = 3;
    driver->EnviaComando("A");
    // Three waits of 200 ms each. AguardaImpressao serves one command and is cleared afterwards.
    EXPECT_EQ(relogio.dormido, 600ms);
    EXPECT_FALSE(driver->AguardaImpressao || driver->AguardandoResposta());
}

TEST_F(Motor, LogsEachExchangeAndCanHoldThePortOnlyForIt)
{
    PastaTemporaria pasta;
    driver->ArqLOG = pasta.Caminho("ecf.log");
    driver->ControlePorta = true;
    driver->ComandoLOG = "Passo";
    driver->EnviaComando("\2A");
    EXPECT_FALSE(ecf.Device().Ativo());
    EXPECT_EQ(LerLinhas(driver->ArqLOG),
              (QStringList{"-- 15/03 10:30:00:000 Passo", "-- 15/03 10:30:00:000                 TX -> [STX]A",
                           "-- 15/03 10:30:00:000     RX <- ok [STX]A[ETX]",
                           "-- 15/03 10:30:00:000 -- Desativando a porta: COM1"}));
    porta.Responder("");
    FalhaDe("B");
    // The fixture's activation opened the port once; the first command closed it when done, so the
    // second had to open it again.
    EXPECT_EQ(porta.aberturas, 2);
    EXPECT_THAT(LerArquivo(driver->ArqLOG), Contem("- ERRO -----------------\r\nImpressora Teste"));
    ecf.Desativar();
}

TEST_F(Motor, PaperWarningsAreSpacedAndPaperEndIsAnErrorUnlessHandled)
{
    // Warnings fall at 0, 29 and 31 s. Only two are shown, so the one at 29 s is still too close
    // to the first.
    for (const auto pausa : {29s, 2s, 0s}) {
        driver->DoOnMsgPoucoPapel();
        relogio.Dormir(pausa);
    }
    EXPECT_EQ(prompts.Recolher(), QStringList(2, "Detectado pouco papel"));
    EXPECT_THROW(driver->DoOnErrorSemPapel(), EVEVaECFSemPapel);
    driver->OnErrorSemPapel = [] {};
    EXPECT_NO_THROW(driver->DoOnErrorSemPapel());
}

TEST_F(Motor, PrintsLongTextsOnePaddedLineAtATime)
{
    // With 30 columns, 31 characters become a full line and a line with one "x" padded to 30. An
    // empty text still prints one blank line.
    driver->ImprimirLinhaALinha(QByteArray(31, 'x'), "L");
    driver->ImprimirLinhaALinha("", "L");
    EXPECT_EQ(porta.escritas, (QByteArrayList{"L" + QByteArray(30, 'x'), QByteArray("Lx").leftJustified(31),
                                              QByteArray("L").leftJustified(31)}));
}

TEST(MotorNaSerial, ConversesOverAPseudoTerminalUntilTheCableIsPulled)
{
    PseudoTerminal linha([](const QByteArray& bytes) { return bytes; });
    PromptsRoteirizados prompts;
    TVEVaECF ecf(RelogioDoSistema(), prompts);
    ecf.SetModelo(ecfBematech, std::make_unique<DriverDeTeste>(ecf));
    ecf.Ajustes().Retentar = false;
    ecf.Device().SetPorta(linha.Caminho());
    ecf.Ativar();
    // The terminal echoes what it gets, so the command carries its own ETX and comes back as a
    // complete reply. Time is real here, hence the generous 20 s.
    EXPECT_EQ(ecf.ECF().EnviaComando("eco\3", 20), "eco");
    linha.PuxarCabo();
    EXPECT_THROW(ecf.ECF().EnviaComando("eco\3"), EVEVaECFSemResposta);
}

} // namespace
} // namespace velvora::ecf
