// The floor: once the database in the current folder is open, a bare window with the kinds of widgets, texts and
// icons that the login window shows, which no start can show its login window without.
#include "../primeira_pintura.h"

#include "data/connection.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>

namespace {

void MostraIcones()
{
    QIcon::setThemeSearchPaths(
        QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, "icons", QStandardPaths::LocateDirectory) +
        QIcon::themeSearchPaths());
    QIcon::setThemeName("breeze");
}

} // namespace

int main(int argc, char** argv)
{
    const QApplication qt(argc, argv);
    QFont fonte("Liberation Sans");
    fonte.setPixelSize(13);
    QApplication::setFont(fonte);
    MostraIcones();
    const velvora::bench::SaiNaPrimeiraPintura fim("Janela");
    const velvora::Connection db({QDir::current().filePath("Dados/DADOS.GDB")});

    QDialog janela;
    janela.setWindowTitle("Janela");
    auto* coluna = new QVBoxLayout(&janela);
    QPixmap figura(461, 170);
    figura.fill(Qt::darkBlue);
    auto* quadro = new QLabel;
    quadro->setPixmap(figura);
    coluna->addWidget(quadro);

    auto* grupo = new QGroupBox;
    auto* campos = new QFormLayout(grupo);
    campos->addRow("Usuário", new QLineEdit);
    auto* senha = new QLineEdit;
    senha->setEchoMode(QLineEdit::Password);
    campos->addRow("Senha", senha);
    auto* empresa = new QComboBox;
    empresa->addItem("Empresa de Exemplo Ltda");
    campos->addRow("Empresa", empresa);
    coluna->addWidget(grupo);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(new QPushButton(QIcon::fromTheme("dialog-ok-apply"), "Confirmar"));
    botoes->addWidget(new QPushButton(QIcon::fromTheme("dialog-cancel"), "Cancelar"));
    coluna->addLayout(botoes);
    return janela.exec();
}
