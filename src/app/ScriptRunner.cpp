/*
 * Carries out a script of one JSON object a line against the target, until a faulty line, a quit
 * or the end of input. Run counts and parses the lines, and Execute picks the command by its
 * single member, passing the longer ones to methods of their own. These answer with an error text,
 * empty when all went well, to which Run adds the line number before it returns badScript. Results
 * go to out_, errors to errors_.
 */
#include "app/ScriptRunner.h"

#include "app/EscapedJson.h"
#include "app/LaunchOptions.h"
#include "platform/base/JsonText.h"

#include <cmath>

namespace {

constexpr int framesPerSecond = 60;
// An echoed name is cut here, so a long line cannot flood the errors.
constexpr size_t echoedLength = 200;

// Unsigned values are compared as unsigned first, since one beyond the int64_t range would not
// survive being read as signed. 5.0 is a floating-point number in JSON and is refused.
bool isFrameCount(const nlohmann::json& value) {
    if (value.is_number_unsigned()) return value.get<uint64_t>() <= uint64_t{LaunchOptions::maxFrames};
    return value.is_number_integer() && value.get<int64_t>() >= 0 &&
           value.get<int64_t>() <= LaunchOptions::maxFrames;
}

// The limit is checked on the resulting frames, which also keeps the later llround in range.
bool isSeconds(const nlohmann::json& value) {
    if (!value.is_number()) return false;
    const double seconds = value.get<double>();
    return std::isfinite(seconds) && seconds >= 0 &&
           seconds * framesPerSecond <= static_cast<double>(LaunchOptions::maxFrames);
}

std::string echoed(const std::string& name) {
    // A name of 250 characters becomes its first 197 and three dots, 200 in all.
    return name.size() <= echoedLength ? name : name.substr(0, echoedLength - 3) + "...";
}

bool isOneOf(const nlohmann::json& value, std::initializer_list<const char*> allowed) {
    if (!value.is_string()) return false;
    for (const char* word : allowed)
        if (value.get<std::string>() == word) return true;
    return false;
}

} // namespace

int ScriptRunner::Run(std::istream& script) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        // Blank lines are skipped but still counted, so an error names the line as an editor shows
        // it. The "\r" covers files with Windows line ends.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::string error;
        bool quit = false;
        const nlohmann::json command = lt::parseJsonOrDiscarded(line);
        if (command.is_discarded() || !command.is_object())
            error = "not a JSON object";
        else
            error = Execute(command, quit);
        if (!error.empty()) {
            errors_ << "script line " << number << ": " << error << '\n';
            return badScript;
        }
        // Must come before the check below: the quit command has already sent its quit, and a
        // second must not follow.
        if (quit) return 0;
        // The game quit itself: the application ends as the launcher ends it, with its quit event.
        if (target_.QuitRequested()) {
            target_.SendQuit();
            return 0;
        }
    }
    return 0;
}

std::string ScriptRunner::Execute(const nlohmann::json& command, bool& quit) {
    // Members of a JSON object have no order, so two commands in one object would have no sure
    // sequence.
    if (command.size() != 1) return "a command is an object with exactly one member";
    const auto member = command.begin();
    const std::string name = member.key();
    const nlohmann::json& value = member.value();
    if (name == "frames") {
        if (!isFrameCount(value))
            return "\"frames\" takes a whole number of frames from 0 to " +
                   std::to_string(LaunchOptions::maxFrames);
        target_.RunFrames(value.get<int64_t>());
    } else if (name == "seconds") {
        if (!isSeconds(value))
            return "\"seconds\" takes a number of seconds from 0 to " +
                   std::to_string(LaunchOptions::maxFrames / framesPerSecond);
        // Rounds to the nearest frame: 0.5 seconds are 30 frames, 0.005 seconds are 0.3 and so 0
        // frames.
        target_.RunFrames(std::llround(value.get<double>() * framesPerSecond));
    } else if (name == "tap") {
        return ExecuteTap(value);
    } else if (name == "key") {
        if (!value.is_string() || !target_.PressKey(value.get<std::string>()))
            return "unknown key " + echoed(value.dump());
    } else if (name == "ads") {
        return ExecuteAds(value);
    } else if (name == "pause" || name == "focus") {
        if (!value.is_boolean()) return "\"" + name + "\" takes true or false";
        name == "pause" ? target_.SendPause(value.get<bool>()) : target_.SendFocus(value.get<bool>());
    } else if (name == "quit") {
        // Compares the JSON value itself, so 1 or "true" is refused.
        if (value != true) return "\"quit\" takes true";
        target_.SendQuit();
        quit = true;
    } else if (name == "drag") {
        return ExecuteDrag(value);
    } else if (name == "scroll") {
        return ExecuteScroll(value);
    } else if (name == "dump") {
        if (value != true) return "\"dump\" takes true";
        out_ << DumpEscaped(target_.Dump()) << '\n';
    } else if (name == "screenshot") {
        if (!value.is_string()) return "\"screenshot\" takes a file name";
        if (!target_.Screenshot(value.get<std::string>())) return "could not write " + value.dump();
    } else {
        return "unknown command \"" + echoed(name) + "\"";
    }
    return {};
}

