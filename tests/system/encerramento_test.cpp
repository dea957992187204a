// The system asks the program to end, as at shutdown or from a terminal, at any moment of a session.
#include "system/estacao.h"

#include "support/database/instalacao_de_teste.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QThread>

#include <csignal>
#include <thread>

namespace velvora::test {
namespace {

using namespace std::chrono_literals;

// Far more than the program needs to end, and far less than for ever.
constexpr auto prazoParaEncerrar = 5s;

// Whether the process holds the file open, which the engine does from the first connection on.
bool Abriu(qint64 processo, const QString& arquivo)
{
    const QDir descritores(QString("/proc/%1/fd").arg(processo));
    const QString procurado = QFileInfo(arquivo).canonicalFilePath();
    const QStringList entradas = descritores.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    return std::ranges::any_of(entradas, [&](const QString& entrada) {
        return QFileInfo(descritores.filePath(entrada)).symLinkTarget() == procurado;
    });
}

// Each run gets an installation of its own: after a second process has used a database, embedded engines that
// shared it, in this test's process and in the program's, can stall each other on its shared memory.
class Encerramento : public testing::Test {
protected:
    void Inicia(QProcess& programa, const QString& pasta)
    {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert("QT_QPA_PLATFORM", "offscreen");
        ambiente.insert("XDG_RUNTIME_DIR", execucao.Caminho());
        programa.setProcessEnvironment(ambiente);
        IniciaFilho(programa, QCoreApplication::applicationDirPath() + "/programa_na_pasta", {pasta});
    }

    // Answers how long the program took to end, after it was sent the signal.
    static std::chrono::milliseconds Sinaliza(QProcess& programa, int sinal)
    {
        // A process that has ended has no id, and kill(0) would signal every process of the group.
        if (programa.processId() <= 0) {
            ADD_FAILURE() << "the program had ended before the signal";
            return {};
        }
        QElapsedTimer relogio;
        relogio.start();
        kill(pid_t(programa.processId()), sinal);
        programa.waitForFinished(int(std::chrono::milliseconds(prazoParaEncerrar).count()));
        return std::chrono::milliseconds(relogio.elapsed());
    }

    static void EsperaAbrir(const QProcess& programa, const QString& banco)
    {
        // Seen once is enough: a tool that makes the database closes it and opens it again meanwhile.
        constexpr int tentativas = 300;
        bool abriu = false;
        for (int tentativa = 0; tentativa < tentativas && !abriu; ++tentativa) {
            abriu = Abriu(programa.processId(), banco);
            if (!abriu)
                QThread::msleep(100);
        }
        ASSERT_TRUE(abriu) << "the program never opened its database";
    }

    const PastaTemporaria execucao;
};

// From the moment the database is open the program records its menu, makes its profile, user and states, and waits
// at the login: the signal may come at any of these.
TEST_F(Encerramento, ASignalEndsASessionAtAnyMomentAndClosesItsDatabase)
{
    const struct {
        int sinal;
        std::chrono::milliseconds depoisDeAbrir;
    } casos[] = {{SIGTERM, 0ms}, {SIGINT, 1s}, {SIGTERM, 1s}, {SIGTERM, 3s}, {SIGINT, 3s}, {SIGTERM, 6s}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(testing::Message() << "signal " << caso.sinal << " " << caso.depoisDeAbrir.count() << " ms");
        InstalacaoDeTeste loja;
        loja.CriarEmpresa();
        loja.pasta.Gravar("Config_NFSe.ini", {}); // without it the program starts with a notice
        loja.db.Close();

        QProcess programa;
        Inicia(programa, loja.pasta.Caminho());
        EsperaAbrir(programa, loja.db.Settings().path);
        std::this_thread::sleep_for(caso.depoisDeAbrir);

        EXPECT_LT(Sinaliza(programa, caso.sinal), prazoParaEncerrar);
        ASSERT_EQ(programa.state(), QProcess::NotRunning) << "the signal was ignored";
        EXPECT_EQ(programa.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(programa.exitCode(), 128 + caso.sinal);
        EXPECT_NO_THROW(loja.db.Open());
    }
}

TEST_F(Encerramento, ASignalEndsTheProgramWhileItsBoxTellsThatTheDatabaseCouldNotBeOpened)
{
    const PastaTemporaria loja;
    loja.Gravar("config.ini", "[DADOS]\nPATH=" + loja.Caminho("Dados/nenhum.fdb").toUtf8() + "\n");

    QProcess programa;
    Inicia(programa, loja.Caminho());
    std::this_thread::sleep_for(2s); // the engine loads, fails to open the file, and the box comes up

    EXPECT_LT(Sinaliza(programa, SIGTERM), prazoParaEncerrar);
    ASSERT_EQ(programa.state(), QProcess::NotRunning) << "the signal was ignored";
    EXPECT_EQ(programa.exitCode(), 128 + SIGTERM);
}

// The tool that makes a sample installation, asked to end in the middle of its month of business.
TEST_F(Encerramento, SampleDbEndsAtASignalInTheMiddleOfItsWork)
{
    const PastaTemporaria pasta;
    QProcess amostra;
    IniciaFilho(amostra, QCoreApplication::applicationDirPath() + "/sample-db", {pasta.Caminho("loja")});
    EsperaAbrir(amostra, pasta.Caminho("loja/Dados/DADOS.GDB"));
    std::this_thread::sleep_for(1s);

    EXPECT_LT(Sinaliza(amostra, SIGTERM), prazoParaEncerrar);
    ASSERT_EQ(amostra.state(), QProcess::NotRunning) << "the signal was ignored";
    EXPECT_EQ(amostra.exitCode(), 128 + SIGTERM);
}

} // namespace
} // namespace velvora::test
