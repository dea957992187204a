/*
 * Takes an installation from its first start to a refused login. The registering helpers build on
 * one another: the company, whose window ends in a restart, then an employee, then a profile and
 * the user that joins the two. The test runs them in that order, logs in as the new user and tries
 * the entries the profile closes to her. The database carries the state from one step to the next,
 * even across the second start, so a step taken out breaks those after it.
 */
#include "support/app/programa.h"
#include "ui/sistema.h"

#include <QMainWindow>

namespace velvora::app {
namespace {

using test::Contem;

// A new user's first hour, in an empty folder and through the real windows alone.
class PrimeiroUso : public testing::Test, public test::ProgramaDeTeste {
protected:
    void CadastraEmpresa()
    {
        EXPECT_THAT(operador.Ok(), Contem("arquivo de configuração de NFSe"));
        EXPECT_EQ(operador.Titulo(), "Cadastro de Empresa e Configurações");
        operador.Aba("Dados da Empresa");
        operador.Preenche("Razão Social", "MERCADO DA ESQUINA LTDA");
        operador.Escolhe("UF", "BA");
        operador.Tecla(Qt::Key_F4);
        operador.Tecla(Qt::Key_F10);
        EXPECT_EQ(operador.Ok(), "O aplicativo será reiniciado!!!");
    }

    void CadastraFuncionario()
    {
        operador.Clica("Funcionários");
        operador.Tecla(Qt::Key_F2);
        operador.Digita("Joana Dias");
        operador.Tecla(Qt::Key_F4);
        operador.Tecla(Qt::Key_F10);
    }

    void CadastraPerfilDeCaixa()
    {
        operador.Clica("Cadastro de Perfil");
        operador.Tecla(Qt::Key_F2);
        operador.Digita("caixa");
        operador.Tecla(Qt::Key_F4);
        operador.Tecla(Qt::Key_F8);
        // A profile forbids by exception: these three are set to N, and the points of sale, not
        // touched here, still open for the new user.
        for (const char* item : {"Cadastro de Funcionarios", "Agenda de Compromisso", "Usuários"})
            operador.PreencheCelula(item, "Permite", "N");
        operador.Tecla(Qt::Key_F2);
        operador.Tecla(Qt::Key_F10);
    }

    void CadastraUsuario()
    {
        operador.Menu("Cadastro de Usuarios");
        CadastraPerfilDeCaixa();
        operador.Tecla(Qt::Key_F2);
        // Each line break moves on to the next field: the name, the password and the password
        // again.
        operador.Digita("Joana\nsegredo\nsegredo");
        operador.Escolhe("Perfil", "CAIXA");
        operador.Escolhe("Funcionário", "JOANA DIAS");
        operador.Tecla(Qt::Key_F4);
        operador.Tecla(Qt::Key_F10);
    }

    void EsperaRecusa(const QString& item)
    {
        EXPECT_EQ(operador.Ok(),
                  QString("Usuário não tem permissão nesse ponto do aplicativo (%1). Verifique!!!").arg(item));
        // The refusal must leave the main window on top, with no forbidden window opened behind
        // the message.
        EXPECT_TRUE(qobject_cast<QMainWindow*>(operador.JanelaDoTopo()));
    }
};

TEST_F(PrimeiroUso, FromAnEmptyFolderToARestrictedUser)
{
    Inicia();
    CadastraEmpresa();
    // It begins again by itself, at the login.
    ASSERT_TRUE(Rodando());
    EXPECT_EQ(operador.Titulo(), ui::NomeEVersao());
    EXPECT_EQ(operador.Le("Empresa"), "MERCADO DA ESQUINA LTDA");
    Entra("admin");
    EXPECT_TRUE(operador.Exibe("ADMIN"));
    EXPECT_TRUE(operador.Exibe("MERCADO DA ESQUINA LTDA"));
    // The 26 Brazilian states and the Federal District, filled in without the user's help.
    EXPECT_EQ(Db().Scalar("select count(*) from cod_uf_ibge"), 27);
    CadastraFuncionario();
    CadastraUsuario();

    operador.Menu("Troca de Usuarios");
    Entra("joana", "segredo");
    EXPECT_TRUE(operador.Exibe("Joana"));
    for (const char* item : {"Cadastro de Funcionarios", "Agenda de Compromisso", "Cadastro de Usuarios"}) {
        operador.Menu(item);
        EsperaRecusa(item);
    }
    // The same three entries are reached by other ways, the main window's buttons and F5, and the
    // permission must hold there as well.
    operador.Clica("Funcionários");
    EsperaRecusa("Cadastro de Funcionarios");
    operador.Clica("Usuarios");
    EsperaRecusa("Cadastro de Usuarios");
    operador.Tecla(Qt::Key_F5);
    EsperaRecusa("Agenda de Compromisso");
    operador.Menu("Cadastro de Pontos de Venda");
    EXPECT_EQ(operador.Titulo(), "Cadastro de Ponto de Vendas");
    // The first F10 closes the points of sale, the second ends the program from the main window.
    operador.Tecla(Qt::Key_F10);
    operador.Tecla(Qt::Key_F10);
    ASSERT_FALSE(Rodando());

    Inicia();
    // The name is taken in any case, "joana" for "Joana", but the password is not, and a final
    // space counts. The third refusal ends the program.
    for (const char* senha : {"SEGREDO", "", "segredo "}) {
        Entra("joana", senha);
        EXPECT_EQ(operador.Ok(), "Usuário ou senha inválidos. Verifique!!!");
    }
    EXPECT_FALSE(Rodando());
    EXPECT_EQ(operador.Titulo(), "");
}

} // namespace
} // namespace velvora::app
