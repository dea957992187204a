#include "support/goal.h"

#include "support/app/amostra.h"
#include "support/database/instalacao_de_teste.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <vector>

namespace velvora {
namespace {

// A start is a handful of processes begun anew, which a busy machine slows by half from one to the next: each side's
// figure is the median of its starts, in milliseconds, which a few slow ones do not move.
constexpr int partidas = 9;

// Both sides keep the benchmark's lock folder of the engine (FIREBIRD_LOCK), whose own engine stays loaded. Each
// start ends at its first paint without closing its database: in a lock folder of their own, which nothing else held,
// the floor's starts took some 45 and some 62 ms by turns. So our start does not choose its lock folder here (see
// data/firebird/lock_folder.cpp).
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
        std::vector<double> tempos;
        for (auto _ : state) {
            for (int vez = 0; vez < partidas; ++vez) {
                QElapsedTimer relogio;
                relogio.start();
                if (!Lanca(programa, loja.pasta.Caminho()))
                    return state.SkipWithError("the program did not reach its window");
                tempos.push_back(double(relogio.nsecsElapsed()) / 1e6);
            }
        }
        std::ranges::nth_element(tempos, tempos.begin() + qsizetype(tempos.size() / 2));
        state.counters["figure"] = tempos[tempos.size() / 2];
    };
}

const bench::Goal partida{"app.start", 1.4, Partida("start_velvora"), Partida("start_empty")};

} // namespace
} // namespace velvora
