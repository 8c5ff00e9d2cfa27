#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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
// nothing. Each is launched 10 times, the three interleaved, after one launch each to make
// the save and fill the file cache; it prints the minimum and median and the ratio.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int repetitions = 10;

// Milliseconds from the launch to the end of the program; negative when it failed.
double launch(const std::vector<std::string>& arguments, bool endAtFirstFrame) {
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
    if (spawned != 0 || waitpid(child, &status, 0) != child) return -1;
    const double millis = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? millis : -1;
}

struct Summary {
    double min = 0, median = 0;
};

Summary summarise(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return {values.front(), n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2};
}

} // namespace

int main() {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "lt-startup-bench";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    const std::vector<std::string> trivial{LT_TRIVIAL_FRAME};
    const std::vector<std::string> windowed{LT_GAME, "--data", data.string(), "--seed", "1"};
    const std::vector<std::string> headless{LT_GAME, "--headless", "--frames", "1", "--data", data.string()};
    struct Launch {
        const char* name;
        const std::vector<std::string>& arguments;
        bool endAtFirstFrame;
        std::vector<double> millis;
    };
    std::array<Launch, 3> launches{Launch{"trivial SDL2 program", trivial, true, {}},
                                   Launch{"game in its window", windowed, true, {}},
                                   Launch{"game headless, 1 frame", headless, false, {}}};
    for (int round = -1; round < repetitions; ++round)
        for (Launch& l : launches) {
            const double millis = launch(l.arguments, l.endAtFirstFrame);
            if (millis < 0) {
                std::fprintf(stderr, "%s failed\n", l.name);
                return 1;
            }
            if (round >= 0) l.millis.push_back(millis);
        }
    std::filesystem::remove_all(data);
    std::printf("start to first drawn frame, SDL's offscreen driver, 450x800\n");
    std::printf("%-26s %10s %10s\n", "ms", "min", "median");
    std::array<Summary, 3> summaries;
    for (size_t i = 0; i < launches.size(); ++i) {
        summaries[i] = summarise(launches[i].millis);
        std::printf("%-26s %10.1f %10.1f\n", launches[i].name, summaries[i].min, summaries[i].median);
    }
    std::printf("%-26s %10.2f %10.2f\n", "game / trivial", summaries[1].min / summaries[0].min,
                summaries[1].median / summaries[0].median);
    std::printf("goal: game / trivial <= 4\n");
    return 0;
}
