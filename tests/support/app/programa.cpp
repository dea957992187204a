#include "support/app/programa.h"

#include "base/arquivos.h"

#include <QApplication>
#include <QWidget>

namespace velvora::test {

void ProgramaDeTeste::Instala(const std::function<void(InstalacaoDeTeste&)>& prepara)
{
    InstalacaoDeTeste modelo;
    modelo.CriarEmpresa();
    if (prepara)
        prepara(modelo);
    modelo.db.Close();
    const QString banco = "Dados/DADOS.GDB";
    pasta.Gravar(banco, LerArquivo(modelo.pasta.Caminho(banco)));
    // Without it the configuration window opens with a notice.
    pasta.Gravar("Config_NFSe.ini", {});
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
    EXPECT_EQ(operador.Mensagem(), "") << "a message was left unanswered";
    operador.Encerra();
}

} // namespace velvora::test
