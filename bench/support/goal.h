// A speed goal: our figure may be at most so many times a floor measured in the same run, which keeps the
// verdict true on any machine. One line in a benchmark's source declares it:
//
//     const bench::Goal abrir{"data.open", 2, AbrirDataSet, BuscarDireto};
//     const bench::GrowthGoal linear{"report.listing", 11, ListingOf(10'000), ListingOf(1'000)};
//
// Each side is a Google Benchmark function, measured in rounds taken in turns with the other side. A round's figure is
// its wall-clock time, or the counter "figure" when the side sets one (memory, say). A goal's side keeps its best round
// of five. A growth goal, whose sides are the same work at two sizes, keeps the median of nine. This library supplies
// main(), with an offscreen QApplication.
#pragma once

#include <benchmark/benchmark.h>
#include <functional>

namespace velvora::bench {

using Side = std::function<void(benchmark::State&)>;

struct Goal {
    Goal(const char* name, double mostTimesTheFloor, Side ours, Side floor);

protected:
    enum class Figure { Best, Median };
    Goal(const char* name, double mostTimesTheFloor, Side ours, Side floor, Figure figure);
};

/// The round of the goal being measured, from 0: a side that takes both sides' samples by turns within its own time
/// gives the other side, measured next, the figure of the same round.
int Round();

/// Ten times the work against the work, which catches growth worse than linear.
struct GrowthGoal : Goal {
    GrowthGoal(const char* name, double mostTimesTheSmaller, Side larger, Side smaller);
};

} // namespace velvora::bench
