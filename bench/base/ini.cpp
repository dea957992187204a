// Reading an INI file must take time in proportion to its sections.
#include "base/ini.h"
#include "support/goal.h"

#include <QElapsedTimer>

#include <algorithm>
#include <optional>

namespace velvora {
namespace {

constexpr int todasAsSecoes = 32'000;
constexpr int secoesDoMenor = todasAsSecoes / 10;

/// A file of so many sections. Every section's number has the same width, so that ten times the sections are ten
/// times the text: with numbers as they come, 32,000 sections held 10.8 times the characters of 3,200, and a reader
/// linear in its text took 10.8 times as long before the caches had any part in it.
QString Texto(int secoes)
{
    QString texto;
    for (int numero = 1; numero <= secoes; ++numero)
        texto += QString("[Secao%1]\r\nChave=%1\r\n").arg(numero, 6, 10, QChar('0'));
    return texto;
}

/// A sample: 32,000 sections read in files of that text, in milliseconds a file.
double Amostra(const QString& texto, int secoes)
{
    const int arquivos = todasAsSecoes / secoes;
    QElapsedTimer relogio;
    relogio.start();
    for (int vez = 0; vez < arquivos; ++vez)
        benchmark::DoNotOptimize(Ini::DeTexto(texto).TemSecao("secao000001"));
    return double(relogio.nsecsElapsed()) / 1e6 / arquivos;
}

// Each sample reads 32,000 sections on either side, one file or ten, so that both are timed in pieces of the same
// length (some 1.3 ms) and as often; a side's figure in a round is its best sample, since a busy machine only ever
// adds to one. The processor's pace changed between the two sides of a round in about one run in six, when each side
// took its samples in a piece of its own (12.6 to 16.7 against 10.4 to 11.0), so the samples go by turns, one of each
// side, first one and then the other. The larger side takes the pairs, and the smaller, which the goal measures right
// after it, gives the best of its samples of the same pairs.
std::optional<double> menorAoLado;

void AosPares(benchmark::State& state)
{
    static const QString maior = Texto(todasAsSecoes), menor = Texto(secoesDoMenor);
    double melhorDoMaior = INFINITY, melhorDoMenor = INFINITY;
    bool maiorPrimeiro = true;
    for (auto _ : state) {
        for (int vez = 0; vez < 2; ++vez) {
            if ((vez == 0) == maiorPrimeiro)
                melhorDoMaior = std::min(melhorDoMaior, Amostra(maior, todasAsSecoes));
            else
                melhorDoMenor = std::min(melhorDoMenor, Amostra(menor, secoesDoMenor));
        }
        maiorPrimeiro = !maiorPrimeiro;
    }
    state.counters["figure"] = melhorDoMaior;
    menorAoLado = melhorDoMenor;
}

// The benchmark may call it more than once, to fill its time: each call gives the same figure.
void MenorAoLado(benchmark::State& state)
{
    for (auto _ : state) {
    }
    if (!menorAoLado)
        return state.SkipWithError("the smaller files are read beside the larger, which come first");
    state.counters["figure"] = *menorAoLado;
}

// Ten times the sections may take at most eleven times as long; a search among all the sections for each one, or
// a pass over the whole text for each line, takes a hundred times as long and more.
const bench::GrowthGoal leitura{"ini.read", 11, AosPares, MenorAoLado};

} // namespace
} // namespace velvora
