#include "support/goal.h"

#include "support/app/amostra.h"
#include "support/database/instalacao_de_teste.h"

#include <QCoreApplication>
#include <QProcess>

namespace velvora {
namespace {

bool Lanca(const QString& programa, const QString& pasta)
{
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    // A lock of its own, apart from any copy that the developer has open.
    ambiente.insert("XDG_RUNTIME_DIR", pasta);
    QProcess processo;
    processo.setProcessEnvironment(ambiente);
    processo.setWorkingDirectory(pasta);
    processo.start(QCoreApplication::applicationDirPath() + '/' + programa, {});
    return processo.waitForFinished() && processo.exitStatus() == QProcess::NormalExit && processo.exitCode() == 0;
}

bench::Side Partida(const QString& programa)
{
    return [programa](benchmark::State& state) {
        test::InstalacaoDeTeste loja;
        loja.CriarEmpresa();
        test::CriaAmostra(loja.db);
        loja.db.Close();
        // The very first start also records the menu and creates the first user.
        Lanca("start_velvora", loja.pasta.Caminho());
        for (auto _ : state)
            if (!Lanca(programa, loja.pasta.Caminho()))
                state.SkipWithError("the program did not reach its window");
    };
}

const bench::Goal partida{"app.start", 1.4, Partida("start_velvora"), Partida("start_empty")};

} // namespace
} // namespace velvora
