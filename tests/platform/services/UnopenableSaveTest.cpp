#include "platform/services/Preferences.h"

#include "platform/services/LogCapture.h"
#include "platform/services/TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

// A save the game may not open is not damaged: it is left as it was, the game plays on in memory
// (from its values, when they can still be read), and once it can be opened again it takes the
// session's values, or, when it holds progress the session never read, gives the game its own.
// Permissions bind no superuser, so a test run as root plays each case as an unprivileged user.
namespace lt {
namespace {

namespace fs = std::filesystem;

constexpr uid_t unprivileged = 65534; // "nobody"

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool anythingMovedAside(const fs::path& folder) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".corrupt") != std::string::npos) return true;
    return false;
}

struct UnopenableCase {
    const char* name;
    // Makes the save of `gold` unusable in its own way; `repair` undoes that.
    void (*spoil)(const fs::path& folder, const fs::path& file);
    void (*repair)(const fs::path& folder, const fs::path& file);
    bool standsIn;   // the store plays on in memory
    bool movedAside; // the file is taken for damaged
    int goldAtStart; // what the store reads at start
    Preferences::Reopening reopening;
    int goldAfterReopen; // what the store and the file hold once it opens again
};

void PrintTo(const UnopenableCase& c, std::ostream* out) {
    *out << c.name;
}

// One case, as seen by the player's own account: every fault found, or nothing.
std::string playCase(const UnopenableCase& c, const fs::path& folder) {
    std::ostringstream faults;
    const fs::path file = folder / "prefs.db";
    { Preferences(file).setInt("Gold", 40); }
    c.spoil(folder, file);
    const std::string before = fs::is_regular_file(file) ? readBytes(file) : std::string();
    LogCapture log;
    Preferences prefs(file);
    if (prefs.standingIn() != c.standsIn) faults << "standing in: " << prefs.standingIn() << "; ";
    if (anythingMovedAside(folder) != c.movedAside) faults << "moved aside: " << !c.movedAside << "; ";
    if (prefs.getInt("Gold") != c.goldAtStart) faults << "gold at start: " << prefs.getInt("Gold") << "; ";
    if (log.lines().size() != 1) faults << log.lines().size() << " log lines at start; ";
    prefs.setInt("Gold", prefs.getInt("Gold") + 1);
    if (c.standsIn && fs::is_regular_file(file) && readBytes(file) != before)
        faults << "the file stood in for was written; ";
    if (c.standsIn && prefs.reopen() != Preferences::Reopening::Unavailable)
        faults << "reopened before the repair; ";
    c.repair(folder, file);
    const Preferences::Reopening reopening = prefs.reopen();
    if (reopening != c.reopening) faults << "reopening " << static_cast<int>(reopening) << "; ";
    if (reopening == Preferences::Reopening::OtherProgress) {
        if (!prefs.standingIn() || prefs.getInt("Gold") != c.goldAtStart + 1)
            faults << "the session was dropped before the game could start again; ";
        if (Preferences(file).getInt("Gold") != 40) faults << "the session reached the file; ";
        if (!prefs.takeFile()) faults << "the file was not taken; ";
    }
    if (prefs.standingIn()) faults << "still standing in after the repair; ";
    if (prefs.getInt("Gold") != c.goldAfterReopen)
        faults << "gold after reopening: " << prefs.getInt("Gold") << "; ";
    if (Preferences(file).getInt("Gold") != c.goldAfterReopen)
        faults << "gold in the file: " << Preferences(file).getInt("Gold") << "; ";
    if (!faults.str().empty())
        for (const std::string& line : log.lines())
            faults << "\n  log: " << line;
    return faults.str();
}

// Runs the case in a child process, as an unprivileged user when the test runs as root.
std::string playAsPlayer(const UnopenableCase& c, const fs::path& folder) {
    int channel[2];
    if (pipe(channel) != 0) return "no pipe";
    const pid_t child = fork();
    if (child < 0) return "no child process";
    if (child == 0) {
        close(channel[0]);
        std::string faults;
        if (geteuid() == 0 && (setgid(unprivileged) != 0 || setuid(unprivileged) != 0))
            faults = "could not drop root";
        if (faults.empty()) faults = playCase(c, folder);
        const ssize_t written = write(channel[1], faults.data(), faults.size());
        _exit(written == static_cast<ssize_t>(faults.size()) ? 0 : 1);
    }
    close(channel[1]);
    std::string faults;
    char buffer[512];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;)
        faults.append(buffer, static_cast<size_t>(got));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) faults += "the case's process failed";
    return faults;
}

class UnopenableSaveTest : public testing::TestWithParam<UnopenableCase> {
protected:
    TempDir dir;
};

TEST_P(UnopenableSaveTest, IsLeftAloneAndTakesOverOnceItOpens) {
    const fs::path folder = dir / "data";
    fs::create_directories(folder);
    if (geteuid() == 0) {
        ASSERT_EQ(chown(folder.c_str(), unprivileged, unprivileged), 0);
    }
    fs::permissions(dir.path(), fs::perms::all);
    EXPECT_EQ(playAsPlayer(GetParam(), folder), "");
}

void chmodTo(const fs::path& path, fs::perms perms) {
    fs::permissions(path, perms);
}

constexpr auto ownerOnly = fs::perms::owner_all;
constexpr auto readable = fs::perms::owner_read | fs::perms::owner_exec;
using Reopening = Preferences::Reopening;

INSTANTIATE_TEST_SUITE_P(
    Saves, UnopenableSaveTest,
    testing::Values(
        UnopenableCase{"PermissionDenied",
                       [](const fs::path&, const fs::path& f) { chmodTo(f, fs::perms::none); },
                       [](const fs::path&, const fs::path& f) { chmodTo(f, ownerOnly); }, true, false, 0,
                       Reopening::OtherProgress, 40},
        UnopenableCase{"ReadOnlyFile",
                       [](const fs::path&, const fs::path& f) { chmodTo(f, fs::perms::owner_read); },
                       [](const fs::path&, const fs::path& f) { chmodTo(f, ownerOnly); }, true, false, 40,
                       Reopening::Opened, 41},
        UnopenableCase{"ReadOnlyFolder", [](const fs::path& d, const fs::path&) { chmodTo(d, readable); },
                       [](const fs::path& d, const fs::path&) { chmodTo(d, ownerOnly); }, true, false, 40,
                       Reopening::Opened, 41},
        UnopenableCase{"Damaged",
                       [](const fs::path&, const fs::path& f) {
                           std::ofstream(f, std::ios::binary) << std::string(4096, '\x5a');
                       },
                       [](const fs::path&, const fs::path&) {}, false, true, 0, Reopening::Opened, 1},
        UnopenableCase{"ZeroBytes", [](const fs::path&, const fs::path& f) { fs::resize_file(f, 0); },
                       [](const fs::path&, const fs::path&) {}, false, false, 0, Reopening::Opened, 1}),
    [](const testing::TestParamInfo<UnopenableCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace lt
