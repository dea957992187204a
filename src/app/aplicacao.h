// One run of the program, from the single-copy test to the closing of the main window.
#pragma once

#include "shell/instalacao.h"
#include "ui/dialogos.h"

#include <future>
#include <memory>
#include <thread>
#include <vector>

class QWidget;

namespace velvora {
class Relogio;
class TDmConexao;
} // namespace velvora

namespace velvora::report {
class Output;
}

namespace velvora::app {

class Servicos;
class SinaisDeEncerramento;
class TFrmSplash;

class Aplicacao {
public:
    /// Whoever holds the lock file `trava` is the one running copy.
    Aplicacao(const QString& pasta, QString trava, Relogio& relogio, report::Output& saida);
    /// Waits for the openings that were given up.
    ~Aplicacao();
    Aplicacao(const Aplicacao&) = delete;
    Aplicacao& operator=(const Aplicacao&) = delete;

    /// Returns, with the process's exit code, when the program has ended and closed its database.
    int Executa();

    /// Null but while the main window is up.
    Servicos* ServicosEmUso() const { return servicos_; }

    /// Whether Executa gave up an opening of the database that the engine kept waiting, on a signal or on the user's
    /// word: its thread is still inside the engine, and a process that ends now must end without waiting for it.
    bool DesistiuDeAbrir() const { return !desistidas_.empty(); }

private:
    /// A connection that a thread of its own is opening: `pronta` throws what the opening threw. The thread is
    /// waited for before the connection goes, unless the wait was given up, and shares the connection meanwhile.
    struct Abertura {
        Abertura() = default;
        Abertura(Abertura&&) = default;
        Abertura& operator=(Abertura&&) = delete;
        ~Abertura();

        std::shared_ptr<TDmConexao> conexao;
        std::future<void> pronta;
        std::thread linha;
    };
    Abertura AbreConexao() const;
    /// From the database's opening, under way in `abertura`, to the main window's closing. `reinicia` says
    /// whether to run another.
    int ExecutaSessao(Abertura abertura, SinaisDeEncerramento& sinais, bool& reinicia);
    /// Answers whether the database opened; false when the wait was given up, whose thread is then kept.
    bool EsperaAbrir(Abertura& abertura, SinaisDeEncerramento& sinais, TFrmSplash& splash);

    Instalacao instalacao_;
    QString trava_;
    Relogio& relogio_;
    report::Output& saida_;
    ui::Dialogos dialogos_;
    Servicos* servicos_ = nullptr;
    int sinalRecebido_ = 0;
    std::vector<std::thread> desistidas_;
};

/// Runs the installation in `pasta` with the real clock and printers, as the user's only copy.
int ExecutaNaAreaDeTrabalho(const QString& pasta);

} // namespace velvora::app
