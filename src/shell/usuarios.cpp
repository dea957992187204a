/*
 * Decides who may enter and with which profile, and keeps the menu items and permission rows
 * behind that. At start PreparaAcesso records the menu, then makes sure of a profile, its
 * permissions and a user, in an order where later steps use the rows of earlier ones. Login then
 * checks the password and moves user, profile and company into the shared context. The four
 * datasets carry state between methods: an opener replaces the rows that later calls read.
 */
#include "shell/usuarios.h"

#include "base/texto.h"
#include "data/transaction.h"
#include "shell/contexto.h"
#include "shell/senha.h"

namespace velvora {

Usuarios::Usuarios(Contexto& ctx)
    : CdsUsuarios(ctx.db, "usuarios"), CdsUsuariosPerfil(ctx.db, "usuarios_perfil"),
      CdsUsuariosPermissoes(ctx.db, "usuarios_permissoes"), CdsUsuariosItens(ctx.db, "usuarios_itens"), ctx_(ctx)
{
    CdsUsuarios.NewRowsGet({{"TIPO_USUARIO", 0}});
    CdsUsuariosPerfil.NewRowsGet();
    CdsUsuariosItens.NewRowsGet();
    // Rows take the profile that CdsUsuariosPerfil is on. Insere_PermissoesPerfil names ID_PERFIL
    // itself, since the profile it serves may be another.
    CdsUsuariosPermissoes.OnNewRecord = [this] {
        CdsUsuariosPermissoes.SetNewKey();
        CdsUsuariosPermissoes.Set("ID_PERFIL", CdsUsuariosPerfil["ID"]);
    };
}

void Usuarios::PreparaAcesso(const std::vector<ItemDeMenu>& menu)
{
    Transaction transacao(ctx_.db);
    // The items come first because permission rows are made from them.
    const bool novos = Grava_ItemsMenu(menu) > 0;
    if (!Dados_Perfil())
        Adiciona_PerfilPadrao();
    // Either way the dataset is now on a profile: the first by id, or the one just added.
    ctx_.IdPerfilAtual = CdsUsuariosPerfil["ID"].Int();
    if (novos) {
        // Tops up only profiles that already have rows in this application. One with none gets its
        // full set from GarantePermissoes, at the latest when one of its users logs in.
        for (const Row& perfil : ctx_.db.Select("select distinct id_perfil from usuarios_permissoes "
                                                "where upper(nome_app) = :aplicativo",
                                                {{"aplicativo", ctx_.NomeAplicativo.toUpper()}}))
            Insere_PermissoesPerfil(perfil["ID_PERFIL"].Int());
    }
    GarantePermissoes(ctx_.IdPerfilAtual);
    if (!Dados_Usuarios())
        Adciona_UsuarioPadrao();
    transacao.Commit();
}

ResultadoDoLogin Usuarios::Login(const QString& usuario, const QString& senha, int idEmpresa)
{
    // Whether a row was found is not tested here: SenhaConfere refuses an unknown name just as it
    // does a wrong password.
    Dados_Usuarios(usuario);
    // Whether a user is disabled is told only to who knows the password: before it, nobody learns that a name exists.
    if (!SenhaConfere(senha, CdsUsuarios["SENHA"].Text()))
        return ResultadoDoLogin::UsuarioOuSenhaInvalidos;
    if (CdsUsuarios["ATIVO"] == "F")
        return ResultadoDoLogin::UsuarioDesativado;

    // Runs before the context is touched, so if it fails the previous user, profile and company
    // stay whole.
    GarantePermissoes(CdsUsuarios["ID_PERFIL"].Int());
    ctx_.IdEmpresaAtual = idEmpresa;
    ctx_.IdPerfilAtual = CdsUsuarios["ID_PERFIL"].Int();
    ctx_.IdUsuarioAtual = CdsUsuarios["ID"].Int();
    ctx_.paf.gIDOperador = ctx_.IdUsuarioAtual;
    ctx_.TipoUsuarioAtual = CdsUsuarios["TIPO_USUARIO"].Int();
    ctx_.UsuarioAtual = CdsUsuarios["USUARIO"].Text();
    return ResultadoDoLogin::Aceito;
}

void Usuarios::DefineSenha(const QString& senha)
{
    // Changes only the dataset; the caller saves it, as Adciona_UsuarioPadrao does with
    // GravaDados.
    CdsUsuarios.Edit();
    CdsUsuarios.Set("SENHA", HashDaSenha(senha));
}

bool Usuarios::Dados_Usuarios()
{
    return CdsUsuarios.Open("select * from usuarios order by id");
}

bool Usuarios::Dados_Usuarios(const QString& usuario)
{
    // Both sides are in upper case, so "Maria" and "MARIA" are the same user. If several rows
    // match, the lowest id comes first.
    return CdsUsuarios.Open("select * from usuarios where upper(usuario) = :usuario order by id",
                            {{"usuario", usuario.toUpper()}});
}

bool Usuarios::Dados_Perfil()
{
    return CdsUsuariosPerfil.Open("select * from usuarios_perfil order by id");
}

bool Usuarios::Dados_Perfil(const QString& nomeApp)
{
    return CdsUsuariosPerfil.Open("select pf.* from usuarios_perfil pf"
                                  " join usuarios_permissoes pm on pf.id = pm.id_perfil"
                                  " where upper(pm.nome_app) = :aplicativo",
                                  {{"aplicativo", nomeApp.toUpper()}});
}

bool Usuarios::Dados_Permissoes(int idPerfil)
{
    // "id + 0" has the engine sort the few rows found: ordered by "id" itself, it walks the whole primary key.
    return CdsUsuariosPermissoes.Open("select * from usuarios_permissoes where id_perfil = :perfil order by id + 0",
                                      {{"perfil", idPerfil}});
}

bool Usuarios::Dados_Permissoes(int idPerfil, const QString& nomeApp)
{
    return CdsUsuariosPermissoes.Open(
        "select * from usuarios_permissoes where id_perfil = :perfil and upper(nome_app) = :aplicativo order by id + 0",
        {{"perfil", idPerfil}, {"aplicativo", nomeApp.toUpper()}});
}

bool Usuarios::Dados_UsuariosItens()
{
    return CdsUsuariosItens.Open("select * from usuarios_itens order by id");
}

bool Usuarios::Dados_UsuariosItens(const QString& nomeApp)
{
    return CdsUsuariosItens.Open("select * from usuarios_itens where upper(nome_app) = :aplicativo order by id",
                                 {{"aplicativo", nomeApp.toUpper()}});
}

// All or nothing, so that a menu is never half recorded.
int Usuarios::Grava_ItemsMenu(const std::vector<ItemDeMenu>& menu)
{
    Transaction transacao(ctx_.db);
    QSet<QString> gravados;
    Dados_UsuariosItens(ctx_.NomeAplicativo);
    for (const Row& item : CdsUsuariosItens.Rows())
        gravados.insert(item["NOME"].Text());
    const int novos = GravaNivel(menu, 1, gravados);
    transacao.Commit();
    return novos;
}

int Usuarios::GravaNivel(const std::vector<ItemDeMenu>& itens, int nivel, const QSet<QString>& gravados)
{
    int novos = 0;
    for (const ItemDeMenu& item : itens) {
        // An item already recorded is passed over whole, so a caption changed since does not
        // update its DESCRICAO.
        if (const QString descricao = RetiraAtalho(item.legenda); descricao != "-" && !gravados.contains(item.nome)) {
            Insere_RegistroPerfil(item.nome, descricao, nivel);
            ++novos;
        }
        // Goes down even when the parent is already recorded: an old top menu with one new entry
        // adds 1, at nivel 2.
        novos += GravaNivel(item.subitens, nivel + 1, gravados);
    }
    return novos;
}

void Usuarios::Insere_RegistroPerfil(const QString& nome, const QString& descricao, int nivel)
{
    // Lets the method be called alone: appending needs an open dataset, not its existing rows.
    if (!CdsUsuariosItens.IsOpen())
        CdsUsuariosItens.OpenEmpty();
    CdsUsuariosItens.Append(
        {{"NOME", nome}, {"DESCRICAO", descricao}, {"NOME_APP", ctx_.NomeAplicativo}, {"NIVEL", nivel}});
    GravaDados(CdsUsuariosItens);
}

void Usuarios::Insere_PermissoesPerfil(int idPerfil)
{
    Dados_UsuariosItens(ctx_.NomeAplicativo);
    Dados_Permissoes(idPerfil);
    QSet<QString> tem;
    // Stays true until a refusal is found, so a profile without rows is permitted everything. With
    // A on "S" and B on "N", a new item C gets "N".
    bool permiteTodos = true;
    for (const Row& linha : CdsUsuariosPermissoes.Rows()) {
        if (linha["NOME_APP"].Text().toUpper() != ctx_.NomeAplicativo.toUpper())
            continue;
        tem.insert(linha["MENUITEM"].Text());
        permiteTodos = permiteTodos && linha["PERMITE"] == "S";
    }
    for (const Row& item : CdsUsuariosItens.Rows()) {
        // Existing rows keep their PERMITE, and a second run adds nothing.
        if (tem.contains(item["NOME"].Text()))
            continue;
        CdsUsuariosPermissoes.Append({{"ID_PERFIL", idPerfil},
                                      {"MENUITEM", item["NOME"]},
                                      {"DESCRICAO", item["DESCRICAO"]},
                                      {"PERMITE", permiteTodos ? "S" : "N"},
                                      {"NOME_APP", ctx_.NomeAplicativo}});
    }
    GravaDados(CdsUsuariosPermissoes);
    CdsUsuariosPermissoes.First();
}

void Usuarios::GarantePermissoes(int idPerfil)
{
    // Afterwards CdsUsuariosPermissoes holds this application's rows alone if there were some,
    // otherwise the profile's rows for all applications.
    if (!Dados_Permissoes(idPerfil, ctx_.NomeAplicativo))
        Insere_PermissoesPerfil(idPerfil);
}

void Usuarios::Adiciona_PerfilPadrao()
{
    Dados_Perfil();
    CdsUsuariosPerfil.Append({{"DESCRICAO", "ADMINISTRADOR"}, {"ATIVO", "T"}});
    GravaDados(CdsUsuariosPerfil);
    ctx_.IdPerfilAtual = CdsUsuariosPerfil["ID"].Int();
}

void Usuarios::Adciona_UsuarioPadrao()
{
    const QString senha = ctx_.instalacao.Padrao("USUARIOS", "SENHA_INICIAL");
    Dados_Usuarios();
    // The row must exist before DefineSenha, which writes to the current one; GravaDados comes
    // last, so the table receives the hash.
    CdsUsuarios.Append({{"USUARIO", "ADMIN"}, {"ATIVO", "T"}, {"ID_PERFIL", CdsUsuariosPerfil["ID"]}});
    DefineSenha(senha);
    GravaDados(CdsUsuarios);
}

} // namespace velvora
