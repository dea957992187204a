#include "ui/dialogos_de_arquivos.h"

#include "base/numeros.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QTreeView>

#include <array>

namespace velvora::ui {
namespace {

constexpr auto marcaDeDialogoTraduzido = "velvoraDialogoTraduzido";

// Multiples of 1024, as the file managers that the shops use name them.
QString TamanhoDeArquivo(qint64 bytes)
{
    if (bytes < 1024)
        return QString::number(bytes) + (bytes == 1 ? " byte" : " bytes");
    static constexpr std::array unidades{"KB", "MB", "GB", "TB", "PB", "EB"};
    double valor = double(bytes) / 1024;
    size_t unidade = 0;
    while (valor >= 1024 && unidade + 1 < unidades.size()) {
        valor /= 1024;
        ++unidade;
    }
    return FormatarMilhar(valor, 2) + ' ' + unidades[unidade];
}

// The model under the dialog's views, which tells only the size and the kind in its own words.
class DetalhesEmPortugues final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& indice, int papel) const override
    {
        const auto* arquivos = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (papel != Qt::DisplayRole || !arquivos)
            return QIdentityProxyModel::data(indice, papel);
        const QModelIndex origem = mapToSource(indice);
        if (indice.column() == kTamanho && !arquivos->isDir(origem))
            return TamanhoDeArquivo(arquivos->size(origem));
        if (indice.column() == kTipo && arquivos->isDir(origem))
            return QString("Pasta");
        return QIdentityProxyModel::data(indice, papel);
    }

private:
    // The columns of QFileSystemModel.
    static constexpr int kTamanho = 1;
    static constexpr int kTipo = 2;
};

void Traduz(QFileDialog& dialogo)
{
    dialogo.setProperty(marcaDeDialogoTraduzido, true);
    // A new model resets the views' columns, so their widths come after it.
    dialogo.setProxyModel(new DetalhesEmPortugues(&dialogo));
    if (auto* detalhes = dialogo.findChild<QTreeView*>("treeView")) {
        detalhes->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        detalhes->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    }
}

// Polish comes once, before a widget is first shown, and after whoever made the dialog has set it up.
class Tradutor final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Polish && !objeto->property(marcaDeDialogoTraduzido).toBool())
            if (auto* dialogo = qobject_cast<QFileDialog*>(objeto))
                Traduz(*dialogo);
        return false;
    }
};

} // namespace

void TraduzDialogosDeArquivos()
{
    static constexpr auto marcaDeTradutor = "velvoraTradutorDeDialogos";
    if (qApp->property(marcaDeTradutor).toBool())
        return;
    qApp->setProperty(marcaDeTradutor, true);
    qApp->installEventFilter(new Tradutor(qApp));
}

} // namespace velvora::ui
