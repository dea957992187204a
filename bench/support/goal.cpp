#include "goal.h"

#include <QApplication>

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace velvora::bench {
namespace {

struct Declared {
    std::string name;
    double limit;
    Side ours, floor;
    bool growth;
};

int currentRound = 0;

std::vector<Declared>& AllGoals()
{
    static std::vector<Declared> goals;
    return goals;
}

/// Keeps the figure of each round of one side.
class Rounds final : public benchmark::BenchmarkReporter {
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
            figures.push_back(timed ? run.GetAdjustedRealTime() : counter->second.value);
            unit = timed ? "ms" : "";
        }
    }

    /// Other work on the machine only ever adds to a round.
    double Best() const { return figures.empty() ? NAN : std::ranges::min(figures); }
    double Median() const { return MedianOf(figures); }

    static double MedianOf(std::vector<double> values)
    {
        if (values.empty())
            return NAN;
        std::ranges::sort(values);
        const size_t middle = values.size() / 2;
        return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    }

    std::vector<double> figures;
    const char* unit = "";
};

// Each side is measured in turns with the other, so that a spell of load on the machine falls on both, and its best
// round is kept: three rounds left a goal of some 30 ms at the mercy of one busy spell on either side. The two sides
// of a growth goal differ tenfold in their time, and the best of the shorter side's rounds was the more often a lucky
// one, so that their ratio moved by a fifth from one run to the next: each side's figure is the median of nine, and
// the goal's ratio is the median of the nine ratios of a round of one side to the round of the other taken beside it,
// which share the load of the moment. Which side goes first changes from one pair of rounds to the next, so that
// neither always follows the other's use of the caches and the heap.
bool Judge(const Declared& goal)
{
    const int rounds = goal.growth ? 9 : 5;
    Rounds ours, floor;
    for (int round = 0; round < rounds; ++round) {
        currentRound = round;
        const bool oursFirst = !goal.growth || round % 2 == 0;
        (oursFirst ? ours : floor).Measure(oursFirst ? goal.ours : goal.floor);
        (oursFirst ? floor : ours).Measure(oursFirst ? goal.floor : goal.ours);
    }

    const auto figure = [&](const Rounds& side) { return goal.growth ? side.Median() : side.Best(); };
    double ratio = figure(ours) / figure(floor);
    if (goal.growth && ours.figures.size() == floor.figures.size()) {
        std::vector<double> ratios;
        for (size_t round = 0; round < ours.figures.size(); ++round)
            ratios.push_back(ours.figures[round] / floor.figures[round]);
        ratio = Rounds::MedianOf(std::move(ratios));
    }
    const bool met = ratio <= goal.limit;
    std::printf("%-20s %11.4f %-2s %11.4f %-2s %7.2f %6.1f%s\n", goal.name.c_str(), figure(ours), ours.unit,
                figure(floor), floor.unit, ratio, goal.limit, met ? "" : "  MISSED");
    std::fflush(stdout);
    return met;
}

} // namespace

int Round()
{
    return currentRound;
}

Goal::Goal(const char* name, double mostTimesTheFloor, Side ours, Side floor)
    : Goal(name, mostTimesTheFloor, std::move(ours), std::move(floor), Figure::Best)
{
}

Goal::Goal(const char* name, double mostTimesTheFloor, Side ours, Side floor, Figure figure)
{
    AllGoals().push_back({name, mostTimesTheFloor, std::move(ours), std::move(floor), figure == Figure::Median});
}

GrowthGoal::GrowthGoal(const char* name, double mostTimesTheSmaller, Side larger, Side smaller)
    : Goal(name, mostTimesTheSmaller, std::move(larger), std::move(smaller), Figure::Median)
{
}

} // namespace velvora::bench

int main(int argc, char** argv)
{
    // The allocator's thresholds are fixed for the whole run: left to themselves they move with what was freed last,
    // so that a round's blocks came from the heap or straight from the kernel, and the heap was handed back or kept,
    // as the goals before it happened to leave them. The larger side of a growth goal then paid, or did not, for
    // every page of its memory anew, and the ratio of the same work moved from 9.4 to 11.3 between runs on a loaded
    // machine; with them fixed, memory freed stays for the next round, and the same goal held within 9.7 to 10.5.
    constexpr int kBlocoDoKernel = 256 << 20, kHeapDevolvido = 1 << 30;
    mallopt(M_MMAP_THRESHOLD, kBlocoDoKernel);
    mallopt(M_TRIM_THRESHOLD, kHeapDevolvido);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const std::string filter = argc > 1 ? argv[1] : "";

    bool allMet = true;
    for (const auto& goal : velvora::bench::AllGoals())
        if (goal.name.find(filter) != std::string::npos)
            allMet &= velvora::bench::Judge(goal);
    return allMet ? 0 : 1;
}
