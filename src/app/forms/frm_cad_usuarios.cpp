/*
 * Maintains the users with their password, profile, employee and active mark. The password is not
 * bound to a column: it is typed into two boxes of the form, compared on confirming and handed to
 * Usuarios before the base saves the row. Opening the form loads the users as well as the profiles
 * and employees that fill its two lists.
 */
#include "app/forms/frm_cad_usuarios.h"

#include "app/forms/frm_cad_perfil.h"
#include "commercial/cadastros/dm_clientes.h"
#include "shell/contexto.h"
#include "shell/usuarios.h"

namespace velvora::app {

TFrmCadUsuarios::TFrmCadUsuarios(Contexto& ctx, Usuarios& usuarios, TDmClientes& clientes)
    : TFrmCadPadrao(ctx.prompts, "Cadastro de Usuários", usuarios.CdsUsuarios), ctx_(ctx), usuarios_(usuarios),
      clientes_(clientes)
{
    // Leaving a row through the grid would post it without the password check.
    Corpo()
        .Aba("Usuários")
        .Grade(DataWork, {{"Código", "ID"}, {"Usuário", "USUARIO"}, ui::Coluna("Ativo", "ATIVO").Marca("T", "F")})
        .HabilitadaSe([this] { return !DataWork.IsEditing(); });

    const auto edita = [this] { DataWork.Edit(); };
    ui::Painel& cadastro = Corpo().Aba("Cadastro");
    cadastro.Campo("Código", "ID").SomenteLeitura().Campo("Usuário", "USUARIO");
    // Since the boxes belong to no column, typing in them has to put the row into editing itself.
    // Otherwise the update handler below would take the row as idle and empty them.
    cadastro.Linha().Senha("Senha", senha_).AoMudar(edita).Senha("Confirma Senha", confirmacao_).AoMudar(edita);
    cadastro.Linha().Lista("Perfil", "ID_PERFIL", usuarios.CdsUsuariosPerfil, "ID", {"DESCRICAO"});
    cadastro.BotaoAoLado("Cadastro de Perfil", ui::icone::Alterar, [this] { CadastraPerfis(); });
    cadastro.Linha().Lista("Funcionário", "ID_FUNC", clientes.CdsFuncionarios, "ID", {"NOME"});
    cadastro.Linha().Marca("Ativo", "ATIVO", "T", "F");

    // Outside an edit both boxes are emptied, so a password typed for one user is not carried over
    // to the next row.
    AoAtualizar([this] {
        if (DataWork.IsEditing())
            return;
        senha_->Limpa();
        confirmacao_->Limpa();
    });
    FocoAoIncluir("USUARIO");
    BotoesVerticais();
    Tamanho(660, 340);
}

void TFrmCadUsuarios::FormShow()
{
    usuarios_.Dados_Usuarios();
    usuarios_.Dados_Perfil();
    clientes_.Dados_Funcionario();
}

void TFrmCadUsuarios::FormClose()
{
    TFrmCadPadrao::FormClose();
    DataWork.Close();
}

void TFrmCadUsuarios::ActIncluirExecute()
{
    TFrmCadPadrao::ActIncluirExecute();
    if (DataWork["ATIVO"].IsNull())
        DataWork.Set("ATIVO", "T");
}

void TFrmCadUsuarios::ActConfirmarExecute()
{
    const bool digitouSenha = !senha_->Texto().isEmpty() || !confirmacao_->Texto().isEmpty();
    // Two empty boxes are accepted only if SENHA already holds something. A new user without a
    // password goes into ConfereSenha and is refused there, before anything is saved.
    if (digitouSenha || DataWork["SENHA"].IsBlank()) {
        ConfereSenha();
        usuarios_.DefineSenha(senha_->Texto());
    }
    TFrmCadPadrao::ActConfirmarExecute();
}

void TFrmCadUsuarios::ConfereSenha()
{
    // Tested before the comparison because two empty boxes are equal and would pass it.
    if (confirmacao_->Texto().isEmpty()) {
        confirmacao_->Foca();
        throw Recusa("É necessário efetuar a confirmação da senha!!!");
    }
    if (senha_->Texto() != confirmacao_->Texto()) {
        senha_->Foca();
        throw Recusa("Senha não confere com a confirmação. Digite Novamente!!!");
    }
}

void TFrmCadUsuarios::CadastraPerfis()
{
    ui::AbreFormModal<TFrmCadPerfil>(ctx_, usuarios_);
    // Read again once the modal window has closed, so that the list offers the profiles just added
    // or changed.
    usuarios_.Dados_Perfil();
}

} // namespace velvora::app
