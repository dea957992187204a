/*
 * Photographs the file dialog of the CT-e import over a temporary folder that holds one subfolder
 * and three files of different sizes. The scene fills the folder, reaches the dialog through the
 * menus, waits until the listing is complete, and takes the picture before cancelling.
 */
#include "gallery/galeria.h"
#include "support/fixtures.h"
#include "support/ui/operador.h"

#include <QFileDialog>
#include <QTreeView>

namespace velvora::galeria {
namespace {

// A file dialog of the program over a folder and files of a few sizes, with its details filled in.
void DialogoDeArquivos(Estudio& estudio)
{
    test::Operador& operador = estudio.operador;
    const test::PastaTemporaria pasta;
    pasta.Gravar("Notas de março/leia.txt", "x");
    pasta.Gravar("cte-000451.xml", QByteArray(26245, ' '));
    pasta.Gravar("cte-000452.xml", QByteArray(3100, ' '));
    pasta.Gravar("copia.fbk", QByteArray(2'500'000, ' '));
    operador.Menu("Compra de Mercadorias");
    operador.Menu("Importar arquivo XML CT-e");
    auto* dialogo = qobject_cast<QFileDialog*>(operador.JanelaDoTopo());
    if (!dialogo)
        throw Erro("The CT-e import opened no file dialog.");
    dialogo->setDirectory(pasta.Caminho());
    dialogo->setNameFilter("Todos (*)");
    const QTreeView& detalhes = *dialogo->findChild<QTreeView*>("treeView");
    // The file system model fills in the background, so the picture has to wait for it. Four rows
    // are expected: the subfolder, the two XML files and copia.fbk, while leia.txt lies one level
    // down and isn't counted. Column 2 must have text in all of them too, or the details would be
    // caught half filled.
    operador.AguardaAte([&] {
        const QAbstractItemModel& modelo = *detalhes.model();
        const int linhas = modelo.rowCount(detalhes.rootIndex());
        for (int linha = 0; linha < linhas; ++linha)
            if (modelo.index(linha, 2, detalhes.rootIndex()).data().toString().isEmpty())
                return false;
        return linhas == 4;
    });
    estudio.Foto();
    operador.Cancela();
}

const Cena dialogo{"dialogo-de-arquivos", DialogoDeArquivos};

} // namespace
} // namespace velvora::galeria
