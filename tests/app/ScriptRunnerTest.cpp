/*
 * Feeds scripts of one JSON object per line to ScriptRunner and checks what comes out.
 * RecordingTarget stands in for the game: it logs the calls it gets in order and answers from a
 * few fixed names, so that found, refused and unknown targets can all be provoked. The run helper
 * gathers the exit code, the result lines and the error text. The tests cover good commands, the
 * two ways a script ends early, malformed lines, the limits on run length and echoed text, and the
 * escaping of bytes that are not UTF-8.
 */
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
    // Three answers: true for a click, false for a control that is there but was not clicked, and
    // nothing for an unknown name. The first two are reported as results; the last stops the
    // script with an error.
    std::optional<bool> Tap(const std::string& operation) override {
        calls.push_back("tap " + operation);
        if (operation == "HomeView.GoBattle") return true;
        if (operation == "Hidden.Button") return false;
        // Assigns and returns true at once, so the tap counts as clicked and QuitRequested answers
        // true from then on.
        if (operation == "Settings.Quit") return quitAsked = true;
        return std::nullopt;
    }
    // Only "G" is known here. A false answer makes the runner report an unknown key.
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
    // "Settings.slider" stands at (100, 200) and follows a finger; "Home.list" is a list scrolled
    // as far as asked; "Hidden.widget" is not shown.
    std::optional<lt::Vec2> WidgetCentre(const std::string& widget) override {
        if (widget == "Settings.slider") return lt::Vec2{100, 200};
        if (widget == "Home.list") return lt::Vec2{360, 640};
        return std::nullopt;
    }
    // True only for a drag that starts exactly on the slider's centre. False is no error: the
    // runner goes on and reports "dragged":false.
    bool Drag(lt::Vec2 from, lt::Vec2 to, int64_t frames) override {
        calls.push_back("drag " + Point(from) + " to " + Point(to) + " in " + std::to_string(frames));
        return from == lt::Vec2{100, 200};
    }
    // Returns the distance really scrolled, or nothing if no such list is shown. The log cuts the
    // distance to a whole number, so -120.5 is recorded as -120 while the returned value keeps its
    // fraction.
    std::optional<float> Scroll(const std::string& list, float by) override {
        calls.push_back("scroll " + list + " " + std::to_string(static_cast<int>(by)));
        if (list != "Home.list") return std::nullopt;
        return by;
    }
    static std::string Point(lt::Vec2 p) {
        return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    }
    // Leaves no entry in calls, so a dump can be seen only in the output.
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

// Runs the whole script in one go and keeps results and errors apart, so a test can check that
// each went to its own stream.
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
{"ads": {"show": "player"}}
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
    // The half second becomes 30 frames, at 60 a second. The blank line in the script is skipped
    // without an error. The second "ads" line gives no "fill", and the target receives "always"
    // for it.
    EXPECT_EQ(target.calls,
              (std::vector<std::string>{"frames 3", "frames 30", "tap HomeView.GoBattle", "tap Hidden.Button",
                                        "key G", "ads never skipped", "ads always player", "pause", "resume",
                                        "blur", "focus", "screenshot shot.png", "quit"}))
        << "nothing runs after quit";
    // Of these commands, only taps and the dump write a line. The JSON library sorts an object's
    // members by key, which is why "clicked" comes before "tap".
    EXPECT_EQ(outcome.out, "{\"clicked\":true,\"tap\":\"HomeView.GoBattle\"}\n"
                           "{\"clicked\":false,\"tap\":\"Hidden.Button\"}\n"
                           "{\"state\":\"HOME_MENU\"}\n");
}

