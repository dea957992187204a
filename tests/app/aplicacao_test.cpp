/*
 * Starts, uses and ends the whole program as a user would, reading its windows through operador,
 * and checks two menu routines alone with scripted answers. The Partida tests prepare a folder
 * first, with a full installation or only a config.ini, and then call Inicia, so that what is
 * wrong with a database, a lock or an engine is in place before the opening meets it. The Programa
 * tests find the main window already up and change the database under it through Db(). A change to
 * the company's settings is followed by a new login before its effect is checked, while a denied
 * permission is expected to count at once. An empty title stands for no window left on top.
 */
#include "support/app/programa.h"
#include "support/database/bancos_ruins.h"
#include "support/falhas/falhas.h"

#include "app/forms/frm_splash.h"
#include "app/menu.h"
#include "app/rotinas_do_menu.h"
#include "ui/sistema.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QThread>

#include <cerrno>
#include <functional>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace velvora::app {
namespace {

using test::Contem;

class Partida : public testing::Test, public test::ProgramaDeTeste {};

// Only the lock is common to both copies: the second gets a folder of its own, so the refusal
// cannot come from a shared database. That folder must stay empty, which shows that the second
// copy gives up before it writes anything.
TEST_F(Partida, ASecondCopyIsRefusedAndTheFirstGoesOn)
{
    Instala();
    Inicia();
    test::PastaTemporaria outraPasta;
    operador.Executa([&] { Aplicacao(outraPasta.Caminho(), Trava(), relogio, saida).Executa(); });
    EXPECT_EQ(operador.Ok(), "O aplicativo já esta aberto!!!");
    EXPECT_TRUE(QDir(outraPasta.Caminho()).isEmpty());
    Entra();
    EXPECT_TRUE(operador.Exibe("ADMIN"));
}

// Another program hung in the engine's start, in this process's lock folder: it holds the start's file until it ends.
class MotorPreso {
public:
    MotorPreso()
    {
        const QString arquivo = qEnvironmentVariable("FIREBIRD_LOCK") + "/fb_init";
        // Closed in the command, so that the lock goes with the holder.
        holder_.start("flock", {"--close", arquivo, "sleep", "60"});
        // The start of flock returns before the lock is taken, so the file is probed up to 100
        // times, 50 ms apart: about 5 seconds at most. Without this wait the program under test
        // could reach the engine first and never meet the lock.
        for (int vez = 0; vez < 100 && !Preso(arquivo); ++vez)
            QThread::msleep(50);
        EXPECT_TRUE(Preso(arquivo)) << "the holder never held " << arquivo.toStdString();
    }
    ~MotorPreso() { Solta(); }
    MotorPreso(const MotorPreso&) = delete;
    MotorPreso& operator=(const MotorPreso&) = delete;

    // Waits for the holder's end, because the lock is released with its process: on return the
    // file is free. A second call, as when a test lets go and the destructor follows, finds no
    // process running and does nothing.
    void Solta()
    {
        holder_.kill();
        holder_.waitForFinished();
    }

private:
    // Asks for a shared lock without waiting, which fails while another process has the exclusive
    // one that flock takes by default. A file that does not exist yet counts as not held. Closing
    // the descriptor gives back the lock that a successful probe has just gained, so that probing
    // never blocks the holder.
    static bool Preso(const QString& arquivo)
    {
        const int descritor = open(QFile::encodeName(arquivo).constData(), O_RDONLY | O_CLOEXEC);
        const bool preso = descritor >= 0 && flock(descritor, LOCK_SH | LOCK_NB) != 0;
        if (descritor >= 0)
            close(descritor);
        return preso;
    }

