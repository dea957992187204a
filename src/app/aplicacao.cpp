#include "app/aplicacao.h"

#include "app/areas/areas.h"
#include "app/forms/frm_menu.h"
#include "app/forms/frm_splash.h"
#include "app/servicos.h"
#include "app/sinais_de_encerramento.h"
#include "base/erro.h"
#include "report/output.h"
#include "shell/contexto.h"
#include "shell/dm_conexao.h"
#include "ui/sistema.h"
#include "ui/tema.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace velvora::app {
namespace {

// Everything that lives for the whole run on the connection, in the order in which it is created. None of it needs
// the database to be made, so it is made while the database opens; what the context reads from the database, which
// the login does not need, is read once a user has logged in (TFrmMenu::IniciaSessao).
struct Sessao {
    Sessao(TDmConexao& conexao, const Instalacao& instalacao, Relogio& relogio, Prompts& prompts, report::Output& saida)
        : ctx(instalacao, conexao.ConexaoDBX, relogio, prompts, Contexto::AntesDoBanco{}), servicos(ctx, saida)
    {
        LigaAreas(comandos, servicos);
    }

    Contexto ctx;
    Servicos servicos;
    Comandos comandos;
};

// The running copy holds the file locked, which the system lets go however the process ends: a copy that crashed
// leaves nothing to take over, and nothing is written, or waited for on the disk. A file that cannot be opened must
// not keep the shop closed.
class Trava {
public:
    explicit Trava(const QString& arquivo)
        : descritor_(open(QFile::encodeName(arquivo).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
    }
    ~Trava()
    {
        if (descritor_ >= 0)
            close(descritor_);
    }
    Trava(const Trava&) = delete;
    Trava& operator=(const Trava&) = delete;

    bool OutraCopiaAberta() const
    {
        return descritor_ >= 0 && flock(descritor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    }

private:
    int descritor_;
};

// The engine, loaded while the connection opens, puts its own handler in front of ours: the signals are taken back as
// soon as that wait ends, so that the box that tells of a failure to open hears them too.
void EsperaAbrir(std::future<void>& abertura, SinaisDeEncerramento& sinais)
{
    const auto retoma = qScopeGuard([&sinais] { sinais.PorEmPrimeiro(); });
    abertura.get();
}

} // namespace

Aplicacao::Aplicacao(const QString& pasta, QString trava, Relogio& relogio, report::Output& saida)
    : instalacao_(pasta), trava_(std::move(trava)), relogio_(relogio), saida_(saida)
{
}

int Aplicacao::Executa()
{
    QApplication::setQuitOnLastWindowClosed(false);
    const Trava trava(trava_);
    if (trava.OutraCopiaAberta()) {
        ui::AplicaTema();
        dialogos_.Avisar("O aplicativo já esta aberto!!!");
        return EXIT_FAILURE;
    }
    // The engine's start is most of the wait for the database, and needs no window: it goes on while the theme and
    // the splash come up.
    Abertura primeira = AbreConexao();
    ui::AplicaTema();

    // On a signal every loop ends, and the session then closes the database, rolling back what it had not committed.
    int sinalRecebido = 0;
    SinaisDeEncerramento sinais([&sinalRecebido](int sinal) {
        sinalRecebido = sinal;
        QCoreApplication::exit(128 + sinal);
    });

    // The first start registers the company and begins again, as with a company that was there from the start.
    bool reinicia = true;
    int codigo = EXIT_FAILURE;
    for (bool antes = true; std::exchange(reinicia, false) && !sinalRecebido; antes = false)
        codigo = ExecutaSessao(antes ? std::move(primeira) : AbreConexao(), sinais, reinicia);
    return sinalRecebido ? 128 + sinalRecebido : codigo;
}

Aplicacao::Abertura Aplicacao::AbreConexao() const
{
    Abertura abertura{std::make_unique<TDmConexao>(), {}};
    abertura.pronta = std::async(std::launch::async, [this, &conexao = *abertura.conexao] {
        conexao.Abre(instalacao_);
        // The companies are the first thing read once the database is open: the engine learns their table on a
        // thread of its own while the main window is shown and painted.
        conexao.ConexaoDBX.DescribeAhead({"empresa"});
    });
    return abertura;
}

int Aplicacao::ExecutaSessao(Abertura abertura, SinaisDeEncerramento& sinais, bool& reinicia)
{
    QEventLoop laco;
    std::optional<Sessao> sessao;
    std::optional<TFrmMenu> menu;
    const bool abriu = ui::Protegido(dialogos_, [&] {
        const TFrmSplash splash(instalacao_);
        try {
            // The services and the main window are made on this thread while the database opens on its own.
            sessao.emplace(*abertura.conexao, instalacao_, relogio_, dialogos_, saida_);
            menu.emplace(sessao->servicos, sessao->comandos, [&laco] { laco.quit(); });
            EsperaAbrir(abertura.pronta, sinais);
        } catch (const std::exception& erro) {
            throw Recusa("Erro: " + MensagemDe(erro));
        }
    });
    if (!abriu)
        return EXIT_FAILURE;

    const QScopedValueRollback emUso(servicos_, &sessao->servicos);
    menu->Abre();
    const int codigo = laco.exec();
    reinicia = menu->reinicia;
    return codigo;
}

int ExecutaNaAreaDeTrabalho(const QString& pasta)
{
    QApplication::setApplicationName(ui::nomeDoAplicativo);
    QApplication::setApplicationVersion(ui::VersaoExecutavel());
    const QString trava = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/velvora.lock";
    report::DesktopOutput saida;
    return Aplicacao(pasta, trava, RelogioDoSistema(), saida).Executa();
}

} // namespace velvora::app
