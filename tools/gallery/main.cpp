/*
 * Plays the registered scenes, each in a fresh program with the sample data, and reports through
 * the exit code whether all of them succeeded. Cena and Amostra objects fill two shared registries
 * before main starts; main then adds a scene for each usable menu entry, reads the selection from
 * the arguments and runs the chosen scenes in order of name.
 */
#include "gallery/galeria.h"

#include "app/menu.h"
#include "base/arquivos.h"
#include "support/app/amostra.h"
#include "ui/tema.h"

#include <QAction>
#include <QApplication>

namespace velvora::galeria {
namespace {

std::map<QString, std::function<void(Estudio&)>>& Cenas()
{
    // Built on first use, because the Cena objects of other files register during static
    // initialisation, whose order between files is not fixed.
    static std::map<QString, std::function<void(Estudio&)>> cenas;
    return cenas;
}

std::vector<std::function<void(Connection&)>>& Amostras()
{
    static std::vector<std::function<void(Connection&)>> amostras;
    return amostras;
}

void Prepara(Estudio& estudio)
{
    estudio.Instala([](test::InstalacaoDeTeste& instalacao) {
        test::CriaAmostra(instalacao.db);
        for (const auto& insere : Amostras())
            insere(instalacao.db);
    });
    estudio.Inicia();
    estudio.Entra();
    if (estudio.operador.Mensagem().contains("compromissos"))
        estudio.operador.Ok();
}

// Starts a program of its own just to read the menu.
void AcrescentaCenasDoMenu()
{
    Estudio estudio({});
    Prepara(estudio);
    for (const QAction* acao : estudio.operador.JanelaDoTopo()->findChildren<QAction*>()) {
        const QString item = acao->objectName();
        if (!acao->isEnabled() || !app::EhComando(item) || item == "Sair1")
            continue;
        // The scene keeps only the name of the entry and looks it up again in its own program,
        // since the action found here is destroyed along with this one.
        Cenas()["menu-" + item] = [item](Estudio& proprio) {
            auto* entrada = proprio.operador.JanelaDoTopo()->findChild<QAction*>(item);
            proprio.operador.Executa([=] { entrada->trigger(); });
            proprio.Foto();
        };
    }
}

/// Which of the scenes a run plays: those whose name contains `filtro`, and of them, counted in order, every `partes`th
/// from the `parte`th (from 1), so that a test may play the gallery in parts side by side.
struct Selecao {
    QString filtro;
    int parte = 1, partes = 1;
};

Selecao SelecaoDe(const QStringList& argumentos)
{
    // Without a third argument the part is 1/1, the whole selection. "2/3" gives part 2 of 3,
    // while "2", "x/3" and "4/3" end in the error below.
    Selecao selecao{argumentos.value(2)};
    const QStringList parte = argumentos.value(3, "1/1").split('/');
    bool lida = parte.size() == 2;
    selecao.parte = lida ? parte[0].toInt(&lida) : 0;
    if (lida)
        selecao.partes = parte[1].toInt(&lida);
    if (!lida || selecao.parte < 1 || selecao.parte > selecao.partes)
        throw Erro("A parte deve ser dada como K/N, com K de 1 a N: " + argumentos.value(3));
    return selecao;
}

// Answers whether every scene played to its end.
bool Encena(const QString& pasta, const Selecao& selecao)
{
    bool todas = true;
    int escolhida = 0;
    for (const auto& [nome, roteiro] : Cenas()) {
        // The count goes up only for names that pass the filter, as || stops at the first true
        // side. With 2/3 it plays the matches counted 1, 4, 7 from zero, so the parts together
        // cover every match once.
        if (!nome.contains(selecao.filtro, Qt::CaseInsensitive) || escolhida++ % selecao.partes != selecao.parte - 1)
            continue;
        // A failing scene is reported and the next still plays, because each has its own program
        // inside the try.
        try {
            Estudio estudio(JuntarCaminho(pasta, nome));
            Prepara(estudio);
            roteiro(estudio);
            estudio.SalvaRelatorios();
        } catch (const std::exception& erro) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(nome), erro.what());
            todas = false;
        }
    }
    return todas;
}

} // namespace

Cena::Cena(const QString& nome, std::function<void(Estudio&)> roteiro)
{
    // A later scene of the same name replaces the earlier one.
    Cenas()[nome] = std::move(roteiro);
}

Amostra::Amostra(std::function<void(Connection&)> insere)
{
    Amostras().push_back(std::move(insere));
}

} // namespace velvora::galeria

int main(int argc, char** argv)
{
    // Must come before the QApplication, which picks its platform when it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    velvora::ui::PreparaDatasDoBrasil();
    const QApplication qt(argc, argv);
    const QStringList argumentos = QApplication::arguments();
    try {
        // The menu scenes must be registered before Encena walks the map.
        velvora::galeria::AcrescentaCenasDoMenu();
        const QString pasta = velvora::CriarPasta(argumentos.value(1, "."));
        return velvora::galeria::Encena(pasta, velvora::galeria::SelecaoDe(argumentos)) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& erro) {
        std::fprintf(stderr, "%s\n", erro.what());
        return EXIT_FAILURE;
    }
}
