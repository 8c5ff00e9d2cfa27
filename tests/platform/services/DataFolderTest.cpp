/*
 * Checks how DataFolder picks the folder for saves and logs, creates it, and reports when it
 * cannot. Most tests pass the three sources to resolve() by hand, with paths inside a temporary
 * folder, so the real environment plays no part; one test covers reading them from the
 * environment. A failed resolve() gives an empty result and logs an error.
 */
#include "platform/services/DataFolder.h"

#include "platform/services/LogCapture.h"
#include "platform/services/TempDir.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace lt {
namespace {

namespace fs = std::filesystem;

class DataFolderTest : public testing::Test {
protected:
    TempDir dir;
    // Gives a plain string because the sources are strings, not paths.
    std::string at(const std::string& child) const { return (dir / child).string(); }
};

struct LocateCase {
    const char* name;
    const char* explicitFolder;
    const char* xdgDataHome; // "@" stands for the test's folder
    const char* home;
    const char* expected; // relative to the test's folder
};

// The folders hold shell syntax, so the case shows by its own name.
void PrintTo(const LocateCase& c, std::ostream* out) {
    *out << c.name;
}

class DataFolderLocateTest : public DataFolderTest, public testing::WithParamInterface<LocateCase> {
protected:
    // Only a leading @ is replaced: with a folder /tmp/t, "@/xdg" becomes /tmp/t/xdg. Empty and
    // relative values pass through unchanged, which the cases for skipped sources need.
    std::string expand(const char* value) const {
        const std::string text(value);
        return text.starts_with("@") ? dir.path().string() + text.substr(1) : text;
    }
};

TEST_P(DataFolderLocateTest, ChoosesAndCreatesTheFolder) {
    const LocateCase c = GetParam();
    // The sources go in order of precedence: explicit folder, XDG data home, home.
    const auto folder =
        DataFolder::resolve({expand(c.explicitFolder), expand(c.xdgDataHome), expand(c.home)});
    ASSERT_TRUE(folder);
    EXPECT_EQ(folder->path(), dir / c.expected);
    EXPECT_TRUE(fs::is_directory(dir / c.expected));
}

// An explicit folder is used as it is, while the other two get a subfolder of the game's own:
// "@/xdg" leads to xdg/loneturret. A relative XDG value is passed over and the home folder
// decides.
INSTANTIATE_TEST_SUITE_P(
    Sources, DataFolderLocateTest,
    testing::Values(LocateCase{"ExplicitWins", "@/mine/nested", "@/xdg", "@/home", "mine/nested"},
                    LocateCase{"XdgDataHome", "", "@/xdg", "@/home", "xdg/loneturret"},
                    LocateCase{"HomeWithoutXdg", "", "", "@/home", "home/.local/share/loneturret"},
                    LocateCase{"RelativeXdgIsSkipped", "", "relative/xdg", "@/home",
                               "home/.local/share/loneturret"},
                    LocateCase{"ShellLookingName", "@/$(touch pwned); rm -rf x `id` 'q' \"d\" *", "", "",
                               "$(touch pwned); rm -rf x `id` 'q' \"d\" *"}),
    CaseName());

TEST_F(DataFolderTest, ShellLookingNameRunsNothing) {
    ASSERT_TRUE(DataFolder::resolve({at("$(touch pwned)"), "", ""}));
    // A shell running the command would leave this file in the working directory; the next line
    // looks for it in the test's folder too.
    EXPECT_FALSE(fs::exists("pwned"));
    EXPECT_FALSE(fs::exists(dir / "pwned"));
}

TEST_F(DataFolderTest, SaveAndLogLiveInTheFolder) {
    const auto folder = DataFolder::resolve({at("data"), "", ""});
    ASSERT_TRUE(folder);
    EXPECT_EQ(folder->prefsFile(), dir / "data" / "prefs.db");
    EXPECT_EQ(folder->logFile(), dir / "data" / "loneturret.log");
}

TEST_F(DataFolderTest, ExistingFolderIsKept) {
    fs::create_directories(dir / "data");
    // The temporary stream closes at the end of the statement, so the file is complete before
    // resolve() runs.
    std::ofstream(dir / "data" / "prefs.db") << "saved";
    ASSERT_TRUE(DataFolder::resolve({at("data"), "", ""}));
    EXPECT_TRUE(fs::exists(dir / "data" / "prefs.db"));
}

TEST_F(DataFolderTest, NoSourceGivesNothing) {
    LogCapture log;
    // A relative path counts as no source, so nothing is left to try and a single error is logged.
    EXPECT_FALSE(DataFolder::resolve({"", "relative", ""}));
    EXPECT_EQ(log.count({"[error]", "Data folder"}), 1);
}

TEST_F(DataFolderTest, FileInTheWayGivesNothing) {
    std::ofstream(dir / "taken") << "a file";
    LogCapture log;
    EXPECT_FALSE(DataFolder::resolve({at("taken"), "", ""}));
    // The path fails both when it is the file itself and when it would lie below it, which makes
    // the two errors counted next.
    EXPECT_FALSE(DataFolder::resolve({at("taken/below"), "", ""}));
    EXPECT_EQ(log.count({"[error]", "cannot create"}), 2);
}

TEST(DataFolderEnvironmentTest, ReadsTheProcessEnvironment) {
    const char* previous = std::getenv("XDG_DATA_HOME");
    // Copied before setenv, which can invalidate the pointer getenv returned.
    const std::string kept = previous ? previous : "";
    ::setenv("XDG_DATA_HOME", "/somewhere/data", 1);
    // Read while the test value is in place; the old value, or its absence, is restored before the
    // checks so that later tests find the environment unchanged.
    const DataFolder::Sources sources = DataFolder::fromEnvironment("--given--");
    if (previous)
        ::setenv("XDG_DATA_HOME", kept.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(sources.explicitFolder, "--given--");
    EXPECT_EQ(sources.xdgDataHome, "/somewhere/data");
    // An unset HOME is expected to come through as an empty string.
    EXPECT_EQ(sources.home, std::getenv("HOME") ? std::getenv("HOME") : "");
}

} // namespace
} // namespace lt
