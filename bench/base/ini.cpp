// Reading an INI file must take time in proportion to its sections.
#include "base/ini.h"
#include "support/goal.h"

#include <QElapsedTimer>

#include <algorithm>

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
// side, first one and then the other. Whichever side a round measures first takes the pairs, and the other gives the
// best of its own samples of the same pairs.
struct Par {
    int rodada = -1;
    bool doMaior = false; ///< which side took the pairs
    double maior = INFINITY, menor = INFINITY;
};
Par par;

/// The benchmark may call a side more than once in a round, to fill its time: the side that took the pairs takes
/// them anew at each call, and the other gives the same figure at each.
bench::Side AosPares(bool doMaior)
{
    return [doMaior](benchmark::State& state) {
        static const QString maior = Texto(todasAsSecoes), menor = Texto(secoesDoMenor);
        if (par.rodada == bench::Round() && par.doMaior != doMaior) {
            for (auto _ : state) {
            }
        } else {
            par = {bench::Round(), doMaior};
            bool maiorPrimeiro = doMaior;
            for (auto _ : state) {
                for (int vez = 0; vez < 2; ++vez) {
                    if ((vez == 0) == maiorPrimeiro)
                        par.maior = std::min(par.maior, Amostra(maior, todasAsSecoes));
                    else
                        par.menor = std::min(par.menor, Amostra(menor, secoesDoMenor));
                }
                maiorPrimeiro = !maiorPrimeiro;
            }
        }
        state.counters["figure"] = doMaior ? par.maior : par.menor;
    };
}

// Ten times the sections may take at most eleven times as long; a search among all the sections for each one, or
// a pass over the whole text for each line, takes a hundred times as long and more.
const bench::GrowthGoal leitura{"ini.read", 11, AosPares(true), AosPares(false)};

} // namespace
} // namespace velvora
