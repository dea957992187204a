// Copies of the program, and the tool that makes a sample installation, run at once under one user, each on an
// installation of its own, while another copy holds its engine's locks.
#include "system/estacao.h"

#include "base/arquivos.h"
#include "support/database/instalacao_de_teste.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QThread>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace velvora::test {
namespace {

// The folder of the lock table that the process has open, once it has opened a database; empty before.
QString PastaDeBloqueiosDe(qint64 processo)
{
    const QDir descritores(QString("/proc/%1/fd").arg(processo));
    for (const QString& entrada : descritores.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        const QFileInfo alvo(QFileInfo(descritores.filePath(entrada)).symLinkTarget());
        if (alvo.fileName().startsWith("fb_lock_"))
            return alvo.absolutePath();
    }
    return {};
}

QString EsperaPastaDeBloqueios(const QProcess& programa)
{
    for (int tentativa = 0; tentativa < 300 && PastaDeBloqueiosDe(programa.processId()).isEmpty(); ++tentativa)
        QThread::msleep(100);
    return PastaDeBloqueiosDe(programa.processId());
}

class PastaDeBloqueios : public testing::Test {
protected:
    PastaDeBloqueios()
    {
        // What the user's shell has: no lock folder named, and the temporary folder the test's own.
        ambiente.remove("FIREBIRD_LOCK");
        ambiente.insert("TMPDIR", temporarios.Caminho());
        ambiente.insert("QT_QPA_PLATFORM", "offscreen");
    }

