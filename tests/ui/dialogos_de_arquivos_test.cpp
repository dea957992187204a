// Every file dialog, ours and one that the program does not make itself, tells kinds and sizes in Portuguese as
// Brazil writes them, and keeps the columns of its details whole.
#include "support/fixtures.h"
#include "support/ui/operador.h"
#include "ui/dialogos.h"

#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>

namespace velvora::ui {
namespace {

TEST(DialogosDeArquivos, TellFoldersAndSizesInPortugueseWhoeverOpensThem)
{
    test::PastaTemporaria pasta;
    pasta.Gravar("Notas/leia.txt", "x");
    pasta.Gravar("um.txt", "x");
    pasta.Gravar("nota.xml", QByteArray(26245, 'x'));
    QFile grande(pasta.Caminho("copia.fbk"));
    ASSERT_TRUE(grande.open(QIODevice::WriteOnly) && grande.resize(3 * 1024 * 1024 + 512 * 1024));
    grande.close();
    const QStringList esperados{"Notas Pasta", "um.txt 1 byte", "nota.xml 25,63 KB", "copia.fbk 3,50 MB"};

    test::Operador operador;
    Dialogos dialogos;
    QFileDialog alheio(nullptr, "Imprimir em arquivo", pasta.Caminho());
    alheio.setOption(QFileDialog::DontUseNativeDialog);
    const std::pair<const char*, std::function<void()>> aberturas[] = {
        {"ours", [&] { dialogos.EscolherCaminho(Prompts::Escolha::AbrirArquivo, "Abrir", "", pasta.Caminho()); }},
        {"another's", [&] { alheio.exec(); }},
    };
    for (const auto& [quem, abre] : aberturas) {
        SCOPED_TRACE(quem);
        operador.Executa(abre);
        auto* dialogo = qobject_cast<QFileDialog*>(operador.JanelaDoTopo());
        ASSERT_TRUE(dialogo);
        auto* detalhes = dialogo->findChild<QTreeView*>("treeView");
        ASSERT_TRUE(detalhes);
        // Each name with the size of a file or the kind of a folder, as the details show them.
        const auto linhas = [&] {
            QStringList linhas;
            const QAbstractItemModel& modelo = *detalhes->model();
            for (int linha = 0; linha < modelo.rowCount(detalhes->rootIndex()); ++linha) {
                const auto celula = [&](int coluna) {
                    return modelo.index(linha, coluna, detalhes->rootIndex()).data().toString();
                };
                linhas << celula(0) + ' ' + (celula(1).isEmpty() ? celula(2) : celula(1));
            }
            return linhas;
        };
        // Kinds and sizes come in from a thread of the model's own, after the names.
        operador.AguardaAte([&] {
            const QStringList agora = linhas();
            return agora.size() == esperados.size() && std::ranges::none_of(agora, [](const QString& linha) {
                       return linha.endsWith(' ') || linha.endsWith(" 0 bytes");
                   });
        });
        EXPECT_THAT(linhas(), testing::UnorderedElementsAreArray(esperados));
        EXPECT_EQ(detalhes->header()->sectionResizeMode(1), QHeaderView::ResizeToContents);
        operador.Cancela();
    }
}

} // namespace
} // namespace velvora::ui
