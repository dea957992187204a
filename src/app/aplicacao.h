// One run of the program, from the single-copy test to the closing of the main window.
#pragma once

#include "shell/instalacao.h"
#include "ui/dialogos.h"

#include <future>
#include <memory>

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

class Aplicacao {
public:
    /// Whoever holds the lock file `trava` is the one running copy.
    Aplicacao(const QString& pasta, QString trava, Relogio& relogio, report::Output& saida);

    /// Returns, with the process's exit code, when the program has ended and closed its database.
    int Executa();

    /// Null but while the main window is up.
    Servicos* ServicosEmUso() const { return servicos_; }

private:
    /// A connection that a thread of its own is opening: `pronta` throws what the opening threw. It is waited for
    /// before the connection goes.
    struct Abertura {
        std::unique_ptr<TDmConexao> conexao;
        std::future<void> pronta;
    };
    Abertura AbreConexao() const;
    /// From the database's opening, under way in `abertura`, to the main window's closing. `reinicia` says
    /// whether to run another.
    int ExecutaSessao(Abertura abertura, SinaisDeEncerramento& sinais, bool& reinicia);

    Instalacao instalacao_;
    QString trava_;
    Relogio& relogio_;
    report::Output& saida_;
    ui::Dialogos dialogos_;
    Servicos* servicos_ = nullptr;
};

/// Runs the installation in `pasta` with the real clock and printers, as the user's only copy.
int ExecutaNaAreaDeTrabalho(const QString& pasta);

} // namespace velvora::app
