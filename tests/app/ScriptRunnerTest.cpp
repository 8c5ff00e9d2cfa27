#include "app/ScriptRunner.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

// Records what the script asked for; "Hidden.Button" is a control that exists but is not clicked.
class RecordingTarget : public ScriptTarget {
public:
    std::vector<std::string> calls;
    bool quitAsked = false; // set by tapping "Settings.Quit", as the game's own quit button does
    void RunFrames(int64_t frames) override { calls.push_back("frames " + std::to_string(frames)); }
    std::optional<bool> Tap(const std::string& operation) override {
        calls.push_back("tap " + operation);
        if (operation == "HomeView.GoBattle") return true;
        if (operation == "Hidden.Button") return false;
        if (operation == "Settings.Quit") return quitAsked = true;
        return std::nullopt;
    }
    bool PressKey(const std::string& key) override {
        calls.push_back("key " + key);
        return key == "G";
    }
    void SetAds(const std::string& fill, const std::string& show) override {
        calls.push_back("ads " + fill + " " + show);
    }
    void SendPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
    void SendFocus(bool focused) override { calls.push_back(focused ? "focus" : "blur"); }
    void SendQuit() override { calls.push_back("quit"); }
    bool QuitRequested() const override { return quitAsked; }
    nlohmann::json Dump() override { return {{"state", "HOME_MENU"}}; }
    bool Screenshot(const std::string& file) override {
        calls.push_back("screenshot " + file);
        return true;
    }
};

struct Outcome {
    int exitCode;
    std::string out, errors;
};

Outcome run(RecordingTarget& target, const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out, errors;
    const int code = ScriptRunner(target, out, errors).Run(in);
    return {code, out.str(), errors.str()};
}

TEST(ScriptRunnerTest, EveryCommandReachesTheGame) {
    RecordingTarget target;
    const Outcome outcome = run(target, R"({"frames": 3}
{"seconds": 0.5}

{"tap": "HomeView.GoBattle"}
{"tap": "Hidden.Button"}
{"key": "G"}
{"ads": {"fill": "never", "show": "skipped"}}
{"pause": true}
{"pause": false}
{"focus": false}
{"focus": true}
{"screenshot": "shot.png"}
{"dump": true}
{"quit": true}
{"frames": 99}
)");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
    EXPECT_EQ(target.calls,
              (std::vector<std::string>{"frames 3", "frames 30", "tap HomeView.GoBattle", "tap Hidden.Button",
                                        "key G", "ads never skipped", "pause", "resume", "blur", "focus",
                                        "screenshot shot.png", "quit"}))
        << "nothing runs after quit";
    EXPECT_EQ(outcome.out, "{\"clicked\":true,\"tap\":\"HomeView.GoBattle\"}\n"
                           "{\"clicked\":false,\"tap\":\"Hidden.Button\"}\n"
                           "{\"state\":\"HOME_MENU\"}\n");
}

// The launcher ends when the game quits itself, with the application's quit event; so does a script.
TEST(ScriptRunnerTest, TheGameQuittingItselfEndsTheScriptWithItsQuitEvent) {
    RecordingTarget target;
    const Outcome outcome = run(target, R"({"frames": 2}
{"tap": "Settings.Quit"}
{"frames": 99}
{"dump": true}
)");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
    EXPECT_EQ(target.calls, (std::vector<std::string>{"frames 2", "tap Settings.Quit", "quit"}));
    EXPECT_EQ(outcome.out, "{\"clicked\":true,\"tap\":\"Settings.Quit\"}\n");
}

struct BadLine {
    const char* script;
    const char* messagePart;
};

void PrintTo(const BadLine& line, std::ostream* out) {
    *out << line.script;
}

class ScriptRunnerBadLineTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptRunnerBadLineTest, StopsWithTheLineNumberAndExitCodeTwo) {
    RecordingTarget target;
    const Outcome outcome =
        run(target, std::string("{\"frames\": 1}\n") + GetParam().script + "\n{\"frames\": 5}\n");
    EXPECT_EQ(outcome.exitCode, ScriptRunner::badScript);
    EXPECT_NE(outcome.errors.find("script line 2"), std::string::npos) << outcome.errors;
    EXPECT_NE(outcome.errors.find(GetParam().messagePart), std::string::npos) << outcome.errors;
    EXPECT_EQ(target.calls.back().rfind("frames 5", 0), std::string::npos) << "the script stopped";
}

INSTANTIATE_TEST_SUITE_P(Lines, ScriptRunnerBadLineTest,
                         ::testing::Values(BadLine{"{\"frames\": 1", "not a JSON object"},
                                           BadLine{"[1, 2]", "not a JSON object"},
                                           BadLine{"{\"jump\": true}", "unknown command"},
                                           BadLine{"{\"tap\": \"Nowhere.Button\"}", "unknown tap target"},
                                           BadLine{"{\"frames\": -4}", "whole number"},
                                           BadLine{"{\"frames\": 2.5}", "whole number"},
                                           BadLine{"{\"key\": \"F13\"}", "unknown key"},
                                           BadLine{"{\"ads\": {\"fill\": 3}}", "\"fill\" is"},
                                           BadLine{"{\"ads\": {\"colour\": \"red\"}}", "no member"},
                                           BadLine{"{\"frames\": 1, \"dump\": true}", "exactly one member"},
                                           BadLine{"{\"frames\": 18446744073709551615}", "whole number"},
                                           BadLine{"{\"frames\": 5184001}", "whole number"},
                                           BadLine{"{\"seconds\": 1e300}", "number of seconds"},
                                           BadLine{"{\"seconds\": 1e17}", "number of seconds"},
                                           BadLine{"{\"seconds\": -0.5}", "number of seconds"},
                                           BadLine{"{\"seconds\": 1e400}", "not a JSON object"},
                                           BadLine{"{\"tap\": 1e400}", "not a JSON object"}));

// The longest run a line may ask for is a day of game time; one frame more is refused above.
TEST(ScriptRunnerTest, ADayOfFramesIsTheLongestRun) {
    RecordingTarget target;
    const Outcome outcome = run(target, "{\"frames\": 5184000}\n{\"seconds\": 86400}\n");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
    EXPECT_EQ(target.calls, (std::vector<std::string>{"frames 5184000", "frames 5184000"}));
}

TEST(ScriptRunnerTest, AnUnknownTapTargetIsEchoedAtMost200CharactersLong) {
    RecordingTarget target;
    const Outcome outcome = run(target, "{\"tap\": \"" + std::string(5000, 'x') + "\"}\n");
    EXPECT_EQ(outcome.exitCode, ScriptRunner::badScript);
    EXPECT_NE(outcome.errors.find(std::string(197, 'x') + "..."), std::string::npos);
    EXPECT_EQ(outcome.errors.find(std::string(198, 'x')), std::string::npos) << outcome.errors.size();
}

// A damaged save's key or text may hold bytes that are not UTF-8; the dump escapes them.
class InvalidTextTarget : public RecordingTarget {
public:
    nlohmann::json Dump() override { return {{"prefs", {{"Gold\xff", 1}}}, {"text", "caf\xc3\xa9 \xc3"}}; }
};

TEST(ScriptRunnerTest, TheDumpEscapesBytesThatAreNotUtf8) {
    InvalidTextTarget target;
    const Outcome outcome = run(target, "{\"dump\": true}\n");
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.out, "{\"prefs\":{\"Gold\\\\xff\":1},\"text\":\"caf\xc3\xa9 \\\\xc3\"}\n");
    EXPECT_FALSE(nlohmann::json::parse(outcome.out, nullptr, false).is_discarded());
}

} // namespace
