#include "goal.h"

#include <QApplication>
#include <cmath>
#include <cstdio>

namespace velvora::bench {
namespace {

struct Declared {
    std::string name;
    double limit;
    Side ours, floor;
};

std::vector<Declared>& AllGoals()
{
    static std::vector<Declared> goals;
    return goals;
}

/// Keeps the lowest figure of the runs it is shown: other work on the machine only ever adds to one.
class BestFigure final : public benchmark::BenchmarkReporter {
public:
    void Measure(const Side& side)
    {
        benchmark::RegisterBenchmark("side", side)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(0.2);
        benchmark::RunSpecifiedBenchmarks(this);
        benchmark::ClearRegisteredBenchmarks();
    }

    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                std::fprintf(stderr, "%s\n", run.error_message.c_str());
                continue;
            }
            const auto counter = run.counters.find("figure");
            const bool timed = counter == run.counters.end();
            value = std::fmin(value, timed ? run.GetAdjustedRealTime() : counter->second.value);
            unit = timed ? "ms" : "";
        }
    }

    double value = NAN;
    const char* unit = "";
};

// Each side is measured in turns with the other, so that a spell of load on the machine falls on both, and its best
// round is kept: three rounds left a goal of some 30 ms at the mercy of one busy spell on either side.
bool Judge(const Declared& goal)
{
    constexpr int rounds = 5;
    BestFigure ours, floor;
    for (int round = 0; round < rounds; ++round) {
        ours.Measure(goal.ours);
        floor.Measure(goal.floor);
    }

    const double ratio = ours.value / floor.value;
    const bool met = ratio <= goal.limit;
    std::printf("%-20s %11.4f %-2s %11.4f %-2s %7.2f %6.1f%s\n", goal.name.c_str(), ours.value, ours.unit, floor.value,
                floor.unit, ratio, goal.limit, met ? "" : "  MISSED");
    std::fflush(stdout);
    return met;
}

} // namespace

Goal::Goal(const char* name, double mostTimesTheFloor, Side ours, Side floor)
{
    AllGoals().push_back({name, mostTimesTheFloor, std::move(ours), std::move(floor)});
}

} // namespace velvora::bench

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const std::string filter = argc > 1 ? argv[1] : "";

    bool allMet = true;
    for (const auto& goal : velvora::bench::AllGoals())
        if (goal.name.find(filter) != std::string::npos)
            allMet &= velvora::bench::Judge(goal);
    return allMet ? 0 : 1;
}
