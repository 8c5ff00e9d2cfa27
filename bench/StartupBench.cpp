#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/MinAndMedian.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// From the start of a program to its first frame shown: the game launched in its window on
// SDL's offscreen driver (the software renderer), against a program that only opens SDL's
// renderer in a window of the same size and shows one frame. A preloaded library ends either
// program as its first frame is shown. Also a headless launch of one frame, which draws
// nothing. And the window's very first start, on an empty data folder each time. Each is
// launched 10 times, the four interleaved, after one launch each to make the save and fill the
// file cache; it prints the minimum and median of the time that passed and of the processor
// time taken, and the ratios.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int repetitions = 10;

struct Times {
    double wall = -1, cpu = -1; // milliseconds; negative when the program failed
};

// From the launch to the end of the program: the time that passed, and the processor time it took.
Times launch(const std::vector<std::string>& arguments, bool endAtFirstFrame) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry)
        if (!std::string(*entry).starts_with("LD_PRELOAD=")) environment.emplace_back(*entry);
    environment.emplace_back("SDL_VIDEODRIVER=offscreen");
    environment.emplace_back("SDL_AUDIODRIVER=dummy");
    if (endAtFirstFrame) environment.emplace_back(std::string("LD_PRELOAD=") + LT_FIRST_FRAME_EXIT);
    auto pointers = [](std::vector<std::string>& strings) {
        std::vector<char*> list;
        for (std::string& s : strings)
            list.push_back(s.data());
        list.push_back(nullptr);
        return list;
    };
    std::vector<std::string> argv = arguments;
    std::vector<char*> argp = pointers(argv), envp = pointers(environment);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    const auto start = Clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argp[0], &quiet, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&quiet);
    int status = 0;
    rusage usage{};
    if (spawned != 0 || wait4(child, &status, 0, &usage) != child) return {};
    const double wall = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    auto millis = [](timeval t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    return {wall, millis(usage.ru_utime) + millis(usage.ru_stime)};
}

} // namespace

int main() {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "lt-startup-bench";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    const std::vector<std::string> trivial{LT_TRIVIAL_FRAME};
    const std::vector<std::string> windowed{LT_GAME, "--data", data.string(), "--seed", "1"};
    const std::vector<std::string> headless{LT_GAME, "--headless", "--frames", "1", "--data", data.string()};
    // A player's very first start: no save yet, and no sprite rasters kept from an earlier one.
    const std::filesystem::path empty = data.string() + "-first";
    const std::vector<std::string> first{LT_GAME, "--data", empty.string(), "--seed", "1"};
    struct Launch {
        const char* name;
        const std::vector<std::string>& arguments;
        bool endAtFirstFrame, firstStart;
        std::vector<double> wall, cpu;
    };
    std::array<Launch, 4> launches{Launch{"trivial SDL2 program", trivial, true, false, {}, {}},
                                   Launch{"game in its window", windowed, true, false, {}, {}},
                                   Launch{"game headless, 1 frame", headless, false, false, {}, {}},
                                   Launch{"game's very first start", first, true, true, {}, {}}};
    for (int round = -1; round < repetitions; ++round)
        for (Launch& l : launches) {
            if (l.firstStart) std::filesystem::remove_all(empty);
            const Times times = launch(l.arguments, l.endAtFirstFrame);
            if (times.wall < 0) {
                std::fprintf(stderr, "%s failed\n", l.name);
                return 1;
            }
            if (round >= 0) {
                l.wall.push_back(times.wall);
                l.cpu.push_back(times.cpu);
            }
        }
    std::filesystem::remove_all(data);
    std::filesystem::remove_all(empty);
    std::printf("start to first drawn frame, SDL's offscreen driver, 450x800\n");
    std::printf("%-26s %10s %10s %12s %12s\n", "ms", "min", "median", "cpu min", "cpu median");
    std::array<MinAndMedian, 4> wall, cpu;
    for (size_t i = 0; i < launches.size(); ++i) {
        wall[i] = minAndMedian(launches[i].wall);
        cpu[i] = minAndMedian(launches[i].cpu);
        std::printf("%-26s %10.1f %10.1f %12.1f %12.1f\n", launches[i].name, wall[i].min, wall[i].median,
                    cpu[i].min, cpu[i].median);
    }
    std::printf("%-26s %10.2f %10.2f %12.2f %12.2f\n", "game / trivial", wall[1].min / wall[0].min,
                wall[1].median / wall[0].median, cpu[1].min / cpu[0].min, cpu[1].median / cpu[0].median);
    std::printf("%-26s %10.2f %10.2f %12.2f %12.2f\n", "first start / trivial", wall[3].min / wall[0].min,
                wall[3].median / wall[0].median, cpu[3].min / cpu[0].min, cpu[3].median / cpu[0].median);
    std::printf("goal: game / trivial <= 4\n");
    return 0;
}
