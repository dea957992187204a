// The system asks the program to end, as at shutdown or from a terminal, while the database engine is loaded.
#include "system/estacao.h"

#include "support/database/instalacao_de_teste.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QThread>

#include <csignal>

namespace velvora::test {
namespace {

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

// Each signal gets an installation of its own: after a second process has used a database, embedded engines that
// shared it, in this test's process and in the program's, can stall each other on its shared memory.
TEST(Encerramento, SigtermAndSigintEndTheProgramAndCloseItsDatabase)
{
    const PastaTemporaria execucao;
    for (const int sinal : {SIGTERM, SIGINT}) {
        InstalacaoDeTeste loja;
        loja.CriarEmpresa();
        loja.pasta.Gravar("Config_NFSe.ini", {}); // without it the program starts with a notice
        loja.db.Close();

        QProcess programa;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert("QT_QPA_PLATFORM", "offscreen");
        ambiente.insert("XDG_RUNTIME_DIR", execucao.Caminho());
        programa.setProcessEnvironment(ambiente);
        IniciaFilho(programa, QCoreApplication::applicationDirPath() + "/programa_na_pasta", {loja.pasta.Caminho()});

        const QString banco = loja.db.Settings().path;
        constexpr int tentativas = 300, intervalo = 100;
        for (int tentativa = 0; tentativa < tentativas && !Abriu(programa.processId(), banco); ++tentativa)
            QThread::msleep(intervalo);
        ASSERT_TRUE(Abriu(programa.processId(), banco)) << "the program never opened its database";

        // The program may still be starting; it must hear the signal all the same.
        kill(pid_t(programa.processId()), sinal);
        ASSERT_TRUE(programa.waitForFinished(tentativas * intervalo)) << "signal " << sinal << " was ignored";
        EXPECT_EQ(programa.exitStatus(), QProcess::NormalExit) << sinal;
        EXPECT_EQ(programa.exitCode(), 128 + sinal);
        EXPECT_NO_THROW(loja.db.Open());
    }
}

} // namespace
} // namespace velvora::test
