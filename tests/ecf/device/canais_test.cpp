// The port against the real things: a pseudo-terminal, a loopback socket, files and a spooler command.
#include "base/arquivos.h"
#include "ecf/device/portas.h"
#include "support/device/pseudo_terminal.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velvora::ecf {
namespace {

using namespace test;

// Includes zero, line ends and control bytes, which a terminal or a text routine could change or
// swallow. The counter is an int because a byte would wrap before reaching 256.
QByteArray TodosOsBytes()
{
    QByteArray bytes;
    for (int byte = 0; byte < 256; ++byte)
        bytes += char(byte);
    return bytes;
}

TEST(CanalSerial, CarriesEveryByteAndReopensAfterThePlugWasPulled)
{
    const auto eco = [](const QByteArray& bytes) { return bytes; };
    PastaTemporaria pasta;
    // The device opens this link, so another line can later be put behind the same name, as when a
    // plug goes back into its socket.
    const QString tomada = pasta.Caminho("serial");
    PseudoTerminal linha(eco);
    QFile::link(linha.Caminho(), tomada);

    TVEVaDevice device;
    device.SetPorta(tomada);
    device.SetDeviceType(dtSerial);
    device.SetParamsString("BAUD=38400 DATA=7 PARITY=E HANDSHAKE=DTR/DSR");
    device.Ativar();
    EXPECT_TRUE(device.EmLinha());
    device.EnviaString(TodosOsBytes());
    // All eight bits come back although DATA=7 was asked for.
    EXPECT_EQ(device.LeString(20'000, 256), TodosOsBytes());
    EXPECT_THROW(device.LeString(1), TempoEsgotadoNaPorta);

    linha.PuxarCabo();
    EXPECT_THAT(MensagemLancada([&] { device.LeString(20'000); }), Contem("desconectada"));
    // Without the link the next send finds nothing to reopen, so it must fail.
    QFile::remove(tomada);
    EXPECT_THROW(device.EnviaString("x"), ErroDePorta);

    PseudoTerminal novaLinha(eco);
    QFile::link(novaLinha.Caminho(), tomada);
    // Sending reopens the port by itself, without a new Ativar. The terminator ends the reading
    // below and is not part of its result.
    device.EnviaString("de novo;");
    EXPECT_EQ(device.LeString(20'000, 0, ";"), "de novo");
    device.Desativar(); // before the new line goes, which was made after the device
}

TEST(CanalSerial, AFailedOpeningLeavesThePortClosed)
{
    TVEVaDevice device;
    // The name is given in lower case, and the error shows it in upper case.
    device.SetPorta("com999");
    EXPECT_THAT(MensagemLancada([&] { device.Ativar(); }), Contem("Erro ao abrir a porta COM999"));
    EXPECT_FALSE(device.Ativo());
}

TEST(Portas, AModuleThatIsMissingOrBrokenIsAPortErrorThatSaysSo)
{
    PastaTemporaria pasta;
    EXPECT_THAT(MensagemLancada([&] { Portas::De(pasta.Caminho()); }),
                Contem("Não foi possível carregar o módulo das portas seriais e de rede"));
    // A file with the module's name that is not a library must give the same kind of error as an
    // absent one.
    QFile quebrado(pasta.Caminho(VELVORA_PORTAS));
    ASSERT_TRUE(quebrado.open(QIODevice::WriteOnly));
    quebrado.write("não é uma biblioteca");
    quebrado.close();
    EXPECT_THROW(Portas::De(pasta.Caminho()), ErroDePorta);
}

TEST(CanalTCP, TalksOverLoopbackAndReconnectsAfterAHangUp)
{
    QTcpServer servidor;
    ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost));
    TVEVaDevice device;
    device.SetPorta("tcp:127.0.0.1:" + QString::number(servidor.serverPort()));
    device.SetTimeOut(20);
    device.Ativar();

    // The second round sends over a connection the first one closed, so the device has to connect
    // again unasked.
    for (int conexao = 0; conexao < 2; ++conexao) {
        device.EnviaString("peso?");
        ASSERT_TRUE(servidor.waitForNewConnection(20'000));
        QTcpSocket* aparelho = servidor.nextPendingConnection();
        ASSERT_TRUE(aparelho->waitForReadyRead());
        EXPECT_EQ(aparelho->readAll(), "peso?");
        // A timeout must leave the connection usable, since the next reading uses it.
        EXPECT_THROW(device.LeString(1), TempoEsgotadoNaPorta);
        aparelho->write(TodosOsBytes());
        aparelho->flush();
        aparelho->close();
        // The peer has already closed, but bytes sent before the hang-up are still delivered; only
        // the reading after them reports the disconnection.
        EXPECT_EQ(device.LeString(0, 256), TodosOsBytes());
        EXPECT_THAT(MensagemLancada([&] { device.LeString(); }), Contem("desconectada"));
    }
    servidor.close();
    EXPECT_THAT(MensagemLancada([&] { device.EnviaString("x"); }), Contem("Erro ao abrir a porta"));
}

TEST(CanalArquivo, StartsARegularFileAnewButNeverDeletesANode)
{
    PastaTemporaria pasta;
    TVEVaDevice device;
    device.SetPorta("file:" + pasta.Gravar("saida", "antigo"));
    device.Ativar();
    device.EnviaString("a");
    device.EnviaString("b");
    // The old content is gone, while the second send adds to the first instead of starting the
    // file again.
    EXPECT_EQ(LerArquivo(pasta.Caminho("saida")), "ab");
    EXPECT_EQ(device.LeString(), "");
    device.Desativar();

    const QByteArray fila = pasta.Caminho("fila").toUtf8();
    ASSERT_EQ(mkfifo(fila, 0600), 0);
    // Opening the pipe for both reading and writing does not wait for a writer, and gives the
    // device the reader it needs to open its own end.
    const int leitor = open(fila, O_RDWR | O_NONBLOCK);
    device.SetPorta(fila);
    device.Ativar();
    device.EnviaString("c");
    char lido = 0;
    // Had the device replaced the pipe with a regular file, nothing would arrive here.
    EXPECT_EQ(read(leitor, &lido, 1), 1);
    EXPECT_EQ(lido, 'c');
    close(leitor);
}

TEST(CanalImpressora, HandsRawJobsToTheSpoolerAndReportsItsRefusal)
{
    PastaTemporaria pasta;
    const auto instalar = [&](const QString& nome, const QByteArray& corpo) {
        QFile::setPermissions(pasta.Gravar(nome, "#!/bin/sh\n" + corpo),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    // The first printer's name holds a semicolon, a blank and a dollar sign, so it survives only
    // if it is passed as one argument and not through a shell. The other answer says that there is
    // no default printer.
    instalar("lpstat", "[ $1 = -e ] && printf '%s\\n' 'a;b $x' outra || echo 'no system default destination'");
    // Records its arguments, separated by bars, and then the job's bytes, in a file next to the
    // script.
    instalar("lp", "{ printf '%s|' \"$@\"; cat; } > \"$0.saida\"");
    const QByteArray caminhos = qgetenv("PATH");
    // The scripts come first in PATH, while the commands they call are still found in the rest.
    // The saved value is put back at the end, since the environment is shared by the whole
    // process.
    qputenv("PATH", pasta.Caminho().toUtf8() + ":" + caminhos);

    TVEVaDevice device;
    device.SetPorta("raw:nenhuma");
    EXPECT_EQ(MensagemLancada([&] { device.Ativar(); }), "Impressora não encontrada [nenhuma]");
    // With no default printer, the asterisk falls to the first one listed.
    device.SetPorta("*");
    device.Ativar();
    device.EnviaString(TodosOsBytes());
    EXPECT_EQ(LerArquivo(pasta.Caminho("lp.saida")), "-d|a;b $x|-t|VEVaDevice|-o|raw|" + TodosOsBytes());
    instalar("lp", "cat > /dev/null; exit 1");
    EXPECT_EQ(MensagemLancada([&] { device.EnviaString("x"); }), "Erro ao enviar dados para a porta: *");
    qputenv("PATH", caminhos);
}

} // namespace
} // namespace velvora::ecf
