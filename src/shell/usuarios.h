// Users, their profiles, the recorded menu items and one permission row for each profile and item.
// Each Dados_ operation reopens its dataset and answers whether it has rows.
#pragma once

#include "data/client_dataset.h"

#include <QSet>

namespace velvora {

struct Contexto;

struct ItemDeMenu {
    QString nome;    // the key of its permission rows
    QString legenda; // "-" for a separator
    std::vector<ItemDeMenu> subitens = {};
};

enum class ResultadoDoLogin { Aceito, UsuarioDesativado, UsuarioOuSenhaInvalidos };

class Usuarios {
public:
    explicit Usuarios(Contexto& ctx);

    // Creates whatever a login needs and the database still lacks: the items of `menu`, which holds every entry that
    // a permission row may deny, the first profile, its permissions and the first user; items new to the database
    // give a row to each profile that has rows. For every start, ahead of the login.
    void PreparaAcesso(const std::vector<ItemDeMenu>& menu);
    // When it accepts, the user, the profile and the company become the context's current ones.
    ResultadoDoLogin Login(const QString& usuario, const QString& senha, int idEmpresa);

    // Gives the current user a newly typed password, putting the row in edit. SENHA only ever holds a hash, so
    // no control is bound to it.
    void DefineSenha(const QString& senha);

    bool Dados_Usuarios();
    bool Dados_Usuarios(const QString& usuario);
    bool Dados_Perfil();
    // One row for each permission that a profile has in the application.
    bool Dados_Perfil(const QString& nomeApp);
    bool Dados_Permissoes(int idPerfil);
    bool Dados_Permissoes(int idPerfil, const QString& nomeApp);
    bool Dados_UsuariosItens();
    bool Dados_UsuariosItens(const QString& nomeApp);

    // Records the items of the menu, at every level, that are not recorded yet, and answers how many.
    int Grava_ItemsMenu(const std::vector<ItemDeMenu>& menu);
    void Insere_RegistroPerfil(const QString& nome, const QString& descricao, int nivel);
    // Gives the profile a row for each recorded item that it lacks: permitted when the profile has no row or permits
    // every item, refused when it denies any, so that an item new to the database opens only where a rule lets it.
    void Insere_PermissoesPerfil(int idPerfil);
    // "ADMINISTRADOR", which becomes the current profile.
    void Adiciona_PerfilPadrao();
    // "ADMIN", in the profile that CdsUsuariosPerfil is on.
    void Adciona_UsuarioPadrao();

    ClientDataSet CdsUsuarios;
    ClientDataSet CdsUsuariosPerfil;
    ClientDataSet CdsUsuariosPermissoes;
    ClientDataSet CdsUsuariosItens;

private:
    int GravaNivel(const std::vector<ItemDeMenu>& itens, int nivel, const QSet<QString>& gravados);
    void GarantePermissoes(int idPerfil);

    Contexto& ctx_;
};

} // namespace velvora
