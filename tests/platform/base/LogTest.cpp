/*
 * Checks what the log writes to its file and what it says when that file fails. Most tests hold a
 * LogCapture, send messages through the static Log functions and compare the captured lines in
 * order. The failure tests open a bad path themselves and read stderr instead. The log's settings
 * are shared by the whole process, so a test that changes one has to put it back.
 */
#include "platform/base/Log.h"
#include "platform/services/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lt {
namespace {

TEST(LogTest, FileGetsOneLinePerMessageWithItsLevel) {
    LogCapture capture;
    Log::debug("first");
    Log::info("second");
    Log::warning("third");
    Log::error("fourth");
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"[debug] first", "[info] second", "[warning] third",
                                                         "[error] fourth"}));
}

struct LevelCase {
    Log::Level minimum;
    // The full lines expected in the file, in the order they were sent.
    std::vector<std::string> kept;
};

void PrintTo(const LevelCase& c, std::ostream* out) {
    *out << "{minimum " << Log::levelName(c.minimum) << "}";
}

class LogLevelTest : public testing::TestWithParam<LevelCase> {};

// One message is sent at each level, so every row shows both what is dropped and what stays; the
// minimum level itself is kept.
TEST_P(LogLevelTest, DropsMessagesBelowTheMinimum) {
    LogCapture capture(GetParam().minimum);
    Log::debug("d");
    Log::info("i");
    Log::warning("w");
    Log::error("e");
    EXPECT_EQ(capture.lines(), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, LogLevelTest,
    testing::Values(LevelCase{Log::Level::Debug, {"[debug] d", "[info] i", "[warning] w", "[error] e"}},
                    LevelCase{Log::Level::Info, {"[info] i", "[warning] w", "[error] e"}},
                    LevelCase{Log::Level::Warning, {"[warning] w", "[error] e"}},
                    LevelCase{Log::Level::Error, {"[error] e"}}));

TEST(LogTest, MessageIsWrittenVerbatim) {
    LogCapture capture;
    // The percent signs would be taken as conversions if the message were ever used as a format
    // string, and the last two bytes are not ASCII.
    const std::string odd = "100% done, %s %d 'quoted' \xc3\xa9";
    Log::info(odd);
    // The view ends after 8 characters with no terminator there, so the log must go by its length
    // and not read on to "|ignored".
    Log::info(std::string_view("cut here|ignored", 8));
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"[info] " + odd, "[info] cut here"}));
}

TEST(LogTest, ClosedFileGetsNoMoreLines) {
    LogCapture capture;
    Log::info("kept");
    Log::closeFile();
    Log::info("dropped");
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"[info] kept"}));
}

// A log file that cannot be made or written is said once on stderr, even with the echo off.
struct FileFailureCase {
    // Becomes part of the test's name, so it must be unique and hold just letters, digits or
    // underscores.
    const char* name;
    const char* path;
    const char* says;
};

void PrintTo(const FileFailureCase& c, std::ostream* out) {
    *out << c.name;
}

class LogFileFailureTest : public testing::TestWithParam<FileFailureCase> {};

TEST_P(LogFileFailureTest, IsSaidOnceOnStderr) {
    Log::setEcho(false);
    // Capture begins before openFile, since a path that cannot be opened may be reported right
    // there.
    testing::internal::CaptureStderr();
    Log::openFile(GetParam().path);
    Log::error("first");
    Log::error("second");
    // Closed before stderr is read, so a failure that shows up when buffered text is flushed is
    // still caught.
    Log::closeFile();
    const std::string said = testing::internal::GetCapturedStderr();
    // Restored before the checks, so later tests get the echo back whatever the result.
    Log::setEcho(true);
    const std::string expected = std::string("Log: cannot ") + GetParam().says + " " + GetParam().path;
    EXPECT_NE(said.find(expected), std::string::npos) << said;
    // The first and the last place where the text is found are the same only if it occurs once,
    // although two messages were sent.
    EXPECT_EQ(said.find(expected), said.rfind(expected)) << "said more than once: " << said;
}

// The two rows fail at different steps: the folder does not exist, so opening fails, while
// /dev/full opens normally and refuses each write for lack of space.
INSTANTIATE_TEST_SUITE_P(Files, LogFileFailureTest,
                         testing::Values(FileFailureCase{"NoSuchFolder", "/nonexistent-folder/x.log", "open"},
                                         FileFailureCase{"FullDisk", "/dev/full", "write"}),
                         [](const testing::TestParamInfo<FileFailureCase>& info) { return info.param.name; });

} // namespace
} // namespace lt
