#include "platform/core/Behaviour.h"
#include "platform/core/Scene.h"

#include <benchmark/benchmark.h>

#include "tests/support/AllocationCounter.h"

namespace {

// A behaviour that keeps one routine waiting and one tween running, as game objects do.
class Busy : public lt::BehaviourOf<Busy> {
public:
    float value = 0;
    int ticks = 0;
    lt::Routine pulse() {
        for (;;) {
            co_await wait(0.5f);
            ++ticks;
        }
    }
    void onStart() override {
        startRoutine(pulse());
        scene().tweens().value(*this, 0, 1, 1e9f, [this](float v) { value = v; });
    }
    void onUpdate() override { value += 0.001f; }
};

void BM_FrameWithBusyBehaviours(benchmark::State& state) {
    lt::Scene scene{lt::Services{}};
    for (int i = 0; i < state.range(0); ++i)
        scene.createEntity("busy").addComponent<Busy>();
    for (int i = 0; i < 120; ++i)
        scene.step(); // warm up: every routine started, every buffer grown
    const long before = heapAllocations.load();
    for (auto _ : state)
        scene.step();
    state.counters["allocsPerFrame"] = benchmark::Counter(
        static_cast<double>(heapAllocations.load() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FrameWithBusyBehaviours)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
