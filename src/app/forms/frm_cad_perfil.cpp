/*
 * Edits the user profiles in one window and the permissions of a single profile in a second, modal
 * one. Both work on datasets that belong to the Usuarios object they are given, so a change made
 * in one window is on data the caller shares. Confirming a profile inserts its permissions when it
 * has none, and the permissions window does likewise when it finds none on opening.
 */
#include "app/forms/frm_cad_perfil.h"

#include "data/transaction.h"
#include "shell/contexto.h"
#include "shell/permissoes.h"
#include "shell/usuarios.h"

namespace velvora::app {

TFrmCadPerfil::TFrmCadPerfil(Contexto& ctx, Usuarios& usuarios)
    : TFrmCadPadrao(ctx.prompts, "Cadastro de Perfil", usuarios.CdsUsuariosPerfil), ctx_(ctx), usuarios_(usuarios)
{
    Corpo()
        .Aba("Consulta")
        .Grade(DataWork, {{"Código", "ID"}, {"Descrição", "DESCRICAO"}, ui::Coluna("Ativo", "ATIVO").Marca("T", "F")});

    ui::Acao& permissoes = NovaAcao("F8 - Permissoes", ui::icone::Cadeado, [this] { ActPermissoesExecute(); });
    // With no profile in the set there is no ID to open the permissions for.
    permissoes.Tecla(Qt::Key_F8).HabilitadaSe([this] { return !DataWork.IsEmpty(); });
    ui::Painel& cadastro = Corpo().Aba("Cadastro");
    cadastro.Campo("Código", "ID").SomenteLeitura().Campo("Descrição", "DESCRICAO").Maiusculas();
    cadastro.Linha().Marca("Ativo", "ATIVO", "T", "F").Espaco().Botao(permissoes);

    FocoAoIncluir("DESCRICAO");
    BotoesVerticais();
    Tamanho(600, 300);
}

void TFrmCadPerfil::ActIncluirExecute()
{
    // The default goes in after the base's inclusion, and only where ATIVO is still null, so a
    // value set there is kept.
    TFrmCadPadrao::ActIncluirExecute();
    if (DataWork["ATIVO"].IsNull())
        DataWork.Set("ATIVO", "T");
}

void TFrmCadPerfil::ActConfirmarExecute()
{
    // The profile and its first permissions share one transaction: an exception in either step
    // skips the Commit.
    Transaction transacao(ctx_.db);
    TFrmCadPadrao::ActConfirmarExecute();
    if (const int perfil = DataWork["ID"].Int(); !DataWork.IsEmpty() && !PerfilTemPermissoes(ctx_, perfil))
        usuarios_.Insere_PermissoesPerfil(perfil);
    transacao.Commit();
}

void TFrmCadPerfil::ActPermissoesExecute()
{
    // Saved before the ID is read, so that the permissions window does not open on a profile still
    // being edited.
    GravaDados(DataWork);
    ui::AbreFormModal<TFrmLancPermissoes>(prompts_, usuarios_, DataWork["ID"].Int());
}

TFrmLancPermissoes::TFrmLancPermissoes(Prompts& prompts, Usuarios& usuarios, int idPerfil)
    : TFrmPadrao(prompts, "Lançamento de Permissões"), usuarios_(usuarios), idPerfil_(idPerfil)
{
    Corpo().Grade(
        usuarios.CdsUsuariosPermissoes,
        {{"Aplicação", "NOME_APP"}, {"Descrição", "DESCRICAO"}, ui::Coluna("Permite", "PERMITE").Marca().Editavel()});
    ui::Acao& confirma = NovaAcao("F2 - Confirma", ui::icone::Confirmar, [this] {
        GravaDados(usuarios_.CdsUsuariosPermissoes);
        Close();
    });
    // Nobody may be locked in, nor kept from handing the station to another user.
    Rodape()
        .Rotulo("\"Troca de Usuarios\" e \"Sair\" são sempre permitidos.")
        .Espaco()
        .Botao(confirma.Tecla(Qt::Key_F2));
    Tamanho(620, 600);
}

void TFrmLancPermissoes::FormShow()
{
    if (!usuarios_.Dados_Permissoes(idPerfil_))
        usuarios_.Insere_PermissoesPerfil(idPerfil_);
}

void TFrmLancPermissoes::FormClose()
{
    // F2 saves before it calls Close, so what is dropped here is only what was left unconfirmed.
    usuarios_.CdsUsuariosPermissoes.CancelUpdates();
}

} // namespace velvora::app
