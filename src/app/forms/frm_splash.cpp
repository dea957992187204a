#include "app/forms/frm_splash.h"

#include "data/schema_upgrade.h"
#include "shell/instalacao.h"
#include "ui/form_mensagem.h"
#include "ui/sistema.h"
#include "ui/tema.h"

#include <QFile>

namespace velvora::app {

TFrmSplash::TFrmSplash(const Instalacao& instalacao) : QLabel(nullptr, Qt::SplashScreen), situacao_(new QLabel(this))
{
    setWindowTitle(ui::nomeDoAplicativo);
    setFixedSize(546, 213);
    setScaledContents(true);
    const QString daLoja = instalacao.Caminho("imagens/LunbeckJPG.jpg");
    setPixmap(QFile::exists(daLoja) ? QPixmap(daLoja) : ui::Estampa(size()));
    // A strip along the foot of the picture, shown only while there is something to tell.
    situacao_->setGeometry(0, height() - 28, width(), 28);
    situacao_->setAlignment(Qt::AlignCenter);
    situacao_->setAutoFillBackground(true);
    situacao_->hide();
    show();
    ui::Repinta();
}

void TFrmSplash::MostraAtualizacao(const UpgradeProgress& atualizacao)
{
    if (!atualizacao.running) {
        situacao_->hide();
        return;
    }
    const qint64 tamanho = atualizacao.size, copiado = atualizacao.copied;
    const QString texto =
        copiado < tamanho
            ? QString("Atualizando o banco de dados para esta versão do programa: cópia em %1%")
                  .arg(tamanho > 0 ? copiado * 100 / tamanho : 0)
            : QString("Atualizando o banco de dados para esta versão do programa: cópia feita, aplicando as mudanças");
    if (situacao_->text() != texto)
        situacao_->setText(texto);
    situacao_->show();
}

} // namespace velvora::app
