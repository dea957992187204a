/*
 * Photographs the opening, wait, main and profile windows for the gallery. Each function brings
 * its window to the wanted state before the photo, and the constants at the end pair it with a
 * scene name.
 */
#include "gallery/galeria.h"

#include "app/forms/frm_splash.h"
#include "ui/form_mensagem.h"

#include <QApplication>

namespace velvora::galeria {
namespace {

void Abertura(Estudio& estudio)
{
    estudio.Foto(estudio.operador.Cria<app::TFrmSplash>(estudio.Ctx().instalacao));
}

void Espera(Estudio& estudio)
{
    ui::TFormMensagem espera("Aguarde o processamento dos dados...");
    espera.mostrar();
    espera.Andamento()("Produtos", 2, 5);
    // The wait window is not opened through the operator, so it is found by its splash type among
    // the top-level widgets.
    for (QWidget* janela : QApplication::topLevelWidgets())
        if (janela->windowType() == Qt::SplashScreen)
            estudio.Foto(*janela);
}

void JanelaPrincipal(Estudio& estudio)
{
    estudio.Foto();
}

void Perfis(Estudio& estudio)
{
    estudio.operador.Menu("Cadastro de Usuarios");
    estudio.operador.Clica("Cadastro de Perfil");
    estudio.Foto();
    estudio.operador.Tecla(Qt::Key_F8);
    estudio.Foto("permissoes");
}

const Cena abertura{"abertura", Abertura};
const Cena espera{"espera", Espera};
const Cena principal{"principal", JanelaPrincipal};
const Cena perfis{"perfis", Perfis};

} // namespace
} // namespace velvora::galeria
