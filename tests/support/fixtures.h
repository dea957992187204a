// What nearly every test needs: a folder, a clock that never waits, scripted prompts, outside programs, and
// readable failure messages for our value types.
#pragma once

#include "base/currency.h"
#include "base/erro.h"
#include "base/prompts.h"
#include "base/relogio.h"

#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <gmock/gmock.h>
#include <optional>

void PrintTo(const QString& texto, std::ostream* saida);
void PrintTo(const QByteArray& bytes, std::ostream* saida);
void PrintTo(QDate data, std::ostream* saida);
void PrintTo(const QDateTime& momento, std::ostream* saida);
std::ostream& operator<<(std::ostream& saida, const QString& texto);

class QProcess;

namespace velvora {
void PrintTo(Currency valor, std::ostream* saida);
}

namespace velvora::test {

/// Removed with all it holds when the test ends.
class PastaTemporaria {
public:
    QString Caminho() const { return pasta_.path(); }
    QString Caminho(const QString& nome) const { return pasta_.filePath(nome); }
    /// Writes a file, making its folders, and gives its path.
    QString Gravar(const QString& nome, const QByteArray& conteudo) const;

private:
    QTemporaryDir pasta_;
};

/// Stands still until somebody sleeps on it or sets it.
class RelogioFixo final : public Relogio {
public:
    explicit RelogioFixo(const QDateTime& inicio = {QDate(2024, 3, 15), QTime(10, 30)}) : agora(inicio) {}

    QDateTime Agora() const override { return agora; }
    std::chrono::milliseconds Decorrido() const override { return dormido; }
    void Dormir(std::chrono::milliseconds duracao) override;

    QDateTime agora;
    std::chrono::milliseconds dormido{0};
};

/// Counts up from the minimum.
class SorteioFixo final : public Sorteio {
public:
    qint64 Entre(qint64 minimo, qint64 maximo) override { return minimo + proximo++ % (maximo - minimo + 1); }

    qint64 proximo = 1;
};

/// Records every text and answers from the queues. A question with no answer queued fails the test.
class PromptsRoteirizados final : public Prompts {
public:
    void Informar(const QString& mensagem) override { mensagens << mensagem; }
    void Avisar(const QString& mensagem) override { mensagens << mensagem; }
    void MostrarErro(const QString& mensagem) override { mensagens << mensagem; }
    bool PerguntaConfirmacao(const QString& pergunta) override;
    std::optional<QString> PedirTexto(const QString&, const QString& rotulo, const QString&, Entrada) override;
    std::optional<QString> EscolherCaminho(Escolha, const QString& titulo, const QString&, const QString&) override;

    /// The messages since the last call.
    QStringList Recolher() { return std::exchange(mensagens, {}); }

    QStringList mensagens;
    QStringList perguntas;
    std::deque<bool> confirmacoes;
    std::deque<std::optional<QString>> textos; ///< for typed texts and chosen paths alike
};

struct Execucao {
    int codigo; ///< -1 when the program did not start or crashed
    QByteArray saida;
    QByteArray erros;
};

/// Runs one of the independent tools that judge our output.
Execucao Executar(const QString& programa, const QStringList& argumentos, const QByteArray& entrada = {});

/// A path under the data kept beside the repository ("schemas/nfe", "samples/..."); empty when it is absent,
/// and the test should then skip.
QString DadoCompartilhado(const QString& relativo);

/// A copy in `destino` of the schemas of `pasta` without those whose names begin with `prefixo` ("procNFe_"), as an
/// installation that lacks them; empty when `pasta` is.
QString SchemasSem(const QString& pasta, const QString& prefixo, const QTemporaryDir& destino);

/// A path under this checkout's own tree ("docs/nfse"). Not `__FILE__`: a compiler cache may give an object built in
/// another checkout, whose `__FILE__` names that one.
QString DoProjeto(const QString& relativo);

/// Starts a process that cannot outlive the test, however that ends, and forwards what it writes to standard error.
void IniciaFilho(QProcess& processo, const QString& programa, const QStringList& argumentos = {});

/// A folder on a disk of its own, of `kib` kilobytes, for a test that fills it. The disk is mounted where only the
/// test can see it, in a second run of the test in a process of its own: there this gives the folder; here it waits
/// for that run, fails the test as that run failed, and gives nothing. Where the system lets no disk be mounted so,
/// the test is skipped. The test, from its first line:
///
///     const std::optional<QString> disco = test::DiscoPequeno(256);
///     if (!disco)
///         return;
std::optional<QString> DiscoPequeno(int kib);

/// Has each test process keep the engine's locks in a folder of its own, whatever FIREBIRD_LOCK says: tests run side
/// by side, and one that holds or watches its engine's start must not meet another's. The mains call it first.
void PastaDeBloqueiosPropria();

/// The message of the `Tipo` that `acao` throws. Throwing nothing fails the test.
template <typename Tipo = Erro>
QString MensagemLancada(auto&& acao)
{
    try {
        acao();
    } catch (const Tipo& erro) {
        return MensagemDe(erro);
    }
    ADD_FAILURE() << "nothing was thrown";
    return {};
}

/// For EXPECT_THAT on a QString or a QByteArray.
MATCHER_P(Contem, trecho, "")
{
    return arg.contains(trecho);
}

} // namespace velvora::test
