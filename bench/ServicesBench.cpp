/*
 * Times the random, input, localization and preferences services with Google Benchmark. Each
 * benchmark builds its service and data first, then runs the timed loop. Where heap use is counted
 * too, an AllocationsPerIteration is declared just before the loop, so the setup stays out of its
 * figure. The preferences benchmarks that use a file work in a scratch folder named after the
 * process and remove it at the end.
 */
#include "platform/base/Log.h"
#include "platform/core/Random.h"
#include "platform/services/Input.h"
#include "platform/services/Localization.h"
#include "platform/services/Preferences.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "tests/support/AllocationCounter.h"

namespace {

// Allocations per iteration, measured around the timed loop only.
class AllocationsPerIteration {
public:
    // The count starts here, so declare this last, after all setup. Being last, it is also
    // destroyed first, before the other locals' destructors run.
    explicit AllocationsPerIteration(benchmark::State& state)
        : state_(state), before_(heapAllocations.load()) {}
    // Runs when the benchmark function returns. The loop has finished by then, so iterations() is
    // the full number of passes to divide by.
    ~AllocationsPerIteration() {
        state_.counters["allocsPerIter"] = benchmark::Counter(
            static_cast<double>(heapAllocations.load() - before_) / static_cast<double>(state_.iterations()));
    }

private:
    benchmark::State& state_;
    long before_;
};

// Makes the folder if needed but not the file. The process id keeps two runs at the same time out
// of each other's folder.
std::filesystem::path scratchFile(const char* name) {
    const auto dir = std::filesystem::temp_directory_path() / ("lt-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir / name;
}

// A table the size of the game's: 583 identifiers in 11 languages.
std::vector<std::string> fullTable(lt::Localization& loc) {
    std::string csv(lt::Localization::header);
    std::vector<std::string> ids;
    for (int i = 0; i < 583; ++i) {
        ids.push_back("TEXT_IDENTIFIER_" + std::to_string(i));
        // The line break leads each row, so the text ends without an empty line. Row 7 begins
        // TEXT_IDENTIFIER_7,7,translated text 7 and repeats that last field 11 times.
        csv += "\n" + ids.back() + "," + std::to_string(i);
        for (int language = 0; language < 11; ++language)
            csv += ",translated text " + std::to_string(i);
    }
    loc.loadText(csv);
    return ids;
}

void BM_RandomRangeInt(benchmark::State& state) {
    // The fixed seed gives every run the same sequence.
    lt::Random random(1);
    AllocationsPerIteration allocations(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(random.range(0, 9));
}
BENCHMARK(BM_RandomRangeInt);

void BM_RandomValue(benchmark::State& state) {
    lt::Random random(1);
    AllocationsPerIteration allocations(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(random.value());
}
BENCHMARK(BM_RandomValue);

void BM_InputFrame(benchmark::State& state) {
    lt::Input input;
    AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        input.beginFrame();
        input.pointerPressedAt(10, 20);
        input.keyWentDown(lt::Key::Space);
        benchmark::DoNotOptimize(input.keyPressed(lt::Key::Space));
        // Released in the same pass, so no key or pointer is still held when the next pass begins.
        input.pointerReleasedAt(10, 20);
        input.keyWentUp(lt::Key::Space);
    }
}
BENCHMARK(BM_InputFrame);

void BM_LocalizationHit(benchmark::State& state) {
    lt::Localization loc;
    const std::vector<std::string> ids = fullTable(loc);
    std::size_t next = 0;
    AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(loc.text(ids[next]));
        // Walks all the identifiers in turn and wraps without a division: after index 582, 583
        // equals the size and the walk restarts at 0.
        next = next + 1 == ids.size() ? 0 : next + 1;
    }
}
BENCHMARK(BM_LocalizationHit);

void BM_LocalizationHitOtherCase(benchmark::State& state) {
    lt::Localization loc;
    // The table holds its identifiers in upper case, so the loop's lower-case spelling differs
    // from row 321 in case alone.
    fullTable(loc);
    AllocationsPerIteration allocations(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(loc.text("text_identifier_321"));
}
BENCHMARK(BM_LocalizationHitOtherCase);

void BM_LocalizationRepeatedMiss(benchmark::State& state) {
    lt::Log::setEcho(false);
    lt::Localization loc;
    fullTable(loc);
    // The first miss is taken before counting starts, so the loop measures repeats only.
    loc.text("NOT_IN_THE_TABLE");
    AllocationsPerIteration allocations(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(loc.text("NOT_IN_THE_TABLE"));
    // The echo setting is static and would otherwise stay off for the benchmarks that follow.
    lt::Log::setEcho(true);
}
BENCHMARK(BM_LocalizationRepeatedMiss);

void BM_PreferencesGetIntInMemory(benchmark::State& state) {
    lt::Preferences prefs;
    prefs.setInt("Gold", 100);
    for (auto _ : state)
        benchmark::DoNotOptimize(prefs.getInt("Gold"));
}
BENCHMARK(BM_PreferencesGetIntInMemory);

void BM_PreferencesGetIntFromFile(benchmark::State& state) {
    const auto file = scratchFile("read.db");
    lt::Preferences prefs(file);
    prefs.setInt("Gold", 100);
    for (auto _ : state)
        benchmark::DoNotOptimize(prefs.getInt("Gold"));
    std::filesystem::remove_all(file.parent_path());
}
BENCHMARK(BM_PreferencesGetIntFromFile);

// Each write is a committed transaction with synchronous=FULL: the disk flush dominates.
void BM_PreferencesSetIntToFile(benchmark::State& state) {
    const auto file = scratchFile("write.db");
    lt::Preferences prefs(file);
    int value = 0;
    for (auto _ : state)
        prefs.setInt("Gold", ++value);
    std::filesystem::remove_all(file.parent_path());
}
BENCHMARK(BM_PreferencesSetIntToFile)->Unit(benchmark::kMicrosecond);

void BM_PreferencesOpenFile(benchmark::State& state) {
    const auto file = scratchFile("open.db");
    {
        // The inner block closes the filled file before the loop starts opening it.
        lt::Preferences prefs(file);
        for (int i = 0; i < 200; ++i)
            prefs.setInt("key" + std::to_string(i), i);
    }
    // The object dies at the end of each pass, so closing is timed together with opening.
    for (auto _ : state)
        lt::Preferences prefs(file);
    std::filesystem::remove_all(file.parent_path());
}
BENCHMARK(BM_PreferencesOpenFile)->Unit(benchmark::kMicrosecond);

} // namespace
