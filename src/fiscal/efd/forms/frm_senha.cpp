/*
 * Checks the typed password on Enter and closes once it is right; a wrong one is selected for
 * retyping. sOK stays false if the window closes any other way, which callers must take as a
 * refusal.
 */
#include "fiscal/efd/forms/frm_senha.h"

#include <QLineEdit>

namespace velvora::fiscal {

TFrmSenha::TFrmSenha(TDmSPED& sped) : TFrmPadrao(sped.ctx.prompts, "Acesso ao aplicativo")
{
    Corpo().Senha("Senha de Acesso", EdtSenha).Largura(32).AoEnter([this, &sped] {
        sOK = sped.SenhaConfere(EdtSenha->Valor().Text());
        if (sOK) {
            Close();
            return;
        }
        prompts_.MostrarErro("Senha não confere. Verifique!");
        EdtSenha->Foca();
        static_cast<QLineEdit&>(EdtSenha->Widget()).selectAll();
    });
    EdtSenha->Widget().setStyleSheet(QString("QLineEdit { lineedit-password-character: %1 }").arg(int('#')));
}

} // namespace velvora::fiscal
