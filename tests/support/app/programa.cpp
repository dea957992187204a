/*
 * Runs the whole program inside a test: fills its folder, starts it, logs in through its windows
 * and ends it. Instala comes before Inicia, so that the program finds its database, and Entra
 * needs the login window on the screen. The operator acts on the windows, and the condition given
 * to it in the constructor holds each step back while the database opens.
 */
#include "support/app/programa.h"

#include "app/forms/frm_splash.h"
#include "base/arquivos.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

namespace velvora::test {

void ProgramaDeTeste::Instala(const std::function<void(InstalacaoDeTeste&)>& prepara)
{
    InstalacaoDeTeste modelo;
    modelo.CriarEmpresa();
    if (prepara)
        prepara(modelo);
    // The database is copied as a plain file, so the connection is closed before the file is read.
    modelo.db.Close();
    const QString banco = "Dados/DADOS.GDB";
    pasta.Gravar(banco, LerArquivo(modelo.pasta.Caminho(banco)));
    // Without it the configuration window opens with a notice.
    pasta.Gravar("Config_NFSe.ini", {});
}

ProgramaDeTeste::ProgramaDeTeste()
{
    // The program answers its windows while the database opens, which takes as long as an upgrade takes.
    operador.AguardaEnquanto([this] {
        // A modal box ends the wait, since the opening may itself be waiting for the answer.
        return aguardaAbertura && !QApplication::activeModalWidget() &&
               std::ranges::any_of(QApplication::topLevelWidgets(), [](const QWidget* janela) {
                   return janela->isVisible() && dynamic_cast<const app::TFrmSplash*>(janela);
               });
    });
}

void ProgramaDeTeste::Inicia()
{
    operador.Executa([this] { aplicacao_.Executa(); });
    AjustaJanelaPrincipal();
}

void ProgramaDeTeste::AjustaJanelaPrincipal()
{
    // The offscreen platform's own screen is too narrow for the toolbar.
    for (QWidget* janela : QApplication::topLevelWidgets()) {
        if (janela->inherits("QMainWindow")) {
            // A maximized or full-screen window would not keep the size given next.
            janela->setWindowState(Qt::WindowNoState);
            janela->resize(telaDeReferencia);
        }
    }
}

void ProgramaDeTeste::Entra(const QString& usuario, const std::optional<QString>& senha)
{
    operador.Preenche("Usuário", usuario);
    operador.Preenche("Senha", senha.value_or(Ctx().instalacao.Padrao("USUARIOS", "SENHA_INICIAL")));
    operador.Clica("Confirmar");
}

app::Servicos& ProgramaDeTeste::Servicos() const
{
    if (!Rodando())
        throw std::logic_error("The program is not running.");
    return *aplicacao_.ServicosEmUso();
}

void TesteDoPrograma::SetUp()
{
    Instala();
    Inicia();
    Entra();
}

void TesteDoPrograma::TearDown()
{
    // Checked while the program still runs and its box can be read.
    EXPECT_EQ(operador.Mensagem(), "") << "a message was left unanswered";
    operador.Encerra();
}

} // namespace velvora::test
