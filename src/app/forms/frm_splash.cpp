/*
 * Shows a borderless picture during the start and, over its foot, a line on the progress of a
 * database upgrade. The constructor already puts the window on the screen; after that the caller
 * passes the progress in repeatedly, and each call shows, updates or hides the line.
 */
#include "app/forms/frm_splash.h"

#include "data/schema_upgrade.h"
#include "shell/instalacao.h"
#include "ui/form_mensagem.h"
#include "ui/sistema.h"
#include "ui/tema.h"

#include <QFile>

#include <algorithm>

namespace velvora::app {

TFrmSplash::TFrmSplash(const Instalacao& instalacao) : QLabel(nullptr, Qt::SplashScreen), situacao_(new QLabel(this))
{
    setWindowTitle(ui::nomeDoAplicativo);
    setFixedSize(546, 213);
    setScaledContents(true);
    const QString daLoja = instalacao.Caminho("imagens/LunbeckJPG.jpg");
    // The shop's own picture is preferred when the file exists, and scaled contents fit it to the
    // fixed size whatever its own.
    setPixmap(QFile::exists(daLoja) ? QPixmap(daLoja) : ui::Estampa(size()));
    // A strip along the foot of the picture, shown only while there is something to tell.
    situacao_->setGeometry(0, height() - 28, width(), 28);
    situacao_->setAlignment(Qt::AlignCenter);
    situacao_->setContentsMargins(8, 0, 8, 0);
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
    // Read once into locals, so that the test against zero and the division use the same size.
    const qint64 tamanho = atualizacao.size, copiado = atualizacao.copied;
    QString passo;
    switch (atualizacao.step.load()) {
    case UpgradeProgress::Step::Copying:
        // Copying 50 of 200 gives 50 * 100 / 200 = 25%. An unknown size of 0 shows 0%, and a copy
        // that outgrows the size stays at 100%.
        passo =
            QString("copiando o arquivo (%1%)").arg(tamanho > 0 ? std::min<qint64>(copiado * 100 / tamanho, 100) : 0);
        break;
    case UpgradeProgress::Step::Changing: passo = "aplicando as mudanças"; break;
    case UpgradeProgress::Step::Validating: passo = "verificando o arquivo"; break;
    case UpgradeProgress::Step::Rebuilding: passo = "refazendo o arquivo, que tem erros"; break;
    }
    const QString texto = "Atualizando o banco de dados: " + passo;
    if (situacao_->text() != texto)
        situacao_->setText(texto);
    situacao_->show();
}

} // namespace velvora::app
