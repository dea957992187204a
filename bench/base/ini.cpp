// Reading an INI file must take time in proportion to its sections.
#include "base/ini.h"
#include "support/goal.h"

#include <QElapsedTimer>

#include <algorithm>

namespace velvora {
namespace {

constexpr int todasAsSecoes = 32'000;

/// Each sample reads as many sections in all, in files of `secoes`, so that both sides are timed in pieces of the
/// same length (some 3 ms) and as often. The figure is the best sample, in milliseconds a file: a busy machine only
/// ever adds to one, and a mean over the run takes in every pause that other work causes.
bench::Side ComSecoes(int secoes)
{
    // Every section's number has the same width, so that ten times the sections are ten times the text: with
    // numbers as they come, 32,000 sections held 10.8 times the characters of 3,200, and a reader linear in its text
    // took 10.8 times as long before the caches had any part in it.
    QString texto;
    for (int numero = 1; numero <= secoes; ++numero)
        texto += QString("[Secao%1]\r\nChave=%1\r\n").arg(numero, 6, 10, QChar('0'));
    return [texto, secoes](benchmark::State& state) {
        const int arquivos = todasAsSecoes / secoes;
        double melhor = INFINITY;
        for (auto _ : state) {
            QElapsedTimer relogio;
            relogio.start();
            for (int vez = 0; vez < arquivos; ++vez)
                benchmark::DoNotOptimize(Ini::DeTexto(texto).TemSecao("secao000001"));
            melhor = std::min(melhor, double(relogio.nsecsElapsed()) / 1e6 / arquivos);
        }
        state.counters["figure"] = melhor;
    };
}

// Ten times the sections may take at most eleven times as long; a search among all the sections for each one, or
// a pass over the whole text for each line, takes a hundred times as long and more.
const bench::GrowthGoal leitura{"ini.read", 11, ComSecoes(todasAsSecoes), ComSecoes(todasAsSecoes / 10)};

} // namespace
} // namespace velvora