    QProcess holder_;
};

constexpr char avisoDeMotorPreso[] = "Banco de dados preso";

TEST_F(Partida, AnEngineHeldByAnotherProgramIsToldAndTheOpeningGoesOnWhenItIsLetGo)
{
    // The holder must be at work before Inicia, or the engine would start unhindered. It would
    // stay for 60 seconds, so the limit of 5 shows that the notice comes up while the engine is
    // still held and not after the wait.
    Instala();
    MotorPreso preso;
    QElapsedTimer decorrido;
    decorrido.start();
    Inicia();
    EXPECT_LT(decorrido.elapsed(), 5000);
    EXPECT_EQ(operador.Titulo(), avisoDeMotorPreso);
    EXPECT_THAT(operador.Mensagem(), Contem("Outro programa está prendendo o motor do banco de dados"));
    EXPECT_THAT(operador.Mensagem(), Contem(qEnvironmentVariable("FIREBIRD_LOCK")));

    preso.Solta();
    // Nobody answers the notice here: once the lock is gone it has to leave by itself, and the
    // login can only be filled in after that.
    operador.AguardaAte([&] { return operador.Titulo() != avisoDeMotorPreso; });
    Entra();
    EXPECT_TRUE(operador.Exibe("ADMIN"));
}

TEST_F(Partida, TheUsersWordEndsTheProgramWhileTheEngineIsHeld)
{
    Instala();
    Aplicacao aplicacao(pasta.Caminho(), pasta.Caminho("outra.lock"), relogio, saida);
    MotorPreso preso; // let go before the program, which then waits for the opening that it gave up
    // Starts at 0 so that EXIT_FAILURE can only have come from the program's own return. That
    // return happens after the test has answered the notice, which is why the value is read only
    // after the wait for DesistiuDeAbrir.
    int codigo = 0;
    operador.Executa([&] { codigo = aplicacao.Executa(); });
    ASSERT_EQ(operador.Titulo(), avisoDeMotorPreso);
    const auto* encerrar = operador.JanelaDoTopo()->findChild<QPushButton*>();
    ASSERT_TRUE(encerrar);
    EXPECT_EQ(encerrar->text(), "Encerrar");
    operador.Cancela();
    operador.AguardaAte([&] { return aplicacao.DesistiuDeAbrir(); });
    EXPECT_EQ(codigo, EXIT_FAILURE);
    EXPECT_EQ(operador.Titulo(), "");
}

TEST_F(Partida, EnterAfterThePasswordLogsIn)
{
    Instala();
    Inicia();
    // Tab goes round the login's own boxes and buttons, never into the main window behind it.
    for (int vez = 0; vez < 8; ++vez) {
        operador.Tecla(Qt::Key_Tab);
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_FALSE(qobject_cast<QMainWindow*>(QApplication::focusWidget()->window()))
            << operador.Foco().toStdString();
    }
    // The name is typed in small letters and the main window shows ADMIN, so the login must not
    // tell the two apart. Return is pressed with the password box as the last one filled, with no
    // click on a button.
    operador.Preenche("Usuário", "admin");
    operador.Preenche("Senha", Ctx().instalacao.Padrao("USUARIOS", "SENHA_INICIAL"));
    operador.Tecla(Qt::Key_Return);
    EXPECT_TRUE(operador.Exibe("ADMIN"));
    EXPECT_EQ(operador.Titulo(), ui::NomeEVersao());
}

TEST_F(Partida, ADatabaseThatCannotBeOpenedEndsTheProgram)
{
    // There is no installation here, only a config.ini that names a file that does not exist. One
    // message is expected, and after it no window.
    pasta.Gravar("config.ini", "[DADOS]\nPATH=" + pasta.Caminho("nenhum.gdb").toUtf8());
    Inicia();
    EXPECT_TRUE(operador.Ok().startsWith("Erro: "));
    EXPECT_EQ(operador.Titulo(), "");
}

// Each is told in Portuguese, with what to do, and no window of the program opens.
TEST_F(Partida, ADamagedOrForeignDatabaseIsToldBeforeAnyWindowOpens)
{
    // A sound Firebird database whose only table is a bare empresas. It opens without an error in
    // the engine, so the program has to look at its contents to find that it is not its own.
    const QString outro = pasta.Caminho("outro.fdb");
    ASSERT_EQ(
        test::Executar("isql-fb", {"-q", "-user", "SYSDBA"},
                       ("create database '" + outro + "';\ncreate table empresas (id integer);\ncommit;\n").toUtf8())
            .codigo,
        0);
    std::vector<test::BancoRuim> casos = test::BancosRuins();
    casos.push_back({"outro.fdb", {}, "é um banco de dados do Firebird, mas não deste sistema"});
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The foreign database was already made by isql-fb, and its case carries no content:
        // writing it here would replace the real file with an empty one.
        if (QString(caso.nome) != "outro.fdb")
            pasta.Gravar(caso.nome, caso.conteudo);
        // The path is only a file name, so it has to be found from the installation's folder and
        // not from the directory that the tests run in.
        pasta.Gravar("config.ini", "[DADOS]\nPATH=" + QByteArray(caso.nome) + "\n");
        Inicia();
        const QString mensagem = operador.Ok();
        EXPECT_THAT(mensagem, Contem("Erro: "));
        EXPECT_THAT(mensagem, Contem(caso.mensagem));
        EXPECT_THAT(mensagem, testing::AnyOf(Contem("Restaure a última cópia"), Contem("restaure a última cópia"),
                                             Contem("Verifique se a linha PATH= de " + pasta.Caminho("config.ini"))));
        EXPECT_EQ(operador.Titulo(), "");
    }
}

