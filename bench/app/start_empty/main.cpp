// The floor: once the database in the current folder is open, through the client library alone, a bare window with
// the kinds of widgets, texts and icons that the login window shows, which no start can show its login window without.
#include "../primeira_pintura.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>

#include <cstdlib>
#include <ibase.h>

namespace {

/// Attaches to the database as the program does, with the embedded engine, and starts a transaction on it.
void AbreOBanco(const QByteArray& caminho)
{
    QByteArray opcoes(1, isc_dpb_version1);
    const auto opcao = [&](char nome, const QByteArray& valor) {
        opcoes.append(nome).append(char(valor.size())).append(valor);
    };
    opcao(isc_dpb_user_name, "SYSDBA");
    opcao(isc_dpb_lc_ctype, "UTF8");
    opcao(isc_dpb_sql_dialect, QByteArray(1, SQL_DIALECT_V6));
    opcao(isc_dpb_config, "Providers=Engine12");
    static isc_db_handle banco = 0;
    static isc_tr_handle transacao = 0;
    ISC_STATUS_ARRAY status{};
    if (isc_attach_database(status, 0, caminho.constData(), &banco, short(opcoes.size()), opcoes.constData()) ||
        isc_start_transaction(status, &transacao, 1, &banco, 0, nullptr)) {
        isc_print_status(status);
        std::exit(1);
    }
}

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
    AbreOBanco(QDir::current().filePath("Dados/DADOS.GDB").toUtf8());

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
