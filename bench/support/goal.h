// A speed goal: our figure may be at most so many times a floor measured in the same run, which keeps the
// verdict true on any machine. One line in a benchmark's source declares it:
//
//     const bench::Goal abrir{"data.open", 2, AbrirDataSet, BuscarDireto};
//
// Each side is a Google Benchmark function. Its figure is the best wall-clock time of five rounds, taken in turns with
// the other side, or the counter "figure" when it sets one (memory, say). This library supplies main(), with an
// offscreen QApplication.
#pragma once

#include <benchmark/benchmark.h>
#include <functional>

namespace velvora::bench {

using Side = std::function<void(benchmark::State&)>;

struct Goal {
    Goal(const char* name, double mostTimesTheFloor, Side ours, Side floor);
};

} // namespace velvora::bench