// What every refusal of the database's file says: the file, that nothing in it changed, the cause and what to check,
// and never a missing permission where the cause is another.
void ConfereRecusa(const QString& mensagem, const QString& banco, const QString& causa, const QString& verifique)
{
    // The piece ends before the verb, so the check holds whichever one the message uses for what
    // cannot be done to the file.
    EXPECT_THAT(mensagem, Contem("O banco de dados \"" + banco + "\" não pode ser "));
    EXPECT_THAT(mensagem, Contem(", e nada nele foi alterado: " + causa));
    EXPECT_THAT(mensagem, Contem(verifique));
    EXPECT_THAT(mensagem.toStdString(), testing::Not(testing::HasSubstr("não tem permissão")));
}

// Every refusal of the database's file, read in the box that the start shows: the file, that nothing in it changed, the
// cause as the file itself shows it, and what to check. No case is told as another's missing permission.
TEST_F(Partida, EachRefusalOfTheDatabasesFileNamesTheFileItsCauseAndWhatToCheck)
{
    Instala();
    const QString banco = pasta.Caminho("Dados/DADOS.GDB");
    const auto executa = [](const QString& programa, const QStringList& argumentos) {
        return test::Executar(programa, argumentos).codigo == 0;
    };
    // Both outlive the table's functions because a case is made in prepara and taken back in
    // desfaz: the process that holds the file and the simulated failure must last from one to the
    // other, with the program's start between them.
    QProcess dono;
    std::optional<test::FalhaDoSistema> recusa;
    // prepara tells whether the case could be brought about, and desfaz takes it back. The cases
    // share one database file, so each must leave it writable and free for the next.
    const struct {
        const char* nome;
        std::function<bool()> prepara;
        std::function<void()> desfaz;
        QString causa, verifique;
    } casos[] = {
        {"immutable",
         [&] {
             return executa("chattr", {"+i", banco});
         },
         [&] {
             executa("chattr", {"-i", banco});
         },
         "o arquivo está marcado no sistema como imutável", "chattr -i \"" + banco + '"'},
        {"append-only",
         [&] {
             return executa("chattr", {"+a", banco});
         },
         [&] {
             executa("chattr", {"-a", banco});
         },
         "o arquivo está marcado no sistema para só receber acréscimos", "chattr -a \"" + banco + '"'},
        // As a user who is not the system's administrator finds it.
        {"read-only for its owner",
         [&] {
             // Permission bits alone do not stop an administrator, so the opening is also made to
             // fail with EACCES. The bits still matter, since the message quotes them: read for
             // the owner and for the group and nothing else gives r--r-----.
             QFile::setPermissions(banco, QFile::ReadOwner | QFile::ReadGroup);
             recusa.emplace(test::Chamada::Abertura, EACCES, banco, 0, 1000);
             return true;
         },
         [&] {
             recusa.reset();
             QFile::setPermissions(banco, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
         },
         "as permissões do arquivo (r--r-----) não deixam gravá-lo nem o seu dono", "chmod u+w \"" + banco + '"'},
        {"the engine's read-only mode",
         [&] {
             return executa("gfix", {"-mode", "read_only", "-user", "SYSDBA", banco});
         },
         [&] {
             executa("gfix", {"-mode", "read_write", "-user", "SYSDBA", banco});
         },
         "o motor do banco de dados o guarda no modo só de leitura", "gfix -mode read_write \"" + banco + '"'},
        {"held by another engine",
         [&] {
             dono.start("flock", {"--close", banco, "sleep", "60"});
             // With --nonblock, flock ends with an error when it cannot have the lock at once, so
             // a code other than 0 means that dono has it. The wait is needed because dono.start
             // returns before the lock is taken.
             const auto preso = [&] { return test::Executar("flock", {"--nonblock", banco, "true"}).codigo != 0; };
             for (int vez = 0; vez < 100 && !preso(); ++vez)
                 QThread::msleep(20);
             return preso();
         },
         [&] {
             dono.kill();
             dono.waitForFinished();
         },
         "ele já está aberto em outro programa", "Feche o outro programa e abra este de novo."},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // A case may be half made when it fails, for instance with dono running but without its
        // lock, so it is taken back all the same. The failure is recorded and the remaining cases
        // still run.
        if (!caso.prepara()) {
            caso.desfaz();
            ADD_FAILURE() << "could not be brought about here";
            continue;
        }
        Inicia();
        const QString mensagem = operador.Ok();
        // Taken back only after the message has been read, so that the cause lasts for the whole
        // start, and before the next case touches the same file.
        caso.desfaz();
        ConfereRecusa(mensagem, banco, caso.causa, caso.verifique);
        EXPECT_EQ(operador.Titulo(), "");
    }
}

TEST_F(Partida, ADatabaseOnADiskOnlyReadIsRefusedInTheSameWords)
{
    const std::optional<QString> disco = test::DiscoPequeno(16 * 1024);
    if (!disco)
        return;
    Instala();
    const QString banco = *disco + "/DADOS.GDB";
    // The copy has to be made while the disk still accepts writing, and the remount comes after
    // it. The config.ini stays in the ordinary folder, so the database alone is on the disk that
    // is only read.
    ASSERT_TRUE(QFile::copy(pasta.Caminho("Dados/DADOS.GDB"), banco));
    pasta.Gravar("config.ini", "[DADOS]\nPATH=" + banco.toUtf8() + "\n");
    ASSERT_EQ(test::Executar("mount", {"-o", "remount,ro", *disco}).codigo, 0);
    Inicia();
    ConfereRecusa(operador.Ok(), banco, "o disco, ou a pasta compartilhada, em que ele está só permite leitura",
                  "Verifique se o disco foi montado só para leitura");
    EXPECT_EQ(operador.Titulo(), "");
}

// Drops the first index that `onde` picks, as a database of an earlier version lacks it.
void TiraIndice(Connection& db, const QString& onde)
{
    // The condition goes into the statement as it is and must match an index, or there is no name
    // to drop. Where several match, any one of them may go, as no order is asked for. The trim
    // removes the blanks that pad names in the system tables.
    db.ExecuteDirect("drop index " +
                     db.Scalar("select first 1 trim(rdb$index_name) from rdb$indices where " + onde).Text());
}

// A database of before the unique RPS index, where two orders came to keep one RPS: the user is told which, and works.
TEST_F(Partida, RowsThatKeepAnUpgradeFromAnIndexAreToldBeforeTheLogin)
{
    // The unique index has to go first, or the second row would be refused. Both rows then carry
    // company 1 and RPS 501, which the message shows as ID 21 (1/501) and ID 34 (1/501).
    Instala([](test::InstalacaoDeTeste& loja) {
        TiraIndice(loja.db, "rdb$relation_name = 'ORD_SERVICO' and rdb$unique_flag = 1 and "
                            "rdb$expression_source is not null");
        for (const int id : {21, 34})
            loja.db.Insert("ord_servico", {{"ID", id}, {"IDEMPRESA", 1}, {"RPS_NFSE", "501"}});
    });
    Inicia();
    EXPECT_THAT(operador.Ok(), Contem("ID 21 (1/501); ID 34 (1/501). Corrija-as, e o índice será criado"));
    Entra();
    EXPECT_TRUE(operador.Exibe("ADMIN"));
}

// Counts the times that a window is painted.
class Pinturas : public QObject {
public:
    explicit Pinturas(QWidget& janela) { janela.installEventFilter(this); }
    int vezes = 0;

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        // The comparison adds 1 for a paint and 0 for any other event. Returning false lets the
        // event go on to the window, which is therefore really painted.
        vezes += evento->type() == QEvent::Paint;
        return false;
    }
};

