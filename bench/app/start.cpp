#include "support/goal.h"

#include "support/app/amostra.h"
#include "support/database/instalacao_de_teste.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <optional>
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

double Mediana(std::vector<double> tempos)
{
    std::ranges::nth_element(tempos, tempos.begin() + qsizetype(tempos.size() / 2));
    return tempos[tempos.size() / 2];
}

// The load of a busy machine changes from one second to the next, and a round of one side's starts took a second:
// the two sides' figures of a round came from different loads, and their ratio swung from 1.0 to 1.4 while ours
// did not change. So the starts go by turns, one of ours and one of the floor's, first one and then the other, on
// the same installation; each side's figure is still the median of its own nine. Our side takes the pairs, and the
// floor's side, which the goal measures right after it, gives the floor's median of the same pairs.
std::optional<double> medianaDoPisoAoLado;

void PartidasAosPares(benchmark::State& state)
{
    test::InstalacaoDeTeste loja;
    loja.CriarEmpresa();
    test::CriaAmostra(loja.db);
    loja.db.Close();
    // The very first start also records the menu and creates the first user.
    Lanca("start_velvora", loja.pasta.Caminho());
    std::vector<double> nossos, piso;
    for (auto _ : state) {
        for (int vez = 0; vez < 2 * partidas; ++vez) {
            const bool nossa = (vez % 2 == 0) == (vez / 2 % 2 == 0);
            QElapsedTimer relogio;
            relogio.start();
            if (!Lanca(nossa ? "start_velvora" : "start_empty", loja.pasta.Caminho()))
                return state.SkipWithError("the program did not reach its window");
            (nossa ? nossos : piso).push_back(double(relogio.nsecsElapsed()) / 1e6);
        }
    }
    state.counters["figure"] = Mediana(nossos);
    medianaDoPisoAoLado = Mediana(piso);
}

// The benchmark may call it more than once, to fill its time: each call gives the same figure.
void PisoAoLado(benchmark::State& state)
{
    for (auto _ : state) {
    }
    if (!medianaDoPisoAoLado)
        return state.SkipWithError("the floor is measured beside our starts, which come first");
    state.counters["figure"] = *medianaDoPisoAoLado;
}

const bench::Goal partida{"app.start", 1.4, PartidasAosPares, PisoAoLado};

} // namespace
} // namespace velvora