    // Each copy on a desktop of its own, since one desktop refuses a second copy.
    void Inicia(QProcess& programa, const InstalacaoDeTeste& loja, const QString& area)
    {
        const QString desktop = CriarPasta(temporarios.Caminho(area));
        QFile::setPermissions(desktop, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment seu = ambiente;
        seu.insert("XDG_RUNTIME_DIR", desktop);
        programa.setProcessEnvironment(seu);
        IniciaFilho(programa, QCoreApplication::applicationDirPath() + "/programa_na_pasta", {loja.pasta.Caminho()});
    }

    // Closed before any copy starts, which would otherwise inherit the engine's hold on the files.
    static void Prepara(InstalacaoDeTeste& loja)
    {
        loja.CriarEmpresa();
        loja.pasta.Gravar("Config_NFSe.ini", {});
        loja.db.Close();
    }

    const PastaTemporaria temporarios;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
};

TEST_F(PastaDeBloqueios, ACopyThatHoldsItsEnginesLocksKeepsNoOtherInstallationWaiting)
{
    InstalacaoDeTeste primeira, segunda;
    Prepara(primeira);
    Prepara(segunda);
    QProcess travada, outra;
    Inicia(travada, primeira, "primeira");
    const QString pasta = EsperaPastaDeBloqueios(travada);
    ASSERT_FALSE(pasta.isEmpty()) << "the first copy never opened its database";

    // As an engine holds it while it sets up its shared memory, and for ever if it hangs meanwhile.
    const int inicio = open(QFile::encodeName(pasta + "/fb_init").constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(inicio, 0);
    ASSERT_EQ(flock(inicio, LOCK_EX | LOCK_NB), 0);

    // What an installation that is gone leaves: its engine's files, which nobody holds.
    const QString abandonada = QFileInfo(pasta).dir().filePath("abandonada");
    CriarPasta(abandonada);
    // And one being set up just now, whose engine has written its files and does not hold them yet.
    const QString nova = QFileInfo(pasta).dir().filePath("em_preparo");
    CriarPasta(nova);
    for (const char* arquivo : {"fb_init", "fb_lock_00fe", "fb12_trace"}) {
        QFile deixado(abandonada + "/" + arquivo);
        ASSERT_TRUE(deixado.open(QIODevice::WriteOnly));
        ASSERT_TRUE(deixado.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
        ASSERT_TRUE(QFile(nova + "/" + arquivo).open(QIODevice::WriteOnly));
    }

    Inicia(outra, segunda, "segunda");
    const QString daOutra = EsperaPastaDeBloqueios(outra);
    EXPECT_FALSE(daOutra.isEmpty()) << "the second copy waited on the first one's locks";
    EXPECT_NE(daOutra, pasta);
    // Removed beside the engine's start, which does not wait for it.
    for (int tentativa = 0; tentativa < 100 && QFileInfo::exists(abandonada); ++tentativa)
        QThread::msleep(100);
    EXPECT_FALSE(QFileInfo::exists(abandonada)) << "an abandoned lock folder was left";
    EXPECT_TRUE(QFileInfo::exists(nova + "/fb_init")) << "a lock folder being set up was removed";
    EXPECT_TRUE(QFileInfo::exists(pasta + "/fb_init")) << "the first copy's folder, in use, was removed";

    const PastaTemporaria exemplo;
    QProcess amostra;
    amostra.setProcessEnvironment(ambiente);
    IniciaFilho(amostra, QCoreApplication::applicationDirPath() + "/sample-db", {exemplo.Caminho("loja"), "0"});
    EXPECT_TRUE(amostra.waitForFinished(60'000)) << "sample-db waited on the first copy's locks";
    EXPECT_EQ(amostra.exitCode(), 0);

    close(inicio);
    for (QProcess* programa : {&travada, &outra}) {
        // A process that has ended has no id, and kill(0) would signal every process of the group.
        ASSERT_GT(programa->processId(), 0) << "a copy ended before it was asked to";
        kill(pid_t(programa->processId()), SIGTERM);
        EXPECT_TRUE(programa->waitForFinished(30'000));
        EXPECT_EQ(programa->exitCode(), 128 + SIGTERM);
    }
}

// Ends the process with SIGTERM and answers how long it took.
qint64 Encerra(QProcess& programa)
{
    // A process that has ended has no id, and kill(0) would signal every process of the group.
    if (programa.processId() <= 0) {
        ADD_FAILURE() << "the process ended before it was asked to";
        return 0;
    }
    QElapsedTimer decorrido;
    decorrido.start();
    kill(pid_t(programa.processId()), SIGTERM);
    programa.waitForFinished(30'000);
    EXPECT_EQ(programa.exitCode(), 128 + SIGTERM);
    return decorrido.elapsed();
}

// Another copy of the same installation hung in the engine's start: the copy and the tool that come after it say
// so, and end at once when asked to.
TEST_F(PastaDeBloqueios, AnEngineHeldInItsStartIsToldAndKeepsNoProcessFromEnding)
{
    const QString pasta = CriarPasta(temporarios.Caminho("bloqueios"));
    ambiente.insert("FIREBIRD_LOCK", pasta);
    const int inicio = open(QFile::encodeName(pasta + "/fb_init").constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(inicio, 0);
    ASSERT_EQ(flock(inicio, LOCK_EX | LOCK_NB), 0);

    const PastaTemporaria exemplo;
    QProcess amostra;
    amostra.setProcessEnvironment(ambiente);
    const QString erros = temporarios.Caminho("sample-db.err");
    QElapsedTimer decorrido;
    decorrido.start();
    // The runner's channel takes what the tool says: the shell, which becomes the tool, sends it to a file.
    IniciaFilho(amostra, "/bin/sh",
                {"-c", R"(exec "$0" "$1" 0 2>"$2")", QCoreApplication::applicationDirPath() + "/sample-db",
                 exemplo.Caminho("loja"), erros});
    QByteArray dito;
    for (; !dito.contains("motor do banco de dados") && decorrido.elapsed() < 5000; QThread::msleep(50))
        dito = QFile::exists(erros) ? LerArquivo(erros) : QByteArray();
    EXPECT_LT(decorrido.elapsed(), 5000);
    EXPECT_THAT(dito.toStdString(), testing::HasSubstr("Outro programa está prendendo o motor do banco de dados"));
    EXPECT_LT(Encerra(amostra), 1000) << "sample-db waited for the engine after SIGTERM";

    InstalacaoDeTeste loja;
    loja.CriarEmpresa();
    loja.pasta.Gravar("Config_NFSe.ini", {});
    loja.db.Close();
    QProcess programa;
    Inicia(programa, loja, "area");
    QThread::msleep(3000); // past the notice, with the engine loaded and waiting
    EXPECT_EQ(programa.state(), QProcess::Running);
    EXPECT_LT(Encerra(programa), 1000) << "the program waited for the engine after SIGTERM";
    close(inicio);
}

} // namespace
} // namespace velvora::test