// Gives null while no splash is visible, so a caller tests the result before using it. It is
// looked up anew inside the waits because the splash may not be up yet when they begin.
TFrmSplash* Splash()
{
    for (QWidget* janela : QApplication::topLevelWidgets())
        if (auto* splash = dynamic_cast<TFrmSplash*>(janela); splash && splash->isVisible())
            return splash;
    return nullptr;
}

// Hidden labels are left out and the visible ones are joined by line breaks. A comparison with a
// single sentence thus holds only when that sentence is the one visible text.
QString TextosDe(const QWidget& janela)
{
    QStringList textos;
    for (const QLabel* rotulo : janela.findChildren<QLabel*>())
        if (rotulo->isVisible())
            textos << rotulo->text();
    return textos.join('\n');
}

// A database that lacks an index of this version is brought up to date on a copy; while the copy is made, held here
// after its first part, the splash says so and how far it is, and is painted again whenever it is asked to be; while
// the copy is changed, it says that step. Each text fits the splash whole.
TEST_F(Partida, TheSplashTellsOfAnUpgradeAndIsPaintedWhileItRuns)
{
    Instala([](test::InstalacaoDeTeste& loja) {
        TiraIndice(loja.db, "rdb$index_name starting with 'IX_' and coalesce(rdb$unique_flag, 0) = 0");
    });
    test::Retencao copia(test::Chamada::Leitura, "DADOS.GDB", 1, std::chrono::seconds(30));
    // With this off, Inicia comes back while the opening is still under way, which is the stretch
    // this test looks at. It is turned on again before the login, which needs the opening
    // finished.
    aguardaAbertura = false;
    Inicia();
    operador.AguardaAte([&] { return copia.Retendo(); });
    // A part of the file is copied, and what remains is not.
    const QRegularExpression parte("^Atualizando o banco de dados: copiando o arquivo \\([1-9]\\d?%\\)$");
    // The pattern takes 1 to 99 per cent: 7% and 42% match, while 0% and 100% do not. A match
    // therefore means that the copy has begun and has not ended.
    operador.AguardaAte([&] { return Splash() && parte.match(TextosDe(*Splash())).hasMatch(); });
    TFrmSplash& splash = *Splash();
    // Adds the text's width in the label's own font to the label's side margins and compares the
    // sum with the splash's width. A text that is too long would be cut without any error, so it
    // has to be measured.
    const auto cabe = [&] {
        for (const QLabel* rotulo : splash.findChildren<QLabel*>())
            if (rotulo->isVisible() && rotulo->fontMetrics().horizontalAdvance(rotulo->text()) +
                                               rotulo->contentsMargins().left() + rotulo->contentsMargins().right() >
                                           splash.width())
                return false;
        return true;
    };
    EXPECT_TRUE(cabe()) << TextosDe(splash).toStdString();
    // Each round has a new counter that starts at 0, so a paint of an earlier round cannot satisfy
    // it. The hold is checked after the rounds, to show that the paints came during the copy.
    for (int vez = 0; vez < 3; ++vez) {
        Pinturas pinturas(splash);
        splash.update();
        operador.AguardaAte([&] { return pinturas.vezes > 0; });
    }
    EXPECT_TRUE(copia.Retendo());

    // The engine reads the copy's first page as it opens it to change it, once the rest of the file is copied.
    test::Retencao mudancas(test::Chamada::LeituraDePagina, "novo.fdb", 0, std::chrono::seconds(30));
    operador.AguardaAte([&] {
        return mudancas.Retendo() && Splash() &&
               TextosDe(*Splash()) == "Atualizando o banco de dados: aplicando as mudanças";
    });
    EXPECT_TRUE(cabe());

    mudancas.Solta();
    aguardaAbertura = true;
    operador.Executa([] {});
    Entra();
    EXPECT_TRUE(operador.Exibe("ADMIN"));
}

