// sample-db FOLDER [orders]: makes an installation with an invented company and a month of its business.
#include "base/arquivos.h"
#include "base/numeros.h"
#include "data/firebird/lock_folder.h"
#include "sample_db/amostra.h"
#include "sample_db/mes_de_negocios.h"
#include "shell/contexto.h"
#include "shell/dm_conexao.h"

#include <QCoreApplication>

#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <optional>
#include <thread>
#include <unistd.h>

namespace {

using namespace velvora;

// Nobody is there to answer, and sound sample business asks nothing.
class SemUsuario final : public Prompts {
public:
    void Informar(const QString&) override {}
    void Avisar(const QString& mensagem) override { throw Erro(mensagem); }
    void MostrarErro(const QString& mensagem) override { throw Erro(mensagem); }
    bool PerguntaConfirmacao(const QString& pergunta) override { throw Erro(pergunta); }
    std::optional<QString> PedirTexto(const QString&, const QString& rotulo, const QString&, Entrada) override
    {
        throw Erro(rotulo);
    }
    std::optional<QString> EscolherCaminho(Escolha, const QString& titulo, const QString&, const QString&) override
    {
        throw Erro(titulo);
    }
};

// Asked to end, from a terminal or at shutdown, the tool ends at once, even while inside the engine, and says what it
// leaves. Only what a signal handler may do is done here.
extern "C" void AoSerInterrompido(int sinal)
{
    static constexpr char aviso[] = "Interrupted: the folder holds an unfinished installation; remove it.\n";
    [[maybe_unused]] const ssize_t escritos = write(STDERR_FILENO, aviso, sizeof aviso - 1);
    _exit(128 + sinal);
}

// The engine, once loaded, puts a handler of its own in front, which only shuts the engine down: so this one is put
// back after the database opens.
void AtendeInterrupcoes()
{
    for (const int sinal : {SIGTERM, SIGINT})
        std::signal(sinal, AoSerInterrompido);
}

// Tells, once the engine has kept the opening waiting a while, that another program holds it.
class AvisoDeMotorPreso {
public:
    AvisoDeMotorPreso()
        : vigia_([](std::stop_token parada) {
              std::mutex mutex;
              std::unique_lock trava(mutex);
              std::condition_variable_any sinal;
              for (auto prazo = std::chrono::seconds(2); !parada.stop_requested(); prazo = std::chrono::seconds(1)) {
                  if (sinal.wait_for(trava, parada, prazo, [] { return false; }))
                      return;
                  if (!parada.stop_requested() && firebird::EngineStartHeld()) {
                      std::fprintf(stderr, "%s\n", qUtf8Printable(firebird::EngineStartHeldMessage()));
                      return;
                  }
              }
          })
    {
    }

private:
    std::jthread vigia_;
};

// The month ends yesterday, so that today's cash day, and the fiscal menu of its opening, are left to the user.
class Ontem final : public Relogio {
public:
    QDateTime Agora() const override { return RelogioDoSistema().Agora().addDays(-1); }
    std::chrono::milliseconds Decorrido() const override { return RelogioDoSistema().Decorrido(); }
    void Dormir(std::chrono::milliseconds duracao) override { RelogioDoSistema().Dormir(duracao); }
};

void CriaInstalacao(const QString& pasta, int pedidos)
{
    const Instalacao instalacao(CriarPasta(pasta));
    if (QFile::exists(instalacao.Caminho("config.ini")) || QFile::exists(instalacao.Caminho("Dados")))
        throw Erro(pasta + " already holds an installation.");

    std::optional<AvisoDeMotorPreso> aviso(std::in_place);
    TDmConexao conexao(instalacao);
    aviso.reset();
    AtendeInterrupcoes();
    Connection& db = conexao.ConexaoDBX;
    SemUsuario prompts;
    Ontem ontem;
    Contexto ctx(instalacao, db, ontem, prompts);
    ctx.IdEmpresaAtual = amostra::CriaEmpresa(db);
    amostra::CriaMesFiscal(ctx, pedidos);
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication aplicacao(argc, argv);
    const QStringList argumentos = QCoreApplication::arguments().mid(1);
    const QString pedidos = argumentos.value(1, QString::number(amostra::pedidosPorPadrao));
    if (argumentos.isEmpty() || argumentos.size() > 2 || !EhNumero(pedidos) || pedidos.toInt() < 0) {
        std::fputs("Usage: scripts/sample-db FOLDER [orders]\n", stderr);
        return 2;
    }
    AtendeInterrupcoes();
    try {
        CriaInstalacao(QDir(argumentos.first()).absolutePath(), pedidos.toInt());
    } catch (const std::exception& erro) {
        std::fprintf(stderr, "%s\n", erro.what());
        return 1;
    }
    std::printf("Open it with: scripts/run %s\n", qUtf8Printable(argumentos.first()));
}
