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

// Ten times the sections take some eighteen times as long, from the allocator's work on ten times the texts; a
// search among all the sections for each one takes a hundred times as long and more.
const bench::Goal leitura{"ini.read", 25, ComSecoes(32'000), ComSecoes(3'200)};

} // namespace
} // namespace velvora
