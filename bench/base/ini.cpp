// Reading an INI file must take time in proportion to its sections.
#include "base/ini.h"
#include "support/goal.h"

namespace velvora {
namespace {

bench::Side ComSecoes(int secoes)
{
    QString texto;
    for (int numero = 1; numero <= secoes; ++numero)
        texto += QString("[Secao%1]\r\nChave=%1\r\n").arg(numero);
    return [texto](benchmark::State& state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(Ini::DeTexto(texto).TemSecao("secao1"));
    };
}

// Ten times the sections may take at most eleven times as long; a search among all the sections for each one, or
// a pass over the whole text for each line, takes a hundred times as long and more.
const bench::Goal leitura{"ini.read", 11, ComSecoes(32'000), ComSecoes(3'200)};

} // namespace
} // namespace velvora
