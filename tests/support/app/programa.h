// The whole program in a folder of its own, with a fixed clock and its reports kept rather than shown, and an
// operator in front of it. For end-to-end tests and for the gallery.
//
//     TEST_F(Vendas, ...)   // class Vendas : public test::TesteDoPrograma
//     {
//         CriaAmostra(Db());
//         operador.Menu("Pedidos e Orçamentos");
#pragma once

#include "app/aplicacao.h"
#include "app/servicos.h"
#include "support/database/instalacao_de_teste.h"
#include "support/pdf/pdf.h"
#include "support/ui/operador.h"

namespace velvora::test {

/// The smallest screen that the program is made for.
inline constexpr QSize telaDeReferencia{1366, 768};

class ProgramaDeTeste {
public:
    ProgramaDeTeste();

    /// Puts a database with one company in the folder, sparing the first start. `prepara` may add to it.
    void Instala(const std::function<void(InstalacaoDeTeste&)>& prepara = {});
    /// Starts the program and leaves it at whatever it shows first.
    void Inicia();
    /// Gives the main window the reference screen's size, as after a start again by itself.
    void AjustaJanelaPrincipal();
    /// Fills in the login window. Without a password, the shipped one is typed.
    void Entra(const QString& usuario = "ADMIN", const std::optional<QString>& senha = {});

    bool Rodando() const { return aplicacao_.ServicosEmUso(); }
    /// These throw when the program is not running.
    app::Servicos& Servicos() const;
    Contexto& Ctx() const { return Servicos().ctx; }
    Connection& Db() const { return Ctx().db; }
    QString Trava() const { return pasta.Caminho("velvora.lock"); }

    PastaTemporaria pasta;
    RelogioFixo relogio;
    CapturedOutput saida;
    /// Whether each step waits for an opening of the database to end, or for a box that it shows over the splash.
    /// A test that looks at the splash itself sets it to false.
    bool aguardaAbertura = true;

private:
    app::Aplicacao aplicacao_{pasta.Caminho(), Trava(), relogio, saida};

public:
    /// Last, so that it ends the program before anything that the program uses is gone.
    Operador operador;
};

/// Begins at the main window, with ADMIN logged in to company 1.
class TesteDoPrograma : public testing::Test, public ProgramaDeTeste {
protected:
    void SetUp() override;
    void TearDown() override;
};

} // namespace velvora::test