TEST_F(Partida, AnErrorAheadOfTheLoginDoesNotLeaveTheMenuOpen)
{
    // A new check does not examine the rows already there, so this statement passes, but any later
    // insert or update in the table fails. The start then meets an error before the login, and
    // must end instead of leaving the main window usable.
    Instala([](test::InstalacaoDeTeste& loja) { loja.db.ExecuteDirect("alter table cod_uf_ibge add check (1 = 0)"); });
    Inicia();
    EXPECT_EQ(operador.Titulo(), "Erro");
    operador.Ok();
    EXPECT_FALSE(Rodando());
}

TEST_F(Partida, TheChosenCompanyIsLoadedAndItsAppointmentsAnnounced)
{
    // With 7 days of notice, the appointments of today and of day 7 count and that of day 8 does
    // not, which gives the 2 of the message: both ends of the period belong to it. The new company
    // gets the number 2, after the one installed.
    Instala([](test::InstalacaoDeTeste& loja) {
        loja.CriarEmpresa({{"RAZAO_SOCIAL", "FILIAL"}}, {{"DIAS_AGENDA", 7}});
        for (const int dias : {0, 7, 8})
            loja.db.Insert("agenda", {{"DATA", loja.relogio.DataAtual().addDays(dias)}, {"CONCLUIDO", "N"}});
    });
    Inicia();
    operador.Escolhe("Empresa", "FILIAL");
    Entra();
    EXPECT_EQ(operador.Ok(), "Há 2 compromissos agendados para os proximos 7 dias!");
    EXPECT_EQ(Ctx().IdEmpresaAtual, 2);
    EXPECT_TRUE(operador.Exibe("FILIAL"));
}