TEST(ScriptRunnerTest, DragsGoFromWidgetsOrPointsToWidgetsOrPointsAndListsScroll) {
    RecordingTarget target;
    const Outcome outcome =
        run(target, R"({"drag": {"from": "Settings.slider", "to": [20, 200], "seconds": 0.5}}
{"drag": {"from": [5, 6], "to": "Home.list"}}
{"drag": {"from": "Settings.slider", "to": [100, 200], "seconds": 0}}
{"scroll": {"list": "Home.list", "by": 900}}
{"scroll": {"list": "Home.list", "by": -120.5}}
)");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
    // At 60 frames a second, 0.5 s gives 30 frames and the default 0.2 s gives 12. Zero seconds is
    // allowed and gives a drag of 0 frames.
    EXPECT_EQ(target.calls,
              (std::vector<std::string>{"drag 100,200 to 20,200 in 30", "drag 5,6 to 360,640 in 12",
                                        "drag 100,200 to 100,200 in 0", "scroll Home.list 900",
                                        "scroll Home.list -120"}))
        << "a drag takes 0.2 s unless told";
    // The ends of a drag are echoed as the script wrote them: "Home.list" stays a name here,
    // although the target was given its centre, 360,640.
    EXPECT_EQ(outcome.out, "{\"drag\":\"Settings.slider\",\"dragged\":true,\"to\":[20,200]}\n"
                           "{\"drag\":[5,6],\"dragged\":false,\"to\":\"Home.list\"}\n"
                           "{\"drag\":\"Settings.slider\",\"dragged\":true,\"to\":[100,200]}\n"
                           "{\"offset\":900.0,\"scroll\":\"Home.list\"}\n"
                           "{\"offset\":-120.5,\"scroll\":\"Home.list\"}\n");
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
    // The runner sends the quit event itself although the script has no such command, and neither
    // the 99 frames nor the dump runs.
    EXPECT_EQ(target.calls, (std::vector<std::string>{"frames 2", "tap Settings.Quit", "quit"}));
    EXPECT_EQ(outcome.out, "{\"clicked\":true,\"tap\":\"Settings.Quit\"}\n");
}

// The message is searched for as a part of the error text, so the words around it are free to
// change.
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
    // The bad line stands second, between two good ones: the first shows that earlier lines still
    // run and that the count starts at 1, the last would show up if the script went on.
    const Outcome outcome =
        run(target, std::string("{\"frames\": 1}\n") + GetParam().script + "\n{\"frames\": 5}\n");
    EXPECT_EQ(outcome.exitCode, ScriptRunner::badScript);
    EXPECT_NE(outcome.errors.find("script line 2"), std::string::npos) << outcome.errors;
    EXPECT_NE(outcome.errors.find(GetParam().messagePart), std::string::npos) << outcome.errors;
    // Searching backwards from position 0 matches only at the start, so this tests a prefix. The
    // list is not empty, because the first line has already recorded "frames 1".
    EXPECT_EQ(target.calls.back().rfind("frames 5", 0), std::string::npos) << "the script stopped";
}

// Several numbers sit at an edge. 18446744073709551615 is the largest unsigned 64-bit value and
// does not fit the signed frame count; 5184001 is one frame over a day. 1e300 and 1e17 can be
// parsed but are far too long, whereas 1e400 is beyond a double, so the parser already rejects the
// line, whatever the command.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptRunnerBadLineTest,
    ::testing::Values(
        BadLine{"{\"frames\": 1", "not a JSON object"}, BadLine{"[1, 2]", "not a JSON object"},
        BadLine{"{\"jump\": true}", "unknown command"},
        BadLine{"{\"tap\": \"Nowhere.Button\"}", "unknown tap target"},
        BadLine{"{\"frames\": -4}", "whole number"}, BadLine{"{\"frames\": 2.5}", "whole number"},
        BadLine{"{\"key\": \"F13\"}", "unknown key"}, BadLine{"{\"ads\": {\"fill\": 3}}", "\"fill\" is"},
        BadLine{"{\"ads\": {\"colour\": \"red\"}}", "no member"},
        BadLine{"{\"ads\": {\"show\": \"watched\"}}", "\"show\" is"},
        BadLine{"{\"frames\": 1, \"dump\": true}", "exactly one member"},
        BadLine{"{\"frames\": 18446744073709551615}", "whole number"},
        BadLine{"{\"frames\": 5184001}", "whole number"},
        BadLine{"{\"seconds\": 1e300}", "number of seconds"},
        BadLine{"{\"seconds\": 1e17}", "number of seconds"},
        BadLine{"{\"seconds\": -0.5}", "number of seconds"},
        BadLine{"{\"seconds\": 1e400}", "not a JSON object"},
        BadLine{"{\"tap\": 1e400}", "not a JSON object"},
        BadLine{"{\"drag\": {\"from\": \"Hidden.widget\", \"to\": [1, 2]}}", "unknown or hidden widget"},
        BadLine{"{\"drag\": {\"from\": [1], \"to\": [1, 2]}}", "a point is"},
        BadLine{"{\"drag\": {\"from\": [1, 2]}}", "\"drag\" takes"},
        BadLine{"{\"drag\": {\"from\": [1, 2], \"to\": [3, 4], \"seconds\": -1}}", "number of seconds"},
        BadLine{"{\"drag\": {\"from\": [1, 2], \"to\": [3, 4], \"seconds\": 1e17}}", "number of seconds"},
        BadLine{"{\"drag\": {\"from\": [1, 2], \"to\": [3, 4], \"speed\": 1}}", "no member"},
        BadLine{"{\"scroll\": {\"list\": \"Settings.slider\", \"by\": 10}}", "no shown list"},
        BadLine{"{\"scroll\": {\"list\": \"Home.list\"}}", "\"scroll\" takes"}));

