#include "bench/MinAndMedian.h"
#include "platform/base/Log.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/CrowdedBattle.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

// How the cost of a steady battle frame grows with the crowd: 50 to 3,000 enemies with
// two shots in flight for every three, 8 fireballs. Each size is measured in 10 rounds of
// frames, sizes interleaved, so that a noisy neighbour slows all sizes alike; it prints the
// minimum and median time and the allocations per frame, then the growth ratios. Crowd
// sizes given on the command line are measured alone, without ratios, for a profiler.
namespace {

using Clock = std::chrono::steady_clock;

constexpr int rounds = 10;
constexpr int warmUpFrames = 1800; // as the allocation test's: pools and lists grown to the crowd
const std::vector<int> standardCrowds{50, 300, 1000, 3000};

int framesPerRound(int enemies) {
    return std::max(20, 60000 / enemies);
}

struct Figures {
    double minMicros = 0, medianMicros = 0, allocationsPerFrame = 0;
};

Figures summarise(std::vector<double> micros, long allocations, long frames) {
    const MinAndMedian spread = minAndMedian(std::move(micros));
    return {spread.min, spread.median, static_cast<double>(allocations) / static_cast<double>(frames)};
}

} // namespace

int main(int argc, char** argv) {
    lt::Log::setLevel(lt::Log::Level::Error);
    std::vector<int> crowds;
    for (int i = 1; i < argc; ++i)
        if (const int enemies = std::atoi(argv[i]); enemies > 0) crowds.push_back(enemies);
    const bool standard = crowds.empty();
    if (standard) crowds = standardCrowds;
    std::map<int, std::unique_ptr<CrowdedBattle>> battles;
    for (int enemies : crowds) {
        battles[enemies] = std::make_unique<CrowdedBattle>(enemies);
        for (int frame = 0; frame < warmUpFrames; ++frame)
            battles[enemies]->step();
    }
    std::map<int, std::vector<double>> micros;
    std::map<int, long> allocations, frames;
    for (int round = 0; round < rounds; ++round)
        for (int enemies : crowds) {
            CrowdedBattle& battle = *battles[enemies];
            const int count = framesPerRound(enemies);
            const long before = heapAllocations.load();
            const auto start = Clock::now();
            for (int frame = 0; frame < count; ++frame)
                battle.step();
            const double elapsed = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
            allocations[enemies] += heapAllocations.load() - before;
            frames[enemies] += count;
            micros[enemies].push_back(elapsed / count);
        }
    std::map<int, Figures> figures;
    std::printf("%8s %12s %12s %14s\n", "enemies", "min us", "median us", "allocs/frame");
    for (int enemies : crowds) {
        figures[enemies] = summarise(micros[enemies], allocations[enemies], frames[enemies]);
        std::printf("%8d %12.1f %12.1f %14.3f\n", enemies, figures[enemies].minMicros,
                    figures[enemies].medianMicros, figures[enemies].allocationsPerFrame);
    }
    if (!standard) return 0;
    auto ratio = [&](int to, int from) {
        std::printf("cost(%d) / cost(%d): min %.2f, median %.2f\n", to, from,
                    figures[to].minMicros / figures[from].minMicros,
                    figures[to].medianMicros / figures[from].medianMicros);
    };
    ratio(1000, 300);
    ratio(3000, 1000);
    ratio(3000, 300);
    std::printf("goal: cost(3000) / cost(300) <= 10.5, and no allocation\n");
    return 0;
}