using Programa = test::TesteDoPrograma;

// The work area shows what "Exibir na tela principal" says, and captions name the product once, with the build's
// version.
TEST_F(Programa, TheMainWindowNamesTheProductAndShowsTheChosenWorkArea)
{
    EXPECT_EQ(operador.Titulo(), ui::NomeEVersao());
    EXPECT_TRUE(ui::NomeEVersao().startsWith("Velvora "));
    const auto* janela = qobject_cast<QMainWindow*>(operador.JanelaDoTopo());
    ASSERT_TRUE(janela);
    EXPECT_EQ(janela->centralWidget()->statusTip(), ui::NomeEVersao()) << "the version is named one way";
    auto* calendario = operador.JanelaDoTopo()->findChild<QCalendarWidget*>();
    ASSERT_TRUE(calendario);
    EXPECT_TRUE(calendario->isVisible());
    EXPECT_EQ(calendario->selectedDate(), relogio.DataAtual());

    const auto* separador = operador.JanelaDoTopo()->findChild<QAction*>("N1");
    ASSERT_TRUE(separador);
    EXPECT_TRUE(separador->isSeparator());
    EXPECT_EQ(separador->text(), "");

    operador.Menu("SobreoAplicativo1");
    EXPECT_EQ(operador.Titulo(), "Sobre o Velvora");
    EXPECT_TRUE(operador.Exibe(ui::NomeEVersao()));
    operador.Clica("Fechar");

    // Written straight to the table, so the running main window does not know of it. Changing the
    // user makes the program read the company's settings again.
    Db().Update("config", {{"ID_EMPRESA", 1}}, {{"EXIBIR", 1}});
    operador.Menu("Troca de Usuarios");
    EXPECT_EQ(operador.Titulo(), ui::NomeEVersao());
    // The user who left leaves no calendar behind the login.
    EXPECT_FALSE(calendario->isVisible());
    Entra();
    EXPECT_FALSE(calendario->isVisible());
    const auto figuras = operador.JanelaDoTopo()->findChildren<QLabel*>();
    EXPECT_TRUE(std::ranges::any_of(
        figuras, [](const QLabel* figura) { return figura->isVisible() && !figura->pixmap().isNull(); }));
}

// Three refusals in a row end the program: a wrong password, an inactive user and an unknown name.
// Were the inactive user not counted, the program would still be running after the third. That the
// user is inactive is told only to someone who gives the right password.
TEST_F(Programa, AnInactiveUserUsesUpAnAttempt)
{
    Db().Execute("update usuarios set ativo = 'F'");
    operador.Menu("Troca de Usuarios");
    // With a wrong password the name is no more known than one that does not exist.
    Entra("ADMIN", "errada");
    EXPECT_EQ(operador.Ok(), "Usuário ou senha inválidos. Verifique!!!");
    Entra();
    EXPECT_EQ(operador.Ok(), "Usuário Desativado. verifique!!!");
    Entra("NINGUEM");
    EXPECT_EQ(operador.Ok(), "Usuário ou senha inválidos. Verifique!!!");
    EXPECT_FALSE(Rodando());
}

