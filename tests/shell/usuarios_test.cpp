/*
 * Exercises the users, their profiles and the permissions behind each menu entry. PreparaAcesso
 * records the menu's entries and creates the first user and profile; Login then fills ctx with the
 * user, profile and company; VerificaPermissao answers from the saved rows and tells the user of a
 * refusal. The fixture calls PreparaAcesso before each test, so the access rows are already there
 * when a test begins.
 */
#include "shell/usuarios.h"

#include "shell/permissoes.h"
#include "shell/senha.h"
#include "support/database/instalacao_de_teste.h"

#include <QElapsedTimer>
#include <limits>

namespace velvora::test {
namespace {

using enum ResultadoDoLogin;

struct UsuariosTest : TesteComBanco {
    UsuariosTest() { usuarios.PreparaAcesso(menu); }

    // Four levels deep, with a separator, N1, that must get no row. Declared before usuarios, and
    // both exist by the time the constructor's body uses them.
    const std::vector<ItemDeMenu> menu{
        {"Cadastro1",
         "&Cadastro",
         {{"N1", "-"}, {"Geral1", "Geral", {{"Usurios1", "Usuários", {{"Fundo", "Fundo"}}}}}}},
        {"Sair1", "Sair"},
    };
    Usuarios usuarios{ctx};
};

TEST_F(UsuariosTest, TheFirstStartCreatesTheAccessRowsOnce)
{
    // The second call, after the fixture's; it must add nothing, so each list below holds every
    // entry once.
    usuarios.PreparaAcesso(menu);
    // The digit is the entry's depth in the menu, and the & that marks the shortcut key is dropped
    // from the description.
    EXPECT_EQ(db.Scalar("select list(nivel || nome || ':' || descricao) from usuarios_itens"),
              "1Cadastro1:Cadastro,2Geral1:Geral,3Usurios1:Usuários,4Fundo:Fundo,1Sair1:Sair");
    EXPECT_EQ(db.Scalar("select list(permite) from usuarios_permissoes"), "S,S,S,S,S");
    // The two tables are joined without a condition, so a single pair means exactly one user and
    // one profile.
    EXPECT_EQ(db.Scalar("select list(usuario || '/' || descricao) from usuarios, usuarios_perfil"),
              "ADMIN/ADMINISTRADOR");
}

// A database whose items were recorded before an entry was added gets it once, and each profile a row for it that
// opens only where the profile denies nothing.
TEST_F(UsuariosTest, AnItemAddedLaterIsRecordedOnceWithARowInEveryProfile)
{
    const int caixa = db.Insert("usuarios_perfil", {{"DESCRICAO", "CAIXA"}});
    usuarios.Insere_PermissoesPerfil(caixa);
    // One denial is enough for CAIXA to get the new entry as N, while ADMINISTRADOR, which denies
    // nothing, gets S.
    db.Execute("update usuarios_permissoes set permite = 'N' where id_perfil = :caixa and menuitem = 'Geral1'",
               {{"caixa", caixa}});
    // A profile without any rows must stay that way: a lone row for the new entry would make it
    // look as if it had been set up.
    const int vazio = db.Insert("usuarios_perfil", {{"DESCRICAO", "SEM LINHAS"}});

    std::vector<ItemDeMenu> novo = menu;
    novo.push_back({"actAjustePreco", "Ajuste de Preço"});
    for (int vez = 0; vez < 2; ++vez)
        usuarios.PreparaAcesso(novo);
    EXPECT_EQ(db.Scalar("select list(nivel || nome) from usuarios_itens where nome = 'actAjustePreco'"),
              "1actAjustePreco");
    EXPECT_EQ(db.Scalar("select list(linha) from (select p.descricao || ':' || m.permite as linha from "
                        "usuarios_permissoes m join usuarios_perfil p on p.id = m.id_perfil where m.menuitem = "
                        "'actAjustePreco' order by p.id)"),
              "ADMINISTRADOR:S,CAIXA:N");
    EXPECT_FALSE(PerfilTemPermissoes(ctx, vazio));
}

TEST_F(UsuariosTest, LoginChecksNamePasswordAndActiveFlag)
{
    EXPECT_EQ(usuarios.Login("ADMIN", "583", 7), UsuarioOuSenhaInvalidos);
    // A long name with a quote in it must be refused like any other, not end in a database error.
    EXPECT_EQ(usuarios.Login("' or 1=1 -- e muito mais longo", "", 7), UsuarioOuSenhaInvalidos);
    // The stored hash is not accepted in place of the password.
    EXPECT_EQ(usuarios.Login("ADMIN", db.Scalar("select senha from usuarios").Text(), 7), UsuarioOuSenhaInvalidos);
    // Refused attempts leave no user behind in ctx.
    EXPECT_EQ(ctx.IdUsuarioAtual, 0);

    // The name is accepted in any case, and ctx takes it as it is stored.
    EXPECT_EQ(usuarios.Login("admin", "582", 7), Aceito);
    EXPECT_EQ(ctx.UsuarioAtual, "ADMIN");
    EXPECT_EQ(ctx.paf.gIDOperador, db.Scalar("select id from usuarios").Int());
    EXPECT_EQ(ctx.IdEmpresaAtual, 7);

    // A disabled user is told so only after the right password.
    db.Execute("update usuarios set ativo = 'F'");
    EXPECT_EQ(usuarios.Login("ADMIN", "583", 7), UsuarioOuSenhaInvalidos);
    EXPECT_EQ(usuarios.Login("ADMIN", "582", 7), UsuarioDesativado);
}

// How long a refusal takes tells nobody whether the name exists: the least of a few tries, as a busy machine only adds.
TEST_F(UsuariosTest, AnUnknownNameTakesAsLongToRefuseAsAWrongPassword)
{
    const auto menorTempo = [&](const QString& nome) {
        qint64 menor = std::numeric_limits<qint64>::max();
        for (int vez = 0; vez < 3; ++vez) {
            QElapsedTimer relogio;
            relogio.start();
            EXPECT_EQ(usuarios.Login(nome, "583", 7), UsuarioOuSenhaInvalidos);
            menor = std::min(menor, relogio.nsecsElapsed());
        }
        return menor;
    };
    const qint64 conhecido = menorTempo("ADMIN");
    // Only a lower bound, at half the time, which leaves room for noise: a refusal that skipped
    // the costly hash would be far quicker.
    EXPECT_GT(menorTempo("NINGUEM"), conhecido / 2);
}

TEST_F(UsuariosTest, APasswordChangesOnlyWhenANewOneIsGiven)
{
    usuarios.DefineSenha("Maçã");
    GravaDados(usuarios.CdsUsuarios);
    usuarios.CdsUsuarios.Edit();
    // The record is saved again with only FUNCAO changed, and the password must neither be lost
    // nor hashed a second time.
    usuarios.CdsUsuarios.Set("FUNCAO", "GERENTE");
    GravaDados(usuarios.CdsUsuarios);

    const QString gravada = db.Scalar("select senha from usuarios").Text();
    EXPECT_TRUE(SenhaConfere("Maçã", gravada));
    EXPECT_FALSE(SenhaConfere("MAÇÃ", gravada));
    // Each hash has its own salt, so the same password never gives the stored text again; it has
    // to be compared through SenhaConfere.
    EXPECT_NE(HashDaSenha("Maçã"), gravada);
    // Stored values that are empty, in plain text or malformed must count as no match, without an
    // exception.
    for (const char* estragada : {"", "Maçã", "scrypt$15$$", "scrypt$99$AA==$AA=="})
        EXPECT_FALSE(SenhaConfere("Maçã", estragada)) << estragada;
}

TEST_F(UsuariosTest, OnlyAnUpperCaseSPermits)
{
    const int perfil = db.Insert("usuarios_perfil", {{"DESCRICAO", "CAIXA"}});
    EXPECT_FALSE(PerfilTemPermissoes(ctx, perfil));
    db.Execute("update usuarios set id_perfil = :perfil", {{"perfil", perfil}});
    // The profile had no rows, and logging in gives it a full set; otherwise the update below
    // would find nothing to change.
    ASSERT_EQ(usuarios.Login("ADMIN", "582", 1), Aceito);
    EXPECT_EQ(ctx.IdPerfilAtual, perfil);
    db.Update("usuarios_permissoes", {{"ID_PERFIL", perfil}, {"MENUITEM", "Geral1"}}, {{"PERMITE", "s"}});

    EXPECT_TRUE(VerificaPermissao(ctx, perfil, "Cadastro1"));
    // The profile made just before this one is the administrator's, whose row for the same entry
    // is still S.
    EXPECT_TRUE(VerificaPermissao(ctx, perfil - 1, "Geral1"));
    EXPECT_TRUE(prompts.mensagens.isEmpty());
    EXPECT_FALSE(VerificaPermissao(ctx, perfil, "Geral1"));
    EXPECT_FALSE(VerificaPermissao(ctx, perfil, "SemLinha"));
    // One message for each of the two refusals, the lower-case s and the entry without a row;
    // permitted entries say nothing.
    EXPECT_EQ(prompts.mensagens, QStringList(2, "Usuário não tem permissão nesse ponto do aplicativo. Verifique!!!"));
}

} // namespace
} // namespace velvora::test
