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
#include <QLockFile>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QStandardPaths>

namespace velvora::app {
namespace {

// Everything that lives for the whole run, in the order in which it is created.
struct Sessao {
    Sessao(std::unique_ptr<TDmConexao> aberta, const Instalacao& instalacao, Relogio& relogio, Prompts& prompts,
           report::Output& saida)
        : conexao(std::move(aberta)), ctx(instalacao, conexao->ConexaoDBX, relogio, prompts), servicos(ctx, saida)
    {
        LigaAreas(comandos, servicos);
    }

    std::unique_ptr<TDmConexao> conexao;
    Contexto ctx;
    Servicos servicos;
    Comandos comandos;
};

// A lock left by a copy that crashed is taken over; one that cannot be written must not keep the shop closed.
bool OutraCopiaAberta(QLockFile& trava)
{
    trava.setStaleLockTime(0);
    return !trava.tryLock(0) && trava.error() == QLockFile::LockFailedError;
}

// The engine, loaded while the connection opens, puts its own handler in front of ours: the signals are taken back as
// soon as that wait ends, so that the box that tells of a failure to open hears them too.
std::unique_ptr<TDmConexao> Aberta(std::future<std::unique_ptr<TDmConexao>>& conexao, SinaisDeEncerramento& sinais)
{
    const auto retoma = qScopeGuard([&sinais] { sinais.PorEmPrimeiro(); });
    return conexao.get();
}

} // namespace

Aplicacao::Aplicacao(const QString& pasta, QString trava, Relogio& relogio, report::Output& saida)
    : instalacao_(pasta), trava_(std::move(trava)), relogio_(relogio), saida_(saida)
{
}

int Aplicacao::Executa()
{
    QApplication::setQuitOnLastWindowClosed(false);
    QLockFile trava(trava_);
    if (OutraCopiaAberta(trava)) {
        ui::AplicaTema();
        dialogos_.Avisar("O aplicativo já esta aberto!!!");
        return EXIT_FAILURE;
    }
    // The engine's start is most of the wait for the database, and needs no window: it goes on while the theme and
    // the splash come up.
    std::future<std::unique_ptr<TDmConexao>> conexao = AbreConexao();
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
    while (std::exchange(reinicia, false) && !sinalRecebido)
        codigo = ExecutaSessao(conexao.valid() ? std::move(conexao) : AbreConexao(), sinais, reinicia);
    return sinalRecebido ? 128 + sinalRecebido : codigo;
}

std::future<std::unique_ptr<TDmConexao>> Aplicacao::AbreConexao() const
{
    return std::async(std::launch::async, [this] {
        auto conexao = std::make_unique<TDmConexao>(instalacao_);
        // Learnt while the services and the main window are made, what these tables are is ready for the login.
        conexao->ConexaoDBX.DescribeAhead({"config_pdv", "usuarios_itens", "usuarios_perfil", "usuarios_permissoes",
                                           "usuarios", "cod_uf_ibge", "empresa", "config"});
        return conexao;
    });
}

int Aplicacao::ExecutaSessao(std::future<std::unique_ptr<TDmConexao>> conexao, SinaisDeEncerramento& sinais,
                             bool& reinicia)
{
    std::optional<Sessao> sessao;
    const bool abriu = ui::Protegido(dialogos_, [&] {
        const TFrmSplash splash(instalacao_);
        try {
            sessao.emplace(Aberta(conexao, sinais), instalacao_, relogio_, dialogos_, saida_);
        } catch (const std::exception& erro) {
            throw Recusa("Erro: " + MensagemDe(erro));
        }
    });
    if (!abriu)
        return EXIT_FAILURE;

    const QScopedValueRollback emUso(servicos_, &sessao->servicos);
    QEventLoop laco;
    TFrmMenu menu(sessao->servicos, sessao->comandos, [&laco] { laco.quit(); });
    menu.Abre();
    const int codigo = laco.exec();
    reinicia = menu.reinicia;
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
