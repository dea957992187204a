/*
 * Asks for user, password and, optionally, company, and leaves the outcome in sOK for the caller
 * to read after the window closes. Work handed over beforehand runs once, either queued after a
 * paint or at the start of the first attempt, and an attempt goes on to the login only if that
 * work succeeded. A failure in it is kept until the caller asks for it with RelancaFalha.
 */
#include "app/forms/frm_login_usuario.h"

#include "commercial/cadastros/empresas.h"
#include "shell/usuarios.h"
#include "ui/sistema.h"

#include <QEvent>
#include <QLabel>

#include <utility>

namespace velvora::app {
namespace {

constexpr int limiteDeTentativas = 3;
constexpr QSize tamanhoDaFigura{461, 170};

} // namespace

TFrmLoginUsuario::TFrmLoginUsuario(Prompts& prompts, Usuarios& usuarios, Empresas& empresas)
    : TFrmPadrao(prompts, ui::NomeEVersao()), usuarios_(usuarios), empresas_(empresas)
{
    auto* figura = new QLabel;
    figura->setPixmap(ui::Estampa(tamanhoDaFigura));
    Corpo().Inclui(figura);

    ui::Painel& dados = Corpo().Grupo();
    // Enter after the password logs in, into the company shown, with no stop at the button on the way.
    dados.Campo("Usuário", usuario_).Maiusculas().Senha("Senha", senha_).AoEnter([this] { Confirma(); });
    dados.Linha().Lista("Empresa", empresa_, empresas.CdsEmpresa, "ID", {"RAZAO_SOCIAL"}).AoEnter([this] {
        Confirma();
    });
    dados.VisivelSe([this] { return sSelEmpresa; });

    Rodape().Espaco().Botao("Confirmar", ui::icone::Confirmar, [this] { Confirma(); });
    Rodape().Botao(AcaoDeFechar("Cancelar", ui::icone::Cancelar));
}

void TFrmLoginUsuario::FormShow()
{
    empresas_.Dados_Empresas_Para_Escolha();
    // The box is set even when it is hidden, because Confirma takes the company from it in both
    // cases.
    empresa_->Define(sSelEmpresa ? empresas_.CdsEmpresa["ID"] : 1);
    sOK = false;
    tentativas_ = 0;
    usuario_->Foca();
}

void TFrmLoginUsuario::PreparaAntesDeEntrar(ui::Tarefa preparo)
{
    preparo_ = std::move(preparo);
}

void TFrmLoginUsuario::RelancaFalha() const
{
    if (falha_)
        std::rethrow_exception(falha_);
}

bool TFrmLoginUsuario::event(QEvent* evento)
{
    const bool tratado = TFrmPadrao::event(evento);
    // Queued rather than called, so that the work starts after this paint event has been handled.
    // Further paints may queue further calls, which find preparo_ empty and do nothing.
    if (evento->type() == QEvent::Paint && preparo_)
        QMetaObject::invokeMethod(
            this, [this] { Prepara(); }, Qt::QueuedConnection);
    return tratado;
}

bool TFrmLoginUsuario::Prepara()
{
    // Emptied before it runs, so that a later call does not repeat it. falha_ stays set, and that
    // later call still answers false.
    if (const ui::Tarefa preparo = std::exchange(preparo_, {}); preparo) {
        try {
            preparo();
        } catch (...) {
            // Kept instead of thrown on, as Qt does not support exceptions that leave an event
            // handler.
            falha_ = std::current_exception();
            Close();
        }
    }
    return !falha_;
}

void TFrmLoginUsuario::Confirma()
{
    if (!Prepara())
        return;
    ++tentativas_;
    switch (usuarios_.Login(usuario_->Texto(), senha_->Texto(), empresa_->Valor().Int())) {
    case ResultadoDoLogin::Aceito:
        sOK = true;
        Close();
        return;
    case ResultadoDoLogin::UsuarioDesativado: prompts_.Avisar("Usuário Desativado. verifique!!!"); break;
    case ResultadoDoLogin::UsuarioOuSenhaInvalidos:
        prompts_.Avisar("Usuário ou senha inválidos. Verifique!!!");
        // With a limit of 3, two wrong passwords only clear the box, and a third closes the window
        // with sOK still false.
        if (tentativas_ >= limiteDeTentativas) {
            Close();
            return;
        }
        break;
    }
    senha_->Limpa();
    usuario_->Foca();
}

} // namespace velvora::app
