/*
 * Feeds the program's command line entry arguments it must refuse, and checks the exit code and
 * what the user is told. The fixture turns a list of strings into argv, putting a temporary
 * folder's path where a case asks for one. Standard error and the log are searched together, so a
 * case need not know which of them carries its message. A last test calls the simulation command
 * directly, with string streams in place of the console.
 */
#include "app/CommandLine.h"

#include "battle/sim/SimCommand.h"

#include "platform/services/LogCapture.h"
#include "platform/services/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Command lines that would once start with a value the game cannot use; each stops with exit
// code 2 and a short message, before anything runs. "{dir}" stands for a fresh folder holding
// "file.txt".
struct BadCommandCase {
    // Becomes the test's name, so letters and digits only, and no two alike.
    const char* name;
    // Without the program's name, which run() puts in front.
    std::vector<std::string> arguments;
    // A fragment to find in the output, not the whole message.
    const char* says;
};

void PrintTo(const BadCommandCase& c, std::ostream* out) {
    *out << c.name;
}

class CommandLineTest : public testing::TestWithParam<BadCommandCase> {
protected:
    // Takes its own copy, since it edits the strings and argv points into them; they have to live
    // until RunCommandLine returns.
    int run(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "loneturret");
        std::vector<char*> argv;
        for (std::string& argument : arguments) {
            // Replaces each "{dir}", five characters long, so "{dir}/file.txt/save" becomes a path
            // below the temporary folder. The pointer is taken only afterwards, because a
            // replacement can move the string's buffer.
            for (size_t at; (at = argument.find("{dir}")) != std::string::npos;)
                argument.replace(at, 5, dir.path().string());
            argv.push_back(argument.data());
        }
        return RunCommandLine(static_cast<int>(argv.size()), argv.data());
    }
    lt::TempDir dir;
};

TEST_P(CommandLineTest, StopsWithExitCodeTwoAndAShortMessage) {
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // command reads it.
    std::ofstream(dir.path() / "file.txt") << "not a table\n";
    lt::LogCapture log;
    testing::internal::CaptureStderr();
    const int code = run(GetParam().arguments);
    const std::string said = testing::internal::GetCapturedStderr();
    std::string logged;
    // The line breaks keep a phrase from matching across two log entries.
    for (const std::string& line : log.lines())
        logged += line + "\n";
    EXPECT_EQ(code, 2);
    EXPECT_NE((said + logged).find(GetParam().says), std::string::npos) << said << logged;
    // The length limit covers standard error only; log lines are not counted.
    EXPECT_LT(said.size(), 400u) << said;
}

// Two cases sit just past a limit: 18446744073709551616 is 2 to the power 64, one more than an
// unsigned 64-bit number holds, and 5184001 is one frame more than a day at 60 frames a second. A
// path below "file.txt" cannot become a folder because its parent is a plain file.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineTest,
    testing::Values(
        BadCommandCase{
            "NegativeSeed", {"--headless", "--frames", "1", "--seed", "-1"}, "a seed is a whole number"},
        BadCommandCase{"SeedAbove64Bits", {"--headless", "--seed", "18446744073709551616"}, "a seed is"},
        BadCommandCase{"EmptySeed", {"--headless", "--seed="}, "--seed"},
        BadCommandCase{"NegativeFrames", {"--headless", "--frames", "-5"}, "--frames"},
        BadCommandCase{"FramesPastADay", {"--headless", "--frames", "5184001"}, "--frames"},
        BadCommandCase{
            "DataNamesAFile", {"--headless", "--frames", "1", "--data", "{dir}/file.txt"}, "is a file"},
        BadCommandCase{"DataUnderAFile",
                       {"--headless", "--frames", "1", "--data", "{dir}/file.txt/save"},
                       "Data folder"},
        BadCommandCase{
            "PlayDataUnderAFile", {"play", "--script", "-", "--data", "{dir}/file.txt/save"}, "Data folder"},
        BadCommandCase{"ScriptNamesAFolder", {"play", "--script", "{dir}"}, "is a folder"},
        BadCommandCase{"SimNoRuns", {"sim", "--runs", "0"}, "--runs"},
        BadCommandCase{"ConvertANonTable",
                       {"convert-translations", "{dir}/file.txt", "{dir}/out"},
                       "not a translations table"}),
    [](const testing::TestParamInfo<BadCommandCase>& info) { return info.param.name; });

TEST(SimCommandTest, AWorldOutsideTheWorldsStopsWithExitCodeTwo) {
    SimRequest request;
    request.assetsFolder = LT_ASSETS_DIR;
    request.worlds = {0, 99};
    request.runs = 1;
    std::ostringstream out, errors;
    EXPECT_EQ(RunSimCommand(request, out, errors), 2);
    EXPECT_NE(errors.str().find("--world 99 is not a world"), std::string::npos) << errors.str();
    // World 99 comes second in the request, so the list has to be checked before the first world
    // writes any output.
    EXPECT_TRUE(out.str().empty()) << "nothing was played";
}

} // namespace