// The longest run a line may ask for is a day of game time; one frame more is refused above.
TEST(ScriptRunnerTest, ADayOfFramesIsTheLongestRun) {
    // A day is 24 × 3600 = 86400 seconds, or 5184000 frames at 60 a second. Both spellings reach
    // the limit itself, which is still allowed.
    RecordingTarget target;
    const Outcome outcome = run(target, "{\"frames\": 5184000}\n{\"seconds\": 86400}\n");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
    EXPECT_EQ(target.calls, (std::vector<std::string>{"frames 5184000", "frames 5184000"}));
}

TEST(ScriptRunnerTest, AnUnknownTapTargetIsEchoedAtMost200CharactersLong) {
    RecordingTarget target;
    const Outcome outcome = run(target, "{\"tap\": \"" + std::string(5000, 'x') + "\"}\n");
    EXPECT_EQ(outcome.exitCode, ScriptRunner::badScript);
    // 197 characters and three dots make 200. The next check finds no run of 198, so the name is
    // not repeated in full elsewhere, and on failure it prints only the size of the text.
    EXPECT_NE(outcome.errors.find(std::string(197, 'x') + "..."), std::string::npos);
    EXPECT_EQ(outcome.errors.find(std::string(198, 'x')), std::string::npos) << outcome.errors.size();
}

// A damaged save's key or text may hold bytes that are not UTF-8; the dump escapes them.
class InvalidTextTarget : public RecordingTarget {
public:
    // The byte ff never occurs in UTF-8, and the last c3 opens a two-byte character that does not
    // follow. The c3 a9 before it is a valid character and must pass through unchanged.
    nlohmann::json Dump() override { return {{"prefs", {{"Gold\xff", 1}}}, {"text", "caf\xc3\xa9 \xc3"}}; }
};

TEST(ScriptRunnerTest, TheDumpEscapesBytesThatAreNotUtf8) {
    InvalidTextTarget target;
    const Outcome outcome = run(target, "{\"dump\": true}\n");
    EXPECT_EQ(outcome.exitCode, 0);
    // Each bad byte comes out as a backslash, an x and two hex digits, in keys as well as values.
    // JSON escapes the backslash itself, hence two in the output and four in this literal.
    EXPECT_EQ(outcome.out, "{\"prefs\":{\"Gold\\\\xff\":1},\"text\":\"caf\xc3\xa9 \\\\xc3\"}\n");
    // With exceptions turned off, the parser returns a discarded value for broken JSON, so the
    // check fails cleanly instead of throwing.
    EXPECT_FALSE(nlohmann::json::parse(outcome.out, nullptr, false).is_discarded());
}

} // namespace
