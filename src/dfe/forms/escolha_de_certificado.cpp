#include "dfe/forms/escolha_de_certificado.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>

namespace velvora::dfe {
namespace {

std::optional<qsizetype> Perguntar(QWidget* pai, const QStringList& descricoes)
{
    QDialog janela(pai);
    janela.setWindowTitle("Certificado Digital");

    auto* lista = new QListWidget;
    lista->addItems(descricoes);
    lista->setCurrentRow(0);
    lista->setMinimumWidth(lista->sizeHintForColumn(0) + lista->fontMetrics().height() * 2);

    auto* botoes = new QDialogButtonBox;
    botoes->addButton("OK", QDialogButtonBox::AcceptRole);
    botoes->addButton("Cancelar", QDialogButtonBox::RejectRole);
    QObject::connect(botoes, &QDialogButtonBox::accepted, &janela, &QDialog::accept);
    QObject::connect(botoes, &QDialogButtonBox::rejected, &janela, &QDialog::reject);
    QObject::connect(lista, &QListWidget::itemDoubleClicked, &janela, &QDialog::accept);

    auto* coluna = new QVBoxLayout(&janela);
    coluna->addWidget(new QLabel("Selecione o certificado:"));
    coluna->addWidget(lista);
    coluna->addWidget(botoes);
    lista->setFocus();

    if (janela.exec() != QDialog::Accepted)
        return std::nullopt;
    return lista->currentRow();
}

} // namespace

EscolherCertificado JanelaDeCertificados(QWidget* pai)
{
    return [pai](const QStringList& descricoes) { return Perguntar(pai, descricoes); };
}

} // namespace velvora::dfe