std::string ScriptRunner::ExecuteTap(const nlohmann::json& value) {
    if (!value.is_string()) return "\"tap\" takes an operation name such as \"HomeView.GoBattle\"";
    const std::string operation = value.get<std::string>();
    // An empty result means an unknown name and ends the script. A known target that was not
    // clicked gives false, which is printed, and the script goes on.
    const std::optional<bool> clicked = target_.Tap(operation);
    if (!clicked) return "unknown tap target \"" + echoed(operation) + "\"";
    out_ << nlohmann::json{{"tap", operation}, {"clicked", *clicked}}.dump() << '\n';
    return {};
}

// Sets point and returns an empty text, or returns the error and leaves point as it was. A pair of
// numbers is taken as it stands; a widget is looked up at the time of the call, so its centre is
// the one it has just then.
std::string ScriptRunner::PointOf(const nlohmann::json& value, lt::Vec2& point) {
    const auto finite = [](const nlohmann::json& n) {
        return n.is_number() && std::isfinite(n.get<double>());
    };
    if (value.is_array() && value.size() == 2 && finite(value[0]) && finite(value[1])) {
        point = {value[0].get<float>(), value[1].get<float>()};
        return {};
    }
    if (!value.is_string()) return "a point is a widget such as \"SettingView.musicSlider\" or [x, y]";
    const std::optional<lt::Vec2> centre = target_.WidgetCentre(value.get<std::string>());
    if (!centre) return "unknown or hidden widget \"" + echoed(value.get<std::string>()) + "\"";
    point = *centre;
    return {};
}

std::string ScriptRunner::ExecuteDrag(const nlohmann::json& value) {
    if (!value.is_object() || !value.contains("from") || !value.contains("to"))
        return "\"drag\" takes an object with \"from\", \"to\" and \"seconds\"";
    // Without this a misspelt "seconds" would pass unnoticed and the drag would take the default
    // time.
    for (const auto& [key, _] : value.items())
        if (key != "from" && key != "to" && key != "seconds") return "\"drag\" has no member \"" + key + "\"";
    // Left out, it is 0.2 seconds, which makes 12 frames.
    const nlohmann::json seconds = value.value("seconds", nlohmann::json(0.2));
    if (!isSeconds(seconds)) return "\"seconds\" takes a number of seconds";
    lt::Vec2 from, to;
    // Both points are found before the drag starts, so a bad "to" ends the script without a
    // half-done gesture.
    if (std::string error = PointOf(value["from"], from); !error.empty()) return error;
    if (std::string error = PointOf(value["to"], to); !error.empty()) return error;
    const bool dragged = target_.Drag(from, to, std::llround(seconds.get<double>() * framesPerSecond));
    out_ << nlohmann::json{{"drag", value["from"]}, {"to", value["to"]}, {"dragged", dragged}}.dump() << '\n';
    return {};
}

std::string ScriptRunner::ExecuteScroll(const nlohmann::json& value) {
    // Each contains must stand before the access to its member, as reading a missing member of a
    // const object is undefined. With both present, a size of 2 rules out further members.
    if (!value.is_object() || !value.contains("list") || !value["list"].is_string() ||
        !value.contains("by") || !value["by"].is_number() || !std::isfinite(value["by"].get<double>()) ||
        value.size() != 2)
        return "\"scroll\" takes an object with \"list\" (a widget) and \"by\" (pixels)";
    const std::string list = value["list"].get<std::string>();
    // The amount asked for goes in, and the offset that comes back is what gets printed.
    const std::optional<float> offset = target_.Scroll(list, value["by"].get<float>());
    if (!offset) return "no shown list \"" + echoed(list) + "\"";
    out_ << nlohmann::json{{"scroll", list}, {"offset", *offset}}.dump() << '\n';
    return {};
}

std::string ScriptRunner::ExecuteAds(const nlohmann::json& value) {
    if (!value.is_object()) return "\"ads\" takes an object with \"fill\" and \"show\"";
    for (const auto& [key, _] : value.items())
        if (key != "fill" && key != "show") return "\"ads\" has no member \"" + echoed(key) + "\"";
    if (value.contains("fill") && !isOneOf(value["fill"], {"always", "never"}))
        return "\"fill\" is \"always\" or \"never\"";
    if (value.contains("show") && !isOneOf(value["show"], {"completed", "skipped", "failed", "player"}))
        return "\"show\" is \"completed\", \"skipped\", \"failed\" or \"player\"";
    // A member left out takes its default, not the value set earlier: {"fill": "never"} followed
    // by {"show": "skipped"} leaves fill at "always".
    target_.SetAds(value.value("fill", std::string("always")), value.value("show", std::string("completed")));
    return {};
}
