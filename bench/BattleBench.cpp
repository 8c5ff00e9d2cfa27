/*
 * Times a battle at two scales with Google Benchmark: single frames of a crowd of 300, and whole
 * runs through BattleSimulator. Both raise the log level to Error before building anything, and
 * both report rates from totals gathered across the timed loop.
 */
#include "battle/sim/BattleSimulator.h"
#include "platform/base/Log.h"

#include <benchmark/benchmark.h>

#include "tests/support/AllocationCounter.h"
#include "tests/support/CrowdedBattle.h"

namespace {

void BM_BattleFrame(benchmark::State& state) {
    lt::Log::setLevel(lt::Log::Level::Error);
    CrowdedBattle battle(300);
    for (int i = 0; i < 120; ++i)
        battle.step(); // warm up: pools and buffers grown
    // Read after the warm-up, so its growth is left out: a later rise of 50 over 1000 iterations
    // reports 0.05.
    const long before = heapAllocations.load();
    for (auto _ : state)
        battle.step();
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["allocsPerFrame"] = benchmark::Counter(
        static_cast<double>(heapAllocations.load() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);

// One simulated run of the first world by a new player: game seconds played per wall second.
void BM_SimulatedRun(benchmark::State& state) {
    lt::Log::setLevel(lt::Log::Level::Error);
    BattleSimulator::Options options;
    options.runs = 1;
    const BattleSimulator sim(CrowdedBattle::Shipped(), CrowdedBattle::Layout(), options);
    double game = 0;
    double wall = 0;
    int run = 0;
    for (auto _ : state) {
        const auto result = sim.RunOne({0, 0, UpgradePolicy::KIND::BALANCED}, run++);
        game += result.gameSeconds;
        wall += result.wallSeconds;
    }
    // Dividing totals weights runs by length: 600/2 and 100/1 give 700/3, about 233, not 200.
    state.counters["gameSecondsPerWallSecond"] = game / wall;
    state.counters["gameSecondsPerRun"] = game / static_cast<double>(run);
}
BENCHMARK(BM_SimulatedRun)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
