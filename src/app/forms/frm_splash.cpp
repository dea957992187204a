#include "app/forms/frm_splash.h"

#include "shell/instalacao.h"
#include "ui/form_mensagem.h"
#include "ui/sistema.h"
#include "ui/tema.h"

#include <QFile>

namespace velvora::app {

TFrmSplash::TFrmSplash(const Instalacao& instalacao) : QLabel(nullptr, Qt::SplashScreen)
{
    setWindowTitle(ui::nomeDoAplicativo);
    setFixedSize(546, 213);
    setScaledContents(true);
    const QString daLoja = instalacao.Caminho("imagens/LunbeckJPG.jpg");
    setPixmap(QFile::exists(daLoja) ? QPixmap(daLoja) : ui::Estampa(size()));
    show();
    ui::Repinta();
}

} // namespace velvora::app
