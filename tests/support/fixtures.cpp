#include "support/fixtures.h"

#include "base/arquivos.h"
#include "base/datas.h"
#include "base/numeros.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

void PrintTo(const QString& texto, std::ostream* saida)
{
    *saida << '"' << texto << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* saida)
{
    *saida << testing::PrintToString(bytes.toStdString());
}

void PrintTo(QDate data, std::ostream* saida)
{
    PrintTo(velvora::FormatarData(data), saida);
}

void PrintTo(const QDateTime& momento, std::ostream* saida)
{
    PrintTo(velvora::FormatarDataHora(momento), saida);
}

std::ostream& operator<<(std::ostream& saida, const QString& texto)
{
    return saida << texto.toStdString();
}

void velvora::PrintTo(Currency valor, std::ostream* saida)
{
    *saida << FormatarDecimal(valor, Currency::casas, '.');
}

namespace velvora::test {
namespace {

template <typename Resposta>
Resposta Proxima(std::deque<Resposta>& respostas, const QString& pergunta)
{
    if (respostas.empty()) {
        ADD_FAILURE() << "no answer was scripted for: " << pergunta;
        return {};
    }
    Resposta resposta = respostas.front();
    respostas.pop_front();
    return resposta;
}

} // namespace

QString PastaTemporaria::Gravar(const QString& nome, const QByteArray& conteudo) const
{
    const QString caminho = Caminho(nome);
    CriarPasta(QFileInfo(caminho).path());
    GravarArquivo(caminho, conteudo);
    return caminho;
}

void RelogioFixo::Dormir(std::chrono::milliseconds duracao)
{
    // A port read when its reply is already there sleeps for nothing; moving a local time goes through the time zone,
    // and the system's zone file, each time.
    if (duracao == std::chrono::milliseconds::zero())
        return;
    dormido += duracao;
    agora = agora.addMSecs(duracao.count());
}

bool PromptsRoteirizados::PerguntaConfirmacao(const QString& pergunta)
{
    perguntas << pergunta;
    return Proxima(confirmacoes, pergunta);
}

std::optional<QString> PromptsRoteirizados::PedirTexto(const QString&, const QString& rotulo, const QString&, Entrada)
{
    perguntas << rotulo;
    return Proxima(textos, rotulo);
}

std::optional<QString> PromptsRoteirizados::EscolherCaminho(Escolha, const QString& titulo, const QString&,
                                                            const QString&)
{
    perguntas << titulo;
    return Proxima(textos, titulo);
}

Execucao Executar(const QString& programa, const QStringList& argumentos, const QByteArray& entrada)
{
    QProcess processo;
    processo.start(programa, argumentos);
    if (!processo.waitForStarted(-1))
        return {-1, {}, processo.errorString().toUtf8()};
    processo.write(entrada);
    processo.closeWriteChannel();
    processo.waitForFinished(-1);
    const int codigo = processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1;
    return {codigo, processo.readAllStandardOutput(), processo.readAllStandardError()};
}

QString DadoCompartilhado(const QString& relativo)
{
    return QFileInfo(JuntarCaminho(VELVORA_SHARED_DIR, relativo)).canonicalFilePath();
}

QString SchemasSem(const QString& pasta, const QString& prefixo, const QTemporaryDir& destino)
{
    if (pasta.isEmpty())
        return {};
    for (const QFileInfo& schema : QDir(pasta).entryInfoList({"*.xsd"}, QDir::Files)) {
        if (!schema.fileName().startsWith(prefixo))
            QFile::copy(schema.filePath(), destino.filePath(schema.fileName()));
    }
    return destino.path();
}

QString DoProjeto(const QString& relativo)
{
    return QDir::cleanPath(JuntarCaminho(VELVORA_SOURCE_DIR, relativo));
}

void IniciaFilho(QProcess& processo, const QString& programa, const QStringList& argumentos)
{
    // A group of its own: a signal that some other process sends to its whole group, the test runner's, never
    // reaches this program, nor does one that this program sends to its own.
    processo.setChildProcessModifier([] {
        setsid();
        prctl(PR_SET_PDEATHSIG, SIGKILL);
    });
    processo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    processo.start(programa, argumentos);
    if (!processo.waitForStarted(-1))
        throw Erro("Could not start " + programa + ": " + processo.errorString());
}

namespace {

constexpr auto kDiscoPequeno = "VELVORA_DISCO_PEQUENO";

/// Mounts a memory disk of $1 kilobytes on the folder $2, then runs the rest of its arguments.
const QStringList montar{"sh", "-c", R"(mount -t tmpfs -o "size=${1}k" velvora "$2" && shift 2 && exec "$@")",
                         "montar"};

/// How unshare gives this process a mount namespace of its own: an unprivileged user gets one inside a namespace of
/// users of its own, where the system allows it. Empty where no way works.
QStringList Isolamento()
{
    for (const QStringList& isolamento :
         {QStringList{"--user", "--map-root-user", "--mount"}, QStringList{"--mount"}}) {
        const QTemporaryDir ponto;
        if (Executar("unshare", isolamento + montar + QStringList{"16", ponto.path(), "true"}).codigo == 0)
            return isolamento;
    }
    return {};
}

} // namespace

void PastaDeBloqueiosPropria()
{
    // Unset, the program makes a folder for each installation, and each test has its own. A second run on a disk of
    // its own keeps the folder that its first run gave it.
    if (!qEnvironmentVariableIsSet(kDiscoPequeno))
        qunsetenv("FIREBIRD_LOCK");
}

std::optional<QString> DiscoPequeno(int kib)
{
    if (qEnvironmentVariableIsSet(kDiscoPequeno))
        return qEnvironmentVariable(kDiscoPequeno);

    static const QStringList isolamento = Isolamento();
    if (isolamento.isEmpty()) {
        [] { GTEST_SKIP() << "this system lets no test mount a disk of its own"; }();
        return std::nullopt;
    }

    const testing::TestInfo& teste = *testing::UnitTest::GetInstance()->current_test_info();
    const QString nome = QString("%1.%2").arg(teste.test_suite_name(), teste.name());
    const QTemporaryDir ponto, travas;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(kDiscoPequeno, ponto.path());
    // There the user may be root, whose folder of the engine's locks, where the real root has one, is not the user's.
    ambiente.insert("FIREBIRD_LOCK", travas.path());
    QProcess processo;
    processo.setProcessEnvironment(ambiente);
    processo.setProcessChannelMode(QProcess::ForwardedChannels);
    processo.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    processo.start("unshare", isolamento + montar +
                                  QStringList{QString::number(kib), ponto.path(),
                                              QCoreApplication::applicationFilePath(), "--gtest_filter=" + nome});
    processo.waitForFinished(-1);
    EXPECT_TRUE(processo.exitStatus() == QProcess::NormalExit && processo.exitCode() == 0)
        << "the test failed on a disk of " << kib << " KiB; its output is above";
    return std::nullopt;
}

} // namespace velvora::test