TEST_F(Programa, APasswordChangesOnlyWhenTypedTwice)
{
    // No user is picked because the table holds a single one at this point; the test renames it to
    // GERENTE and does not add another until later.
    const auto guardada = [this] { return Db().Scalar("select senha from usuarios").Text(); };
    const QString inicial = guardada();
    operador.Clica("Usuarios");
    EXPECT_EQ(operador.Le("Senha"), "");
    operador.Preenche("Usuário", "GERENTE");
    operador.Tecla(Qt::Key_F4);
    EXPECT_EQ(guardada(), inicial);

    operador.Preenche("Senha", "nova");
    EXPECT_EQ(operador.Le("Senha"), "####");
    operador.Tecla(Qt::Key_F4);
    EXPECT_EQ(operador.Ok(), "É necessário efetuar a confirmação da senha!!!");
    // Differs from the password typed before only in its capital letter, so the comparison must
    // respect case. After the refusal the password itself is typed again, as Nova, and now agrees
    // with the confirmation. The login at the end uses that spelling.
    operador.Digita("Nova");
    operador.Tecla(Qt::Key_F4);
    EXPECT_EQ(operador.Ok(), "Senha não confere com a confirmação. Digite Novamente!!!");
    EXPECT_EQ(guardada(), inicial);
    operador.Digita("Nova");
    operador.Tecla(Qt::Key_F4);
    EXPECT_EQ(operador.Le("Senha"), "");

    // A new user left without a password is also asked for the confirmation, unlike the existing
    // one above, who was saved with the box empty and kept the old password. The entry is then
    // given up, so nothing of it is stored.
    operador.Tecla(Qt::Key_F2);
    operador.Digita("SEM SENHA");
    operador.Tecla(Qt::Key_F4);
    EXPECT_THAT(operador.Ok(), Contem("confirmação da senha"));
    operador.Tecla(Qt::Key_F5);
    operador.Sim();
    operador.Tecla(Qt::Key_F10);
    operador.Menu("Troca de Usuarios");
    Entra("gerente", "Nova");
    EXPECT_TRUE(operador.Exibe("GERENTE"));
}

// Each button and key asks the profile for its own item, whether or not the menu holds it; only the way out never.
TEST_F(Programa, EveryButtonAndKeyIsRefusedWhereTheProfileDeniesItsItem)
{
    // Exactly one row must change, which catches an item that the permissions table lacks: without
    // that row, nothing would be denied and the test would blame the button.
    const auto nega = [this](const QString& item, const char* permite) {
        EXPECT_EQ(Db().Execute("update usuarios_permissoes set permite = :permite where menuitem = :item",
                               {{"permite", permite}, {"item", item}}),
                  1)
            << item.toStdString();
    };
    // The message must carry the caption of the item itself, and the main window must be on top
    // again, which shows that nothing opened behind the refusal.
    const auto recusada = [this](const QString& como, const QString& item) {
        EXPECT_EQ(
            operador.Ok(),
            QString("Usuário não tem permissão nesse ponto do aplicativo (%1). Verifique!!!").arg(LegendaDe(item)))
            << como.toStdString();
        EXPECT_TRUE(qobject_cast<QMainWindow*>(operador.JanelaDoTopo())) << como.toStdString();
    };
    int vistos = 0;
    for (const Atalho& atalho : Atalhos()) {
        const auto* acao = operador.JanelaDoTopo()->findChild<QAction*>(atalho.item);
        if (QString(atalho.item) == "Sair1" || !acao || !acao->isEnabled())
            continue;
        nega(atalho.item, "N");
        // A shortcut with an icon is tried by its toolbar button, and one whose key text is not
        // empty by its key; one that has both is tried twice. The permission is given back
        // afterwards, so each round denies a single item.
        if (atalho.icone) {
            operador.Clica(atalho.legenda);
            recusada(atalho.legenda, atalho.item);
        }
        if (*atalho.tecla) {
            operador.Tecla(QKeySequence(atalho.tecla)[0]);
            recusada(atalho.tecla, atalho.item);
        }
        nega(atalho.item, "S");
        ++vistos;
    }
    // Fixes how many shortcuts were really tried, since the loop skips those without an enabled
    // action and would otherwise pass even if it skipped them all.
    EXPECT_EQ(vistos, 10);
    // Allowed again, the toolbar's own entry opens.
    operador.Clica("Ajuste de Preço");
    EXPECT_FALSE(qobject_cast<QMainWindow*>(operador.JanelaDoTopo()));
    operador.FechaJanela();
}

// "Salvar PDF" of every preview starts in the company's folder for PDFs, or else in the installation's.
TEST_F(Programa, APreviewSavesItsPdfsInTheCompanysFolder)
{
    EXPECT_EQ(Servicos().saida.PdfFolder(), QDir(pasta.Caminho()).absolutePath());
    // A relative folder counts from the installation's folder: pdfs becomes the pdfs folder inside
    // it. The setting is taken up at the next login.
    Db().Execute("update config set path_gerarpdf = 'pdfs'");
    operador.Menu("Troca de Usuarios");
    Entra();
    EXPECT_EQ(Servicos().saida.PdfFolder(), QDir(pasta.Caminho("pdfs")).absolutePath());
}

