#include "app/aplicacao.h"

#include "app/areas/areas.h"
#include "app/forms/frm_menu.h"
#include "app/forms/frm_splash.h"
#include "app/servicos.h"
#include "app/sinais_de_encerramento.h"
#include "base/erro.h"
#include "data/firebird/lock_folder.h"
#include "report/output.h"
#include "shell/contexto.h"
#include "shell/dm_conexao.h"
#include "ui/sistema.h"
#include "ui/tema.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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

using namespace std::chrono_literals;

// A signal is answered within a slice of the wait, and a start that goes well waits for no slice to end.
constexpr auto fatiaDaEspera = 20ms;
// An engine that another program holds in its start keeps the opening waiting without end; one that is merely slow
// (a large database on a slow disk) holds nothing, and says nothing.
constexpr auto prazoAntesDoAviso = 2s;

// Tells that another program holds the engine; closing it, with its button or otherwise, is the user's word to end.
std::unique_ptr<QMessageBox> AvisoDeMotorPreso(QWidget& splash, std::function<void()> desistir)
{
    auto aviso = std::make_unique<QMessageBox>(QMessageBox::Warning, "Banco de dados preso",
                                               firebird::EngineStartHeldMessage(), QMessageBox::NoButton, &splash);
    aviso->setTextFormat(Qt::PlainText);
    aviso->addButton(QMessageBox::Cancel)->setText("Encerrar");
    aviso->setWindowModality(Qt::ApplicationModal);
    QObject::connect(aviso.get(), &QMessageBox::finished, std::move(desistir));
    aviso->show();
    return aviso;
}

} // namespace

Aplicacao::Aplicacao(const QString& pasta, QString trava, Relogio& relogio, report::Output& saida)
    : instalacao_(pasta), trava_(std::move(trava)), relogio_(relogio), saida_(saida)
{
}

Aplicacao::~Aplicacao()
{
    for (std::thread& linha : desistidas_)
        linha.join();
}

Aplicacao::Abertura::~Abertura()
{
    if (linha.joinable())
        linha.join();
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
    // On a signal every loop ends, and the session then closes the database, rolling back what it had not committed.
    // Made before the engine's thread, which so starts with the signals blocked.
    sinalRecebido_ = 0;
    SinaisDeEncerramento sinais([this](int sinal) {
        sinalRecebido_ = sinal;
        QCoreApplication::exit(128 + sinal);
    });

    // The engine's start is most of the wait for the database, and needs no window: it goes on while the theme and
    // the splash come up.
    Abertura primeira = AbreConexao();
    ui::AplicaTema();

    // The first start registers the company and begins again, as with a company that was there from the start.
    bool reinicia = true;
    int codigo = EXIT_FAILURE;
    for (bool antes = true; std::exchange(reinicia, false) && !sinalRecebido_; antes = false)
        codigo = ExecutaSessao(antes ? std::move(primeira) : AbreConexao(), sinais, reinicia);
    return sinalRecebido_ ? 128 + sinalRecebido_ : codigo;
}

Aplicacao::Abertura Aplicacao::AbreConexao() const
{
    Abertura abertura;
    TDmConexao::PreparaMotor(instalacao_);
    abertura.conexao = std::make_shared<TDmConexao>();
    std::promise<void> promessa;
    abertura.pronta = promessa.get_future();
    abertura.linha = std::thread([this, conexao = abertura.conexao, promessa = std::move(promessa)]() mutable {
        try {
            conexao->Abre(instalacao_);
            // The companies are the first thing read once the database is open: the engine learns their table on a
            // thread of its own while the main window is shown and painted.
            conexao->ConexaoDBX.DescribeAhead({"empresa"});
            promessa.set_value();
        } catch (...) {
            promessa.set_exception(std::current_exception());
        }
        // The wait for the opening sleeps until the windows have something to do: this wakes it.
        if (QCoreApplication* programa = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                programa, [] {}, Qt::QueuedConnection);
        // An opening that was given up closes its connection here, once the engine lets it go.
        conexao.reset();
    });
    return abertura;
}

int Aplicacao::ExecutaSessao(Abertura abertura, SinaisDeEncerramento& sinais, bool& reinicia)
{
    QEventLoop laco;
    std::optional<Sessao> sessao;
    std::optional<TFrmMenu> menu;
    bool aberta = false;
    const bool abriu = ui::Protegido(dialogos_, [&] {
        TFrmSplash splash(instalacao_);
        try {
            // The services and the main window are made on this thread while the database opens on its own.
            sessao.emplace(*abertura.conexao, instalacao_, relogio_, dialogos_, saida_);
            menu.emplace(sessao->servicos, sessao->comandos, [&laco] { laco.quit(); });
            aberta = EsperaAbrir(abertura, sinais, splash);
        } catch (const std::exception& erro) {
            throw Recusa("Erro: " + MensagemDe(erro));
        }
    });
    if (!abriu || !aberta)
        return EXIT_FAILURE;
    // What the schema's upgrade left out for the rows that break it, before anyone works on those rows.
    for (const QString& aviso : abertura.conexao->avisos)
        dialogos_.Avisar(aviso);

    const QScopedValueRollback emUso(servicos_, &sessao->servicos);
    menu->Abre();
    const int codigo = laco.exec();
    reinicia = menu->reinicia;
    return codigo;
}

// The engine's wait is real, and so is the clock that measures it. The windows are answered for the whole wait: the
// splash, which tells of an upgrade as it runs, is painted whenever the screen asks.
bool Aplicacao::EsperaAbrir(Abertura& abertura, SinaisDeEncerramento& sinais, TFrmSplash& splash)
{
    const auto inicio = std::chrono::steady_clock::now();
    bool desistiu = false;
    std::unique_ptr<QMessageBox> aviso;
    QTimer fatia;
    fatia.start(fatiaDaEspera);
    while (abertura.pronta.wait_for(0ms) != std::future_status::ready) {
        sinais.AtendePendente();
        if (sinalRecebido_ || desistiu) {
            desistidas_.push_back(std::move(abertura.linha));
            return false;
        }
        splash.MostraAtualizacao(abertura.conexao->atualizacao);
        if (!aviso && std::chrono::steady_clock::now() - inicio >= prazoAntesDoAviso && firebird::EngineStartHeld())
            aviso = AvisoDeMotorPreso(splash, [&desistiu] { desistiu = true; });
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    aviso.reset();
    // The engine, loaded while the connection opens, puts its own handler in front of ours: the signals are taken back
    // as soon as that wait ends, so that the box that tells of a failure to open hears them too.
    sinais.PorEmPrimeiro();
    abertura.linha.join();
    abertura.pronta.get();
    return true;
}

int ExecutaNaAreaDeTrabalho(const QString& pasta)
{
    QApplication::setApplicationName(ui::nomeDoAplicativo);
    QApplication::setApplicationVersion(ui::VersaoExecutavel());
    const QString trava = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/velvora.lock";
    // The installation's folder is the shop's, wherever the program was started from.
    report::DesktopOutput saida(QDir(pasta).absolutePath());
    Aplicacao aplicacao(pasta, trava, RelogioDoSistema(), saida);
    const int codigo = aplicacao.Executa();
    // A thread held inside the engine would keep the process's end waiting, in the engine's own closing, for as long
    // as it is held. Nothing was opened, so nothing is left to close but the standard streams.
    if (aplicacao.DesistiuDeAbrir()) {
        std::fflush(nullptr);
        std::_Exit(codigo);
    }
    return codigo;
}

} // namespace velvora::app
