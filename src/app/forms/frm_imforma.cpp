/*
 * Shows the application's name and version with the support contact, which is read from the
 * database once, when the window is built.
 */
#include "app/forms/frm_imforma.h"

#include "base/documentos/formatar.h"
#include "shell/contexto.h"
#include "ui/sistema.h"

#include <QLabel>

namespace velvora {

TFrmImforma::TFrmImforma(Contexto& ctx) : TFrmPadrao(ctx.prompts, QString("Sobre o ") + ui::nomeDoAplicativo)
{
    auto* estampa = new QLabel;
    estampa->setPixmap(ui::Estampa({480, 190}));
    Corpo().Inclui(estampa);

    // The order settles which row is shown should the table hold several.
    const Row suporte = ctx.db.SelectRow("select contato, telefone, email from dados_tecnicos order by id");
    const auto informado = [&](const char* coluna) {
        return suporte[coluna].IsBlank() ? QString("não informado") : suporte[coluna].Text();
    };
    ui::Painel& linhas = Corpo().Grupo();
    linhas.Rotulo(ui::NomeEVersao()).Negrito();
    linhas.Linha().Rotulo("Contato técnico: " + informado("CONTATO"));
    // Only a filled number goes through FormatarFone; a blank one takes the fallback text, which
    // is no number to format.
    linhas.Linha().Rotulo("Telefone: " + (suporte["TELEFONE"].IsBlank() ? informado("TELEFONE")
                                                                        : FormatarFone(suporte["TELEFONE"].Text())));
    linhas.Linha().Rotulo("E-mail: " + informado("EMAIL"));

    Rodape().Espaco().Botao(AcaoDeFechar("&Fechar"));
}

} // namespace velvora