TEST_F(Programa, DenyingAMenuDeniesItsItemsButNeverTheWayOut)
{
    // In the session already open the entry can still be chosen and is refused with a message.
    // After a new login, Menu throws for an item of the denied menu, as it can no longer be
    // chosen. Sair goes on working although its own item is denied too.
    Db().Execute("update usuarios_permissoes set permite = 'N' where menuitem in ('Utilitarios1', 'Sair1')");
    operador.Menu("Cadastro de Usuarios");
    EXPECT_THAT(operador.Ok(), Contem("não tem permissão"));
    operador.Menu("Troca de Usuarios");
    Entra();
    EXPECT_THROW(operador.Menu("Curva ABC"), std::runtime_error);
    operador.Clica("Sair");
    EXPECT_FALSE(Rodando());
}

TEST_F(Programa, TheCloseBoxWarnsOfAMissingStationConfigurationAndEnds)
{
    operador.FechaJanela();
    EXPECT_EQ(operador.Ok(), "É necessário inserir as configurações de posto!!!");
    EXPECT_FALSE(Rodando());
}

TEST_F(Programa, TheReportProgramIsStartedFromItsConfiguredPath)
{
    // Goes through three states in turn: no program at the configured path, a file there that may
    // not be executed, and one that may. Each of the first two has its own message.
    operador.Menu("Quillet");
    EXPECT_THAT(operador.Ok(), Contem("Não foi localizado o aplicativo"));

    // The script creates a file named after itself with .aberto added, which proves that it ran.
    // The space in its name shows that the path is used whole and not split into a command and an
    // argument.
    const QString programa = pasta.Gravar("meus relatorios", "#!/bin/sh\ntouch \"$0.aberto\"\n");
    Db().Update("config", {{"ID_EMPRESA", 1}}, {{"ZQPATH_QUILLET", programa}});
    operador.Menu("Quillet");
    EXPECT_THAT(operador.Ok(), Contem("Erro ao abrir relatorios"));

    QFile::setPermissions(programa, QFile::ReadOwner | QFile::ExeOwner);
    operador.Menu("Quillet");
    operador.AguardaAte([&] { return QFile::exists(programa + ".aberto"); });
}

TEST(RotinasDoMenu, TheInitialClosingTakesOnlyARealMonth)
{
    test::PromptsRoteirizados prompts;
    QStringList gravados;
    const auto pede = [&](bool jaEfetuado) {
        PedeFechamentoInicial(prompts, jaEfetuado, [&](auto& mes, auto& ano) { gravados << mes << ano; });
    };
    EXPECT_EQ(test::MensagemLancada([&] { pede(true); }), "Fechamento inicial já efetuado!!!");
    // In turn: a month of one digit, months above and below 1 to 12, a letter in the year, and a
    // line break after a good date, which a pattern ending in a plain $ would let through.
    for (const char* resposta : {"1/2024", "13/2024", "00/2024", "01/20a4", "01/2024\n"}) {
        prompts.textos = {resposta};
        EXPECT_THAT(test::MensagemLancada([&] { pede(false); }), Contem("MM/AAAA")) << resposta;
    }
    // The first answer is a cancelled question, which records nothing and says nothing. The second
    // shows that a hyphen also separates month and year. One pair and one message are therefore
    // expected from the two calls.
    prompts.textos = {std::nullopt, "01-2024"};
    pede(false);
    pede(false);
    EXPECT_EQ(gravados, (QStringList{"01", "2024"}));
    EXPECT_EQ(prompts.Recolher(), QStringList{"Fechamento inicial efetuado com sucesso!!!"});
}

TEST(RotinasDoMenu, AFailedImportIsNotReportedAsDone)
{
    test::PromptsRoteirizados prompts;
    // One answer for each of the three calls. After a no, the import must not run at all; after a
    // yes, its error must reach the caller with no message shown; only the import that ends
    // normally is reported as done.
    prompts.confirmacoes = {false, true, true};
    PedeImportacaoR15(prompts, [](const Progresso&) { FAIL(); });
    EXPECT_THROW(PedeImportacaoR15(prompts, [](const Progresso&) { throw Erro("2 produtos recusados"); }), Erro);
    EXPECT_TRUE(prompts.mensagens.isEmpty());
    PedeImportacaoR15(prompts, [](const Progresso&) {});
    EXPECT_EQ(prompts.Recolher(), QStringList{"Processo concluído com sucesso!"});
}

} // namespace
} // namespace velvora::app
